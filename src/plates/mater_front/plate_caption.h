// The caption of the latitude plate and the credit lines below it.
#pragma once

#include <string>

#include "drawing/canvas.h"
#include "plates/page_texts.h"

namespace tq {

// The caption ("Breite in" and the degree sign in the classic kit), the
// latitude in degrees to one decimal, then three credit lines, below the plate
// centre just right of the meridian.
// A southern plate prints the latitude's magnitude followed by the south letter.
// "51,1° N" (Windows-1252): the latitude's magnitude to one decimal with the
// language's decimal separator, the degree sign and the hemisphere's letter
// (none on the equator).
std::string latitudeValue(double latitudeOverPi, const KitTexts& texts, Hemisphere hemisphere);

void drawPlateCaption(Canvas& page, double latitudeOverPi, const KitTexts& texts,
                      Hemisphere hemisphere = Hemisphere::north);

}  // namespace tq
