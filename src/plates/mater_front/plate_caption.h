// The caption of the latitude plate and the credit lines below it.
#pragma once

#include "drawing/canvas.h"

namespace tq {

// "Breite in" and the degree sign, the latitude in degrees to one decimal,
// then three credit lines, below the plate centre just right of the meridian.
void drawPlateCaption(Canvas& page, double latitudeOverPi);

}  // namespace tq
