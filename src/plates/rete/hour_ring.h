// The outer ring of the rete: a 24-hour scale of right ascension, counted
// counter-clockwise from the positive x axis (hour 6 at the top of the sheet),
// with a tick every quarter hour and the hour numbers along the ring.
#pragma once

#include "drawing/canvas.h"

namespace tq {

inline constexpr double kReteHourRingInner = 1.59;     // plate units: inner edge, where the hour ticks start
inline constexpr double kReteQuarterTickInner = 1.64;  // plate units: inner end of the quarter-hour ticks
inline constexpr double kReteHourLabelRadius = 1.65;   // plate units: anchors of the hour numbers
inline constexpr double kReteHourRingOuter = 1.67;     // plate units: outer edge, where every tick ends

// The circle 1.59, the 97 ticks and 24 numbers of the scale, the circle 1.67.
void drawHourRing(Canvas& page);

// The ticks and numbers alone.
void drawHourScale(Canvas& page);

}  // namespace tq
