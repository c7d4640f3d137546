#include "math/elementary.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/double_double.h"
#include "math/elementary_internal.h"
#include "math/elementary_tables.h"

// sin and cos: the first path in mostly plain double arithmetic, the second
// in double-double, the exact path beyond (elementary_exact.cpp).

namespace tq {
namespace {

using namespace elementary_tables;
using namespace elementary_internal;

// ---------------------------------------------------------------------------
// First path: sin and cos in mostly plain double arithmetic.
//
// The reduction, for |x| < 2^20: k = nearest integer to x 2/pi, then
// r = x - k kPio2Part[0] - k kPio2Part[1] - k kPio2Part[2]. The first two
// products are exact (33-bit pieces, |k| < 2^20), the first difference is
// exact by Sterbenz's lemma and the second is an exact twoSum. The third
// product's rounding (|k| 2^-121.7), the part of pi/2 left out (|k| 2^-122.9)
// and the rounding of rl - k kPio2Part[2] (2^-105 |r| + |k| 2^-121.7) leave
// r = rh + rl, |rh| <= pi/4 + 2^-40, |rl| <= ulp(rh), within
// (|x| + 1) 2^-120 + 2^-105 |r| of x - k pi/2; the relative part is covered
// by kQuickRelativeError. So near a multiple of pi/2 the remainder keeps
// its relative accuracy when k is small.
double quickReductionError(double x) { return (std::fabs(x) + 1) * 0x1p-120; }

// Relative error bound of the values of sinQuick, cosQuick and angleQuick
// below (about 2^-69 by the analyses at each) is taken with a margin:
// elementary_detail::kQuickRelativeError.
using elementary_detail::kQuickRelativeError;

struct QuickAngle {
    double hi = 0;
    double lo = 0;
    int quadrant = 0;  // k mod 4
};

QuickAngle reduceQuick(double x)
{
    constexpr double kRoundInteger = 0x1.8p52;
    double k = (x * kTwoOverPi + kRoundInteger) - kRoundInteger;
    double a = x - k * kPio2Part[0];
    DoubleDouble r = twoSum(a, -(k * kPio2Part[1]));
    r = twoSum(r.hi, r.lo - k * kPio2Part[2]);
    return {r.hi, r.lo, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

// Taylor coefficients in double: sin h - h = h^3 (kS3 + z (kS5 + z kS7)) and
// cos h - 1 = z (kC2 + z (kC4 + z kC6)), z = h^2. For |h| <= 2^-9 the
// remainders are below 2^-86 |h| and 2^-87.
constexpr double kS3 = -1.0 / 6;
constexpr double kS5 = 1.0 / 120;
constexpr double kS7 = -1.0 / 5040;
constexpr double kC2 = -0.5;
constexpr double kC4 = 1.0 / 24;
constexpr double kC6 = -1.0 / 720;

// r = |rh + rl| split at the nearest table point j/256: r = j/256 + hh + hl,
// |hh| <= 2^-9 (j/256 is the nearest point, so hh = |rh| - j/256 is exact
// by Sterbenz's lemma, or is rh for j = 0), hl = +-rl. ps = sin h - h and pc = cos h - 1 to within
// 2^-80 |h| and 2^-71 (the h hl term of cos h is kept; h^2 hl and hl^2
// are below 2^-107).
struct NearPoint {
    const SinCosPoint* t = nullptr;
    double hh = 0;
    double hl = 0;
    double ps = 0;
    double pc = 0;
    bool negative = false;
};

NearPoint nearPoint(double rh, double rl)
{
    NearPoint n;
    n.negative = rh < 0;
    if (n.negative) {
        rh = -rh;
        rl = -rl;
    }
    constexpr double kRoundInteger = 0x1.8p52;
    double nearest = (rh * 256 + kRoundInteger) - kRoundInteger;  // rh * 256 is exact
    int j = static_cast<int>(nearest);
    n.t = &kSinCos256[j];
    n.hh = rh - j * 0x1p-8;
    n.hl = rl;
    double z = n.hh * n.hh;
    n.ps = n.hh * z * (kS3 + z * (kS5 + z * kS7));
    n.pc = z * (kC2 + z * (kC4 + z * kC6)) - n.hh * n.hl;
    return n;
}

// sin(rh + rl) = S + C hh + [C hl + C ps + S pc + the tails of S and C], with
// S = sin(j/256), C = cos(j/256). C hh is an exact product; S >= 2 |C hh| for
// j >= 1, so the sum S + C hh is exact with fastTwoSum and the value is at
// least S/2. Every term in brackets is below 2^-18 of the value and is a
// double operation or two off by 2^-53 of itself: with the series, the
// error is below 2^-69 of the value. For j = 0 the value is hh + (hl + ps).
DoubleDouble sinQuick(const NearPoint& n)
{
    const SinCosPoint& t = *n.t;
    DoubleDouble p = twoProduct(t.cosHi, n.hh);
    DoubleDouble s = fastTwoSum(t.sinHi, p.hi);
    double tail = t.sinLo + t.cosLo * n.hh + t.cosHi * n.hl + (t.cosHi * n.ps + t.sinHi * n.pc);
    DoubleDouble v = fastTwoSum(s.hi, s.lo + (p.lo + tail));
    return n.negative ? ddNeg(v) : v;
}

// cos(rh + rl) = C - S hh + [- S hl - S ps + C pc + tails]: the value is at
// least 0.7, every bracketed term is below 2^-18 and known to 2^-70.
DoubleDouble cosQuick(const NearPoint& n)
{
    const SinCosPoint& t = *n.t;
    DoubleDouble p = twoProduct(t.sinHi, n.hh);
    DoubleDouble s = fastTwoSum(t.cosHi, -p.hi);
    double tail = t.cosLo - t.sinLo * n.hh - t.sinHi * n.hl + (t.cosHi * n.pc - t.sinHi * n.ps);
    return fastTwoSum(s.hi, s.lo + (tail - p.lo));
}

// sin x (cosine = false) or cos x for 2^-27 <= |x| < 2^20, when the quick
// value decides the rounding.
DoubleDouble sinOrCosQuickValue(double x, bool cosine)
{
    QuickAngle r = reduceQuick(x);
    NearPoint n = nearPoint(r.hi, r.lo);
    int q = (r.quadrant + (cosine ? 1 : 0)) & 3;
    // q = 0: sin r, 1: cos r, 2: -sin r, 3: -cos r
    DoubleDouble v = (q & 1) ? cosQuick(n) : sinQuick(n);
    return q >= 2 ? ddNeg(v) : v;
}

bool sinOrCosQuick(double x, bool cosine, double& out)
{
    DoubleDouble v = sinOrCosQuickValue(x, cosine);
    return roundsSurely(v, std::fabs(v.hi) * kQuickRelativeError + quickReductionError(x), out);
}

// ---------------------------------------------------------------------------
// Second path: sin and cos.

struct ReducedAngle {
    DoubleDouble r;    // x - k pi/2, |r| <= pi/4 + 2^-40
    int quadrant = 0;  // k mod 4
    double err = 0;    // bound on |r - (x - k pi/2)|
};

constexpr double kCodyWaiteLimit = 0x1p20;

// Cody-Waite reduction for |x| < 2^20. k * kPio2Part[0] and k * kPio2Part[1]
// are exact (32-bit pieces, |k| < 2^20); x - k kPio2Part[0] is exact by
// Sterbenz's lemma; the rest is exact or double-double.
ReducedAngle reduceCodyWaite(double x)
{
    constexpr double kRoundInteger = 0x1.8p52;
    double k = (x * kTwoOverPi + kRoundInteger) - kRoundInteger;
    double a = x - k * kPio2Part[0];
    DoubleDouble r = twoSum(a, -(k * kPio2Part[1]));
    r = ddSub(r, twoProduct(k, kPio2Part[2]));
    r = ddAdd(r, -(k * kPio2Part[3]));
    ReducedAngle out;
    out.r = r;
    out.quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    out.err = std::fabs(r.hi) * 0x1p-102 + 0x1p-130;
    return out;
}

// sin r (cosine = false) or cos r, |r| <= 51/64: r = j/64 + h with
// |h| <= 1/128, sin r = sin(j/64) cos h + cos(j/64) sin h,
// cos r = cos(j/64) cos h - sin(j/64) sin h, with the series
//   sin h = h + h^3 (c3 + z (c5 + z q)),  z = h^2,  q = c7 + z (c9 + z (c11 + z c13)),
//   cos h = 1 + z (c2 + z (c4 + z p)),         p = c6 + z (c8 + z (c10 + z c12)).
// q and p are worth at most 2^-54 of the result, so they are evaluated in
// plain double (relative error 2^-51), and so is their product with z, which
// is worth at most 2^-28 of it; the rest is double-double. The remainders of
// the series are below 2^-130.
DoubleDouble sinOrCosDd(DoubleDouble r, bool cosine)
{
    bool negative = r.hi < 0;
    if (negative) r = ddNeg(r);
    int j = static_cast<int>(r.hi * 64 + 0.5);
    DoubleDouble h = twoSum(r.hi - j * 0x1p-6, r.lo);  // the difference is exact
    DoubleDouble z = ddMul(h, h);
    const double zd = z.hi;
    const DoubleDouble* cs = kSinCoefficient;  // c3, c5, ..., c13
    const DoubleDouble* cc = kCosCoefficient;  // c2, c4, ..., c12
    double q = cs[2].hi + zd * (cs[3].hi + zd * (cs[4].hi + zd * cs[5].hi));
    double p = cc[2].hi + zd * (cc[3].hi + zd * (cc[4].hi + zd * cc[5].hi));
    // Every sum below is dominated by its first term: the series terms fall
    // off by 2^-14 at least, and for j >= 1 |cos(j/64) sin h| <= sin(j/64) cos h.
    DoubleDouble ps = ddAddDominant(cs[0], ddMul(z, ddAdd(cs[1], zd * q)));
    DoubleDouble pc = ddAddDominant(cc[0], ddMul(z, ddAdd(cc[1], zd * p)));
    DoubleDouble sh = ddAddDominant(h, ddMul(ddMul(z, ps), h));
    DoubleDouble ch = ddAddDominant({1, 0}, ddMul(z, pc));
    if (cosine) return ddAddDominant(ddMul(kCosTable[j], ch), ddNeg(ddMul(kSinTable[j], sh)));
    DoubleDouble v = ddAddDominant(ddMul(kSinTable[j], ch), ddMul(kCosTable[j], sh));
    return negative ? ddNeg(v) : v;
}

// sin(x) (cosine = false) or cos(x) from the reduced angle and its quadrant.
DoubleDouble sinOrCosOfReduced(const ReducedAngle& red, bool cosine)
{
    int q = (red.quadrant + (cosine ? 1 : 0)) & 3;
    // q = 0: sin r, 1: cos r, 2: -sin r, 3: -cos r
    DoubleDouble v = sinOrCosDd(red.r, q % 2 == 1);
    return q >= 2 ? ddNeg(v) : v;
}

}  // namespace

// ---------------------------------------------------------------------------

double crSin(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= std::numeric_limits<double>::max())) return x - x;  // NaN, or inf - inf
    if (ax < 0x1p-26) return x;                                     // sin x = x (1 - x^2/6 ...) rounds to x
    if (ax < kCodyWaiteLimit) {
        double quick;
        if (sinOrCosQuick(x, false, quick)) return quick;
        ReducedAngle red = reduceCodyWaite(x);
        DoubleDouble v = sinOrCosOfReduced(red, false);
        double out;
        if (roundsSurely(v, std::fabs(v.hi) * kFastRelativeError + red.err, out)) return out;
    }
    return sinCosExact(x, false);
}

double crCos(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= std::numeric_limits<double>::max())) return x - x;
    if (ax < 0x1p-27) return 1;  // cos x = 1 - x^2/2 ... rounds to 1
    if (ax < kCodyWaiteLimit) {
        double quick;
        if (sinOrCosQuick(x, true, quick)) return quick;
        ReducedAngle red = reduceCodyWaite(x);
        DoubleDouble v = sinOrCosOfReduced(red, true);
        double out;
        if (roundsSurely(v, std::fabs(v.hi) * kFastRelativeError + red.err, out)) return out;
    }
    return sinCosExact(x, true);
}

