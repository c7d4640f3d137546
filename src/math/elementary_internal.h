// What the correctly rounded functions of math/elementary.h share across
// their files: the bits of a double, the rounding test of the fast paths,
// and the exact path in 320-bit fixed point (elementary_exact.cpp) that sin
// and cos (elementary.cpp) and asin, acos and atan2 (elementary_arc.cpp)
// fall back on.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "math/double_double.h"

namespace tq::elementary_internal {

// ---------------------------------------------------------------------------
// Bits of a double.

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline double fromBits(std::uint64_t b)
{
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// The rounding test of the fast path. v = hi + lo with |lo| <= ulp(hi)/2, and
// the exact value lies within err of it. Rounding to nearest is monotonic, so
// if the two ends of a slightly widened interval round alike, so does the
// exact value. The widening by 2 err + 2^-100 |hi| covers the rounding of
// lo +- e itself.
inline bool roundsSurely(DoubleDouble v, double err, double& out)
{
    double e = 2 * err + std::fabs(v.hi) * 0x1p-100;
    double up = v.hi + (v.lo + e);
    double down = v.hi + (v.lo - e);
    if (up != down) return false;
    out = up;
    return true;
}

// Relative error bound of the double-double evaluations (sin, cos, atan
// of a reduced argument, including the table values and the quadrant
// corrections): each is a few dozen operations of relative error at most
// 2^-102, and the series are cut where the remainder is below 2^-110.
inline constexpr double kFastRelativeError = 0x1p-97;

// ---------------------------------------------------------------------------
// The exact path, accurate to 2^-285 and rounded from it.

// sin x (cosine = false) or cos x, for finite |x| >= 2^-30.
double sinCosExact(double x, bool cosine);

// asin x and acos x for |x| < 1 by Newton steps on sin t = x and cos t = x,
// from an estimate good to 2^-90.
double asinNewton(double x, DoubleDouble estimate);
double acosNewton(double x, DoubleDouble estimate);

// atan2 of a finite nonzero pair whose larger magnitude lies in
// [2^-474, 2^424), by Newton steps from an estimate good to 2^-90.
double atan2ExactScaled(double y, double x, DoubleDouble estimate);

}  // namespace tq::elementary_internal
