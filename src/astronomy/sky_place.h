// Where a body stands in the sky of a place at an instant: the sidereal
// time, the precession of a catalogue's J2000 places to the date and back,
// the Sun's place on an ecliptic, the turn from the equator's frame (hour
// angle, declination) into the horizon's (altitude, azimuth), and the hour
// angle at which a body reaches an altitude.
//
// Sidereal time: the mean sidereal time of Greenwich of the IAU 1982
// expression (J. Meeus, Astronomical Algorithms, 2nd ed., formula 12.4) in
// Universal Time; the nutation's equation of the equinoxes (at most 1.2
// seconds of time) is left out. Precession: the IAU 1976 angles zeta, z and
// theta (Lieske), as Meeus gives them in formula 21.3, good to far better
// than an arc second over the years 1900 to 2100; along the ecliptic alone,
// the general precession in longitude of the same theory (5029.0966 arc
// seconds a century), its first term, good to about an arc second over those
// years. Nutation and aberration (about 20 arc seconds each) are left
// out: the instrument reads to a degree. The horizon's frame and the hour
// angle of an altitude are the exact formulas of spherical trigonometry
// (Meeus, formulas 13.5 and 13.6), the latter found as the astrolabe's plate
// finds it.
//
// Valid from pole to pole, for any hour angle; the theories for the years
// 1900 to 2100 (kFirstSolarYear to kLastSolarYear).
//
// Angles are degrees; times are Julian days (UT). hourAngleCosineOnPlate
// alone takes radians, as the plate's stereographic images are drawn.
#pragma once

namespace tq {

inline constexpr double kCivilTwilightEnd = -6;          // degrees of the Sun's centre below the horizon
inline constexpr double kNauticalTwilightEnd = -12;      // degrees
inline constexpr double kAstronomicalTwilightEnd = -18;  // degrees
inline constexpr double kArcSecondsPerDegree = 3600;
// The general precession in longitude (IAU 1976): the equinox moves back
// along the ecliptic by this much, and every ecliptic longitude forward.
inline constexpr double kPrecessionInLongitude = 5029.0966;  // arc seconds per Julian century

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
// The other way: a place of the mean equator and equinox of the date carried
// back to those of J2000.0.
EquatorialPlace precessToJ2000(const Precession& precession, EquatorialPlace place);

// An ecliptic longitude of the equinox of the date (degrees) carried back to
// the equinox of J2000.0 along the ecliptic: the longitude less the general
// precession since J2000.0.
double longitudeOfJ2000(double longitudeOfDate, double julianDay);

// The equatorial place of the point of an ecliptic at ecliptic longitude
// `longitude` and obliquity `obliquity` (the Sun, whose ecliptic latitude is
// nought): sin(delta) = sin(eps) sin(lambda), tan(alpha) = cos(eps) tan(lambda).
EquatorialPlace eclipticPlace(double longitude, double obliquity);

struct HorizonPlace {
    double altitude;  // degrees above the geometric horizon, no refraction
    double azimuth;   // degrees from north through east, 0..360
};

// A body at an hour angle (degrees, west positive) and declination seen from
// a latitude (north positive).
HorizonPlace horizonPlace(double latitude, double hourAngle, double declination);

// The cosine of the hour angle at which a body of declination `declination`
// stands at altitude `altitude` for latitude `latitude` (all radians, north
// positive), found as the intersection of the two circles the astrolabe's
// plate draws: the body's day circle and the almucantar. Beyond -1..1 (or
// not a number) the day circle does not reach that almucantar.
double hourAngleCosineOnPlate(double latitude, double declination, double altitude);

// How light the sky is by the Sun's altitude (its centre, geometric): day
// while the upper limb is above the horizon as sunrise counts it
// (kSunriseAltitude), then the three twilights down to night.
enum class Daylight { day, civilTwilight, nauticalTwilight, astronomicalTwilight, night };
Daylight daylight(double sunAltitude);

}  // namespace tq
