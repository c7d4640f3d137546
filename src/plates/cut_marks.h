// Marks that tell the builder what to do with the paper: cut lines drawn
// heavier than the drawing, and pierce points at the pivots.
#pragma once

#include "drawing/canvas.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kCutLineWidth = 0.5;  // points: the outlines to cut along (drawing lines are 0.15)

// A pierce point at the plate point `centre`: four short strokes on the
// cross through the centre, outside a pivot hole of radius `holeRadius`
// (plate units), pointing at where the needle goes. Nothing is drawn
// inside the hole, so piercing it destroys no mark.
void drawPiercePoint(Canvas& page, Vec3 centre, double holeRadius);

}  // namespace tq
