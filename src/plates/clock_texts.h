// The revised plate's clock correction in words: the place's longitude and
// its zone's offset from UTC as the plate's note writes them.
#pragma once

#include <string>

#include "plates/page_texts.h"

namespace tq {

// "13.4° E" (Windows-1252): the magnitude to one decimal in the language's
// decimal separator, the degree sign and the letter of east or west (none on
// the prime meridian).
std::string longitudeValue(double longitude, const KitTexts& texts);

// "UTC+1", "UTC+5:30", "UTC-3", "UTC".
std::string offsetName(int offsetMinutes);

}  // namespace tq
