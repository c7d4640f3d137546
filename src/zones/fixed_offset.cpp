/*
 * Turns a fixed offset as typed into signed minutes east of UTC, and minutes back into a name of
 * the form UTC±hh:mm. parseFixedOffset removes an optional "UTC" prefix and the required sign,
 * splits hours from minutes at a colon or as four bare digits, and reads each part with
 * digitsValue.
 */
#include "zones/fixed_offset.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace tq {
namespace {

std::optional<int> digitsValue(std::string_view digits)
{
    int value = 0;
    // Only one or two digits are read as a value, so "+130" is refused, not read as hours.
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
    // 14 hours (840 minutes) is the limit, so "+14:00" passes and "+14:30" is refused.
    if (offset > kLargestZoneOffset) return std::nullopt;
    return sign * offset;
}

std::string fixedOffsetName(int offsetMinutes)
{
    if (offsetMinutes == 0) return "UTC";
    const int magnitude = std::abs(offsetMinutes);
    // -210 gives "UTC-03:30".
    return fmt::format("UTC{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

}  // namespace tq