SinCos crSinCos(double x)
{
    double ax = std::fabs(x);
    if (!(ax >= 0x1p-26 && ax < kCodyWaiteLimit)) return {crSin(x), crCos(x)};
    QuickAngle r = reduceQuick(x);
    NearPoint n = nearPoint(r.hi, r.lo);
    DoubleDouble s = sinQuick(n);
    DoubleDouble c = cosQuick(n);
    // Quadrant q: (sin x, cos x) = (s, c), (c, -s), (-s, -c), (-c, s).
    DoubleDouble sv = (r.quadrant & 1) ? c : s;
    DoubleDouble cv = (r.quadrant & 1) ? ddNeg(s) : c;
    if (r.quadrant >= 2) {
        sv = ddNeg(sv);
        cv = ddNeg(cv);
    }
    const double reduction = quickReductionError(x);
    SinCos out;
    if (!roundsSurely(sv, std::fabs(sv.hi) * kQuickRelativeError + reduction, out.sin)) out.sin = crSin(x);
    if (!roundsSurely(cv, std::fabs(cv.hi) * kQuickRelativeError + reduction, out.cos)) out.cos = crCos(x);
    return out;
}

namespace elementary_detail {

double sinExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= std::numeric_limits<double>::max())) return x - x;
    if (ax < 0x1p-26) return x;
    return sinCosExact(x, false);
}

double cosExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= std::numeric_limits<double>::max())) return x - x;
    if (ax < 0x1p-27) return 1;
    return sinCosExact(x, true);
}

Approximation sinQuick(double x)
{
    DoubleDouble v = sinOrCosQuickValue(x, false);
    return {v.hi, v.lo};
}

Approximation cosQuick(double x)
{
    DoubleDouble v = sinOrCosQuickValue(x, true);
    return {v.hi, v.lo};
}

}  // namespace elementary_detail
}  // namespace tq
