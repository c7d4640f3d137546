#include "plates/mater_back/rings.h"

#include "drawing/conventions.h"

namespace tq {
namespace {

constexpr double kPivotHoleSteps = 12;  // samples per half-turn: 24 segments, closed at t = 1.9999999999999991
constexpr double kRingSteps = 96;       // samples per half-turn of a ring circle
constexpr double kRingLimit = 2.1;      // half-turns: past the full turn, so that the ring closes (t up to 201/96)

}  // namespace

void drawPivotHole(Canvas& page) { drawCircle(page, black, SegmentOrder::oldFirst, kPivotHoleRadius, kPivotHoleSteps); }

void drawRingCircle(Canvas& page, double r)
{
    drawCircle(page, black, SegmentOrder::oldFirst, r, kRingSteps, kRingLimit);
}

}  // namespace tq
