// The back of the mater in the revised layout: the same calendar and zodiac
// rings as the classic back, with every text upright where it is read (the
// lower half of each ring turned half a turn), the sign names at the middle
// of their signs, the month names at the middle of their months; the shadow
// square with both scales numbered in their own units and named; a legend
// of the signs with the Sun's declination at the middle of each (for the
// obliquity the whole revised kit is drawn for); the pivot as a pierce
// point, the disc edge as a cut line; the rule strips with sighting vanes;
// a scale bar.
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "plates/page_input.h"

namespace tq {

// The sections of the page in drawing order: pivot, calendar ring, zodiac
// ring and disc edge, shadow square, sign legend, the pair of rule strips,
// the scale bar, the footer.
std::span<const Section> revisedMaterBackSections();

// The Sun's declination in degrees at ecliptic longitude `longitude`
// (degrees) for the revised obliquity.
double sunDeclination(double longitude);

}  // namespace tq
