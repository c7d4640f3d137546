// The correctly rounded functions against MPFR, bit for bit: random arguments
// over the ranges the pages use, special values, and the places where rounding
// or reduction is hardest.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "math/elementary.h"
#include "mpfr_reference.h"

namespace tq::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The smallest positive subnormal, 2^-1074; the next constant is the smallest normal, 2^-1022.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMax = std::numeric_limits<double>::max();

std::vector<double> uniform(std::mt19937_64& rng, double lo, double hi, int n)
{
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(d(rng));
    return out;
}

// Random doubles of random sign with exponents uniform in [emin, emax].
std::vector<double> logUniform(std::mt19937_64& rng, int emin, int emax, int n)
{
    std::uniform_int_distribution<int> e(emin, emax);
    std::uniform_real_distribution<double> m(1, 2);
    std::vector<double> out;
    // The sign comes from the index parity rather than the generator: even indices are positive,
    // odd ones negative. Each magnitude lies in [2^e, 2^(e+1)).
    for (int i = 0; i < n; ++i) out.push_back(std::ldexp((i % 2 ? -1 : 1) * m(rng), e(rng)));
    return out;
}

// Twenty-five values: signed zeros, infinities, NaN, the range's extremes, ±1 and ±0.5, large
// arguments, and 2^-26 and 2^20 with neighbours, the same powers of two that bound the first-path
// check below.
std::vector<double> specials()
{
    return {0.0,
            -0.0,
            kInf,
            -kInf,
            kNaN,
            kMinSubnormal,
            -kMinSubnormal,
            kMinNormal,
            -kMinNormal,
            kMax,
            -kMax,
            1.0,
            -1.0,
            0.5,
            -0.5,
            0x1p-26,
            -0x1p-26,
            0x1p-27,
            std::nextafter(0x1p-26, 0.0),
            0x1p20,
            -0x1p20,
            std::nextafter(0x1p20, 0.0),
            0x1p1023,
            1e22,
            1e300};
}

TEST(ElementaryFunctions, SpecialValuesAndSignedZerosAsC)
{
    // Arguments outside the domain give NaN: an infinity for sin or cos, a magnitude above 1 for
    // asin or acos, a NaN coordinate for atan2.
    EXPECT_TRUE(std::isnan(crSin(kInf)));
    EXPECT_TRUE(std::isnan(crCos(-kInf)));
    EXPECT_TRUE(std::isnan(crAsin(std::nextafter(1.0, 2.0))));
    EXPECT_TRUE(std::isnan(crAcos(-1.5)));
    EXPECT_TRUE(std::isnan(crAtan2(kNaN, 1.0)));
    EXPECT_TRUE(std::signbit(crSin(-0.0)));
    EXPECT_TRUE(std::signbit(crAsin(-0.0)));
    EXPECT_EQ(crCos(-0.0), 1.0);
    EXPECT_EQ(crAcos(1.0), 0.0);
    EXPECT_FALSE(std::signbit(crAcos(1.0)));
    EXPECT_TRUE(std::signbit(crAtan2(-0.0, 1.0)));
    // By the C rule atan2(±0, -0) is ±pi, so the two results differ only in sign.
    EXPECT_EQ(crAtan2(-0.0, -0.0), -crAtan2(0.0, -0.0));
    EXPECT_EQ(crSquare(3.0), 9.0);
    // Squaring -0.1 must give exactly the rounded product 0.1 * 0.1, as the sign cannot change the
    // exact square.
    EXPECT_EQ(crSquare(-0.1), 0.1 * 0.1);

    std::vector<double> one = specials();
    for (Function f : {Function::sin, Function::cos, Function::asin, Function::acos}) expectAgreesWithMpfr(f, one);
    std::vector<double> ys, xs;
    // atan2 gets every ordered pair of specials, 25 × 25 = 625 calls, so each special meets each
    // other in both positions.
    for (double y : one)
        for (double x : one) {
            ys.push_back(y);
            xs.push_back(x);
        }
    expectAgreesWithMpfr(Function::atan2, ys, xs);
}

