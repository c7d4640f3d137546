/*
 * Writes the revised plate's clock correction as page text. The longitude becomes its magnitude to
 * a tenth, in the language's decimal separator, with a degree sign and an east or west letter
 * unless it rounds to 0.0. The offset becomes UTC with a sign, whole hours and any leftover
 * minutes.
 */
#include "plates/clock_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/page_text_literal.h"

namespace tq {

std::string longitudeValue(double longitude, const KitTexts& texts)
{
    const std::string number(formatFixed(std::fabs(longitude), 1, 1).view());
    std::string value = number + std::string("°"_w1252);
    std::replace(value.begin(), value.end(), '.', texts.decimalSeparator);
    // The compass letters run north, west, south, east.
    if (number != "0.0") value += ' ' + std::string(texts.compass[longitude < 0 ? 1 : 3]);
    return value;
}

std::string offsetName(int offsetMinutes)
{
    if (offsetMinutes == 0) return "UTC";
    const int size = std::abs(offsetMinutes);
    const std::string hours = fmt::format("UTC{}{}", offsetMinutes < 0 ? '-' : '+', size / 60);
    // Worked example: -330 gives size 330, hours "UTC-5" and remainder 30, so "UTC-5:30".
    return size % 60 == 0 ? hours : fmt::format("{}:{:02}", hours, size % 60);
}

}  // namespace tq
