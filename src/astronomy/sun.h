// The Sun's place in the sky, the seasons and sunrise, from a low-precision
// solar theory.
//
// Theory: the low-accuracy solar coordinates of J. Meeus, Astronomical
// Algorithms (2nd ed., 1998), chapter 25, built on Newcomb's elliptic theory
// of the Sun: mean longitude, mean anomaly and equation of the centre as
// polynomials in Julian centuries from J2000.0, the longitude corrected for
// aberration (-20.5") and, through the Moon's node, for nutation. The
// apparent longitude is good to about 0.01 degree (40 seconds of time in a
// season's instant), the right ascension and declination to the same, the
// equation of time to a few seconds. The polynomials hold for some centuries
// around 2000; the program takes them for the years 1900 to 2100
// (kFirstSolarYear, kLastSolarYear), where their error stays under 0.01
// degree.
//
// Time is Universal Time, counted in Julian days (days from noon UT of
// 1 January 4713 BC, Julian calendar); dates are Gregorian. The difference
// between Terrestrial Time and UT (about 70 seconds this century) is left
// out: it moves the Sun by 0.001 degree.
//
// Angles are degrees, times of day hours, the equation of time minutes.
#pragma once

#include <chrono>

namespace tq {

inline constexpr int kFirstSolarYear = 1900;  // the first year the theory is used for
inline constexpr int kLastSolarYear = 2100;   // the last
inline constexpr double kJ2000 = 2451545.0;   // Julian day of 2000 January 1, 12h
inline constexpr double kDaysPerJulianCentury = 36525;
inline constexpr double kDegreesPerHour = 15;   // of hour angle or longitude: the sky turns 360 degrees in 24 hours
inline constexpr double kMinutesPerDegree = 4;  // minutes of time the Earth takes to turn one degree
inline constexpr int kMinutesPerDay = 24 * 60;  // minutes in a day of UT or of a clock
// The altitude of the Sun's centre at the moment its upper limb touches the
// horizon, as almanacs define sunrise and sunset: the mean refraction at the
// horizon (34') and the Sun's semi-diameter (16') below the geometric
// horizon.
inline constexpr double kSunriseAltitude = -0.8333;  // degrees

// A Gregorian date with a time of day in UT.
struct CivilTime {
    int year;
    int month;         // 1 = January
    int day;           // of the month
    double hours = 0;  // UT, 0 to 24
};

// The Julian day of a date and time (UT).
double julianDay(const CivilTime& time);
// The date and time (UT) of a Julian day.
CivilTime civilTime(double julianDay);
// The instant of a Julian day (UT) on the system clock's scale, to the
// nearest second; UTC's leap seconds (under a second from UT) are left out.
std::chrono::sys_seconds utcInstant(double julianDay);
// The number of days in a month of a Gregorian year.
int daysInMonth(int year, int month);

struct SunPlace {
    double longitude;       // apparent ecliptic longitude, 0..360, of the true equinox of date
    double obliquity;       // true obliquity of the ecliptic
    double rightAscension;  // apparent, 0..360
    double declination;     // apparent, north positive
    double equationOfTime;  // minutes: apparent less mean solar time (the sundial ahead of the clock when positive)
};

// The Sun at a Julian day (UT).
SunPlace sunPlace(double julianDay);

// The instant (Julian day, UT) at which the Sun's apparent longitude is
// `quarter` times 90 degrees in `year`: 0 the March equinox, 1 the June
// solstice, 2 the September equinox, 3 the December solstice.
double seasonInstant(int year, int quarter);

// How the Sun's day meets the horizon at a latitude.
enum class SunHorizon {
    risesAndSets,
    neverSets,   // the upper limb stays above the horizon all day
    neverRises,  // it stays below all day
    grazes,      // the centre stays within kGrazingBand of the horizon all day: it skims along it
};
inline constexpr double kGrazingBand = 1;  // degrees either side of the geometric horizon

struct SunriseSunset {
    SunHorizon kind = SunHorizon::risesAndSets;
    // Local apparent solar time of sunrise and sunset, hours (12 at the
    // Sun's transit), when the Sun rises and sets.
    double riseApparent = 0;
    double setApparent = 0;
    // The same instants in UT, hours from 0h UT of the date (may fall below 0
    // or beyond 24 far from Greenwich).
    double riseUt = 0;
    double setUt = 0;
    double riseAzimuth = 0;  // degrees from north through east, where the upper limb appears
    double setAzimuth = 0;
    double noonAltitude = 0;      // degrees, the Sun's centre at transit, geometric
    double midnightAltitude = 0;  // at the lower transit
};

// Sunrise and sunset on a date at a latitude (north positive) and longitude
// (east positive), as almanacs define them: the upper limb on the horizon
// with standard refraction, the centre at kSunriseAltitude. The Sun's
// declination and the equation of time are taken at each event's own
// instant.
SunriseSunset sunriseSunset(int year, int month, int day, double latitude, double longitude = 0);

}  // namespace tq
