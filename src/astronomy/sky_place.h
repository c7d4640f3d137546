// Where a body stands in the sky of a place at an instant: the sidereal
// time, the precession of a catalogue's J2000 places to the date, and the
// turn from the equator's frame (hour angle, declination) into the horizon's
// (altitude, azimuth).
//
// Sidereal time: the mean sidereal time of Greenwich of the IAU 1982
// expression (J. Meeus, Astronomical Algorithms, 2nd ed., formula 12.4) in
// Universal Time; the nutation's equation of the equinoxes (at most 1.2
// seconds of time) is left out. Precession: the IAU 1976 angles zeta, z and
// theta (Lieske), as Meeus gives them in formula 21.3, good to far better
// than an arc second over the years 1900 to 2100. Nutation and aberration
// (about 20 arc seconds each) are left out: the instrument reads to a degree.
//
// Angles are degrees; times are Julian days (UT).
#pragma once

namespace tq {

inline constexpr double kCivilTwilightEnd = -6;          // degrees of the Sun's centre below the horizon
inline constexpr double kNauticalTwilightEnd = -12;      // degrees
inline constexpr double kAstronomicalTwilightEnd = -18;  // degrees

// The mean sidereal time at Greenwich, 0..360 degrees.
double greenwichSiderealTime(double julianDay);

struct EquatorialPlace {
    double rightAscension;  // degrees, 0..360
    double declination;     // degrees, north positive
};

// A place of the mean equator and equinox of J2000.0 carried to the mean
// equator and equinox of the date.
EquatorialPlace precessFromJ2000(EquatorialPlace place, double julianDay);

// The precession from J2000 to a date as a rotation, for many places at once.
struct Precession {
    double m[3][3];  // rotation of unit vectors, J2000 to the date
};
Precession precessionFromJ2000(double julianDay);
EquatorialPlace precess(const Precession& precession, EquatorialPlace place);

struct HorizonPlace {
    double altitude;  // degrees above the geometric horizon, no refraction
    double azimuth;   // degrees from north through east, 0..360
};

// A body at an hour angle (degrees, west positive) and declination seen from
// a latitude (north positive).
HorizonPlace horizonPlace(double latitude, double hourAngle, double declination);

// How light the sky is by the Sun's altitude (its centre, geometric): day
// while the upper limb is above the horizon as sunrise counts it
// (kSunriseAltitude), then the three twilights down to night.
enum class Daylight { day, civilTwilight, nauticalTwilight, astronomicalTwilight, night };
Daylight daylight(double sunAltitude);

}  // namespace tq
