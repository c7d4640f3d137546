// The longitude correction: from the local apparent solar time a sundial
// (or the revised plate's hour rim) shows to the standard time of a clock.
//
// Theory: the mean Sun crosses a meridian 4 minutes of time later for every
// degree of longitude west (the Earth turns 360 degrees in 24 hours), so the
// local mean time of a place differs from the mean time of its zone's
// standard meridian by 4 minutes for each degree between them. The zone's
// standard meridian is taken from its offset from UTC (offset / 4 degrees
// east), the offset from the zone's rules: the smaller of its mid-January
// and mid-July offsets, summer time putting the clocks forward. Source: the
// definition of mean solar time and of zone time, as in the Explanatory
// Supplement to the Astronomical Almanac (1992), chapter 2.
//
// Accuracy: exact arithmetic on its inputs; the longitude is taken as given
// (the gazetteer's, to a hundredth of a degree: 2.4 seconds of time). Valid
// for any longitude from -180 to 180 degrees and any offset; the zone's
// rules are read for the years the time-zone database covers.
//
// Units: longitudes in degrees, east positive; offsets and corrections in
// minutes of time.
#pragma once

#include "astronomy/sun.h"
#include "zones/zone_rules.h"

namespace tq {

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
// east of the place. Berlin, 13.4 degrees east in UTC+1: +6.4. Within 12
// hours either way: across the date line the clock's date is a day ahead
// of (or behind) the sun's, its time of day the remainder (the Chatham
// Islands, 176.56 degrees west in UTC+12:45: +31.2, not +1471.2).
double longitudeCorrection(double longitude, int offsetMinutes);

}  // namespace tq
