#include "plates/rete/ecliptic_ring.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/rete/rete_layout.h"
#include "plates/sky.h"

namespace tq {
namespace {

constexpr double kHalfTurnDegrees = 180;  // the counter serves a direction and its opposite
constexpr int kEclipticLabelSize = 4;     // points, numbers and sign names
constexpr double kSignLabelOffset = 0.5;  // degrees past the division where a sign's name starts

// Depth of a tick, as a fraction of the ring's width measured inwards from
// the outer circle.
constexpr double kDegreeTickDepth = 0.2;
constexpr double kFiveDegreeTickDepth = 0.4;
constexpr double kTenDegreeTickDepth = 0.6;  // also the radius of the sign names

// The two sides of a ray through the pivot: the positive roots of the ray
// equation lie in the direction theta (signs Aries to Virgo), the negative
// roots in the direction theta + 180 degrees (Libra to Pisces). The texts of
// the second side are turned half a turn less, so all read along the ring.
struct EclipticSide {
    double labelTurn;       // degrees added to the counter for the text angle
    std::size_t firstSign;  // index of the sign at t = 0
};
constexpr std::array<EclipticSide, 2> kEclipticSides{{{91, 0}, {-89, 6}}};

// One tick of one side, with its number or sign name. o and i are the ray
// parameters of the outer and the inner circle in the direction theta.
void drawEclipticDivision(Canvas& page, double t, double theta, double o, double i, const EclipticSide& side,
                          const SignTexts& signAbbreviations)
{
    const std::int64_t degree = static_cast<std::int64_t>(t);
    const Vec3 hp{crCos(theta) * o, crSin(theta) * o, 0};
    // The rules apply in turn, so a 30-degree division crosses the whole ring.
    double tempd = degree % 5 == 0 ? o - (o - i) * kFiveDegreeTickDepth : o - (o - i) * kDegreeTickDepth;
    if (degree % 10 == 0) tempd = o - (o - i) * kTenDegreeTickDepth;
    if (degree % 30 == 0) tempd = i;
    const Vec3 ph{crCos(theta) * tempd, crSin(theta) * tempd, 0};
    drawTick(page, black, ph, hp);

    if (degree % 10 == 0 && degree % 30 != 0)
        drawLabel(page, kEclipticLabelSize, ph, t + side.labelTurn,
                  formatFixed(static_cast<double>(degree % 30), 2, 0).view());
    if (degree % 30 == 0 && degree != 180) {
        const double r = o - (o - i) * kTenDegreeTickDepth;
        const double psi = (((t + kSignLabelOffset) / 360) * 2) * pi;
        const Vec3 textort{r * crCos(psi), r * crSin(psi), 0};
        drawLabel(page, kEclipticLabelSize, textort, t + side.labelTurn,
                  signAbbreviations[side.firstSign + static_cast<std::size_t>(degree / 30)]);
    }
}

}  // namespace

void drawEclipticScale(Canvas& page, const SignTexts& signAbbreviations, double declinationSign)
{
    // The point s (cos theta, sin theta) lies on the circle of radius R about
    // (0, -e) where s^2 + 2 e sin(theta) s + e^2 - R^2 = 0. The pivot is
    // inside both circles, so each equation has a positive and a negative root.
    // With the declinations negated the centre is (0, e): the ray equation
    // changes the sign of its middle term.
    const double c1 = crSquare((rCapricorn - rCancer) / 2) - crSquare((rCapricorn + rCancer) / 2);
    const double c2 = crSquare((rCapricorn - rCancer) / 2) - crSquare((rCapricorn + rCancer) / 2 - kEclipticRingWidth);
    double t1k1 = 0, t2k1 = 0, t1k2 = 0, t2k2 = 0;
    // t counts degrees as a double, 0 to 180 inclusive: the divisions at 0 and
    // 180 degrees are drawn twice, and the sign names only for t below 180.
    for (double t = 0; t <= kHalfTurnDegrees; t = t + 1.0) {
        const double theta = ((t / 360) * 2) * pi;
        const double a = crSquare(crCos(theta)) + crSquare(crSin(theta));
        const double b = ((crSin(theta) * 2.0) * (declinationSign * (rCapricorn - rCancer))) / 2.0;
        solveQuadratic(a, b, c1, t1k1, t2k1);
        solveQuadratic(a, b, c2, t1k2, t2k2);
        drawEclipticDivision(page, t, theta, t1k1, t1k2, kEclipticSides[0], signAbbreviations);
        drawEclipticDivision(page, t, theta, t2k1, t2k2, kEclipticSides[1], signAbbreviations);
    }
}

void drawEclipticRing(Canvas& page, const SignTexts& signAbbreviations, double declinationSign)
{
    // The centre's offset, (0, -e) for the sky as it is, (0, e) with every
    // declination negated (Cancer then on the outside, Capricorn inside).
    const double offset = declinationSign * ((rCapricorn - rCancer) / 2);
    drawSampled(page, black, kReteOrder, 0.0, 2.0, kReteCircleSteps, [offset](double t) {
        return Vec3{((rCapricorn + rCancer) / 2) * crCos(t * pi), ((rCapricorn + rCancer) / 2) * crSin(t * pi) - offset,
                    0};
    });
    drawEclipticScale(page, signAbbreviations, declinationSign);
    drawSampled(page, black, kReteOrder, 0.0, 2.0, kReteCircleSteps, [offset](double t) {
        return Vec3{(((rCapricorn + rCancer) / 2) - kEclipticRingWidth) * crCos(t * pi),
                    (((rCapricorn + rCancer) / 2) - kEclipticRingWidth) * crSin(t * pi) - offset, 0};
    });
}

}  // namespace tq
