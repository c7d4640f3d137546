// The grid lines of the latitude plate, each drawn through the plate
// projection (plate_projection.h) into the page. They share the point buffer,
// which holds the samples of one line at a time, and are drawn in this order:
// azimuth lines, almucantars, unequal hours, tropics and equator, each painted
// over the ones before.
#pragma once

#include <array>
#include <optional>

#include "drawing/canvas.h"
#include "plates/mater_front/plate_projection.h"
#include "plates/page_texts.h"

namespace tq {

// The vertical circles through the zenith every 10 degrees of azimuth, light
// red, from the horizon up to altitude 82.8 degrees, each labelled at its
// lower end with a compass letter or its angle from the east-west line.
// With `namedPoints`, the compass letters are not drawn: the four points they
// name (plate units, north, west, south, east; none where a line has no sample
// on the plate) are stored there, for the letters to be placed afterwards.
using CompassPoints = std::array<std::optional<Vec3>, 4>;
void drawAzimuthLines(Canvas& page, const PlateValues& plate, PointBuffer& points, const CompassTexts& compass,
                      CompassPoints* namedPoints = nullptr);

// The horizon and the circles of equal altitude 10 to 80 degrees, red, with
// their altitudes at the cardinal points.
void drawAlmucantars(Canvas& page, const PlateValues& plate, PointBuffer& points);

// The almucantars of -6, -12 and -18 degrees (the ends of civil, nautical and
// astronomical twilight), red and dashed, labelled at the cardinal points.
void drawTwilightLines(Canvas& page, const PlateValues& plate);

// The eleven lines of the unequal hours of the night below the horizon,
// black, each numbered at its outer end.
void drawUnequalHourLines(Canvas& page, const PlateValues& plate);

// The tropic of Capricorn, the equator and the tropic of Cancer, black.
void drawTropicsAndEquator(Canvas& page, const PlateValues& plate, PointBuffer& points);

}  // namespace tq
