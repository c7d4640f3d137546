// The pages of a kit and how one is built in memory, in the format the
// options ask for. Nothing here touches a file: the command line, the dialog
// and the web page all build their pages here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "plates/guide/pictured_page.h"
#include "plates/page_input.h"
#include "sheets/kit_parts.h"

namespace tq {

// A page of the kit: the file it is written as, and on A4 the sections it
// draws. On US Letter and on placed sheets the pages draw the kit's parts
// (sheets/kit_parts.h) where those sheets put them.
struct KitPage {
    std::string_view stem;  // the file name without its extension
    std::span<const Section> (*sections)(
        const KitOptions&);                               // the A4 page's sections for these options, in drawing order
    unsigned reads;                                       // PageReads: what any of its parts reads
    std::optional<PicturedPage> pictured = std::nullopt;  // how the guide shows it; none: not shown
};

inline constexpr KitPage kMaterBackPage{"tq_materb",
                                        [](const KitOptions& options) { return a4PageSections("tq_materb", options); },
                                        readsNothingElse, PicturedPage::materBack};
inline constexpr KitPage kRetePage{"tq_rete",
                                   [](const KitOptions& options) { return a4PageSections("tq_rete", options); },
                                   readsCatalogue, PicturedPage::rete};
inline constexpr KitPage kMaterFrontPage{"tq_mater",
                                         [](const KitOptions& options) { return a4PageSections("tq_mater", options); },
                                         readsLatitude, PicturedPage::materFront};

// The rule strips of both mater faces, on a sheet of their own: only on US
// Letter, where they do not fit beside the mater disc (letter_sheets.h).
inline constexpr KitPage kRulesPage{"tq_rules", [](const KitOptions&) { return std::span<const Section>{}; },
                                    readsNothingElse, PicturedPage::ruleStrips};

// The guide: how to build and use the kit, with the kit's other pages in
// small pictures and examples for the latitude. Its texts read the same in
// both hemispheres; its pictures are the kit's pages as drawn for the
// hemisphere.
std::span<const Section> guideSections();
inline constexpr KitPage kGuidePage{"tq_guide", [](const KitOptions&) { return guideSections(); }, readsLatitude};

// Every page of a kit laid out by hand, A4 or Letter: the pages the parts
// stand on (kit_parts.h names them), then the guide.
inline constexpr std::array<KitPage, 5> kLaidOutPages{kMaterBackPage, kRetePage, kMaterFrontPage, kRulesPage,
                                                      kGuidePage};

// The pages of a kit whose parts are placed by the program (placedOnSheets):
// the sheets tq_sheet1, tq_sheet2, ... (as many as the parts take, up to
// kPlacedSheetPages), each drawing every part placed on it; the guide after
// them, on A4 or Letter (guideOptions).
inline constexpr std::size_t kPlacedSheetPages = 9;
inline constexpr std::array<std::string_view, kPlacedSheetPages> kPlacedSheetStems{
    "tq_sheet1", "tq_sheet2", "tq_sheet3", "tq_sheet4", "tq_sheet5",
    "tq_sheet6", "tq_sheet7", "tq_sheet8", "tq_sheet9"};
// The placed sheet a page is (0 for tq_sheet1); none for any other page.
std::optional<std::size_t> placedSheetIndex(std::string_view stem);

// The pages of a kit with these options, in the order they are written: on
// A4 and Letter the pages its parts stand on, in the order of the parts; on
// placed sheets as many sheets as its parts take; then its guide, if any.
// For a kit whose parts cannot be placed (sheetProblem), only its guide, if any.
std::vector<KitPage> kitPages(const KitOptions& options);

// Empty when the kit's parts fit its sheets; else why not, for the user
// ("the mater back of a 500 mm instrument ... does not fit on a A4 sheet
// ..."). Every front end refuses such a kit, and no page is written.
std::string sheetProblem(const KitOptions& options);

// The options the guide page is drawn with: on placed sheets, the guide is
// a sheet of text on A4 (US Letter for the US papers) showing the kit's
// A4 (or Letter) pages in small; otherwise the options themselves.
KitOptions guideOptions(const KitOptions& options);

// "tq_rete.pdf", "tq_rete.svg", ...
std::string pageFileName(const KitPage& page, OutputFormat format);

// Draws one page as drawForHemisphere draws its sections (kit_parts.h); on
// US Letter the page's sheet of parts rearranged from the A4 pages
// (letter_sheets.h), on placed sheets the parts placed on it.
void drawKitPage(Canvas& surface, const KitPage& page, const PageInput& input);

// The room (points) the footer has on every page of a kit with these
// options: the least, over the pages, from the footer's start to the edge
// of the sheet it runs towards.
double footerRoom(const KitOptions& options);

// How a footer (Windows-1252 bytes) fits on the pages of a kit. One that
// does not is refused by every front end, and no page is written.
struct FooterFit {
    double width = 0;                   // points, in the footer's font
    double room = 0;                    // points, footerRoom(options)
    std::size_t characters = 0;         // of the footer
    std::size_t fittingCharacters = 0;  // how many of its first characters fit
    bool fits() const { return width <= room; }
};
FooterFit footerFit(std::string_view footerText, const KitOptions& options);

// Empty when the footer fits on every page of the kit; else what is wrong,
// with how much fits, for the user, to follow the footer's name: "does not
// fit on the page: it is 225.4 points wide, but ...".
std::string footerProblem(std::string_view footerText, const KitOptions& options);

// The whole file of one page. It is built in `storage`, whose contents are
// dropped and whose capacity is reused: a kit is drawn in one buffer handed
// from page to page, so its memory is touched only once.
std::string makePage(const KitPage& page, const PageInput& input, std::string storage = {});

// The whole kit as one document: every page of kitPages(options), in that
// order, in one PDF file whose pages are the one-page files' pages, byte for
// byte in their contents (pdf/document.h). `storage` as for makePage. Throws
// std::invalid_argument for options of another format than PDF.
std::string makeKitDocument(const PageInput& input, std::string storage = {});

// The name of that document: "tq_kit.pdf".
inline constexpr std::string_view kKitDocumentStem = "tq_kit";
std::string kitDocumentFileName();

}  // namespace tq
