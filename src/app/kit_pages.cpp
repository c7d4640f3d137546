#include "app/kit_pages.h"

#include <fmt/format.h>

#include "app/letter_sheets.h"
#include "drawing/mirrored_canvas.h"
#include "pdf/page.h"
#include "plates/guide/guide_page.h"
#include "svg/page.h"

namespace tq {

std::string pageFileName(const KitPage& page, OutputFormat format)
{
    return fmt::format("{}.{}", page.stem, formatName(format));
}

// A southern page is the northern drawing seen in a mirror.
void drawForHemisphere(Canvas& surface, std::span<const Section> sections, const PageInput& input)
{
    if (input.options.hemisphere == Hemisphere::south) {
        MirroredCanvas mirrored(surface);
        drawSections(mirrored, sections, input);
    } else {
        drawSections(surface, sections, input);
    }
}

std::span<const KitPage> kitPages(const KitOptions& options)
{
    if (options.paper == Paper::letter) {
        if (hasGuide(options)) return kLetterKitPagesWithGuide;
        return kLetterKitPages;
    }
    if (hasGuide(options)) return kKitPagesWithGuide;
    return kKitPages;
}

namespace {

// The guide shows the other pages of the same kit, drawn as this kit draws them.
void drawGuideSection(Canvas& page, const PageInput& input)
{
    drawGuide(page, input,
              {.materBack = kMaterBackPage.sections(input.options),
               .rete = kRetePage.sections(input.options),
               .materFront = kMaterFrontPage.sections(input.options),
               .draw = drawForHemisphere});
}

constexpr std::array<Section, 1> kGuideSections{drawGuideSection};

}  // namespace

std::span<const Section> guideSections() { return kGuideSections; }

void drawKitPage(Canvas& surface, const KitPage& page, const PageInput& input)
{
    if (const LetterSheet* sheet = letterSheet(page.stem, input.options))
        drawLetterSheet(surface, *sheet, input);
    else
        drawForHemisphere(surface, page.sections(input.options), input);
}

std::string makePage(const KitPage& page, const PageInput& input, std::string storage)
{
    if (input.options.format == OutputFormat::svg) {
        SvgPage svg(std::move(storage), input.options.paper);
        drawKitPage(svg, page, input);
        return std::move(svg).finish();
    }
    PdfPage pdf(std::move(storage), input.options.paper);
    drawKitPage(pdf, page, input);
    return std::move(pdf).finish();
}

}  // namespace tq
