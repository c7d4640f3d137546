/*
 * Draws a pierce point as short strokes on a cross around a pivot hole, running from 1.5 to 3 hole
 * radii out and mapped to page coordinates.
 */
#include "plates/cut_marks.h"

#include "drawing/conventions.h"

namespace tq {

void drawPiercePoint(Canvas& page, Vec3 centre, double holeRadius)
{
    const double inner = 1.5 * holeRadius;  // clear of the hole's outline
    const double outer = 3 * holeRadius;
    // Each unit vector gives one stroke of the cross.
    const Vec3 directions[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const Vec3& d : directions)
        pdfLine(page, black, penWidth, toPage(vecAdd(centre, vecScale(inner, d))),
                toPage(vecAdd(centre, vecScale(outer, d))));
}

}  // namespace tq
