// A time zone as the pages see it: a function from a UTC instant to the
// zone's offset and summer time at that instant. The command line and the
// dialog make one from the system's time-zone database (zones.h), the web
// page from the browser's own; the pages never read a database themselves.
#pragma once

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

}  // namespace tq
