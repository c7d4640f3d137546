// The pivot hole and the ring circles of the mater back: a disc of concentric
// rings about the pivot, the calendar ring inside, the zodiac ring with the
// altitude scale outside, closed by the rim of the disc.
#pragma once

#include "drawing/canvas.h"
#include "plates/layout.h"

namespace tq {

// Radii of the circles, plate units, from the inside out.
inline constexpr double kCalendarInner = 1.29;    // inner edge of the calendar ring; month ticks reach it
inline constexpr double kDayNumberBand = 1.37;    // month names inside, day numbers outside; ten-day ticks reach it
inline constexpr double kDayTickBand = 1.45;      // inner edge of the band of the day ticks
inline constexpr double kCalendarOuter = 1.5;     // outer edge of the calendar ring; every calendar tick starts on it
inline constexpr double kZodiacInner = 1.64;      // inner edge of the zodiac ring; sign ticks reach it
inline constexpr double kSignDegreeBand = 1.72;   // sign names inside, sign degrees outside; ten-degree ticks reach it
inline constexpr double kDegreeBandInner = 1.8;   // inner edge of the one-degree graduation
inline constexpr double kDegreeBandOuter = 1.85;  // one-degree graduation inside, altitude numbers outside
inline constexpr double kZodiacOuter = 1.93;      // outer edge of the zodiac ring

// Closed circle of radius 0.03 about the pivot, 24 segments.
void drawPivotHole(Canvas& page);

// Circle of radius r about the pivot, 201 segments counterclockwise from (r, 0);
// it runs on past the full turn and retraces its first 16.875 degrees.
void drawRingCircle(Canvas& page, double r);

}  // namespace tq
