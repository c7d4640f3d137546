#include "astronomy/sky_place.h"

#include <cmath>

#include "astronomy/degrees.h"
#include "astronomy/sun.h"
#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {
namespace {

using namespace astronomy;

double crTan(double x) { return crSin(x) / crCos(x); }

// A direction of the equatorial frame (x towards right ascension 0, z the
// north pole) as a unit vector.
struct Direction {
    double v[3];
};
Direction direction(EquatorialPlace place)
{
    const double ca = cosDeg(place.rightAscension), sa = sinDeg(place.rightAscension);
    const double cd = cosDeg(place.declination), sd = sinDeg(place.declination);
    return {{cd * ca, cd * sa, sd}};
}
EquatorialPlace placeOf(const double (&w)[3])
{
    const double horizontal = std::sqrt(w[0] * w[0] + w[1] * w[1]);
    return {turn(degrees(crAtan2(w[1], w[0]))), degrees(crAtan2(w[2], horizontal))};
}

}  // namespace

double greenwichSiderealTime(double julianDay)
{
    const double d = julianDay - kJ2000;
    const double t = d / kDaysPerJulianCentury;
    return turn(280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000);
}

Precession precessionFromJ2000(double julianDay)
{
    const double t = (julianDay - kJ2000) / kDaysPerJulianCentury;
    // The three angles in arc seconds, from J2000.0 to the date.
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * t) * t) * t / kArcSecondsPerDegree;
    const double z = (2306.2181 + (1.09468 + 0.018203 * t) * t) * t / kArcSecondsPerDegree;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * t) * t) * t / kArcSecondsPerDegree;
    const double cz = cosDeg(zeta), sz = sinDeg(zeta);
    const double cZ = cosDeg(z), sZ = sinDeg(z);
    const double ct = cosDeg(theta), st = sinDeg(theta);
    // R3(-z) R2(theta) R3(-zeta).
    return {{{cZ * ct * cz - sZ * sz, -cZ * ct * sz - sZ * cz, -cZ * st},
             {sZ * ct * cz + cZ * sz, -sZ * ct * sz + cZ * cz, -sZ * st},
             {st * cz, -st * sz, ct}}};
}

EquatorialPlace precess(const Precession& precession, EquatorialPlace place)
{
    const Direction d = direction(place);
    const double* v = d.v;
    double w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = precession.m[i][0] * v[0] + precession.m[i][1] * v[1] + precession.m[i][2] * v[2];
    return placeOf(w);
}

EquatorialPlace precessToJ2000(const Precession& precession, EquatorialPlace place)
{
    // The rotation's inverse is its transpose.
    const Direction d = direction(place);
    const double* v = d.v;
    double w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = precession.m[0][i] * v[0] + precession.m[1][i] * v[1] + precession.m[2][i] * v[2];
    return placeOf(w);
}

double longitudeOfJ2000(double longitudeOfDate, double julianDay)
{
    const double centuries = (julianDay - kJ2000) / kDaysPerJulianCentury;
    return longitudeOfDate - kPrecessionInLongitude * centuries / kArcSecondsPerDegree;
}

EquatorialPlace eclipticPlace(double longitude, double obliquity)
{
    return {turn(degrees(crAtan2(cosDeg(obliquity) * sinDeg(longitude), cosDeg(longitude)))),
            degrees(crAsin(sinDeg(obliquity) * sinDeg(longitude)))};
}

EquatorialPlace precessFromJ2000(EquatorialPlace place, double julianDay)
{
    return precess(precessionFromJ2000(julianDay), place);
}

HorizonPlace horizonPlace(double latitude, double hourAngle, double declination)
{
    const double sinAltitude =
        sinDeg(latitude) * sinDeg(declination) + cosDeg(latitude) * cosDeg(declination) * cosDeg(hourAngle);
    const double north =
        -sinDeg(latitude) * cosDeg(declination) * cosDeg(hourAngle) + cosDeg(latitude) * sinDeg(declination);
    const double east = -cosDeg(declination) * sinDeg(hourAngle);
    const double clamped = sinAltitude > 1 ? 1 : sinAltitude < -1 ? -1 : sinAltitude;
    return {degrees(crAsin(clamped)), turn(degrees(crAtan2(east, north)))};
}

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

Daylight daylight(double sunAltitude)
{
    if (sunAltitude > kSunriseAltitude) return Daylight::day;
    if (sunAltitude >= kCivilTwilightEnd) return Daylight::civilTwilight;
    if (sunAltitude >= kNauticalTwilightEnd) return Daylight::nauticalTwilight;
    if (sunAltitude >= kAstronomicalTwilightEnd) return Daylight::astronomicalTwilight;
    return Daylight::night;
}

}  // namespace tq
