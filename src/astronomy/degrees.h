// Degrees as the astronomy's formulas take them: the textbook series are
// written in degrees, the sines and cosines taken of radians (the correctly
// rounded ones of math/elementary.h, the same bits on every machine).
#pragma once

#include <cmath>

#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq::astronomy {

inline constexpr double kFullTurn = 360;  // degrees
inline constexpr double kHalfTurn = 180;  // degrees

inline double radians(double degrees) { return degrees / kHalfTurn * pi; }
inline double degrees(double radians) { return radians / pi * kHalfTurn; }
inline double sinDeg(double x) { return crSin(radians(x)); }
inline double cosDeg(double x) { return crCos(radians(x)); }

// An angle in degrees brought into 0..360.
inline double turn(double x)
{
    const double r = std::fmod(x, kFullTurn);
    return r < 0 ? r + kFullTurn : r;
}

}  // namespace tq::astronomy
