// The zodiac ring of the mater back: 360 degrees of ecliptic longitude,
// counterclockwise from Aries 0 at the right, against which the calendar ring
// is read. From the inside out its bands carry the sign names, the degree
// within the sign every ten degrees, the one-degree graduation and the
// altitude scale, which numbers every ten degrees by the angle from the
// horizontal diameter, 0 to 90 in each quadrant.
#pragma once

#include "drawing/canvas.h"
#include "plates/page_texts.h"

namespace tq {

// 360 ticks and 84 texts (36 altitude numbers, 36 sign degrees, 12 sign names).
void drawZodiacRing(Canvas& page, const SignTexts& signAbbreviations);

}  // namespace tq
