/*
 * Draws the pivot hole and each ring circle as black circles.
 */
#include "plates/mater_back/rings.h"

#include "drawing/conventions.h"

namespace tq {
void drawPivotHole(Canvas& page) { drawCircle(page, black, SegmentOrder::oldFirst, kPivotHoleRadius, kPivotHoleSteps); }

void drawRingCircle(Canvas& page, double r)
{
    // kRingCircleLimit carries the retraced overrun noted in rings.h.
    drawCircle(page, black, SegmentOrder::oldFirst, r, kRingCircleSteps, kRingCircleLimit);
}

}  // namespace tq
