#include "plates/mater_back/zodiac_ring.h"

#include <cmath>
#include <cstddef>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/mater_back/rings.h"

namespace tq {
namespace {

constexpr double kFiveDegreeInner = 1.78;    // plate units: five-degree ticks stand out of the graduation inwards
constexpr double kFiveDegreeOuter = 1.87;    // plate units: and outwards
constexpr double kAltitudeRadius = 1.865;    // plate units: baseline start of an altitude number
constexpr double kSignDegreeRadius = 1.735;  // plate units: baseline start of a sign degree
constexpr double kSignNameRadius = 1.655;    // plate units: baseline start of a sign name
constexpr double kSignNameLead = 1;          // degrees: a sign name is anchored this far before its sign tick
constexpr double kNumberTurn = 90;           // degrees: numbers are turned t - 90, across the ring
constexpr double kSignNameTurn = 93;         // degrees: sign names are turned t - 93, along the ring
constexpr int kSignDegrees = 30;             // degrees of longitude per sign
constexpr int kLabelSize = 7;                // points

struct TickSpan {
    double inner, outer;  // plate units
};

// Longer ticks every 5, 10 and 30 degrees; each later rule replaces the earlier.
TickSpan tickSpan(int d)
{
    TickSpan span =
        d % 5 != 0 ? TickSpan{kDegreeBandInner, kDegreeBandOuter} : TickSpan{kFiveDegreeInner, kFiveDegreeOuter};
    if (d % 10 == 0) span = {kSignDegreeBand, kZodiacOuter};
    if (d % kSignDegrees == 0) span = {kZodiacInner, kZodiacOuter};
    return span;
}

Vec3 onCircle(double r, double angle) { return {r * crCos(angle), r * crSin(angle), 0}; }

// The altitude number at longitude t (d = t truncated): the angle between the
// radius and the horizontal diameter, 0 at 0 and 180 degrees, 90 at 90 and 270.
// Each matching rule replaces the value.
double altitudeNumber(double t, int d)
{
    double value = 0;
    if (t < 91) value = t;
    if (90 < t && t < 180) value = t - 2 * (d % 90);
    if (179 < t && t < 271) value = d % 180;
    if (270 < t && t < 361) value = t - 180 - 2 * (d % 90);
    return value;
}

}  // namespace

void drawZodiacRing(Canvas& page, const SignTexts& signAbbreviations)
{
    // t is the longitude in degrees, stepped by 1.0 while below 360: the last
    // tick is 359, none is drawn on top of the first at 360.
    for (double t = 0.0; t < 360.0; t += 1.0) {
        const int d = static_cast<int>(t);
        const TickSpan span = tickSpan(d);
        const double a = t / 360 * 2 * pi;
        const Vec3 ph = onCircle(span.outer, a);
        const Vec3 hp = onCircle(span.inner, a);
        drawTick(page, black, hp, ph);

        if (d % 10 == 0) {
            drawLabel(page, kLabelSize, onCircle(kAltitudeRadius, a), t - kNumberTurn,
                      formatFixed(altitudeNumber(t, d), 2, 0).view());
            // A sign runs from 0 to 30 degrees; its end is marked "30", never " 0".
            const int signDegree = d % kSignDegrees == 0 ? kSignDegrees : d % kSignDegrees;
            drawLabel(page, kLabelSize, onCircle(kSignDegreeRadius, a), t - kNumberTurn,
                      formatFixed(signDegree, 2, 0).view());
        }
        if (d % kSignDegrees == 0) {
            // The name at a sign tick is that of the sign ending there: it reads
            // clockwise from its anchor, back into its own sign (Pisces at 0).
            const std::size_t signs = signAbbreviations.size();
            const std::size_t sign = (static_cast<std::size_t>(d / kSignDegrees) + signs - 1) % signs;
            const double b = (t - kSignNameLead) / 360 * 2 * pi;
            drawLabel(page, kLabelSize, onCircle(kSignNameRadius, b), t - kSignNameTurn, signAbbreviations[sign]);
        }
    }
}

}  // namespace tq
