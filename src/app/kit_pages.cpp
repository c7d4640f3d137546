/*
 * Lists the pages of a kit and builds each one in memory, in the kit's format. kitPages chooses
 * the pages: on placed sheets, one page for each sheet that planSheets reports; otherwise, for
 * each part in order, the A4 or Letter page it stands on, listed once; then the guide, when
 * hasGuide says so. drawKitPage sends a page to the placed-sheet, Letter-sheet or section drawing.
 * makePage wraps that drawing as a cutter drawing, an SVG page or a PDF page. makeKitDocument
 * passes one buffer through makePage for every page to build a single PDF.
 */
#include "app/kit_pages.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "cutting/cutter_drawing.h"
#include "cutting/kerf.h"
#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "drawing/text_metrics.h"
#include "dxf/page.h"
#include "pdf/document.h"
#include "pdf/page.h"
#include "plates/guide/guide_page.h"
#include "sheets/letter_sheets.h"
#include "sheets/placed_sheets.h"
#include "svg/laser_page.h"
#include "svg/page.h"

namespace tq {

std::string pageFileName(const KitPage& page, OutputFormat format)
{
    return fmt::format("{}.{}", page.stem, formatName(format));
}

namespace {

// The page of the placed sheet k (counted from 0).
constexpr KitPage placedSheetPage(std::size_t k)
{
    // The sections function returns an empty span because drawKitPage draws a placed sheet from
    // its index, not from sections; the sheet reads latitude and catalogue because any part may be
    // placed on it.
    return {kPlacedSheetStems[k], [](const KitOptions&) { return std::span<const Section>{}; },
            readsLatitude | readsCatalogue};
}
// Every sheet that planSheets may use needs a stem, because placedSheetPage indexes
// kPlacedSheetStems directly.
static_assert(kMaxPlacedSheets == kPlacedSheetPages);

}  // namespace

std::optional<std::size_t> placedSheetIndex(std::string_view stem)
{
    // For example, "tq_sheet3" gives 2 and "tq_guide" gives none.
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
    // Tabloid and Letter are the US papers, so their guide goes on Letter and every other paper's
    // guide goes on A4; the diameter and custom sheet are cleared so the guide is drawn as a kit
    // on that paper.
    guide.paper = options.paper == Paper::letter || options.paper == Paper::tabloid ? Paper::letter : Paper::a4;
    guide.customSheet = {};
    return guide;
}

std::vector<KitPage> kitPages(const KitOptions& options)
{
    std::vector<KitPage> pages;
    if (placedOnSheets(options)) {
        const std::size_t sheets = planSheets(options).sheets;
        for (std::size_t k = 0; k < sheets; ++k) pages.push_back(placedSheetPage(k));
    } else {
        const bool letter = options.paper == Paper::letter;
        for (const KitPart& part : kitParts(options)) {
            // Only Paper::letter picks the Letter page; every other paper picks the A4 page.
            const std::string_view stem = letter ? part.row->letterPage : part.row->a4Page;
            const auto written = [stem](const KitPage& page) { return page.stem == stem; };
            // Several parts can stand on one page, which is listed once, at its first part.
            if (std::any_of(pages.begin(), pages.end(), written)) continue;
            const auto* page = std::find_if(kLaidOutPages.begin(), kLaidOutPages.end(), written);
            // Every stem a part names must be in kLaidOutPages; if one is not, kitPages throws
            // instead of skipping that part.
            if (page == kLaidOutPages.end()) throw std::logic_error("a part stands on a page the kit has not");
            pages.push_back(*page);
        }
    }
    if (hasGuide(options)) pages.push_back(kGuidePage);
    return pages;
}

namespace {

// The guide shows the other pages of the same kit, drawn as this kit draws them.
void drawGuideSection(Canvas& page, const PageInput& input)
{
    std::vector<GuidePicture> pictures;
    // The guide's own entry has no pictured value, so it is not drawn inside itself; on placed
    // sheets input.options is already guideOptions, so the pictures show A4 or Letter pages.
    for (const KitPage& kitPage : kitPages(input.options))
        if (kitPage.pictured)
            pictures.push_back({*kitPage.pictured, [kitPage](Canvas& surface, const PageInput& in) {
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
        // On placed sheets, a sheet stem is drawn from the plan and the guide with guideOptions;
        // any other stem falls through to the drawing below.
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
    if (const std::optional<LetterSheet> sheet = letterSheet(page.stem, input.options))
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
    // The room starts as the unmirrored room for the paper's width, and each mirrored page can
    // only lower it, so the result is the least room over the pages.
    const double width = paperSize(options.paper).width;
    double room = sheetFooterRoom(width);
    for (const KitPage& page : kitPages(options)) {
        const bool mirrored =
            options.hemisphere == Hemisphere::south && page.stem != kGuidePage.stem && !letterSheet(page.stem, options);
        if (mirrored) room = std::min(room, mirroredFooterRoom(kMirrorAxisX));
    }
    return room;
}

FooterFit footerFit(std::string_view footerText, const KitOptions& options)
{
    // size() counts bytes, which are characters here because the footer is single-byte
    // Windows-1252.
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
    // The guide's page size comes from its own paper in guideOptions, while every other page uses
    // the kit's sheetSize.
    const PaperSize sheet =
        page.stem == kGuidePage.stem ? paperSize(guideOptions(input.options).paper) : sheetSize(input.options);
    if (forCutter(input.options)) {
        CutterDrawing drawing;
        drawKitPage(drawing, page, input);
        // Each cut edge moves by half the kerf, so that cuts on both sides of a line remove one
        // full kerf; for example, a 0.2 mm kerf gives a 0.1 mm offset, converted to points.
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
    // Any format that is neither for a cutter nor SVG is written as PDF.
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
        // The string that makePage returns becomes the next page's storage, so its capacity is
        // reused from page to page.
        storage = makePage(page, input, std::move(storage));
        document.addPage(storage);
    }
    return std::move(document).finish();
}

std::string kitDocumentFileName() { return fmt::format("{}.{}", kKitDocumentStem, formatName(OutputFormat::pdf)); }

}  // namespace tq
