/*
 * Checks vector arithmetic, the three axis rotations, the quadratic solver and the stereographic
 * projection, and how the tropic radii derive from 67°. Results that reach the printed page are
 * compared bit for bit through `expectExactly`. The other results are compared within a tolerance
 * of 1e-13 to 1e-15.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "drawing/conventions.h"
#include "geometry/projection.h"
#include "geometry/vec3.h"
#include "plates/sky.h"

namespace tq {
namespace {

// Uses exact `==` on every component with no tolerance, so even a residue of 1e-16 fails the
// comparison.
void expectExactly(Vec3 actual, Vec3 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST(Vec3, ArithmeticOnKnownValues)
{
    // These are the same two steps that `toPage` uses for 0.03: 144 × 0.03 = 4.32, then 4.32 +
    // 297.5 = 301.82, exactly in doubles.
    expectExactly(vecScale(144, {0.03, 0, 0}), {4.32, 0, 0});
    expectExactly(vecAdd({4.32, 0, 0}, {297.5, 421, 0}), {301.82, 421, 0});
    EXPECT_EQ(vecDot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(vecNorm({3, 4, 0}), 5);
    EXPECT_EQ(vecDist({3, 4, 0}, {0, 0, 0}), 5);
    // The lengths of the two vectors do not matter: perpendicular vectors give exactly pi / 2.
    EXPECT_EQ(vecAngle({1, 0, 0}, {0, 2, 0}), pi / 2);
}

// A zero vector gives NaN rather than 0, so callers have to rule it out themselves.
TEST(Vec3, AngleOfZeroVectorIsNotANumber) { EXPECT_TRUE(std::isnan(vecAngle({0, 0, 0}, {1, 0, 0}))); }

// The rotations take sine and cosine as they come: the residues are part of
// the printed results, so they are checked to the last bit.
TEST(Vec3, RotationsKeepTheirResidues)
{
    // A positive angle turns +y towards +z. The value sin(pi) is kept as a residue of 1.22e-16 and
    // is not rounded away.
    expectExactly(rotateX({0, 1, 0}, pi), {0, -1, 1.2246467991473532e-16});
    expectExactly(rotateZ({1, 0, 0}, pi / 2), {6.123233995736766e-17, 1, 0});
    const Vec3 y = rotateY({1, 0, 0}, pi / 2);  // x turns towards -z about +y
    EXPECT_NEAR(y.x, 0, 1e-16);
    EXPECT_EQ(y.z, -1);
}

TEST(Vec3, RotationAndItsInverseReturnThePoint)
{
    const Vec3 p{0.3, -0.4, 0.866};
    for (double angle : {0.1, 1.0, -2.5, 3.0}) {
        // Rotates about Z, Y and X in turn, then undoes the rotations in the reverse order with
        // negated angles.
        const Vec3 back =
            rotateZ(rotateY(rotateX(rotateX(rotateY(rotateZ(p, angle), angle), angle), -angle), -angle), -angle);
        EXPECT_NEAR(back.x, p.x, 1e-15);
        EXPECT_NEAR(back.y, p.y, 1e-15);
        EXPECT_NEAR(back.z, p.z, 1e-15);
    }
}

TEST(SolveQuadratic, StoresTwoDistinctRootsLargerFirst)
{
    double x1 = 0, x2 = 0;
    // For x² − 3x + 2, the roots 2 and 1 are stored larger first.
    ASSERT_TRUE(solveQuadratic(1, -3, 2, x1, x2));
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 1);
}

TEST(SolveQuadratic, DoubleRootAndNoRealRootLeaveTheOutputsAlone)
{
    struct Case {
        const char* name;
        double a, b, c;
    };
    for (const Case& c : {Case{"double root", 1, 2, 1}, Case{"no real root", 1, 0, 1}}) {
        SCOPED_TRACE(c.name);
        double x1 = 7, x2 = 8;
        // A double root also returns false, so only two distinct real roots count. The outputs
        // keep their earlier values, which means a caller must not read them after false.
        EXPECT_FALSE(solveQuadratic(c.a, c.b, c.c, x1, x2));
        EXPECT_EQ(x1, 7);
        EXPECT_EQ(x2, 8);
    }
}

TEST(ProjectStereo, StandardPairMapsPoleEquatorAndTropic)
{
    // The pole (0, 0, 1) maps to the centre, and an equator point maps to radius 1.
    expectExactly(projectStereo(zr_h, zr_z, {0, 0, 1}), {0, 0, 0});
    const Vec3 equator = projectStereo(zr_h, zr_z, {1, 0, 0});
    EXPECT_EQ(equator.x, 1);
    EXPECT_EQ(equator.y, 0);
    const double d = 23.0 / 180 * pi;
    const Vec3 capricorn = projectStereo(zr_h, zr_z, {std::cos(d), 0, -std::sin(d)});
    EXPECT_NEAR(capricorn.x, rCapricorn, 1e-15);
    EXPECT_NEAR(capricorn.z, 0, 1e-15);
}

TEST(ProjectStereo, TiltedPoleSendsItsAntipodeToTheCentre)
{
    const double phi = 51.1 / 180 * pi;
    // The pole is tilted for a latitude of 51.1°; its antipode −z must land on the centre.
    const Vec3 z{-std::cos(phi), 0, -std::sin(phi)};
    const Vec3 q = projectStereo(zr_h, z, vecScale(-1, z));
    EXPECT_NEAR(vecNorm(q), 0, 1e-15);
}

TEST(ProjectStereo, ThePoleItselfHasNoImage)
{
    const Vec3 q = projectStereo(zr_h, zr_z, zr_z);
    // Projecting the pole itself has no finite image, so callers have to keep it out.
    EXPECT_FALSE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(ProjectStereo, DeclinationCircleStaysACircleOfRadiusTanHalfColatitude)
{
    for (double dec : {60.0, 10.0, -23.0, -50.0}) {
        const double delta = dec / 180 * pi;
        for (double ra = 0; ra < 360; ra += 37) {
            const double alpha = ra / 180 * pi;
            const Vec3 q = projectStereo(
                zr_h, zr_z, {std::sin(alpha) * std::cos(delta), std::cos(alpha) * std::cos(delta), std::sin(delta)});
            // Declination δ maps to radius tan(π/4 − δ/2): δ = 0 gives 1, the equator's radius. δ
            // = −23° gives tan 56.5° ≈ 1.511, which equals rCapricorn.
            EXPECT_NEAR(std::hypot(q.x, q.y), std::tan(pi / 4 - delta / 2), 1e-13) << dec << " " << ra;
        }
    }
}

TEST(TropicRadii, FollowFromTheObliquityOf23Degrees)
{
    // Equality is exact, so the constants must be computed by these very expressions. rCancer is
    // the reciprocal form of rCapricorn.
    EXPECT_EQ(67.0 / 180 * pi, kTropicAngle);
    EXPECT_EQ(std::sin(kTropicAngle) / (1 - std::cos(kTropicAngle)), rCapricorn);
    EXPECT_EQ((1 - std::cos(kTropicAngle)) / std::sin(kTropicAngle), rCancer);
}

}  // namespace
}  // namespace tq
