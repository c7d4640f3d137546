#include "app/kit_pages.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/letter_sheets.h"
#include "app/placed_sheets.h"
#include "cutting/cutter_drawing.h"
#include "cutting/kerf.h"
#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "drawing/text_metrics.h"
#include "dxf/page.h"
#include "pdf/document.h"
#include "pdf/page.h"
#include "plates/guide/guide_page.h"
#include "svg/laser_page.h"
#include "svg/page.h"

namespace tq {

std::string pageFileName(const KitPage& page, OutputFormat format)
{
    return fmt::format("{}.{}", page.stem, formatName(format));
}

// A southern page is the northern drawing seen in a mirror; what reads the
// same in both hemispheres is drawn on `surface` itself.
void drawForHemisphere(Canvas& surface, std::span<const Section> sections, const PageInput& input)
{
    PageInput onSurface = input;
    onSurface.unmirrored = &surface;
    if (input.options.hemisphere == Hemisphere::south) {
        MirroredCanvas mirrored(surface);
        drawSections(mirrored, sections, onSurface);
    } else {
        drawSections(surface, sections, onSurface);
    }
}

namespace {

// The placed sheets' pages: for n sheets, the first n of a row, then the guide.
constexpr KitPage placedSheetPage(std::size_t k)
{
    return {kPlacedSheetStems[k], [](const KitOptions&) { return std::span<const Section>{}; },
            readsLatitude | readsCatalogue};
}
constexpr std::array<KitPage, kPlacedSheetPages> kPlacedPages = [] {
    std::array<KitPage, kPlacedSheetPages> pages{};
    for (std::size_t k = 0; k < kPlacedSheetPages; ++k) pages[k] = placedSheetPage(k);
    return pages;
}();
// Row n - 1: n sheets and the guide.
constexpr std::array<std::array<KitPage, kPlacedSheetPages + 1>, kPlacedSheetPages> kPlacedPagesWithGuide = [] {
    std::array<std::array<KitPage, kPlacedSheetPages + 1>, kPlacedSheetPages> rows{};
    for (std::size_t n = 1; n <= kPlacedSheetPages; ++n) {
        for (std::size_t k = 0; k < kPlacedSheetPages + 1; ++k) rows[n - 1][k] = kGuidePage;
        for (std::size_t k = 0; k < n; ++k) rows[n - 1][k] = placedSheetPage(k);
    }
    return rows;
}();
static_assert(kMaxPlacedSheets == kPlacedSheetPages);

}  // namespace

std::optional<std::size_t> placedSheetIndex(std::string_view stem)
{
    for (std::size_t k = 0; k < kPlacedSheetStems.size(); ++k)
        if (kPlacedSheetStems[k] == stem) return k;
    return std::nullopt;
}

std::string sheetProblem(const KitOptions& options)
{
    if (!placedOnSheets(options)) return {};
    return planSheets(options).problem;
}

KitOptions guideOptions(const KitOptions& options)
{
    if (!placedOnSheets(options)) return options;
    KitOptions guide = options;
    guide.diameter.reset();
    guide.paper = options.paper == Paper::letter || options.paper == Paper::tabloid ? Paper::letter : Paper::a4;
    guide.customSheet = {};
    return guide;
}

std::span<const KitPage> kitPages(const KitOptions& options)
{
    if (placedOnSheets(options)) {
        const std::size_t sheets = planSheets(options).sheets;
        if (sheets == 0)
            return hasGuide(options) ? std::span<const KitPage>(&kGuidePage, 1) : std::span<const KitPage>{};
        if (hasGuide(options)) return std::span<const KitPage>(kPlacedPagesWithGuide[sheets - 1]).first(sheets + 1);
        return std::span<const KitPage>(kPlacedPages).first(sheets);
    }
    if (options.paper == Paper::letter) {
        if (hasGuide(options)) return kLetterKitPagesWithGuide;
        return kLetterKitPages;
    }
    if (hasGuide(options)) return kKitPagesWithGuide;
    return kKitPages;
}

namespace {

// The pages the guide shows, by their file stems: every other page of the
// kit (the rule strips have a sheet of their own where the paper is too
// short for them beside the mater).
constexpr std::array<std::pair<std::string_view, PicturedPage>, 4> kPicturedStems{
    {{"tq_materb", PicturedPage::materBack},
     {"tq_rete", PicturedPage::rete},
     {"tq_mater", PicturedPage::materFront},
     {"tq_rules", PicturedPage::ruleStrips}}};

// The guide shows the other pages of the same kit, drawn as this kit draws them.
void drawGuideSection(Canvas& page, const PageInput& input)
{
    std::vector<GuidePicture> pictures;
    for (const KitPage& kitPage : kitPages(input.options))
        for (const auto& [stem, pictured] : kPicturedStems)
            if (kitPage.stem == stem)
                pictures.push_back({pictured, [&kitPage](Canvas& surface, const PageInput& in) {
                                        drawKitPage(surface, kitPage, in);
                                    }});
    drawGuide(page, input, pictures);
}

constexpr std::array<Section, 1> kGuideSections{drawGuideSection};

}  // namespace

std::span<const Section> guideSections() { return kGuideSections; }

void drawKitPage(Canvas& surface, const KitPage& page, const PageInput& input)
{
    if (placedOnSheets(input.options)) {
        if (const std::optional<std::size_t> index = placedSheetIndex(page.stem)) {
            drawPlacedSheet(surface, planSheets(input.options), *index, input);
            return;
        }
        if (page.stem == kGuidePage.stem) {
            PageInput onGuide = input;
            onGuide.options = guideOptions(input.options);
            drawForHemisphere(surface, page.sections(onGuide.options), onGuide);
            return;
        }
    }
    if (const LetterSheet* sheet = letterSheet(page.stem, input.options))
        drawLetterSheet(surface, *sheet, input);
    else
        drawForHemisphere(surface, page.sections(input.options), input);
}

// A page drawn through drawForHemisphere is mirrored on a southern kit,
// its footer with it; a Letter sheet and the guide draw their footers
// unmirrored.
double footerRoom(const KitOptions& options)
{
    // Placed sheets draw their footers unmirrored; the guide is on its own sheet.
    if (placedOnSheets(options))
        return std::min(sheetFooterRoom(sheetSize(options).width),
                        sheetFooterRoom(paperSize(guideOptions(options).paper).width));
    const double width = paperSize(options.paper).width;
    double room = sheetFooterRoom(width);
    for (const KitPage& page : kitPages(options)) {
        const bool mirrored = options.hemisphere == Hemisphere::south && page.stem != kGuidePage.stem &&
                              letterSheet(page.stem, options) == nullptr;
        if (mirrored) room = std::min(room, mirroredFooterRoom(kMirrorAxisX));
    }
    return room;
}

FooterFit footerFit(std::string_view footerText, const KitOptions& options)
{
    FooterFit fit{
        .width = textWidth(footerText, kFooterSize), .room = footerRoom(options), .characters = footerText.size()};
    fit.fittingCharacters = footerCharactersFitting(footerText, fit.room);
    return fit;
}

std::string footerProblem(std::string_view footerText, const KitOptions& options)
{
    const FooterFit fit = footerFit(footerText, options);
    if (fit.fits()) return {};
    return fmt::format(
        "does not fit on the page: it is {:.1f} points wide, but {:.1f} points ({:.1f} mm) lie "
        "between its start and the edge of the {} sheet, room for the first {} of its {} characters",
        fit.width, fit.room, fit.room * 25.4 / 72, paperTitle(options), fit.fittingCharacters, fit.characters);
}
// Every paper of the kit is a sheet the PDF page can declare.
static_assert(std::all_of(kPapers.begin(), kPapers.end(),
                          [](Paper paper) { return pdfDeclaresSheet(paperSize(paper)); }));

std::string makePage(const KitPage& page, const PageInput& input, std::string storage)
{
    const PaperSize sheet =
        page.stem == kGuidePage.stem ? paperSize(guideOptions(input.options).paper) : sheetSize(input.options);
    if (forCutter(input.options)) {
        CutterDrawing drawing;
        drawKitPage(drawing, page, input);
        if (input.options.kerf > 0)
            drawing.pieces = offsetPieces(drawing.pieces, input.options.kerf / 2 / kMillimetresPerPoint);
        if (input.options.format == OutputFormat::dxf) return dxfDrawing(drawing, sheet, std::move(storage));
        return laserSvg(drawing, sheet, {.textOutlines = input.options.textOutlines}, std::move(storage));
    }
    if (input.options.format == OutputFormat::svg) {
        SvgPage svg(std::move(storage), sheet);
        drawKitPage(svg, page, input);
        return std::move(svg).finish();
    }
    PdfPage pdf(std::move(storage), sheet);
    drawKitPage(pdf, page, input);
    return std::move(pdf).finish();
}

std::string makeKitDocument(const PageInput& input, std::string storage)
{
    if (input.options.format != OutputFormat::pdf)
        throw std::invalid_argument("only PDF pages make one document: an SVG file has no pages");
    PdfDocument document(paperSize(input.options.paper));
    // Each page is drawn in the buffer of the page before, and its contents
    // copied into the document.
    for (const KitPage& page : kitPages(input.options)) {
        storage = makePage(page, input, std::move(storage));
        document.addPage(storage);
    }
    return std::move(document).finish();
}

std::string kitDocumentFileName() { return fmt::format("{}.{}", kKitDocumentStem, formatName(OutputFormat::pdf)); }

}  // namespace tq
