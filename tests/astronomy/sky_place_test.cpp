// The sidereal time, the precession, the Sun's place on an ecliptic and the
// horizon's frame against the worked examples of J. Meeus, Astronomical
// Algorithms (2nd ed.), figures typed from the book.
#include "astronomy/sky_place.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astronomy/sun.h"

namespace tq {
namespace {

TEST(SkyPlace, SiderealTimeOfTheAlmanac)
{
    struct Case {
        CivilTime time;
        double degrees;  // mean sidereal time at Greenwich
    };
    const Case cases[]{
        {{1987, 4, 10, 0}, 197.693195},                // example 12.a: 13h10m46.3668s
        {{1987, 4, 10, 19 + 21.0 / 60}, 128.7378734},  // example 12.b: 8h34m57.0896s
        {{2000, 1, 1, 12}, 280.46061837},              // the epoch itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.year);
        EXPECT_NEAR(greenwichSiderealTime(julianDay(c.time)), c.degrees, 2e-6);
    }
}

TEST(SkyPlace, PrecessionOfThetaPersei)
{
    // Example 21.b: theta Persei, its J2000 place carried by its proper
    // motion to 2028 November 13.19 TD (41.054063, 49.227750), precessed to
    // that date.
    const EquatorialPlace place = precessFromJ2000({41.054063, 49.227750}, 2462088.69);
    EXPECT_NEAR(place.rightAscension, 41.547214, 2e-6);
    EXPECT_NEAR(place.declination, 49.348483, 2e-6);
}

TEST(SkyPlace, PrecessionBackToJ2000UndoesIt)
{
    // Example 21.b the other way: theta Persei's place of 2028 November
    // 13.19 carried back to the equinox of J2000.
    const EquatorialPlace place = precessToJ2000(precessionFromJ2000(2462088.69), {41.547214, 49.348483});
    EXPECT_NEAR(place.rightAscension, 41.054063, 2e-6);
    EXPECT_NEAR(place.declination, 49.227750, 2e-6);
}

TEST(SkyPlace, SunOnTheEclipticOfTheAlmanac)
{
    // Example 25.a: on 1992 October 13.0 the Sun's apparent longitude
    // 199.90895 on the ecliptic of obliquity 23.43999 stands at right
    // ascension 198.38083 and declination -7.78507.
    const EquatorialPlace place = eclipticPlace(199.90895, 23.43999);
    EXPECT_NEAR(place.rightAscension, 198.38083, 1e-5);
    EXPECT_NEAR(place.declination, -7.78507, 1e-5);
}

TEST(SkyPlace, LongitudeCarriedBackAgreesWithTheRotation)
{
    // A point of the ecliptic of the date carried back to J2000 along the
    // ecliptic, and by the full precession of the equator: they part only
    // by the ecliptic's own slow turn (under 50 arc seconds a century).
    constexpr double kJ2000Obliquity = 23.4392911;  // degrees
    for (const double years : {-100.0, -25.0, 31.0, 100.0}) {
        const double jd = kJ2000 + years / 100 * kDaysPerJulianCentury;
        const double t = years / 100;
        const double obliquity = kJ2000Obliquity - 0.0130042 * t;  // the mean obliquity of the date, Meeus 22.2
        const Precession precession = precessionFromJ2000(jd);
        for (const double longitude : {0.0, 75.0, 180.0, 300.0}) {
            const EquatorialPlace rotated = precessToJ2000(precession, eclipticPlace(longitude, obliquity));
            const EquatorialPlace along = eclipticPlace(longitudeOfJ2000(longitude, jd), kJ2000Obliquity);
            EXPECT_NEAR(std::remainder(rotated.rightAscension - along.rightAscension, 360.0), 0, 0.015)
                << years << " " << longitude;
            EXPECT_NEAR(rotated.declination, along.declination, 0.015) << years << " " << longitude;
        }
    }
}

TEST(SkyPlace, HorizonPlaceOfVenusAtWashington)
{
    // Example 13.b: hour angle 64.352133, declination -6.719892, latitude
    // 38.921389: azimuth 68.0337 west of south, altitude 15.1249.
    const HorizonPlace place = horizonPlace(38.921389, 64.352133, -6.719892);
    EXPECT_NEAR(place.altitude, 15.1249, 1e-4);
    EXPECT_NEAR(place.azimuth, 180 + 68.0337, 1e-4);
}

TEST(SkyPlace, DaylightByTheSunsAltitude)
{
    struct Case {
        double altitude;
        Daylight light;
    };
    const Case cases[]{{10, Daylight::day},
                       {-0.5, Daylight::day},
                       {-1, Daylight::civilTwilight},
                       {-6, Daylight::civilTwilight},
                       {-8, Daylight::nauticalTwilight},
                       {-15, Daylight::astronomicalTwilight},
                       {-18.5, Daylight::night}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        EXPECT_EQ(daylight(c.altitude), c.light);
    }
}

}  // namespace
}  // namespace tq
