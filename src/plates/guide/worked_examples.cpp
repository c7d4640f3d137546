#include "plates/guide/worked_examples.h"

#include <cmath>

#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr double kHalfTurn = 180;  // degrees
constexpr double kFullTurn = 360;  // degrees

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

double radians(double degrees) { return degrees / 180 * pi; }
double degrees(double radians) { return radians / pi * 180; }
double crTan(double x) { return crSin(x) / crCos(x); }

// The sun's declination at ecliptic longitude `longitude` (degrees) for the
// obliquity `obliquity` (degrees): sin(delta) = sin(eps) sin(lambda).
double sunDeclination(double longitude, double obliquity)
{
    return degrees(crAsin(crSin(radians(obliquity)) * crSin(radians(longitude))));
}

// The sun's right ascension there, degrees 0..360: tan(alpha) = cos(eps) tan(lambda).
double sunRightAscension(double longitude, double obliquity)
{
    const double l = radians(longitude);
    const double alpha = degrees(crAtan2(crCos(radians(obliquity)) * crSin(l), crCos(l)));
    return alpha < 0 ? alpha + kFullTurn : alpha;
}

// The altitude (degrees) of a body at hour angle `hourAngle` (degrees) for
// a latitude and declination in degrees.
double altitudeAt(double latitude, double declination, double hourAngle)
{
    const double p = radians(latitude);
    const double d = radians(declination);
    return degrees(crAsin(crSin(p) * crSin(d) + crCos(p) * crCos(d) * crCos(radians(hourAngle))));
}

// The azimuth (degrees from north through east, 0..360) of a body at hour
// angle `hourAngle` (west positive) and declination, for the latitude: the
// point of the celestial sphere turned from the equatorial frame (x towards
// the upper meridian, y west, z the north pole) into the horizon frame.
double azimuthAt(double latitude, double declination, double hourAngle)
{
    const double p = radians(latitude);
    const double d = radians(declination);
    const double h = radians(hourAngle);
    const double towardsNorth = -crSin(p) * crCos(d) * crCos(h) + crCos(p) * crSin(d);
    const double towardsWest = crCos(d) * crSin(h);
    const double azimuth = degrees(crAtan2(-towardsWest, towardsNorth));
    return azimuth < 0 ? azimuth + kFullTurn : azimuth;
}

int roundedDegrees(double value) { return static_cast<int>(std::floor(value + 0.5)); }

SunDay sunDay(Season season, double latitude, double obliquity)
{
    SunDay day;
    day.season = season;
    day.declination = sunDeclination(seasonLongitude(season), obliquity);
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
        return day;
    }
    if (!(c < 1 - kTouching)) {
        day.path = SunPath::neverRises;
        return day;
    }
    day.hourAngle = degrees(crAcos(c));
    day.halfDayMinutes = roundedMinutes(day.hourAngle * kMinutesPerDegreeOfHourAngle);
    day.riseAzimuth = azimuthAt(latitude, day.declination, -day.hourAngle);
    day.riseAzimuthRounded = roundedDegrees(day.riseAzimuth);
    day.setAzimuthRounded = (static_cast<int>(kFullTurn) - day.riseAzimuthRounded) % static_cast<int>(kFullTurn);
    return day;
}

std::optional<StarTime> starTime(double latitude, double obliquity)
{
    const bool south = latitude < 0;
    const Season winter = south ? Season::juneSolstice : Season::decemberSolstice;
    const double sunLongitude = seasonLongitude(winter);
    const double sunDelta = sunDeclination(sunLongitude, obliquity);
    const double sunAlpha = sunRightAscension(sunLongitude, obliquity);
    for (const GuideStar& star : guideStars(south)) {
        std::optional<StarTime> best;
        for (int altitude = kLowestExampleAltitude; altitude <= kHighestExampleAltitude; altitude += kAlmucantarStep) {
            const double c = hourAngleCosineOnPlate(radians(latitude), radians(star.declination), radians(altitude));
            if (!(std::abs(c) <= kSteepestCrossingCosine)) continue;
            const double hourAngle = degrees(crAcos(c));
            for (const bool west : {false, true}) {
                StarTime candidate{star, winter, altitude, west, west ? hourAngle : -hourAngle};
                // Local sidereal time is the star's right ascension plus its
                // hour angle; the sun's hour angle is that less the sun's.
                double sunHourAngle = star.rightAscension + candidate.hourAngle - sunAlpha;
                while (sunHourAngle < -kHalfTurn) sunHourAngle += kFullTurn;
                while (sunHourAngle >= kHalfTurn) sunHourAngle -= kFullTurn;
                candidate.sunAltitude = altitudeAt(latitude, sunDelta, sunHourAngle);
                double minutes = kNoonMinutes + sunHourAngle * kMinutesPerDegreeOfHourAngle;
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

double hourAngleCosineOnPlate(double latitude, double declination, double altitude)
{
    // The plate is drawn for the pole of the observer's hemisphere: a
    // southern plate is the northern one for the negated declinations.
    const double phi = std::abs(latitude);
    const double delta = latitude < 0 ? -declination : declination;
    // Plate radius of the day circle: the stereographic image, from the
    // opposite pole, of the parallel of declination delta.
    const double r = crTan(pi / 4 - delta / 2);
    // The almucantar meets the meridian below the pole (towards the
    // horizon's pole-side point) at y = tan((h - phi) / 2) and above it at
    // y = cot((h + phi) / 2), y measured from the pivot towards the zenith.
    // Its centre is midway, and a point (x, y) of it and of the day circle
    // x^2 + y^2 = r^2 has y = (r^2 + yLow yHigh) / (yLow + yHigh); with
    // yHigh = 1 / t this is the form below, finite also where the far
    // meridian point runs off to infinity (the horizon at the equator).
    const double yLow = crTan((altitude - phi) / 2);
    const double t = crTan((altitude + phi) / 2);
    const double y = (r * r * t + yLow) / (yLow * t + 1);
    // The meridian's upper half is hour angle 0, so y = r cos(H).
    return y / r;
}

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

WorkedExamples workedExamples(double latitude, double obliquity)
{
    WorkedExamples examples;
    examples.latitude = latitude;
    examples.obliquity = obliquity;
    const bool south = latitude < 0;
    const std::array<Season, 4> order = south ? std::array{Season::decemberSolstice, Season::marchEquinox,
                                                           Season::septemberEquinox, Season::juneSolstice}
                                              : std::array{Season::juneSolstice, Season::marchEquinox,
                                                           Season::septemberEquinox, Season::decemberSolstice};
    for (std::size_t i = 0; i < order.size(); ++i) examples.days[i] = sunDay(order[i], latitude, obliquity);
    examples.starTime = starTime(latitude, obliquity);
    return examples;
}

}  // namespace tq
