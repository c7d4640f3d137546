#include <cmath>
#include <cstdint>

#include "math/double_double.h"
#include "math/elementary.h"
#include "math/elementary_internal.h"
#include "math/elementary_tables.h"

// asin, acos and atan2: a first path for asin and acos in mostly plain
// double arithmetic, a second in double-double through an atan of a ratio
// (where atan2 starts), the exact path beyond (elementary_exact.cpp).

namespace tq {
namespace {

using namespace elementary_tables;
using namespace elementary_internal;
using elementary_detail::kQuickRelativeError;

// ---------------------------------------------------------------------------
// Fast path: atan of a ratio, and the angle of a point.

// atan(y / x) for 0 <= y <= x (up to rounding), x > 0.
DoubleDouble atanRatio(DoubleDouble y, DoubleDouble x)
{
    DoubleDouble z = ddDiv(y, x);
    int j = static_cast<int>(z.hi * 64 + 0.5);
    if (j > 64) j = 64;
    double c = j * 0x1p-6;
    DoubleDouble num = twoSum(z.hi - c, z.lo);  // the difference is exact
    DoubleDouble den = ddAdd(ddMul(z, c), 1.0);
    DoubleDouble t = ddDiv(num, den);  // |t| <= 1/128: atan z = atan c + atan t
    // atan t = t + t^3 (a3 + u (a5 + u (a7 + u q))), u = t^2,
    // q = a9 + u (a11 + u (a13 + u a15)): q is worth at most 2^-59 of the
    // result and u q at most 2^-42, so both are plain doubles.
    DoubleDouble u = ddMul(t, t);
    const double ud = u.hi;
    const DoubleDouble* a = kAtanCoefficient;  // a3, a5, ..., a15
    double q = a[3].hi + ud * (a[4].hi + ud * (a[5].hi + ud * a[6].hi));
    // Each sum is dominated by its first term (for j >= 1, |atan t| <= 1/128 < atan(j/64)).
    DoubleDouble p = ddAddDominant(a[0], ddMul(u, ddAddDominant(a[1], ddMul(u, ddAdd(a[2], ud * q)))));
    DoubleDouble at = ddAddDominant(t, ddMul(ddMul(u, p), t));
    return ddAddDominant(kAtanTable[j], at);
}

DoubleDouble ddAbs(DoubleDouble a) { return a.hi < 0 ? ddNeg(a) : a; }

// The angle of the point (x, y) in (-pi, pi]; the sign follows y's sign bit.
DoubleDouble atan2Dd(DoubleDouble y, DoubleDouble x)
{
    DoubleDouble ay = ddAbs(y);
    DoubleDouble ax = ddAbs(x);
    DoubleDouble a;
    if (ay.hi <= ax.hi)
        a = atanRatio(ay, ax);
    else
        a = ddSub(kPio2Dd, atanRatio(ax, ay));
    if (x.hi < 0) a = ddSub(kPiDd, a);
    return std::signbit(y.hi) ? ddNeg(a) : a;
}

// 1 - x^2 for |x| <= 1, with relative error below 2^-104 (exact near |x| = 1).
DoubleDouble oneMinusSquare(double x)
{
    DoubleDouble p = twoProduct(x, x);
    DoubleDouble d = twoSum(1.0, -p.hi);
    return ddAdd(d, -p.lo);
}

DoubleDouble asinDd(double x) { return atan2Dd({x, 0}, ddSqrt(oneMinusSquare(x))); }
DoubleDouble acosDd(double x) { return atan2Dd(ddSqrt(oneMinusSquare(x)), {x, 0}); }

// ---------------------------------------------------------------------------
// First path: arc sine and arc cosine.

// The angle phi in [0, asin(0.7072)] whose sine is s and cosine is c (both to
// 2^-100 relative), u = s^2 to 2^-50. phi is split at the table point j/256
// nearest to a rough arc sine s (1 + u (1/6 + u (3/40 + ...))), the series to
// s^13: off by less than 2^-12 for s <= 0.7072, so |phi - j/256| < 2^-8.9.
// (The polynomial in u is ready before the square root that gives s when s
// is sqrt(1 - x^2).) Then phi = j/256 + asin d, d = sin(phi - j/256) =
// s cos(j/256) - c sin(j/256), with both products exact and their difference
// an exact twoSum plus tails below 2^-52 known to 2^-104. Then asin d = d +
// d^3 (1/6 + w (3/40 + w (5/112 + w 35/1152))), w = d^2, off by less than
// 2^-78 d. The value is at least 2^-9 (or is d for j = 0), and its error is
// below 2^-75 of it.
DoubleDouble angleQuick(DoubleDouble s, DoubleDouble c, double u)
{
    const double u2 = u * u;
    const double series0 =
        (1.0 / 6 + u * (3.0 / 40)) + u2 * ((5.0 / 112 + u * (35.0 / 1152)) + u2 * (63.0 / 2816 + u * (231.0 / 13312)));
    const double rough = s.hi + s.hi * (u * series0);
    int j = static_cast<int>(rough * 256 + 0.5);
    const SinCosPoint& t = kSinCos256[j];
    DoubleDouble a = twoProduct(s.hi, t.cosHi);
    DoubleDouble b = twoProduct(c.hi, t.sinHi);
    DoubleDouble d = twoSum(a.hi, -b.hi);
    double tails = (a.lo - b.lo) + ((s.hi * t.cosLo + s.lo * t.cosHi) - (c.hi * t.sinLo + c.lo * t.sinHi));
    d = twoSum(d.hi, d.lo + tails);
    const double w = d.hi * d.hi;
    double series = d.hi * w * ((1.0 / 6 + w * (3.0 / 40)) + (w * w) * (5.0 / 112 + w * (35.0 / 1152)));
    DoubleDouble v = twoSum(j * 0x1p-8, d.hi);
    return fastTwoSum(v.hi, v.lo + (d.lo + series));
}

// sqrt(1 - x^2) for 2^-26 <= |x| < 1 to 2^-100 relative, and 1 - x^2 to
// 2^-52. 1 - x^2 = a + al to 2^-106 relative (x^2 is an exact product,
// 1 - x^2's high part is exact by Sterbenz's lemma for x^2 >= 1/2, a twoSum
// otherwise; |al| <= ulp(a)); the square root's low part is the remainder
// a + al - s^2 (s^2 exact, a - s^2 exact) over 2s, off by (rest/a)^2/8
// < 2^-104 of the root.
struct Cofactor {
    DoubleDouble root;
    double square = 0;
};

Cofactor cofactor(double ax)
{
    DoubleDouble p = twoProduct(ax, ax);
    DoubleDouble d = twoSum(1.0, -p.hi);
    DoubleDouble a = fastTwoSum(d.hi, d.lo - p.lo);  // d.hi >= 2^-53 > |d.lo - p.lo|
    double s = std::sqrt(a.hi);                      // IEEE-754 square root: correctly rounded everywhere
    DoubleDouble q = twoProduct(s, s);
    double rest = ((a.hi - q.hi) - q.lo) + a.lo;
    return {{s, rest / (s + s)}, a.hi};
}

// pi/2 - phi or pi - phi (k = kPio2Dd, kPiDd) for 0 <= phi <= 0.79.
DoubleDouble lessAngle(DoubleDouble k, DoubleDouble phi)
{
    DoubleDouble v = twoSum(k.hi, -phi.hi);
    return fastTwoSum(v.hi, v.lo + (k.lo - phi.lo));
}

// Below this, asin |x| is the angle whose sine is |x|; above, pi/2 less the
// angle whose sine is sqrt(1 - x^2) < 0.7072.
constexpr double kAngleSwap = 0x1.6ap-1;  // 0.70703125

// The sums with pi/2 and pi below add at most 2^-100 of the value: the
// result is at least 0.78 each time.
DoubleDouble asinQuickValue(double x)
{
    double ax = std::fabs(x);
    Cofactor f = cofactor(ax);
    DoubleDouble v = ax < kAngleSwap ? angleQuick({ax, 0}, f.root, ax * ax)
                                     : lessAngle(kPio2Dd, angleQuick(f.root, {ax, 0}, f.square));
    return x < 0 ? ddNeg(v) : v;
}

DoubleDouble acosQuickValue(double x)
{
    double ax = std::fabs(x);
    Cofactor f = cofactor(ax);
    if (ax < kAngleSwap) {
        DoubleDouble phi = angleQuick({ax, 0}, f.root, ax * ax);  // asin |x|
        return x < 0 ? ddAdd(kPio2Dd, phi) : lessAngle(kPio2Dd, phi);
    }
    DoubleDouble phi = angleQuick(f.root, {ax, 0}, f.square);  // acos |x|
    return x < 0 ? lessAngle(kPiDd, phi) : phi;
}

bool asinQuick(double x, double& out)
{
    DoubleDouble v = asinQuickValue(x);
    return roundsSurely(v, std::fabs(v.hi) * kQuickRelativeError, out);
}

bool acosQuick(double x, double& out)
{
    DoubleDouble v = acosQuickValue(x);
    return roundsSurely(v, std::fabs(v.hi) * kQuickRelativeError, out);
}

// ---------------------------------------------------------------------------
// atan2 at the edges: special values and angles too small for the paths.

// atan2 of finite nonzero y, x with x > 0 and |y| < x 2^-61: the result is
// y/x less about (y/x)^3/3, far less than the distance of y/x from any
// rounding boundary it does not sit on. So the result is y/x rounded to
// nearest, where a tie (possible only among subnormals) goes towards zero.
double atan2Tiny(double y, double x)
{
    int ey = 0;
    int ex = 0;
    double my = std::frexp(std::fabs(y), &ey);
    double mx = std::frexp(x, &ex);
    double q = my / mx;  // in (1/2, 2)
    DoubleDouble p = twoProduct(q, mx);
    double rem = (my - p.hi) - p.lo;  // the sign of my - q mx
    int e = ey - ex;
    double v = 0;
    if (e >= -1021 || (e == -1022 && q >= 1)) {
        v = std::ldexp(q, e);  // normal: exact
    } else if (e + 1 > -1075) {
        // Subnormal: count units of 2^-1074, g of them in q's scale.
        double g = std::ldexp(1.0, -1074 - e);
        double n = q / g;  // exact
        double f = (n + 0x1p52) - 0x1p52;
        if (f > n) f -= 1;  // floor
        double rest = n - f;
        bool up = rest > 0.5 || (rest == 0.5 && rem > 0);
        v = fromBits(static_cast<std::uint64_t>(f) + (up ? 1 : 0));
    }
    return std::copysign(v, y);
}

// Scales a finite nonzero pair by one power of two so that the larger
// magnitude lies in [2^-474, 2^424).
void scalePair(double& y, double& x)
{
    double m = std::fmax(std::fabs(x), std::fabs(y));
    if (m >= 0x1p500) {
        y *= 0x1p-600;
        x *= 0x1p-600;
    } else if (m < 0x1p-500) {
        y *= 0x1p600;
        x *= 0x1p600;
    }
}

bool isTinyAngle(double y, double x) { return x > 0 && std::fabs(y) < x * 0x1p-61; }

double atan2Special(double y, double x, bool& done)
{
    done = true;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (y == 0) return std::signbit(x) ? std::copysign(kPiRn, y) : y;
    if (std::isinf(y)) {
        if (std::isinf(x)) return std::copysign(x > 0 ? kPio4Rn : k3Pio4Rn, y);
        return std::copysign(kPio2Rn, y);
    }
    if (std::isinf(x)) return x > 0 ? std::copysign(0.0, y) : std::copysign(kPiRn, y);
    if (x == 0) return std::copysign(kPio2Rn, y);
    done = false;
    return 0;
}

}  // namespace

double crAsin(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;  // also NaN
    if (ax < 0x1p-26) return x;   // asin x = x (1 + x^2/6 ...) rounds to x
    if (ax == 1) return std::copysign(kPio2Rn, x);
    double out;
    if (asinQuick(x, out)) return out;
    DoubleDouble v = asinDd(x);
    if (roundsSurely(v, std::fabs(v.hi) * kFastRelativeError, out)) return out;
    return asinNewton(x, v);
}

double crAcos(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (x == 1) return 0;
    if (x == -1) return kPiRn;
    double out;
    if (acosQuick(x, out)) return out;
    DoubleDouble v = acosDd(x);
    if (roundsSurely(v, std::fabs(v.hi) * kFastRelativeError, out)) return out;
    return acosNewton(x, v);
}

double crAtan2(double y, double x)
{
    bool done = false;
    double special = atan2Special(y, x, done);
    if (done) return special;
    double sy = y;
    double sx = x;
    scalePair(sy, sx);
    if (isTinyAngle(sy, sx)) return atan2Tiny(y, x);
    DoubleDouble v = atan2Dd({sy, 0}, {sx, 0});
    if (std::signbit(y) != std::signbit(v.hi)) v = ddNeg(v);  // y may have underflowed to zero
    double out;
    if (roundsSurely(v, std::fabs(v.hi) * kFastRelativeError + 0x1p-1000, out)) return out;
    return atan2ExactScaled(sy, sx, v);
}

namespace elementary_detail {

double asinExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (ax < 0x1p-26) return x;
    if (ax == 1) return std::copysign(kPio2Rn, x);
    return asinNewton(x, asinDd(x));
}

double acosExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (x == 1) return 0;
    if (x == -1) return kPiRn;
    return acosNewton(x, acosDd(x));
}

Approximation asinQuick(double x)
{
    DoubleDouble v = asinQuickValue(x);
    return {v.hi, v.lo};
}

Approximation acosQuick(double x)
{
    DoubleDouble v = acosQuickValue(x);
    return {v.hi, v.lo};
}

double atan2Exact(double y, double x)
{
    bool done = false;
    double special = atan2Special(y, x, done);
    if (done) return special;
    double sy = y;
    double sx = x;
    scalePair(sy, sx);
    if (isTinyAngle(sy, sx)) return atan2Tiny(y, x);
    DoubleDouble v = atan2Dd({sy, 0}, {sx, 0});
    if (std::signbit(y) != std::signbit(v.hi)) v = ddNeg(v);
    return atan2ExactScaled(sy, sx, v);
}

}  // namespace elementary_detail
}  // namespace tq
