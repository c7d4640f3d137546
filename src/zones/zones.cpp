#include "zones/zones.h"

#include <exception>

#include <date/tz.h>
#include <fmt/format.h>

namespace tq {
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
