// Time zones: the offset from UTC and the summer time a zone is in at an
// instant. A zone is an IANA name ("Europe/Berlin"), whose rules come from the
// system's time-zone database, or a fixed offset ("+01:00", "-03:30", "UTC").
//
// The database is the folder of compiled zone files (tzif.h) named by the
// environment variable TZDIR, as the C library reads it, else
// /usr/share/zoneinfo. A zone's file is read and checked whole when the zone
// is named, so that a damaged file is reported before any page is drawn.
//
// The rest of the program sees a zone only as a function from a UTC instant
// to its state (ZoneRules), so that another source of the same rules (a web
// browser's own time-zone data) can stand in for the database.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "zones/fixed_offset.h"
#include "zones/zone_rules.h"

namespace tq {

struct ZoneReading {
    ZoneRules rules;         // empty when the zone is unknown or its data damaged
    std::string name;        // the zone as the pages and messages name it: "Europe/Berlin", "UTC+01:00"
    std::string problem;     // why there are no rules
    bool dataFault = false;  // the problem is the machine's zone data (a damaged file), not the name
};

// The folder of the system's time-zone database: TZDIR when set and not
// empty, else /usr/share/zoneinfo.
std::filesystem::path zoneFolder();

// A zone by its IANA name (as the database spells it) or a fixed offset.
ZoneReading readZone(std::string_view text);

}  // namespace tq
