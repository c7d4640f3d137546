// The legend of the sign abbreviations, inside the calendar ring above and to
// the left of the pivot: abbreviation, Latin name and the name in the kit's language of each of
// the twelve signs, Aries at the top.
#pragma once

#include "drawing/canvas.h"
#include "plates/page_texts.h"

namespace tq {

// 36 texts, written column by column, each column from the top down.
// On a southern (mirrored) page the table is set in its mirrored place,
// still reading left to right.
void drawSignLegend(Canvas& page, const KitTexts& texts, Hemisphere hemisphere = Hemisphere::north);

}  // namespace tq
