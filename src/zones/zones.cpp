#include "zones/zones.h"

#include <charconv>
#include <cstdlib>
#include <exception>

#include <date/tz.h>
#include <fmt/format.h>

namespace tq {
namespace {

std::optional<int> digitsValue(std::string_view digits)
{
    int value = 0;
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseFixedOffset(std::string_view text)
{
    if (text == "UTC" || text == "Z") return 0;
    if (text.starts_with("UTC")) text.remove_prefix(3);
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    std::string_view hours = text;
    std::string_view minutes = "0";
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        hours = text.substr(0, colon);
        minutes = text.substr(colon + 1);
        if (minutes.size() != 2) return std::nullopt;
    } else if (text.size() == 4) {
        hours = text.substr(0, 2);
        minutes = text.substr(2);
    }
    const std::optional<int> h = digitsValue(hours);
    const std::optional<int> m = digitsValue(minutes);
    if (!h || !m || *m >= 60) return std::nullopt;
    const int offset = *h * 60 + *m;
    if (offset > kLargestZoneOffset) return std::nullopt;
    return sign * offset;
}

std::string fixedOffsetName(int offsetMinutes)
{
    if (offsetMinutes == 0) return "UTC";
    const int magnitude = std::abs(offsetMinutes);
    return fmt::format("UTC{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

ZoneReading readZone(std::string_view text)
{
    ZoneReading reading;
    if (const std::optional<int> offset = parseFixedOffset(text)) {
        reading.name = fixedOffsetName(*offset);
        reading.rules = [offset = *offset, name = reading.name](std::chrono::sys_seconds) {
            return ZoneState{offset, false, name};
        };
        return reading;
    }
    const date::time_zone* zone = nullptr;
    try {
        zone = date::locate_zone(text);
    } catch (const std::exception& e) {
        reading.problem = fmt::format(
            "'{}' is neither a time zone of the system's time-zone database (such as "
            "Europe/Berlin) nor an offset from UTC (such as +01:00)",
            text);
        return reading;
    }
    reading.name = std::string(text);
    reading.rules = [zone](std::chrono::sys_seconds instant) {
        const date::sys_info info = zone->get_info(instant);
        return ZoneState{static_cast<int>(info.offset.count() / 60), info.save != std::chrono::minutes{0}, info.abbrev};
    };
    return reading;
}

}  // namespace tq