TEST(ElementaryFunctions, SinAndCosOverTheAnglesInUse)
{
    std::mt19937_64 rng(1);
    std::vector<double> args = uniform(rng, -40, 40, 120000);
    for (double x : uniform(rng, -2 * std::numbers::pi, 2 * std::numbers::pi, 50000)) args.push_back(x);
    for (double x : logUniform(rng, -40, 5, 20000)) args.push_back(x);
    // Magnitudes from the smallest subnormal up to 2^-20.
    for (double x : logUniform(rng, -1074, -20, 2000)) args.push_back(x);
    // The loop parameters: t pi for t = 0, 0.01, ... accumulated by addition.
    for (double t = 0; t <= 2; t += 0.01) args.push_back(t * std::numbers::pi);
    expectAgreesWithMpfr(Function::sin, args);
    expectAgreesWithMpfr(Function::cos, args);
}

// Doubles next to multiples of pi/2, where the reduced argument cancels to a
// tiny remainder, and large arguments for the exact reduction.
TEST(ElementaryFunctions, SinAndCosNearMultiplesOfHalfPiAndFarOut)
{
    std::vector<double> args;
    // k * (pi / 2) is the double product, not the exact multiple, so the neighbours bracket where
    // the exact reduction leaves a tiny remainder; k runs from -2000 to 2000.
    for (int k = -2000; k <= 2000; ++k) addNeighbours(args, k * (std::numbers::pi / 2), 3);
    for (double k : {1e5, 3e5, 6e5, 1e6, 2e6}) addNeighbours(args, k * (std::numbers::pi / 2), 2);
    // Known doubles very close to multiples of pi/2.
    for (double x : {0x1.6ac5b262ca1ffp+849, 0x1.8ef4d0a2bd2cep+911, 0x1.c463abeccb2bbp+2, 0x1.7f95b1f71e0bdp+7,
                     0x1.f9d6b1f4fe8c0p+5, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.2d97c7f3321d2p+2,
                     0x1.921fb54442d18p+2, 355.0, 103993.0, 1.0e22})
        addNeighbours(args, x, 2);
    std::mt19937_64 rng(2);
    // Exponents 15 to 1023 take magnitudes from 32768 up to the largest double, far beyond the
    // values above.
    for (double x : logUniform(rng, 15, 1023, 3000)) args.push_back(x);
    expectAgreesWithMpfr(Function::sin, args);
    expectAgreesWithMpfr(Function::cos, args);
}

TEST(ElementaryFunctions, AsinAndAcosOverTheirDomain)
{
    std::mt19937_64 rng(3);
    std::vector<double> args = uniform(rng, -1, 1, 100000);
    for (double x : logUniform(rng, -60, -1, 20000)) args.push_back(x);
    for (double x : logUniform(rng, -1074, -20, 2000)) args.push_back(x);
    // Next to the ends, where the result has a square-root singularity.
    for (int i = 1; i <= 3000; ++i) {
        // d = i · 2^-53, so 1 - d and d - 1 are exact and step toward the ends of the domain one
        // double at a time.
        double d = std::ldexp(static_cast<double>(i), -53);
        args.push_back(1 - d);
        args.push_back(d - 1);
        // (-i) % 53 equals -(i % 53), so the exponent cycles 0 down to -52: i = 1 gives 0.5, i =
        // 52 gives 1 - 2^-52, i = 53 gives 0.
        args.push_back(1 - std::ldexp(1.0, -i % 53));
    }
    // Three of these have arcsines pi/6, pi/4 and pi/3.
    for (double x : {0.5, std::sqrt(0.5), std::sqrt(0.75), 0.25}) addNeighbours(args, x, 50);
    expectAgreesWithMpfr(Function::asin, args);
    expectAgreesWithMpfr(Function::acos, args);
}

