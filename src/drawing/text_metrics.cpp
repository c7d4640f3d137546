/*
 * Sums each byte's table width in thousandths, then scales: 1500 thousandths at 10 points give 15
 * points.
 */
#include "drawing/text_metrics.h"

#include "drawing/helvetica_widths.h"

namespace tq {

double textWidth(std::string_view text, double size)
{
    double thousandths = 0;
    for (const char c : text) thousandths += kHelveticaWidths[static_cast<unsigned char>(c)];
    return thousandths * size / 1000;
}

}  // namespace tq
