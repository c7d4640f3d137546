// The front of the mater: the latitude plate for the observer's latitude,
// the rim with its hour and degree rings, the caption, the rule strips with
// their declination scale.
//
// The latitude arrives as latitudeOverPi, the latitude in degrees divided by
// 180, which is the latitude in units of pi radians (0 to 0.5).
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "plates/page_input.h"

namespace tq {

// The plate alone: azimuth lines, almucantars, unequal hours, tropics and equator.
void drawLatitudePlate(Canvas& page, const PageInput& input);

// The sections of the page in drawing order, ending with the footer.
std::span<const Section> materFrontSections();

inline void drawMaterFront(Canvas& page, const PageInput& input) { drawSections(page, materFrontSections(), input); }

}  // namespace tq