TEST(ElementaryFunctions, Atan2OverAllQuadrantsAndScales)
{
    std::mt19937_64 rng(4);
    std::vector<double> ys, xs;
    std::vector<double> angle = uniform(rng, -std::numbers::pi, std::numbers::pi, 100000);
    for (double a : angle) {
        // Points near a circle of radius 3, so every quadrant and every angle in (-pi, pi) is
        // reached.
        ys.push_back(std::sin(a) * 3.0);
        xs.push_back(std::cos(a) * 3.0);
    }
    std::vector<double> wideY = logUniform(rng, -1074, 1023, 30000);
    std::vector<double> wideX = logUniform(rng, -1074, 1023, 30000);
    // Both vectors alternate sign by index, so without the shuffle each y would share its x's sign
    // and no pair would fall in the other two quadrants.
    std::shuffle(wideX.begin(), wideX.end(), rng);
    ys.insert(ys.end(), wideY.begin(), wideY.end());
    xs.insert(xs.end(), wideX.begin(), wideX.end());
    // Nearly equal magnitudes, and ratios just around the small-angle limit.
    std::vector<double> close = logUniform(rng, -10, 10, 10000);
    for (double y : close) {
        ys.push_back(y);
        // x is the next double above |y|, so the angle lies just inside ±pi/4.
        xs.push_back(std::nextafter(std::fabs(y), kInf));
        ys.push_back(y * 0x1p-61);
        xs.push_back(std::fabs(y) * 1.000001);
        // The quotient is y · 2^-1000 / (|y| · 2^60), about ±2^-1060, a subnormal result.
        ys.push_back(y * 0x1p-1000);
        xs.push_back(std::fabs(y) * 0x1p+60);
    }
    // Subnormal quotients, ties among them included.
    for (int i = 1; i < 2000; ++i) {
        // i = 1 gives 2^-1074 / 2 = 2^-1075, exactly halfway between zero and the smallest
        // subnormal; i = 2 gives (4/3) · 2^-1074.
        ys.push_back(i * kMinSubnormal);
        xs.push_back(i % 2 ? 2.0 : 1.5);
        ys.push_back(-3.0 * i);
        // For i = 1 the quotient is -3 · 2^-1023, just above the smallest normal magnitude.
        xs.push_back(0x1p1023);
    }
    expectAgreesWithMpfr(Function::atan2, ys, xs);
}

// Arguments whose results lie extremely close to a rounding boundary (46 and
// more identical bits after the rounding bit), from Lefevre's published
// searches for the worst cases of correct rounding in binary64.
TEST(ElementaryFunctions, KnownHardToRoundArguments)
{
    const std::vector<double> sinCases{0x1.005023d32fee5p+1,  0x1.00874a5f9fc33p-13, 0x1.0192deafac33fp+0,
                                       0x1.034c2318b3f2dp+0,  0x1.04394261cffa6p-1,  0x1.043e268ba402ap+1,
                                       0x1.184a0aa58191dp-24, 0x1.30c7efbee12acp-24, 0x1.45dd7c26e54b9p-24,
                                       0x1.58868e3115187p-24, 0x1.695b9b149a438p-24, 0x1.2e8439fd922dep+1,
                                       0x1.6ebdedd37ba17p+1,  0x1.55b92c74d29cbp+1,  0x1.5d9b876341713p+1};
    const std::vector<double> cosCases{0x1.00147eec5cfa5p+0,  0x1.00786b0bf421p-2,   0x1.0203b71ba100fp-1,
                                       0x1.062a2f8ff7e5p+0,   0x1.0f876ccdf6cd6p-25, 0x1.2c2fc595456a4p-25,
                                       0x1.465655f122ff5p-25, 0x1.5e8add236a58dp-25, 0x1.0bfbedfb16285p+0,
                                       0x1.673b9fe297c3ep+0,  0x1.6b87ec3ad8729p+0,  0x1.64af4ea49404p+0,
                                       0x1.0813eb8986375p-1,  0x1.3561f5bf797bcp+0};
    const std::vector<double> asinCases{0x1.fffffffffffffp-7,  0x1p-6,
                                        0x1.7137449123e7bp-26, 0x1.d12ed0af1a231p-26,
                                        0x1.250bfe1b082c4p-25, 0x1.4f747439b3464p-25,
                                        0x1.8db9cb7511e81p-25, 0x1.a6a58d55e3062p-25,
                                        0x1.7137449123ed6p-25};
    const std::vector<double> acosCases{0x1.ffffffffffdcp-1,  0x1.dffff776c7505p-1, 0x1.fffffffffffffp-1,
                                        0x1.022efc1ed056dp-1, 0x1.064abf8e63253p-1, 0x1.08e9c87f4b0a6p-3,
                                        0x1.d652a9b8f530cp-7, 0x1.ffbbd82b5ad23p-2, 0x1.fffff92e63695p-1,
                                        0x1.ffff9afbd9e67p-1, 0x1.f9aa76e3e04c8p-1};
    // n is read before the loop so the pushed negations are not themselves negated again and the
    // loop ends.
    auto bothSigns = [](std::vector<double> v) {
        const std::size_t n = v.size();
        for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
        return v;
    };
    // Each list runs once through the normal call and once with the flag that the exact-path test
    // also passes.
    for (bool exactPath : {false, true}) {
        expectAgreesWithMpfr(Function::sin, bothSigns(sinCases), exactPath);
        expectAgreesWithMpfr(Function::cos, bothSigns(cosCases), exactPath);
        expectAgreesWithMpfr(Function::asin, bothSigns(asinCases), exactPath);
        expectAgreesWithMpfr(Function::acos, bothSigns(acosCases), exactPath);
    }
}

