#include "plates/rete/hour_ring.h"

#include <cmath>
#include <cstdint>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/layout.h"
#include "plates/part_outlines.h"
#include "plates/rete/rete_layout.h"

namespace tq {
namespace {

constexpr double kQuarterHours = 96;          // ticks in a full turn: one per quarter hour
constexpr double kDegreesPerQuarter = 3.75;   // degrees of right ascension per quarter hour
constexpr double kLabelTurn = 91;             // degrees beyond the radius, so a number runs along the ring
constexpr int kHourLabelSize = 5;             // points
constexpr std::int64_t kQuartersPerHour = 4;  // every fourth tick is an hour

}  // namespace

void drawHourScale(Canvas& page)
{
    // t counts quarter hours as a double, 0 to 96 inclusive: the last step
    // draws the hour-24 tick over the hour-0 tick and carries the label "24",
    // which hour 0 does not have.
    for (double t = 0; t <= kQuarterHours; t = t + 1.0) {
        const double theta = ((t / kQuarterHours) * 2) * pi;
        const Vec3 hp{crCos(theta) * kReteHourRingOuter, crSin(theta) * kReteHourRingOuter, 0};
        const bool hour = static_cast<std::int64_t>(t) % kQuartersPerHour == 0;
        const double inner = hour ? kReteHourRingInner : kReteQuarterTickInner;
        const Vec3 ph{crCos(theta) * inner, crSin(theta) * inner, 0};
        drawTick(page, black, ph, hp);
        if (hour && t > 0) {
            const double phi = (((t * kDegreesPerQuarter) / 360) * 2) * pi;
            const Vec3 textort{crCos(phi) * kReteHourLabelRadius, crSin(phi) * kReteHourLabelRadius, 0};
            drawLabel(page, kHourLabelSize, textort, t * kDegreesPerQuarter + kLabelTurn,
                      formatFixed(t / kQuartersPerHour, 2, 0).view());
        }
    }
}

void drawHourRing(Canvas& page)
{
    drawCircle(page, black, kReteOrder, kReteHourRingInner, kReteCircleSteps);
    drawHourScale(page);
    // The ring's outer edge is the rete's: a cutter cuts the disc out there.
    const StrokeRoleScope guides(page, StrokeRole::cut);
    drawCircle(page, black, kReteOrder, kReteHourRingOuter, kReteCircleSteps);
    cutOutlineOf(page, [] { return discPiece(kReteHourRingOuter, kPivotHoleRadius); });
}

}  // namespace tq
