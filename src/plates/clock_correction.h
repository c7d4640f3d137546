// The longitude correction of the revised plate: the plate's hours are local
// apparent solar time, a clock keeps the standard time of its zone, the mean
// time of the zone's standard meridian. The Sun crosses a meridian 4 minutes
// later for every degree west, so a place west of its zone's meridian reads
// its sundial noon late on the clock.
#pragma once

#include <optional>
#include <string>

#include "plates/page_texts.h"
#include "zones/zone_rules.h"

namespace tq {

inline constexpr double kMinutesPerDegree = 4;  // minutes of time the Earth takes to turn one degree

// A zone's standard time: its offset while not in summer time.
struct StandardTime {
    int offsetMinutes = 0;    // local standard time minus UTC, minutes
    bool summerTime = false;  // the zone keeps summer time in the year
};

// The zone's standard offset in a year, read at mid-January and mid-July
// (noon UT): the smaller of the two; the zone keeps summer time when they differ.
StandardTime standardTime(const ZoneRules& zone, int year);

// Minutes to add to local mean time to get the zone's standard time:
// 4 minutes for each degree the zone's meridian (offset / 4 degrees) lies
// east of the place. Berlin, 13.4 degrees east in UTC+1: +6.4.
double longitudeCorrection(double longitude, int offsetMinutes);

// "13.4° E" (Windows-1252): the magnitude to one decimal in the language's
// decimal separator, the degree sign and the letter of east or west (none on
// the prime meridian).
std::string longitudeValue(double longitude, const KitTexts& texts);

// "UTC+1", "UTC+5:30", "UTC-3", "UTC".
std::string offsetName(int offsetMinutes);

}  // namespace tq
