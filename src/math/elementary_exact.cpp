#include <array>
#include <cmath>
#include <cstdint>

#include "math/double_double.h"
#include "math/elementary_internal.h"
#include "math/elementary_tables.h"

namespace tq::elementary_internal {
namespace {

using namespace elementary_tables;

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

}  // namespace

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

double asinNewton(double x, DoubleDouble estimate)
{
    return newtonExact(Equation::sine, fromDouble(x), Fixed{}, Fixed{}, estimate);
}

double acosNewton(double x, DoubleDouble estimate)
{
    return newtonExact(Equation::cosine, fromDouble(x), Fixed{}, Fixed{}, estimate);
}

double atan2ExactScaled(double y, double x, DoubleDouble estimate)
{
    int e = 0;
    std::frexp(std::fmax(std::fabs(x), std::fabs(y)), &e);
    Fixed ys = fromDouble(y, 1 - e);
    Fixed xs = fromDouble(x, 1 - e);
    return newtonExact(Equation::angle, Fixed{}, xs, ys, estimate);
}

}  // namespace tq::elementary_internal
