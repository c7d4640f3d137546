// The back of the mater: calendar ring, zodiac ring with the altitude scale,
// shadow square, two rule strips and the legend of the sign abbreviations.
// The same for every latitude.
#pragma once

#include <string_view>

#include "drawing/canvas.h"

namespace tq {

// Draws the whole page, ending with the footer.
void drawMaterBack(Canvas& page, std::string_view footerText);

}  // namespace tq
