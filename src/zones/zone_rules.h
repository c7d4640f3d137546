// A time zone as the pages see it: a function from a UTC instant to the
// zone's offset and summer time at that instant. The command line and the
// dialog make one from the system's time-zone database (zones.h), the web
// page from the browser's own; the pages never read a database themselves.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace tq {

struct ZoneState {
    int offsetMinutes = 0;     // local time minus UTC, minutes
    bool summerTime = false;   // the zone keeps summer (daylight-saving) time
    std::string abbreviation;  // "CET", "CEST", "AEDT"; "+0330" where the zone has none of its own
};

using ZoneRules = std::function<ZoneState(std::chrono::sys_seconds)>;

// A zone's offset alone: local time minus UTC at an instant, minutes.
using ZoneOffsets = std::function<int(std::chrono::sys_seconds)>;

// The offset of a zone's standard time in a (UTC) year: the smaller of its
// offsets at mid-January and mid-July, noon UT, one in each hemisphere's
// winter. Summer time puts the clocks forward, so it is the higher of the
// two, whatever name or flag a zone's data gives it: Ireland's law keeps
// UTC+1 as standard time and calls winter's UTC a change (a negative saving
// in the data), but its people call UTC+1 summer time, as their neighbours do.
inline int standardOffsetMinutes(const ZoneOffsets& offsets, int year)
{
    using namespace std::chrono;
    const auto noon = [year](unsigned month) {
        return sys_seconds{sys_days{std::chrono::year{year} / month / 15}} + hours{12};
    };
    return std::min(offsets(noon(1)), offsets(noon(7)));
}

// Summer time at an instant: an offset above the standard one of its year.
inline bool inSummerTime(const ZoneOffsets& offsets, std::chrono::sys_seconds instant)
{
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(instant)};
    return offsets(instant) > standardOffsetMinutes(offsets, static_cast<int>(date.year()));
}

}  // namespace tq
