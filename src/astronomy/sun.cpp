#include "astronomy/sun.h"

#include <cmath>

#include "astronomy/degrees.h"
#include "astronomy/sky_place.h"
#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {
namespace {

using namespace astronomy;

constexpr double kHoursPerDay = 24;
constexpr double kUnixEpochJulianDay = 2440587.5;  // 1970 January 1, 0h UT
constexpr double kSecondsPerDay = 86400;
constexpr double kMeanDaysPerDegree = 365.2422 / 360;  // tropical year per turn of the Sun's longitude
constexpr double kSeasonTolerance = 1e-7;              // days, about a hundredth of a second
constexpr int kMaxIterations = 30;
constexpr int kEventIterations = 5;  // sunrise: declination and equation of time re-taken at the event

// An angle in degrees brought into -180..180.
double signedTurn(double x)
{
    const double r = turn(x);
    return r > kHalfTurn ? r - kFullTurn : r;
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The Sun's apparent declination and the equation of time at an instant.
struct DeclinationAndTime {
    double declination;
    double equationOfTime;
};
DeclinationAndTime at(double jd)
{
    const SunPlace sun = sunPlace(jd);
    return {sun.declination, sun.equationOfTime};
}

// The cosine of the hour angle at which the Sun's centre stands at
// kSunriseAltitude.
double riseCosine(double latitude, double declination)
{
    return (sinDeg(kSunriseAltitude) - sinDeg(latitude) * sinDeg(declination)) /
           (cosDeg(latitude) * cosDeg(declination));
}

double altitude(double latitude, double declination, double hourAngle)
{
    return degrees(
        crAsin(sinDeg(latitude) * sinDeg(declination) + cosDeg(latitude) * cosDeg(declination) * cosDeg(hourAngle)));
}

// Azimuth from north through east of a body at an hour angle (west positive).
double azimuth(double latitude, double declination, double hourAngle)
{
    const double north =
        -sinDeg(latitude) * cosDeg(declination) * cosDeg(hourAngle) + cosDeg(latitude) * sinDeg(declination);
    const double east = -cosDeg(declination) * sinDeg(hourAngle);
    return turn(degrees(crAtan2(east, north)));
}

// One event: the hour angle of rising (sign -1) or setting (+1), iterated
// with the Sun's declination and equation of time at the event. Returns the
// hour angle (degrees) and the event's UT in hours from 0h of the date.
struct Event {
    double hourAngle;
    double ut;
    double declination;
};
Event event(double midnight, double latitude, double longitude, double sign, DeclinationAndTime transit)
{
    DeclinationAndTime sun = transit;
    Event e{};
    for (int i = 0; i < kEventIterations; ++i) {
        double c = riseCosine(latitude, sun.declination);
        c = c > 1 ? 1 : c < -1 ? -1 : c;
        e.hourAngle = sign * degrees(crAcos(c));
        e.ut = 12 + e.hourAngle / kDegreesPerHour - sun.equationOfTime / 60 - longitude / kDegreesPerHour;
        e.declination = sun.declination;
        sun = at(midnight + e.ut / kHoursPerDay);
    }
    return e;
}

}  // namespace

int daysInMonth(int year, int month)
{
    constexpr int kLengths[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kLengths[month - 1];
}

double julianDay(const CivilTime& time)
{
    int y = time.year;
    int m = time.month;
    if (m <= 2) y -= 1, m += 12;
    const int a = static_cast<int>(std::floor(y / 100.0));
    const int b = 2 - a + static_cast<int>(std::floor(a / 4.0));
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + time.day + b - 1524.5 +
           time.hours / kHoursPerDay;
}

CivilTime civilTime(double jd)
{
    const double z = std::floor(jd + 0.5);
    const double f = jd + 0.5 - z;
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1 + alpha - std::floor(alpha / 4);
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    const int day = static_cast<int>(b - d - std::floor(30.6001 * e));
    const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    const int year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
    return {year, month, day, f * kHoursPerDay};
}

std::chrono::sys_seconds utcInstant(double jd)
{
    return std::chrono::sys_seconds{std::chrono::seconds{std::llround((jd - kUnixEpochJulianDay) * kSecondsPerDay)}};
}

SunPlace sunPlace(double jd)
{
    const double t = (jd - kJ2000) / kDaysPerJulianCentury;
    const double meanLongitude = turn(280.46646 + 36000.76983 * t + 0.0003032 * t * t);
    const double meanAnomaly = turn(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * sinDeg(meanAnomaly) +
                          (0.019993 - 0.000101 * t) * sinDeg(2 * meanAnomaly) + 0.000289 * sinDeg(3 * meanAnomaly);
    const double node = turn(125.04 - 1934.136 * t);  // longitude of the Moon's ascending node
    const double nutationInLongitude = -0.00478 * sinDeg(node);
    // Aberration (-0.00569) and nutation move the true longitude to the apparent one.
    const double longitude = turn(meanLongitude + centre - 0.00569 + nutationInLongitude);
    const double meanObliquity = 23.4392911 - 0.0130042 * t - 1.64e-7 * t * t + 5.04e-7 * t * t * t;
    const double obliquity = meanObliquity + 0.00256 * cosDeg(node);
    const EquatorialPlace equatorial = eclipticPlace(longitude, obliquity);
    const double rightAscension = equatorial.rightAscension;
    const double declination = equatorial.declination;
    // The hour angle of the true Sun less that of the mean Sun: the mean
    // longitude corrected for aberration, less the right ascension, plus the
    // equation of the equinoxes.
    const double equation =
        signedTurn(meanLongitude - 0.0057183 - rightAscension + nutationInLongitude * cosDeg(obliquity));
    return {longitude, obliquity, rightAscension, declination, equation * kMinutesPerDegree};
}

double seasonInstant(int year, int quarter)
{
    const double target = 90.0 * quarter;
    // About the 21st of March, June, September and December.
    double jd = julianDay({year, 3 + 3 * quarter, 21, 0});
    for (int i = 0; i < kMaxIterations; ++i) {
        const double step = signedTurn(target - sunPlace(jd).longitude) * kMeanDaysPerDegree;
        jd += step;
        if (std::abs(step) < kSeasonTolerance) break;
    }
    return jd;
}

SunriseSunset sunriseSunset(int year, int month, int day, double latitude, double longitude)
{
    const double midnight = julianDay({year, month, day, 0});
    SunriseSunset result;
    // The transit: apparent noon, 12h less the equation of time, shifted by the longitude.
    DeclinationAndTime transit = at(midnight + 0.5 - longitude / kFullTurn);
    transit = at(midnight + (12 - transit.equationOfTime / 60 - longitude / kDegreesPerHour) / kHoursPerDay);
    result.noonAltitude = altitude(latitude, transit.declination, 0);
    result.midnightAltitude = altitude(latitude, transit.declination, kHalfTurn);
    if (result.noonAltitude <= kGrazingBand && result.midnightAltitude >= -kGrazingBand) {
        result.kind = SunHorizon::grazes;
        return result;
    }
    const double c = riseCosine(latitude, transit.declination);
    if (!(c >= -1)) {
        result.kind = SunHorizon::neverSets;
        return result;
    }
    if (!(c <= 1)) {
        result.kind = SunHorizon::neverRises;
        return result;
    }
    const Event rise = event(midnight, latitude, longitude, -1, transit);
    const Event set = event(midnight, latitude, longitude, 1, transit);
    result.riseApparent = 12 + rise.hourAngle / kDegreesPerHour;
    result.setApparent = 12 + set.hourAngle / kDegreesPerHour;
    result.riseUt = rise.ut;
    result.setUt = set.ut;
    result.riseAzimuth = azimuth(latitude, rise.declination, rise.hourAngle);
    result.setAzimuth = azimuth(latitude, set.declination, set.hourAngle);
    return result;
}

}  // namespace tq
