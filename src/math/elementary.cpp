#include "math/elementary.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "math/double_double.h"
#include "math/elementary_tables.h"

namespace tq {
namespace {

using namespace elementary_tables;

// ---------------------------------------------------------------------------
// Bits of a double.

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double fromBits(std::uint64_t b)
{
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// The rounding test of the fast path. v = hi + lo with |lo| <= ulp(hi)/2, and
// the exact value lies within err of it. Rounding to nearest is monotonic, so
// if the two ends of a slightly widened interval round alike, so does the
// exact value. The widening by 2 err + 2^-100 |hi| covers the rounding of
// lo +- e itself.
bool roundsSurely(DoubleDouble v, double err, double& out)
{
    double e = 2 * err + std::fabs(v.hi) * 0x1p-100;
    double up = v.hi + (v.lo + e);
    double down = v.hi + (v.lo - e);
    if (up != down) return false;
    out = up;
    return true;
}

// Relative error bound of the double-double evaluations below (sin, cos, atan
// of a reduced argument, including the table values and the quadrant
// corrections): each is a few dozen operations of relative error at most
// 2^-102, and the series are cut where the remainder is below 2^-110.
constexpr double kFastRelativeError = 0x1p-97;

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
// Exact path: signed fixed point with 32 integer bits and 320 fraction bits,
// word k weighing 2^(-32k).

constexpr int kWords = 11;
constexpr int kLowestBit = -32 * (kWords - 1);

struct Fixed {
    bool negative = false;
    std::array<std::uint32_t, kWords> w{};
};

bool isZero(const Fixed& a)
{
    for (std::uint32_t v : a.w)
        if (v) return false;
    return true;
}

int compareMagnitude(const Fixed& a, const Fixed& b)
{
    for (int k = 0; k < kWords; ++k)
        if (a.w[k] != b.w[k]) return a.w[k] < b.w[k] ? -1 : 1;
    return 0;
}

Fixed add(const Fixed& a, const Fixed& b)
{
    Fixed r;
    if (a.negative == b.negative) {
        r.negative = a.negative;
        std::uint64_t carry = 0;
        for (int k = kWords - 1; k >= 0; --k) {
            std::uint64_t t = std::uint64_t{a.w[k]} + b.w[k] + carry;
            r.w[k] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        return r;
    }
    const Fixed& big = compareMagnitude(a, b) >= 0 ? a : b;
    const Fixed& small = &big == &a ? b : a;
    r.negative = big.negative;
    std::int64_t borrow = 0;
    for (int k = kWords - 1; k >= 0; --k) {
        std::int64_t t = std::int64_t{big.w[k]} - small.w[k] - borrow;
        borrow = t < 0 ? 1 : 0;
        r.w[k] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    if (isZero(r)) r.negative = false;
    return r;
}

Fixed negate(Fixed a)
{
    a.negative = !a.negative;
    return a;
}

Fixed sub(const Fixed& a, const Fixed& b) { return add(a, negate(b)); }

// Product, truncated below 2^-320.
Fixed mul(const Fixed& a, const Fixed& b)
{
    std::array<std::uint32_t, 2 * kWords> res{};  // little-endian words
    for (int i = 0; i < kWords; ++i) {
        std::uint64_t ai = a.w[kWords - 1 - i];
        std::uint64_t carry = 0;
        for (int j = 0; j < kWords; ++j) {
            std::uint64_t t = ai * b.w[kWords - 1 - j] + res[i + j] + carry;
            res[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        res[i + kWords] = static_cast<std::uint32_t>(carry);
    }
    Fixed r;
    for (int k = 0; k < kWords; ++k) r.w[k] = res[2 * kWords - 2 - k];
    r.negative = (a.negative != b.negative) && !isZero(r);
    return r;
}

Fixed divSmall(Fixed a, std::uint32_t d)
{
    std::uint64_t rem = 0;
    for (int k = 0; k < kWords; ++k) {
        std::uint64_t cur = (rem << 32) | a.w[k];
        a.w[k] = static_cast<std::uint32_t>(cur / d);
        rem = cur % d;
    }
    if (isZero(a)) a.negative = false;
    return a;
}

void setBit(Fixed& a, int p)
{
    int k = (31 - p) / 32;
    a.w[k] |= std::uint32_t{1} << (p + 32 * k);
}

bool getBit(const Fixed& a, int p)
{
    if (p < kLowestBit) return false;
    int k = (31 - p) / 32;
    return (a.w[k] >> (p + 32 * k)) & 1;
}

// v * 2^shift, truncated below 2^-320; |v| 2^shift < 2^32.
Fixed fromDouble(double v, int shift = 0)
{
    Fixed f;
    if (v == 0) return f;
    f.negative = v < 0;
    std::uint64_t b = bitsOf(std::fabs(v));
    int biased = static_cast<int>(b >> 52);
    std::uint64_t m = b & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    for (int i = 0; i < 53; ++i)
        if ((m >> i) & 1) {
            int p = e + i + shift;
            if (p >= kLowestBit) setBit(f, p);
        }
    return f;
}

Fixed fromWords(const std::uint32_t* words)
{
    Fixed f;
    for (int k = 0; k < kWords; ++k) f.w[k] = words[k];
    return f;
}

// An approximation good to about 2^-96 relative (for values above 2^-200).
double approximate(const Fixed& a)
{
    double v = 0;
    double weight = 1;
    for (int k = 0; k < kWords; ++k) {
        v += a.w[k] * weight;
        weight *= 0x1p-32;
    }
    return a.negative ? -v : v;
}

// The nearest double (ties to even) to a, 2^-300 < |a| < 2^32.
double roundToNearest(const Fixed& a)
{
    int top = 31;
    while (top >= kLowestBit && !getBit(a, top)) --top;
    if (top < kLowestBit) return 0;
    std::uint64_t m = 0;
    for (int p = top; p > top - 53; --p) m = (m << 1) | (getBit(a, p) ? 1 : 0);
    bool half = getBit(a, top - 53);
    bool sticky = false;
    for (int p = top - 54; p >= kLowestBit && !sticky; --p) sticky = getBit(a, p);
    if (half && (sticky || (m & 1))) ++m;
    double v = std::ldexp(static_cast<double>(m), top - 52);  // exact: m has at most 54 bits
    return a.negative ? -v : v;
}

// The result from a 320-bit value whose error is below 2^-285.
double roundExact(const Fixed& a)
{
    Fixed err;
    setBit(err, -285);
    double low = roundToNearest(sub(a, err));
    double high = roundToNearest(add(a, err));
    if (low == high) return low;
    return roundToNearest(a);
}

// sin and cos of |t| <= 4 by their Taylor series, to 2^-315.
void sinCosFixed(const Fixed& t, Fixed& s, Fixed& c)
{
    Fixed t2 = mul(t, t);
    Fixed term = t;
    s = t;
    for (std::uint32_t n = 1; !isZero(term); ++n) {
        term = divSmall(mul(term, t2), (2 * n) * (2 * n + 1));
        s = n % 2 ? sub(s, term) : add(s, term);
    }
    term = fromDouble(1);
    c = term;
    for (std::uint32_t n = 1; !isZero(term); ++n) {
        term = divSmall(mul(term, t2), (2 * n - 1) * (2 * n));
        c = n % 2 ? sub(c, term) : add(c, term);
    }
}

// Payne-Hanek reduction of |x| >= 2^-30: x 2/pi mod 4 from the bits of 2/pi
// that matter, x = m 2^e with m < 2^53; then r = (that - k) pi/2 with k the
// nearest integer. Returns r (|r| <= pi/4) and k mod 4.
Fixed reduceExact(double x, int& quadrant)
{
    std::uint64_t b = bitsOf(std::fabs(x));
    std::uint64_t m = (b & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int e = static_cast<int>(b >> 52) - 1075;
    // Words of 2/pi whose products with m are multiples of 4 are left out.
    int j0 = 0;
    while (e - 32 * (j0 + 1) >= 2) ++j0;
    constexpr int kUsed = 14;  // the truncated rest is below 2^(53 + e - 32 (j0 + kUsed)) <= 2^-330
    // P = m * (words j0 .. j0 + kUsed - 1), little-endian 32-bit words.
    std::array<std::uint32_t, kUsed + 2> P{};
    std::uint64_t mw[2] = {m & 0xffffffffu, m >> 32};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kUsed; ++j) {
            std::uint64_t t = mw[i] * kTwoOverPiWords[j0 + kUsed - 1 - j] + P[i + j] + carry;
            P[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        P[i + kUsed] = static_cast<std::uint32_t>(carry);
    }
    int s = e - 32 * (j0 + kUsed);  // x 2/pi ~ P 2^s
    auto bitOfP = [&](int pos) -> std::uint32_t {
        if (pos < 0 || pos >= 32 * (kUsed + 2)) return 0;
        return (P[pos / 32] >> (pos % 32)) & 1;
    };
    auto wordOfP = [&](int low) {
        std::uint32_t w = 0;
        for (int i = 31; i >= 0; --i) w = (w << 1) | bitOfP(low + i);
        return w;
    };
    Fixed y;
    for (int k = 0; k < kWords; ++k) y.w[k] = wordOfP(-s - 32 * k);
    std::uint32_t k = y.w[0] & 3;
    y.w[0] = 0;
    if (y.w[1] & 0x80000000u) {
        y = sub(y, fromDouble(1));
        ++k;
    }
    quadrant = static_cast<int>(k & 3);
    return mul(y, fromWords(kPio2Words));
}

double sinCosExact(double x, bool cosine)
{
    int quadrant = 0;
    Fixed r = reduceExact(x, quadrant);
    Fixed s, c;
    sinCosFixed(r, s, c);
    int q = (quadrant + (cosine ? 1 : 0)) & 3;
    Fixed v = (q == 0) ? s : (q == 1) ? c : (q == 2) ? negate(s) : negate(c);
    if (!cosine && x < 0) v = negate(v);
    return roundExact(v);
}

// Newton steps on the angle t, solving sin t = target (kind 0), cos t = target
// (kind 1) or y cos t - x sin t = 0 (kind 2), from an estimate good to 2^-90.
// Each step divides by a double approximation of the derivative, which
// multiplies the error by at most 2^-50 and adds the square term; six steps
// reach the fixed-point noise.
enum class Equation { sine, cosine, angle };

double newtonExact(Equation kind, const Fixed& target, const Fixed& xs, const Fixed& ys, DoubleDouble estimate)
{
    Fixed t = add(fromDouble(estimate.hi), fromDouble(estimate.lo));
    for (int step = 0; step < 6; ++step) {
        Fixed s, c;
        sinCosFixed(t, s, c);
        Fixed num;
        double den = 1;
        switch (kind) {
            case Equation::sine:
                num = sub(target, s);
                den = approximate(c);
                break;
            case Equation::cosine:
                num = sub(c, target);
                den = approximate(s);
                break;
            case Equation::angle:
                num = sub(mul(ys, c), mul(xs, s));
                den = approximate(add(mul(xs, c), mul(ys, s)));
                break;
        }
        t = add(t, mul(num, fromDouble(1 / den)));
    }
    return roundExact(t);
}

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

double atan2ExactScaled(double y, double x, DoubleDouble estimate)
{
    int e = 0;
    std::frexp(std::fmax(std::fabs(x), std::fabs(y)), &e);
    Fixed ys = fromDouble(y, 1 - e);
    Fixed xs = fromDouble(x, 1 - e);
    return newtonExact(Equation::angle, Fixed{}, xs, ys, estimate);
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
    return newtonExact(Equation::sine, fromDouble(x), Fixed{}, Fixed{}, v);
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
    return newtonExact(Equation::cosine, fromDouble(x), Fixed{}, Fixed{}, v);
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

double asinExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (ax < 0x1p-26) return x;
    if (ax == 1) return std::copysign(kPio2Rn, x);
    return newtonExact(Equation::sine, fromDouble(x), Fixed{}, Fixed{}, asinDd(x));
}

double acosExact(double x)
{
    double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (x == 1) return 0;
    if (x == -1) return kPiRn;
    return newtonExact(Equation::cosine, fromDouble(x), Fixed{}, Fixed{}, acosDd(x));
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
