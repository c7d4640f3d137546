// Dimensions shared by the sections of the rete, in plate units about the
// pivot (one unit is the radius of the celestial equator, 144 points).
#pragma once

#include "drawing/conventions.h"

namespace tq {

// Every segment of the rete is written with the point computed last first.
inline constexpr SegmentOrder kReteOrder = SegmentOrder::newFirst;

inline constexpr double kPivotHoleRadius = 0.03;  // plate units: the hole for the rivet
inline constexpr double kPivotHoleSteps = 12;     // steps per half-turn of the pivot hole
inline constexpr double kReteCircleSteps = 80;    // steps per half-turn of every later circle of the rete

}  // namespace tq
