// The rim of the mater front: the pivot hole and two graduated rings, hours
// inside and degrees outside. It is the same for every latitude.
#pragma once

#include "drawing/canvas.h"

namespace tq {

void drawFrontRim(Canvas& page);

}  // namespace tq
