#include "plates/rete/revised_ecliptic.h"

#include <cstddef>
#include <cstdint>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/print_sizes.h"
#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/print_pen.h"
#include "plates/rete/rete_layout.h"
#include "plates/rete/upright_labels.h"
#include "plates/sky.h"

namespace tq {

namespace {

constexpr double kFullTurnDegrees = 360;
constexpr std::int64_t kSignDegrees = 30;  // degrees of longitude per sign
constexpr std::int64_t kSignMiddle = 15;   // where a sign's name stands, degrees into it
// The degrees into a sign that are numbered: 6-point numbers at 10 and 20
// would touch the sign's name between them, so the numbers stand a quarter
// of the sign from its ends.
constexpr std::int64_t kFirstNumbered = 5;
constexpr std::int64_t kLastNumbered = 25;

// Depth of a tick, as a fraction of the ring's width measured from the
// ecliptic towards the ring's centre. The labels stand in the inner part of
// the ring, below the 10-degree ticks.
constexpr double kDegreeTickDepth = 0.2;
constexpr double kFiveDegreeTickDepth = 0.35;
constexpr double kTenDegreeTickDepth = 0.5;
constexpr double kLabelDepth = 0.75;  // the middle of each label's box

}  // namespace

Vec3 revisedEclipticPoint(double longitudeDegrees, double declinationSign)
{
    const double l = longitudeDegrees / 180 * pi;
    const double e = kRevisedObliquityDegrees / 180 * pi;
    const double x = crCos(l);
    const double y = crCos(e) * crSin(l);
    const double z = declinationSign * (crSin(e) * crSin(l));
    return {x / (1 + z), y / (1 + z), 0};
}

Vec3 revisedEclipticCentre(double declinationSign)
{
    const TropicRadii r = tropicRadii(kRevisedObliquityDegrees);
    return {0, -(declinationSign * ((r.capricorn - r.cancer) / 2)), 0};
}

double revisedEclipticRadius()
{
    const TropicRadii r = tropicRadii(kRevisedObliquityDegrees);
    return (r.capricorn + r.cancer) / 2;
}

void drawRevisedEclipticRing(Canvas& canvas, const SignTexts& signAbbreviations, double declinationSign)
{
    // The ecliptic and the ring's inner edge in the main pen, the ticks in the secondary one.
    PrintPen ring(canvas, kMainLineWidth);
    PrintPen page(canvas, kSecondaryLineWidth);
    const Vec3 c = revisedEclipticCentre(declinationSign);
    const double outer = revisedEclipticRadius();
    const double inner = outer - kEclipticRingWidth;
    const auto circle = [&ring, c](double radius) {
        drawSampled(ring, black, kReteOrder, 0.0, 2.0, kReteCircleSteps, [c, radius](double t) {
            return Vec3{radius * crCos(t * pi) + c.x, radius * crSin(t * pi) + c.y, 0};
        });
    };

    circle(outer);
    // t counts degrees of longitude as a double, 0 to 359.
    for (double t = 0; t < kFullTurnDegrees; t = t + 1.0) {
        const std::int64_t degree = static_cast<std::int64_t>(t);
        const Vec3 p = revisedEclipticPoint(t, declinationSign);
        const Vec3 towardsCentre = vecAdd(c, vecScale(-1, p));
        const Vec3 u = vecScale(1 / vecNorm(towardsCentre), towardsCentre);
        double depth = kDegreeTickDepth;
        if (degree % 5 == 0) depth = kFiveDegreeTickDepth;
        if (degree % 10 == 0) depth = kTenDegreeTickDepth;
        if (degree % kSignDegrees == 0) depth = 1;
        drawTick(page, black, vecAdd(p, vecScale(depth * kEclipticRingWidth, u)), p);

        const std::int64_t intoSign = degree % kSignDegrees;
        const Vec3 labelCentre = vecAdd(p, vecScale(kLabelDepth * kEclipticRingWidth, u));
        // Square to the ring: the label's top points away from the ring's
        // centre, as its ticks do, which at the top of the rete is away from
        // the pivot too.
        const double angle = uprightAngle(positionAngle(vecScale(-1, u)));
        const auto label = [&page, angle, labelCentre](std::string_view text) {
            pdfText(page, black, kRevisedEclipticLabelSize,
                    centredStart(kRevisedEclipticLabelSize, toPage(labelCentre), angle, text), angle, text);
        };
        if (intoSign == kSignMiddle)
            label(signAbbreviations[static_cast<std::size_t>(degree / kSignDegrees)]);
        else if (intoSign == kFirstNumbered || intoSign == kLastNumbered)
            label(formatFixed(static_cast<double>(intoSign), 1, 0).view());
    }
    circle(inner);
}

}  // namespace tq