// The pair shares one reduction; it must give the very values of the two
// functions (themselves checked against MPFR above), special ones included.
TEST(ElementaryFunctions, SinCosGivesTheValuesOfSinAndCos)
{
    std::mt19937_64 rng(7);
    std::vector<double> args = specials();
    for (double x : uniform(rng, -40, 40, 50000)) args.push_back(x);
    for (double x : logUniform(rng, -1074, 1023, 20000)) args.push_back(x);
    for (int k = -400; k <= 400; ++k) addNeighbours(args, k * (std::numbers::pi / 2), 2);
    for (int i = 0; i <= 200; ++i) args.push_back(i * 0.01 * std::numbers::pi);
    addNeighbours(args, 0x1p-26, 2);
    addNeighbours(args, 0x1p-27, 2);
    addNeighbours(args, 0x1p20, 2);
    // Bit equality tells -0.0 from 0.0, which == would not; NaNs match whatever their payload.
    auto same = [](double a, double b) {
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
    };
    int differences = 0;
    for (double x : args) {
        SinCos v = crSinCos(x);
        if (!same(v.sin, crSin(x)) || !same(v.cos, crCos(x))) {
            // Only the first ten mismatches are reported; the count keeps going for the final
            // check.
            if (differences++ < 10) ADD_FAILURE() << std::hexfloat << "crSinCos(" << x << ")";
        }
    }
    EXPECT_EQ(differences, 0);
}

