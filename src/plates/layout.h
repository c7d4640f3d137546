// Dimensions that the pages share, in plate units about the pivot (one unit
// is the radius of the celestial equator, 144 points). The mater's front and
// back are the two faces of one disc, and the rete and the rules turn on the
// same pivot, so these must agree from page to page.
#pragma once

namespace tq {

inline constexpr double kPivotHoleRadius = 0.03;  // the hole for the pivot through every part (4.32 points)
inline constexpr double kPivotHoleSteps = 12;   // samples per half-turn: 24 segments, closing at t = 1.9999999999999991
inline constexpr double kDiscEdge = 1.954;      // the outermost circle of the mater disc, front and back
inline constexpr double kRingCircleSteps = 96;  // samples per half-turn of a ring circle of the mater
inline constexpr double kRingCircleLimit = 2.1;  // half-turns: a ring circle runs on past its start so that it closes

}  // namespace tq
