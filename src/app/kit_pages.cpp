#include "app/kit_pages.h"

#include <fmt/format.h>

#include "pdf/page.h"
#include "svg/page.h"

namespace tq {

std::string pageFileName(const KitPage& page, OutputFormat format)
{
    return fmt::format("{}.{}", page.stem, formatName(format));
}

std::string makePage(const KitPage& page, const PageInput& input, std::string storage)
{
    if (input.options.format == OutputFormat::svg) {
        SvgPage svg(std::move(storage));
        drawSections(svg, page.sections(), input);
        return std::move(svg).finish();
    }
    PdfPage pdf(std::move(storage));
    drawSections(pdf, page.sections(), input);
    return std::move(pdf).finish();
}

}  // namespace tq
