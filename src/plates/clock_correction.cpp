#include "plates/clock_correction.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/page_text_literal.h"

namespace tq {

StandardTime standardTime(const ZoneRules& zone, int year)
{
    using namespace std::chrono;
    const auto noon = [year](unsigned month) {
        return sys_seconds{sys_days{std::chrono::year{year} / month / 15}} + hours{12};
    };
    // The smaller of the two offsets is standard time: summer time puts the
    // clocks forward. The zone's own flag is not used, because a zone may
    // keep its summer offset as legal standard time and mark its winter as
    // the change (a negative saving, as Ireland's rules are written).
    const ZoneState january = zone(noon(1));
    const ZoneState july = zone(noon(7));
    return {std::min(january.offsetMinutes, july.offsetMinutes), january.offsetMinutes != july.offsetMinutes};
}

double longitudeCorrection(double longitude, int offsetMinutes)
{
    return offsetMinutes - kMinutesPerDegree * longitude;
}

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
    return size % 60 == 0 ? hours : fmt::format("{}:{:02}", hours, size % 60);
}

}  // namespace tq
