// The two rule (alidade) strips in the bottom and top margins of both mater
// pages; on the front each carries a declination scale on its reading edge.
#pragma once

#include "drawing/canvas.h"

namespace tq {

void drawRuleStrips(Canvas& page, bool withDeclinationScale);

}  // namespace tq
