// Angles as the kit computes them: radians inside the formulas, degrees at
// every interface (latitude, right ascension, declination, text rotation).
// Loops that walk a circle count in half-turns and multiply by pi, or in
// degrees and convert with d / 180 * pi; each keeps the order in which it is
// written, since the pages print the results to two decimals.
#pragma once

namespace tq {

inline constexpr double pi = 3.141592653589793;             // the double nearest to pi, a half-turn in radians
inline constexpr double kQuarterTurn = 1.5707963267948966;  // rad, the double nearest to pi / 2

}  // namespace tq
