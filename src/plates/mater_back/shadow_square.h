// The shadow square of the mater back: two squares side by side below the
// pivot, whose common top corner is the pivot itself. With the rule sighted on
// the top of an object, the rule's edge crosses a graduated edge at the ratio
// of height to distance (or of distance to height), in tenths on the right
// square and in twelfths on the left one.
#pragma once

#include "drawing/canvas.h"

namespace tq {

// 61 lines and 13 one-character labels.
void drawShadowSquare(Canvas& page);

}  // namespace tq
