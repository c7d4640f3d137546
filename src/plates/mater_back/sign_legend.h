// The legend of the sign abbreviations, inside the calendar ring above and to
// the left of the pivot: abbreviation, Latin name and German name of each of
// the twelve signs, Aries at the top.
#pragma once

#include "drawing/canvas.h"

namespace tq {

// 36 texts, written column by column, each column from the top down.
void drawSignLegend(Canvas& page);

}  // namespace tq
