// The front of the mater: the latitude plate for the observer's latitude,
// the rim with its hour and degree rings, the caption, the rule strips with
// their declination scale.
//
// The latitude arrives as latitudeOverPi, the latitude in degrees divided by
// 180, which is the latitude in units of pi radians (0 to 0.5).
#pragma once

#include <string_view>

#include "drawing/canvas.h"

namespace tq {

// The plate alone: azimuth lines, almucantars, unequal hours, tropics and equator.
void drawLatitudePlate(Canvas& page, double latitudeOverPi);

// Draws the whole page, ending with the footer.
void drawMaterFront(Canvas& page, double latitudeOverPi, std::string_view footerText);

}  // namespace tq