// The first path returns its value whenever the value's error bound decides
// the rounding, so the bound must hold everywhere: random arguments, both
// sides of the table points' cells, remainders next to multiples of pi/2, the
// switch between the two arc sine formulas and the ends of [-1, 1].
TEST(ElementaryFunctions, FirstPathStaysWithinItsErrorBound)
{
    namespace d = elementary_detail;
    std::mt19937_64 rng(6);
    std::vector<double> angles = uniform(rng, -40, 40, 20000);
    for (double x : logUniform(rng, -27, 19, 20000)) angles.push_back(x);
    // For each j up to 202, the points j/256 and the midpoints (j + 0.5)/256, and the same offsets
    // shifted by pi/2 and by -3pi.
    for (int j = 0; j <= 202; ++j)
        for (double x :
             {j / 256.0, (j + 0.5) / 256.0, j / 256.0 + std::numbers::pi / 2, (j + 0.5) / 256.0 - 3 * std::numbers::pi})
            addNeighbours(angles, x, 2);
    for (int k = -300; k <= 300; ++k) addNeighbours(angles, k * (std::numbers::pi / 2), 2);
    std::vector<double> ratios = uniform(rng, -1, 1, 20000);
    for (double x : logUniform(rng, -26, -1, 5000)) ratios.push_back(x);
    for (int i = 1; i <= 2000; ++i) {
        // Ratios just below 1 at distances 2^(-1-i%53) scaled by (1 + i · 2^-12); i = 1 gives 1 -
        // 2^-2 · (1 + 2^-12).
        ratios.push_back(1 - std::ldexp(1.0, -1 - i % 53) * (1 + i * 0x1p-12));
        ratios.push_back(-1 + i * 0x1p-53);
    }
    // Ratios whose arc sine is the midpoint of each cell (j - 0.5)/256.
    for (int j = 1; j <= 203; ++j) addNeighbours(ratios, std::sin((j - 0.5) / 256), 2);
    addNeighbours(ratios, 0x1.6ap-1, 5);
    addNeighbours(ratios, std::sqrt(0.5), 5);
    addNeighbours(ratios, std::nextafter(1.0, 0.0), 0);

    // f names the reference function, value the first-path approximation returning a hi + lo pair,
    // reduced whether the argument is an angle.
    struct Case {
        Function f;
        d::Approximation (*value)(double);
        const std::vector<double>& args;
        bool reduced;
    };
    for (const Case& c :
         {Case{Function::sin, d::sinQuick, angles, true}, Case{Function::cos, d::cosQuick, angles, true},
          Case{Function::asin, d::asinQuick, ratios, false}, Case{Function::acos, d::acosQuick, ratios, false}}) {
        double worst = 0;
        double worstAt = 0;
        for (double x : c.args) {
            // Only the range checked here: magnitudes at least 2^-26, and below 2^20 for angles or
            // below 1 for ratios.
            if (std::fabs(x) < 0x1p-26 || std::fabs(x) >= (c.reduced ? 0x1p20 : 1.0)) continue;
            d::Approximation v = c.value(x);
            // Only the angle functions get a slack, and it grows with |x|: x = 1023 gives 1024 ·
            // 2^-120 = 2^-110.
            double allowance = c.reduced ? (std::fabs(x) + 1) * 0x1p-120 : 0;
            // The hi + lo pair is measured against the reference; the largest error and its
            // argument are kept.
            double e = relativeErrorOf(c.f, x, v.hi, v.lo, allowance);
            if (e > worst) {
                worst = e;
                worstAt = x;
            }
        }
        // The worst error over every argument must stay within the constant the first path relies
        // on, else its early return could round wrongly.
        EXPECT_LE(worst, d::kQuickRelativeError) << static_cast<int>(c.f) << std::hexfloat << " at " << worstAt;
    }
}

// The exact fallback decides the hard cases; it is checked on its own, as the
// fast path leaves it little to do.
TEST(ElementaryFunctions, ExactPathAgreesWithMpfr)
{
    std::mt19937_64 rng(5);
    std::vector<double> angles = uniform(rng, -40, 40, 1500);
    for (double x : logUniform(rng, -26, 1023, 500)) angles.push_back(x);
    for (int k = -50; k <= 50; ++k) addNeighbours(angles, k * (std::numbers::pi / 2), 1);
    expectAgreesWithMpfr(Function::sin, angles, true);
    expectAgreesWithMpfr(Function::cos, angles, true);
    std::vector<double> ratios = uniform(rng, -1, 1, 1000);
    for (int i = 1; i <= 100; ++i) {
        // The hundred doubles nearest each end of [-1, 1].
        ratios.push_back(1 - i * 0x1p-53);
        ratios.push_back(-1 + i * 0x1p-53);
        // 2^-(i % 30): i = 1 gives 0.5, i = 30 gives 1.
        ratios.push_back(std::ldexp(1.0, -i % 30));
    }
    expectAgreesWithMpfr(Function::asin, ratios, true);
    expectAgreesWithMpfr(Function::acos, ratios, true);
    std::vector<double> ys = logUniform(rng, -80, 80, 2000);
    std::vector<double> xs = logUniform(rng, -80, 80, 2000);
    // Shuffled for the same reason as above: unshuffled, the index-parity signs would pair every y
    // with an x of the same sign.
    std::shuffle(xs.begin(), xs.end(), rng);
    expectAgreesWithMpfr(Function::atan2, ys, xs, true);
}

}  // namespace
}  // namespace tq::test
