#include "plates/rete/ecliptic_ring.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "drawing/conventions.h"
#include "drawing/text_box.h"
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
                          const SignTexts& signAbbreviations, TextFit placement)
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
    if (placement == TextFit::classic && degree % 30 == 0 && degree != 180) {
        const double r = o - (o - i) * kTenDegreeTickDepth;
        const double psi = (((t + kSignLabelOffset) / 360) * 2) * pi;
        const Vec3 textort{r * crCos(psi), r * crSin(psi), 0};
        drawLabel(page, kEclipticLabelSize, textort, t + side.labelTurn,
                  signAbbreviations[side.firstSign + static_cast<std::size_t>(degree / 30)]);
    }
}

// The ray parameters of the outer and the inner circle in the direction
// theta: the positive roots (direction theta) and the negative ones (theta + 180).
struct RayRoots {
    double outer, outerBack, inner, innerBack;
};

// The point s (cos theta, sin theta) lies on the circle of radius R about
// (0, -e) where s^2 + 2 e sin(theta) s + e^2 - R^2 = 0. The pivot is inside
// both circles, so each equation has a positive and a negative root. With
// the declinations negated the centre is (0, e): the ray equation changes the
// sign of its middle term.
RayRoots rayRoots(double theta, double declinationSign)
{
    const double c1 = crSquare((rCapricorn - rCancer) / 2) - crSquare((rCapricorn + rCancer) / 2);
    const double c2 = crSquare((rCapricorn - rCancer) / 2) - crSquare((rCapricorn + rCancer) / 2 - kEclipticRingWidth);
    const double a = crSquare(crCos(theta)) + crSquare(crSin(theta));
    const double b = ((crSin(theta) * 2.0) * (declinationSign * (rCapricorn - rCancer))) / 2.0;
    RayRoots roots{};
    solveQuadratic(a, b, c1, roots.outer, roots.outerBack);
    solveQuadratic(a, b, c2, roots.inner, roots.innerBack);
    return roots;
}

// Sign names of any length, set along the eccentric ring itself rather than
// along the circle about the pivot (which cuts the ring's inner circle where
// the ring runs oblique to the rays), tops towards the ring's centre as the
// classic names, in the inner part of the ring just below the ends of the
// 10-degree ticks. Because the ring is oblique to the rays, a name set along
// it leans over its division's ray: it is moved along the ring, from just
// past the division, until it clears the division by a margin.
constexpr double kSignNameDepth = 0.62;             // of the ring's width from the outer circle: the baseline
constexpr double kSignNameMargin = 0.5;             // points between a name and its division
constexpr double kSignNameStep = 0.25 / 144;        // plate units (a quarter point) per trial
constexpr double kSignNameLongestGap = 10.0 / 144;  // plate units: the farthest a name is moved

void drawSignNamesAlongTheRing(Canvas& page, const SignTexts& signAbbreviations, double declinationSign)
{
    const Vec3 centre{0, -declinationSign * ((rCapricorn - rCancer) / 2), 0};
    for (std::size_t sign = 0; sign < signAbbreviations.size(); ++sign) {
        const double division = static_cast<double>(sign) * 30 / 180 * pi;
        const RayRoots roots = rayRoots(division, declinationSign);
        const Vec3 ray{crCos(division), crSin(division), 0};
        const Vec3 divisionInner = toPage(vecScale(roots.inner, ray));
        const Vec3 divisionOuter = toPage(vecScale(roots.outer, ray));
        const double r = roots.outer - (roots.outer - roots.inner) * kSignNameDepth;
        const Vec3 onDivision = vecScale(r, ray);
        const double normal = crAtan2(onDivision.y - centre.y, onDivision.x - centre.x);  // from the ring's centre
        const Vec3 along{-crSin(normal), crCos(normal), 0};                               // counter-clockwise
        const double angle = normal / pi * 180 + 90;
        Vec3 textort = onDivision;
        for (double gap = kSignNameStep; gap <= kSignNameLongestGap; gap = gap + kSignNameStep) {
            textort = vecAdd(onDivision, vecScale(gap, along));
            const TextBox box =
                grown(textBox(kEclipticLabelSize, toPage(textort), angle, signAbbreviations[sign]), kSignNameMargin);
            if (!segmentCrossesBox(divisionInner, divisionOuter, box)) break;
        }
        drawLabel(page, kEclipticLabelSize, textort, angle, signAbbreviations[sign]);
    }
}

}  // namespace

void drawEclipticScale(Canvas& page, const SignTexts& signAbbreviations, double declinationSign, TextFit placement)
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
        drawEclipticDivision(page, t, theta, t1k1, t1k2, kEclipticSides[0], signAbbreviations, placement);
        drawEclipticDivision(page, t, theta, t2k1, t2k2, kEclipticSides[1], signAbbreviations, placement);
    }
    if (placement == TextFit::measured) drawSignNamesAlongTheRing(page, signAbbreviations, declinationSign);
}

void drawEclipticRing(Canvas& page, const SignTexts& signAbbreviations, double declinationSign, TextFit placement)
{
    // The centre's offset, (0, -e) for the sky as it is, (0, e) with every
    // declination negated (Cancer then on the outside, Capricorn inside).
    const double offset = declinationSign * ((rCapricorn - rCancer) / 2);
    drawSampled(page, black, kReteOrder, 0.0, 2.0, kReteCircleSteps, [offset](double t) {
        return Vec3{((rCapricorn + rCancer) / 2) * crCos(t * pi), ((rCapricorn + rCancer) / 2) * crSin(t * pi) - offset,
                    0};
    });
    drawEclipticScale(page, signAbbreviations, declinationSign, placement);
    drawSampled(page, black, kReteOrder, 0.0, 2.0, kReteCircleSteps, [offset](double t) {
        return Vec3{(((rCapricorn + rCancer) / 2) - kEclipticRingWidth) * crCos(t * pi),
                    (((rCapricorn + rCancer) / 2) - kEclipticRingWidth) * crSin(t * pi) - offset, 0};
    });
}

}  // namespace tq
