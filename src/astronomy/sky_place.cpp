#include "astronomy/sky_place.h"

#include <cmath>

#include "astronomy/degrees.h"
#include "astronomy/sun.h"
#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {
namespace {

using namespace astronomy;

constexpr double kArcSecondsPerDegree = 3600;  // arc seconds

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
    const double ca = cosDeg(place.rightAscension), sa = sinDeg(place.rightAscension);
    const double cd = cosDeg(place.declination), sd = sinDeg(place.declination);
    const double v[3]{cd * ca, cd * sa, sd};
    double w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = precession.m[i][0] * v[0] + precession.m[i][1] * v[1] + precession.m[i][2] * v[2];
    const double horizontal = std::sqrt(w[0] * w[0] + w[1] * w[1]);
    return {turn(degrees(crAtan2(w[1], w[0]))), degrees(crAtan2(w[2], horizontal))};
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

Daylight daylight(double sunAltitude)
{
    if (sunAltitude > kSunriseAltitude) return Daylight::day;
    if (sunAltitude >= kCivilTwilightEnd) return Daylight::civilTwilight;
    if (sunAltitude >= kNauticalTwilightEnd) return Daylight::nauticalTwilight;
    if (sunAltitude >= kAstronomicalTwilightEnd) return Daylight::astronomicalTwilight;
    return Daylight::night;
}

}  // namespace tq
