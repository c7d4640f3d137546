#include "plates/mater_front/front_rim.h"

#include <cmath>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/layout.h"
#include "plates/part_outlines.h"

namespace tq {
namespace {

constexpr double kRimHourRingInner = 1.75;  // plate units: inner edge of the hour ring
constexpr double kQuarterTickEnd = 1.77;    // plate units: quarter-hour ticks end, hour ticks start
constexpr double kDegreeRingInner = 1.84;   // plate units: hour ticks end, degree ring starts
constexpr double kDegreeRingOuter = 1.93;   // plate units: outer edge of the degree ring

// One graduated scale of the rim: a tick every turn / divisions, counted
// counterclockwise from the plate's +x axis, and optionally a number beside
// every labelEvery-th tick.
struct Graduation {
    double divisions;           // ticks per turn; the loop also draws tick `divisions` over tick 0
    double inner;               // plate units: inner end of every tick
    double outer;               // plate units: outer end of an ordinary tick
    double outer5 = outer;      // plate units: outer end of every fifth tick
    double outer10 = outer5;    // plate units: outer end of every tenth tick
    int labelEvery = 0;         // ticks per number, 0: no numbers
    double labelRadius = 0;     // plate units: radius of the number's anchor
    double degreesPerTick = 0;  // degrees
    double anchorPastTick = 0;  // degrees counterclockwise from the tick to the number's anchor
    double textTurn = 0;        // degrees added to the tick's angle to turn the number along the ring
    double numberBase = 0;      // the number is (numberBase - tick index) mod numberModulus
    int numberModulus = 1;      // see numberBase
    int labelSize = 0;          // points
};

// Quarter hours: plain ticks every 3.75 degrees.
constexpr Graduation kQuarterHours{.divisions = 96.0, .inner = kRimHourRingInner, .outer = kQuarterTickEnd};

// Hours: two runs of 0 to 11 clockwise from the top, 6 at the right, turned
// to run clockwise along the ring, 1.6 degrees past their ticks.
constexpr Graduation kHours{.divisions = 24.0,
                            .inner = kQuarterTickEnd,
                            .outer = kDegreeRingInner,
                            .labelEvery = 1,
                            .labelRadius = 1.78,
                            .degreesPerTick = 15.0,
                            .anchorPastTick = 1.6,
                            .textTurn = -90.0,
                            .numberBase = 30.0,
                            .numberModulus = 12,
                            .labelSize = 5};

// Degrees: a long tick every 10, a middle one every 5, the numbers 0 to 350
// clockwise from the top, 90 at the right, 2.6 degrees past their ticks.
constexpr Graduation kDegrees{.divisions = 360.0,
                              .inner = kDegreeRingInner,
                              .outer = 1.86,
                              .outer5 = 1.9,
                              .outer10 = kDegreeRingOuter,
                              .labelEvery = 10,
                              .labelRadius = 1.865,
                              .degreesPerTick = 1.0,
                              .anchorPastTick = 2.6,
                              .textTurn = -89.0,
                              .numberBase = 450.0,
                              .numberModulus = 360,
                              .labelSize = 7};

Vec3 atRadius(double r, double theta) { return {r * crCos(theta), r * crSin(theta), 0}; }

// The tick index is an integer-valued double walked by s = s + 1.0 up to and
// including `divisions`, so the last tick and number repeat the first.
void drawGraduation(Canvas& page, const Graduation& scale)
{
    for (double s = 0.0; s <= scale.divisions; s = s + 1.0) {
        const double theta = ((s / scale.divisions) * 2.0) * pi;
        const int index = static_cast<int>(s);
        double outer = scale.outer;
        if (index % 5 == 0) outer = scale.outer5;
        if (index % 10 == 0) outer = scale.outer10;
        drawTick(page, black, atRadius(scale.inner, theta), atRadius(outer, theta));
        if (scale.labelEvery == 0 || index % scale.labelEvery != 0) continue;
        const double degrees = s * scale.degreesPerTick;
        const double anchor = (((degrees + scale.anchorPastTick) / 360.0) * 2.0) * pi;
        const int number = static_cast<int>(scale.numberBase - s) % scale.numberModulus;
        drawLabel(page, scale.labelSize, atRadius(scale.labelRadius, anchor), degrees + scale.textTurn,
                  formatFixed(number, 3, 0).view());
    }
}

void drawRimCircle(Canvas& page, double r)
{
    drawCircle(page, black, SegmentOrder::oldFirst, r, kRingCircleSteps, kRingCircleLimit);
}

}  // namespace

void drawFrontRim(Canvas& page)
{
    page.setRole(StrokeRole::cut);
    drawCircle(page, black, SegmentOrder::oldFirst, kPivotHoleRadius, kPivotHoleSteps, kRingCircleLimit);
    page.setRole(StrokeRole::engrave);
    drawRimCircle(page, kRimHourRingInner);
    drawGraduation(page, kQuarterHours);
    drawRimCircle(page, kQuarterTickEnd);
    drawGraduation(page, kHours);
    drawRimCircle(page, kDegreeRingInner);
    drawGraduation(page, kDegrees);
    drawRimCircle(page, kDegreeRingOuter);
    const StrokeRoleScope guides(page, StrokeRole::cut);
    drawRimCircle(page, kDiscEdge);
    cutOutlineOf(page, [] { return discPiece(kDiscEdge, kPivotHoleRadius); });
}

}  // namespace tq
