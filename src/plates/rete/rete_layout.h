// Dimensions shared by the sections of the rete, in plate units about the
// pivot (one unit is the radius of the celestial equator, 144 points).
#pragma once

#include "drawing/conventions.h"
#include "plates/layout.h"

namespace tq {

// Every segment of the rete is written with the point computed last first.
inline constexpr SegmentOrder kReteOrder = SegmentOrder::newFirst;

inline constexpr double kReteCircleSteps = 80;  // steps per half-turn of every later circle of the rete

}  // namespace tq
