// Fixed offsets from UTC as a user types them ("+01:00", "-03:30", "UTC"),
// read alike by every front end: the web page's build has them too, while
// the named zones come from the system's database (zones.h) or the browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tq {

inline constexpr int kLargestZoneOffset = 14 * 60;  // minutes: no zone is further from UTC (Kiribati, +14:00)

// "+01:00", "-03:30", "+0530", "+1", "UTC", "UTC+01:00", "Z": minutes east of
// UTC, at most 14 hours either way; none for anything else.
std::optional<int> parseFixedOffset(std::string_view text);

// "UTC", "UTC+01:00", "UTC-03:30"
std::string fixedOffsetName(int offsetMinutes);

}  // namespace tq
