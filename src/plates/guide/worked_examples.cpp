#include "plates/guide/worked_examples.h"

#include <algorithm>
#include <cmath>

#include "astronomy/clock_correction.h"
#include "astronomy/degrees.h"
#include "astronomy/sky_place.h"
#include "astronomy/sun.h"
#include "math/elementary.h"

namespace tq {
namespace {

using astronomy::degrees;
using astronomy::kFullTurn;
using astronomy::kHalfTurn;
using astronomy::radians;

// The example altitudes: the almucantars of the plate that a star is easily
// put on and measured, 20 to 60 degrees (10 is too close to the horizon's
// haze, and near the zenith the alidade is hard to hold).
constexpr int kLowestExampleAltitude = 20;
constexpr int kHighestExampleAltitude = 60;
constexpr int kAlmucantarStep = 10;
// A star that meets an almucantar almost tangentially gives a time that
// depends on a hair's breadth of the reading: such crossings are not used.
constexpr double kSteepestCrossingCosine = 0.98;
// The night of the example is astronomical night or at least nautical: the
// sun at least 12 degrees below the horizon.
constexpr double kDarkSunAltitude = -12;

// How close to -1 or 1 the cosine of the hour angle of sunrise counts as
// the sun only touching the horizon (a hundredth of a minute from midnight or noon).
constexpr double kTouching = 1e-9;

int roundedDegrees(double value) { return static_cast<int>(std::floor(value + 0.5)); }

SunDay sunDay(Season season, double latitude, double obliquity)
{
    SunDay day;
    day.season = season;
    day.date = seasonDate(season);
    day.declination = eclipticPlace(seasonLongitude(season), obliquity).declination;
    // At a pole the horizon is the equator: the sun's day circle is an
    // almucantar and never crosses it.
    if (std::abs(latitude) == 90) {
        // The equinoxes' declination is zero up to the rounding of sin(180 degrees).
        constexpr double kOnEquator = 1e-9;  // degrees
        const double above = latitude > 0 ? day.declination : -day.declination;
        day.path = std::abs(above) < kOnEquator ? SunPath::alongHorizon
                   : above > 0                  ? SunPath::neverSets
                                                : SunPath::neverRises;
        if (day.path == SunPath::alongHorizon) return day;
        day.halfDayMinutes = day.path == SunPath::neverSets ? kNoonMinutes : 0;
        day.rise = kNoonMinutes - day.halfDayMinutes;
        day.set = kNoonMinutes + day.halfDayMinutes;
        return day;
    }
    const double c = hourAngleCosineOnPlate(radians(latitude), radians(day.declination), 0);
    // A day circle that only touches the horizon, at midnight or at noon
    // (at 67 degrees for the obliquity 23, for example), neither crosses it
    // nor lets the sun set or rise: the tangent case is decided for
    // touching, whichever way the rounding of the intersection falls.
    if (!(c > -1 + kTouching)) {
        day.path = SunPath::neverSets;
        day.hourAngle = kHalfTurn;
        day.halfDayMinutes = kNoonMinutes;
        day.rise = 0;
        day.set = kMinutesPerDay;
        return day;
    }
    if (!(c < 1 - kTouching)) {
        day.path = SunPath::neverRises;
        return day;
    }
    day.hourAngle = degrees(crAcos(c));
    day.halfDayMinutes = roundedMinutes(day.hourAngle * kMinutesPerDegree);
    day.rise = kNoonMinutes - day.halfDayMinutes;
    day.set = kNoonMinutes + day.halfDayMinutes;
    day.riseAzimuth = horizonPlace(latitude, -day.hourAngle, day.declination).azimuth;
    day.riseAzimuthRounded = roundedDegrees(day.riseAzimuth);
    day.setAzimuthRounded = (static_cast<int>(kFullTurn) - day.riseAzimuthRounded) % static_cast<int>(kFullTurn);
    return day;
}

// The star example for the night of the winter solstice, the sun at the
// declination and right ascension (degrees) it has that night; with
// `pointed`, only a star named there. The stars' J2000 places are carried
// to the equinox of `epoch` (a Julian day) where one is given: the sun's
// place is then that of the date.
std::optional<StarTime> starTimeWithSun(double latitude, double sunDelta, double sunAlpha, const StarNames* pointed,
                                        std::optional<double> epoch = std::nullopt)
{
    const bool south = latitude < 0;
    const Season winter = south ? Season::juneSolstice : Season::decemberSolstice;
    for (const GuideStar& star : guideStars(south)) {
        if (pointed && std::find(pointed->begin(), pointed->end(), star.name) == pointed->end()) continue;
        EquatorialPlace place{star.rightAscension, star.declination};
        if (epoch) place = precessFromJ2000(place, *epoch);
        std::optional<StarTime> best;
        for (int altitude = kLowestExampleAltitude; altitude <= kHighestExampleAltitude; altitude += kAlmucantarStep) {
            const double c = hourAngleCosineOnPlate(radians(latitude), radians(place.declination), radians(altitude));
            if (!(std::abs(c) <= kSteepestCrossingCosine)) continue;
            const double hourAngle = degrees(crAcos(c));
            for (const bool west : {false, true}) {
                StarTime candidate{star, winter, altitude, west, west ? hourAngle : -hourAngle};
                // Local sidereal time is the star's right ascension plus its
                // hour angle; the sun's hour angle is that less the sun's.
                double sunHourAngle = place.rightAscension + candidate.hourAngle - sunAlpha;
                while (sunHourAngle < -kHalfTurn) sunHourAngle += kFullTurn;
                while (sunHourAngle >= kHalfTurn) sunHourAngle -= kFullTurn;
                candidate.sunAltitude = horizonPlace(latitude, sunHourAngle, sunDelta).altitude;
                double minutes = kNoonMinutes + sunHourAngle * kMinutesPerDegree;
                if (minutes < 0) minutes += kMinutesPerDay;
                candidate.solarTime = minutes;
                candidate.solarTimeRounded = roundedMinutes(minutes) % kMinutesPerDay;
                if (candidate.sunAltitude < kDarkSunAltitude && (!best || candidate.sunAltitude < best->sunAltitude))
                    best = candidate;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<StarTime> starTime(double latitude, double obliquity, const StarNames* pointed)
{
    const Season winter = latitude < 0 ? Season::juneSolstice : Season::decemberSolstice;
    const EquatorialPlace sun = eclipticPlace(seasonLongitude(winter), obliquity);
    return starTimeWithSun(latitude, sun.declination, sun.rightAscension, pointed);
}

// The seasons in the order the examples give them: the hemisphere's summer
// solstice, the two equinoxes, its winter solstice.
std::array<Season, 4> seasonsFromSummer(double latitude)
{
    if (latitude < 0)
        return {Season::decemberSolstice, Season::marchEquinox, Season::septemberEquinox, Season::juneSolstice};
    return {Season::juneSolstice, Season::marchEquinox, Season::septemberEquinox, Season::decemberSolstice};
}

constexpr double kMinutesPerHour = 60;
// The star example's moment is found again with the sun at the moment found
// until it moves by less than this (the sun moves 0.04 degree an hour).
constexpr double kSettledDays = 1.0 / 86400;  // a second
constexpr int kMostMomentPasses = 8;

CalendarDate dateOf(const CivilTime& t) { return {t.day, t.month}; }

ClockState clockAt(const ZoneRules& zone, double jd)
{
    const ZoneState state = zone(utcInstant(jd));
    return {state.offsetMinutes, state.summerTime};
}

// The whole days by which a zone's clock runs ahead of local mean time at
// a longitude: 0 within a zone's reach of its meridian; across the date
// line the clock keeps the date of the far side (176.6 degrees west on
// UTC+12:45 is 24.5 hours ahead of the sun).
int clockDayShift(int offsetMinutes, double longitude)
{
    const double ahead = offsetMinutes - longitude * kMinutesPerDegree;
    return static_cast<int>(std::floor(ahead / kMinutesPerDay + 0.5));
}

// How the examples of a place are worked: the latitude of sunrise and
// sunset, the longitude of the sun's day, and the zone's clock.
struct Where {
    double latitude;                  // degrees: sunrise and sunset
    double longitude;                 // degrees, east positive; 0 without a place
    const ZoneRules* zone = nullptr;  // none: UT dates, local apparent solar time
};

// The day of a season: the date the row names (on the clock where there is
// one, else UT) and the 0h UT of the date whose local mean day is the
// clock's day there.
struct SeasonDay {
    CalendarDate date;
    CivilTime sunDate;  // 0h UT of the sun's day at the place
    int dayShift = 0;   // the clock's date less the sun's day, days
};

SeasonDay seasonDay(int year, int quarter, const Where& where)
{
    const double instant = seasonInstant(year, quarter);
    if (!where.zone) {
        const CivilTime ut = civilTime(instant);
        return {dateOf(ut), {ut.year, ut.month, ut.day, 0}, 0};
    }
    const ClockState clock = clockAt(*where.zone, instant);
    const CivilTime onClock = civilTime(instant + static_cast<double>(clock.offsetMinutes) / kMinutesPerDay);
    const int shift = clockDayShift(clock.offsetMinutes, where.longitude);
    CivilTime sun = civilTime(julianDay({onClock.year, onClock.month, onClock.day, 0}) - shift);
    sun.hours = 0;
    return {dateOf(onClock), sun, shift};
}

// A day of a real year: the season's date, sunrise and sunset there (on the
// zone's clock where there is one, in minutes from the midnight that
// begins the row's date).
SunDay almanacDay(Season season, int year, const Where& where)
{
    SunDay day;
    day.season = season;
    const SeasonDay when = seasonDay(year, static_cast<int>(season), where);
    day.date = when.date;
    const CivilTime& d = when.sunDate;
    day.declination = sunPlace(julianDay({d.year, d.month, d.day, 12 - where.longitude / kDegreesPerHour})).declination;
    const SunriseSunset sun = sunriseSunset(d.year, d.month, d.day, where.latitude, where.longitude);
    switch (sun.kind) {
        case SunHorizon::grazes:
            day.path = SunPath::alongHorizon;
            return day;
        case SunHorizon::neverSets:
            day.path = SunPath::neverSets;
            day.rise = 0;
            day.set = kMinutesPerDay;
            return day;
        case SunHorizon::neverRises:
            day.path = SunPath::neverRises;
            return day;
        case SunHorizon::risesAndSets:
            break;
    }
    if (where.zone) {
        // Each event with the zone's offset at its own instant, from the
        // midnight of the clock's date.
        const double midnight = julianDay(d);
        const int before = when.dayShift * kMinutesPerDay;
        const ClockState atRise = clockAt(*where.zone, midnight + sun.riseUt / 24);
        const ClockState atSet = clockAt(*where.zone, midnight + sun.setUt / 24);
        day.rise = roundedMinutes(sun.riseUt * kMinutesPerHour + atRise.offsetMinutes - before);
        day.set = roundedMinutes(sun.setUt * kMinutesPerHour + atSet.offsetMinutes - before);
    } else {
        day.rise = roundedMinutes(sun.riseApparent * kMinutesPerHour);
        day.set = roundedMinutes(sun.setApparent * kMinutesPerHour);
    }
    day.hourAngle = (sun.setApparent - sun.riseApparent) / 2 * kMinutesPerHour / kMinutesPerDegree;
    day.riseAzimuth = sun.riseAzimuth;
    day.riseAzimuthRounded = roundedDegrees(sun.riseAzimuth) % static_cast<int>(kFullTurn);
    day.setAzimuthRounded = roundedDegrees(sun.setAzimuth) % static_cast<int>(kFullTurn);
    return day;
}

// The star example on the plate's latitude on the night of the year's
// winter solstice: the night of the solstice's date (on the place's clock,
// or UT) and the day after, at the moment of that night at the place's
// longitude that the example gives: the sun's apparent place then and the
// star's place carried to that date. (The sun moves a degree a day among
// the stars, a minute of the example's time for every 6 hours of
// longitude; in a century the precession moves a star's right ascension
// and declination by up to a degree and a half, minutes of its time.)
std::optional<StarTime> almanacStarTime(double latitude, int year, const StarNames* pointed, const Where& where)
{
    const int quarter =
        latitude < 0 ? static_cast<int>(Season::juneSolstice) : static_cast<int>(Season::decemberSolstice);
    const SeasonDay evening = seasonDay(year, quarter, where);
    // Local mean midnight in the night's middle, in UT.
    const double midnight = julianDay(evening.sunDate) + 1 - where.longitude / kFullTurn;
    double moment = midnight;
    SunPlace sun = sunPlace(moment);
    std::optional<StarTime> example;
    // The sun's place at the moment found, until the moment settles.
    for (int pass = 0; pass < kMostMomentPasses; ++pass) {
        example = starTimeWithSun(latitude, sun.declination, sun.rightAscension, pointed, moment);
        if (!example) return example;
        double minutes = example->solarTime - sun.equationOfTime;
        if (minutes > kNoonMinutes) minutes -= kMinutesPerDay;  // in the evening before midnight
        const double next = midnight + minutes / kMinutesPerDay;
        const bool settled = std::abs(next - moment) < kSettledDays;
        moment = next;
        if (settled) break;
        sun = sunPlace(moment);
    }
    example->nightStart = evening.date;
    example->moment = moment;
    return example;
}

// The examples' dates and times on the place's clock: the zone on each
// date and at the star's moment, and apparent noon of the first date
// brought to the clock.
ClockConversion clockConversion(const WorkedExamples& examples, const Where& where)
{
    const ZoneRules& zone = *where.zone;
    ClockConversion clock;
    clock.longitude = where.longitude;
    const std::array<Season, 4> order = seasonsFromSummer(examples.latitude);
    std::array<double, 4> noons{};  // the apparent noon of each row's day, roughly (UT)
    for (std::size_t i = 0; i < order.size(); ++i) {
        const SeasonDay day = seasonDay(examples.year, static_cast<int>(order[i]), where);
        noons[i] = julianDay(day.sunDate) + (12 - where.longitude / kDegreesPerHour) / 24;
        clock.days[i] = clockAt(zone, noons[i]);
        clock.dayShift = day.dayShift;
    }
    if (examples.starTime) {
        clock.star = clockAt(zone, examples.starTime->moment);
        const CivilTime onClock =
            civilTime(examples.starTime->moment + static_cast<double>(clock.star.offsetMinutes) / kMinutesPerDay);
        clock.starMinutes = roundedMinutes(onClock.hours * kMinutesPerHour) % kMinutesPerDay;
        // The ring is read at the date on the clock, and gives the equation
        // of time of that date's noon (UT).
        const double localDay =
            examples.starTime->moment + static_cast<double>(clock.star.offsetMinutes) / kMinutesPerDay;
        clock.starEquationOfTime = sunPlace(std::floor(localDay + 0.5)).equationOfTime;
    }
    // The zone's standard time: a date of the examples without summer time.
    clock.standardOffsetMinutes = clock.days[0].offsetMinutes - static_cast<int>(kMinutesPerHour);
    bool found = false;
    for (const ClockState& state : clock.days)
        if (!found && !state.summerTime) {
            clock.standardOffsetMinutes = state.offsetMinutes;
            found = true;
        }
    if (!found && !clock.star.summerTime && examples.starTime) clock.standardOffsetMinutes = clock.star.offsetMinutes;
    clock.equationOfTime = sunPlace(noons[0]).equationOfTime;
    clock.longitudeCorrection = longitudeCorrection(where.longitude, clock.standardOffsetMinutes);
    return clock;
}

}  // namespace

CalendarDate seasonDate(Season season)
{
    switch (season) {
        case Season::marchEquinox:
            return {22, 3};
        case Season::juneSolstice:
            return {22, 6};
        case Season::septemberEquinox:
            return {23, 9};
        case Season::decemberSolstice:
            return {23, 12};
    }
    return {};
}

double seasonLongitude(Season season)
{
    switch (season) {
        case Season::marchEquinox:
            return 0;
        case Season::juneSolstice:
            return 90;
        case Season::septemberEquinox:
            return 180;
        case Season::decemberSolstice:
            return 270;
    }
    return 0;
}

int roundedMinutes(double minutes) { return static_cast<int>(std::floor(minutes + 0.5)); }

std::array<GuideStar, 4> guideStars(bool south)
{
    if (south)
        return {{{"Antares", 247.3519, -26.4320},
                 {"Rigil Kentaurus", 219.9021, -60.8340},
                 {"Canopus", 95.9880, -52.6957},
                 {"Achernar", 24.4285, -57.2368}}};
    return {{{"Capella", 79.1723, 45.9980},
             {"Sirius", 101.2872, -16.7161},
             {"Vega", 279.2347, 38.7837},
             {"Arcturus", 213.9153, 19.1824}}};
}

WorkedExamples workedExamples(double latitude, double obliquity, const StarNames* pointed)
{
    WorkedExamples examples;
    examples.latitude = latitude;
    examples.obliquity = obliquity;
    const std::array<Season, 4> order = seasonsFromSummer(latitude);
    for (std::size_t i = 0; i < order.size(); ++i) examples.days[i] = sunDay(order[i], latitude, obliquity);
    examples.starTime = starTime(latitude, obliquity, pointed);
    return examples;
}

WorkedExamples almanacExamples(double latitude, int year, double obliquity, const StarNames* pointed,
                               const ExamplePlace& place)
{
    WorkedExamples examples;
    examples.latitude = latitude;
    examples.obliquity = obliquity;
    examples.year = year;
    Where where{latitude, 0};
    if (place.latitude) {
        where.latitude = *place.latitude;
        examples.placeName = place.name;
        examples.placeLatitude = place.latitude;
    }
    if (place.longitude) {
        where.longitude = *place.longitude;
        if (place.zone && *place.zone) where.zone = place.zone;
    }
    const std::array<Season, 4> order = seasonsFromSummer(latitude);
    for (std::size_t i = 0; i < order.size(); ++i) examples.days[i] = almanacDay(order[i], year, where);
    examples.starTime = almanacStarTime(latitude, year, pointed, where);
    if (where.zone) examples.clock = clockConversion(examples, where);
    return examples;
}

}  // namespace tq
