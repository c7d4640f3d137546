// Correctly rounded elementary functions: each result is the double nearest to
// the exact mathematical value (ties to even), for every double argument, so a
// result is the same on every CPU, compiler and C library. Only IEEE-754
// additions, subtractions, multiplications, divisions and square roots (and
// integer arithmetic) are used; nothing depends on the C library's
// transcendental functions, on fused multiply-add, or on long double.
//
// How a value is found (Ziv's strategy):
//  - First path, mostly in plain double arithmetic (error below 2^-64 of the
//    value, about 2^-69 measured): for sin and cos of |x| < 2^20 a
//    three-piece Cody-Waite reduction by pi/2, then sin and cos of the
//    nearest table point j/256 (double-double) combined with short Taylor
//    series of the remainder |h| <= 1/512, only the product cos(j/256) h
//    exact; for asin and acos the angle whose sine is min(|x|, sqrt(1 - x^2))
//    as j/256 + asin(sin(angle - j/256)), with the same table.
//  - Second path in double-double arithmetic (about 100 bits): for sin and
//    cos a Cody-Waite reduction by a four-piece pi/2 for |x| < 2^20, then
//    sin/cos of the nearest table point j/64 combined with Taylor series of
//    the remainder |h| <= 1/128; for asin, acos and atan2 (which starts
//    here) an atan of a ratio, split at the nearest table point j/64 as
//    atan(c) + atan((z-c)/(1+zc)).
//  - A rounding test after each: with a proven bound e on the error of
//    hi + lo, the result is returned when hi + lo - e and hi + lo + e round
//    to the same double.
//  - Otherwise, and always for sin and cos of |x| >= 2^20, an exact path in
//    320-bit fixed point: Payne-Hanek reduction with 1536 bits of 2/pi (exact
//    for every double), Taylor series for sin and cos, and Newton steps on
//    sin/cos for asin, acos and atan2, accurate to 2^-285. The result is rounded
//    from it when the 2^-285 interval decides the rounding, which is the case
//    for every double whose hardest-to-round neighbourhood is known (they need
//    about 2^-120). Should it ever not decide, the nearest double to the
//    320-bit value is returned.
//
// Special values as C's: NaN in, NaN out; sin and cos of +-inf are NaN; asin
// and acos outside [-1, 1] are NaN; signed zeros are kept (sin(-0) = -0,
// asin(-0) = -0); atan2 follows C's quadrant, zero and infinity rules.
#pragma once

namespace tq {

double crSin(double x);
double crCos(double x);
double crAsin(double x);
double crAcos(double x);
double crAtan2(double y, double x);

// crSin(x) and crCos(x), the very same two values, from one reduction of x.
struct SinCos {
    double sin = 0;
    double cos = 0;
};
SinCos crSinCos(double x);

// The correctly rounded square: one rounded multiplication, which is exactly
// what a correctly rounded pow(x, 2) gives.
inline double crSquare(double x) { return x * x; }

// The exact path alone (what the functions fall back on), for tests.
namespace elementary_detail {
double sinExact(double x);
double cosExact(double x);
double asinExact(double x);
double acosExact(double x);
double atan2Exact(double y, double x);

// The first path's value hi + lo before its rounding test, and the bound on
// its relative error that the test assumes (plus an absolute (|x| + 1) 2^-120
// for the reduction of sin and cos), for tests of that bound. sin and cos take
// 2^-27 <= |x| < 2^20, asin and acos 2^-26 <= |x| < 1.
struct Approximation {
    double hi = 0;
    double lo = 0;
};
inline constexpr double kQuickRelativeError = 0x1p-64;
Approximation sinQuick(double x);
Approximation cosQuick(double x);
Approximation asinQuick(double x);
Approximation acosQuick(double x);
}  // namespace elementary_detail

}  // namespace tq
