// The solar theory against published figures typed in here: the instants of
// the equinoxes and solstices from the almanac's table of the seasons
// (USNO, "Earth's Seasons", UT to the minute), the equation of time from the
// almanac's daily table, and sunrise and sunset (upper limb, standard
// refraction) for real places, from an independent high-precision
// ephemeris (VSOP87-based), to the minute.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "astronomy/sun.h"

namespace tq {
namespace {

struct Instant {
    int year, month, day, hour, minute;  // UT
};

double jdOf(const Instant& t) { return julianDay({t.year, t.month, t.day, t.hour + t.minute / 60.0}); }

TEST(Sun, JulianDayOfKnownDates)
{
    struct Case {
        CivilTime time;
        double jd;
    };
    // Figures of the standard worked examples of the Julian day.
    const Case cases[]{
        {{2000, 1, 1, 12}, 2451545.0},  {{1999, 1, 1, 0}, 2451179.5},   {{1987, 1, 27, 0}, 2446822.5},
        {{1987, 6, 19, 12}, 2446966.0}, {{1988, 1, 27, 0}, 2447187.5},  {{1900, 1, 1, 0}, 2415020.5},
        {{1600, 12, 31, 0}, 2305812.5}, {{2100, 12, 31, 0}, 2488433.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time.year) + "-" + std::to_string(c.time.month));
        EXPECT_EQ(julianDay(c.time), c.jd);
        const CivilTime back = civilTime(c.jd);
        EXPECT_EQ(back.year, c.time.year);
        EXPECT_EQ(back.month, c.time.month);
        EXPECT_EQ(back.day, c.time.day);
        EXPECT_NEAR(back.hours, c.time.hours, 1e-6);
    }
}

// The almanac's seasons, 2024-2031, and at the ends of the accepted range.
TEST(Sun, EquinoxesAndSolsticesAgreeWithTheAlmanac)
{
    struct Case {
        int year;
        Instant quarters[4];
    };
    const Case cases[]{
        {2024, {{2024, 3, 20, 3, 6}, {2024, 6, 20, 20, 51}, {2024, 9, 22, 12, 44}, {2024, 12, 21, 9, 20}}},
        {2025, {{2025, 3, 20, 9, 1}, {2025, 6, 21, 2, 42}, {2025, 9, 22, 18, 19}, {2025, 12, 21, 15, 3}}},
        {2026, {{2026, 3, 20, 14, 46}, {2026, 6, 21, 8, 24}, {2026, 9, 23, 0, 5}, {2026, 12, 21, 20, 50}}},
        {2027, {{2027, 3, 20, 20, 24}, {2027, 6, 21, 14, 10}, {2027, 9, 23, 6, 1}, {2027, 12, 22, 2, 42}}},
        {2028, {{2028, 3, 20, 2, 17}, {2028, 6, 20, 20, 1}, {2028, 9, 22, 11, 45}, {2028, 12, 21, 8, 19}}},
        {2029, {{2029, 3, 20, 8, 1}, {2029, 6, 21, 1, 48}, {2029, 9, 22, 17, 37}, {2029, 12, 21, 14, 14}}},
        {2030, {{2030, 3, 20, 13, 51}, {2030, 6, 21, 7, 31}, {2030, 9, 22, 23, 27}, {2030, 12, 21, 20, 9}}},
        {2031, {{2031, 3, 20, 19, 40}, {2031, 6, 21, 13, 17}, {2031, 9, 23, 5, 15}, {2031, 12, 22, 1, 55}}},
        {1900, {{1900, 3, 21, 1, 38}, {1900, 6, 21, 21, 39}, {1900, 9, 23, 12, 20}, {1900, 12, 22, 6, 41}}},
        {2100, {{2100, 3, 20, 13, 3}, {2100, 6, 21, 5, 31}, {2100, 9, 22, 22, 0}, {2100, 12, 21, 19, 50}}},
    };
    constexpr double kTolerance = 15.0 / (24 * 60);  // days: the Sun moves 0.01 degree in about a quarter of an hour
    for (const Case& c : cases) {
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(std::to_string(c.year) + " quarter " + std::to_string(q));
            EXPECT_NEAR(seasonInstant(c.year, q), jdOf(c.quarters[q]), kTolerance);
        }
    }
}

TEST(Sun, EquationOfTimeAgreesWithTheAlmanac)
{
    struct Case {
        Instant at;
        double minutes;  // apparent less mean solar time
    };
    // The extremes of the year and its four zeros, 12h UT.
    const Case cases[]{
        {{2026, 2, 11, 12, 0}, -14.18}, {{2026, 5, 14, 12, 0}, 3.67},   {{2026, 7, 26, 12, 0}, -6.56},
        {{2026, 11, 3, 12, 0}, 16.45},  {{2026, 4, 15, 12, 0}, -0.01},  {{2026, 6, 13, 12, 0}, -0.07},
        {{2026, 9, 1, 12, 0}, -0.01},   {{2026, 12, 25, 12, 0}, -0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.month) + "/" + std::to_string(c.at.day));
        EXPECT_NEAR(sunPlace(jdOf(c.at)).equationOfTime, c.minutes, 0.1);
    }
}

TEST(Sun, DeclinationAndRightAscensionAtTheSeasons)
{
    // At the instants of the almanac's seasons the Sun stands on the equator
    // at right ascension 0 and 12 h, and at the tropics at 6 h and 18 h.
    const Instant quarters[4]{{2026, 3, 20, 14, 46}, {2026, 6, 21, 8, 24}, {2026, 9, 23, 0, 5}, {2026, 12, 21, 20, 50}};
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        const SunPlace sun = sunPlace(jdOf(quarters[q]));
        EXPECT_NEAR(std::remainder(sun.longitude - 90.0 * q, 360), 0, 0.01);
        EXPECT_NEAR(std::remainder(sun.rightAscension - 90.0 * q, 360), 0, 0.01);
        const double tropic = 23.436;  // the true obliquity of 2026, degrees
        const double expected[4]{0, tropic, 0, -tropic};
        EXPECT_NEAR(sun.declination, expected[q], 0.01);
    }
}

// Sunrise and sunset in UT, the upper limb on the horizon with standard
// refraction, on the local date.
TEST(Sun, SunriseAndSunsetAtRealPlaces)
{
    struct Case {
        const char* place;
        double latitude, longitude;
        int month, day;
        Instant rise, set;  // UT
    };
    const Case cases[]{
        {"London", 51.5074, -0.1278, 3, 20, {2026, 3, 20, 6, 3}, {2026, 3, 20, 18, 13}},
        {"London", 51.5074, -0.1278, 6, 21, {2026, 6, 21, 3, 43}, {2026, 6, 21, 20, 21}},
        {"London", 51.5074, -0.1278, 12, 21, {2026, 12, 21, 8, 3}, {2026, 12, 21, 15, 53}},
        {"Sydney", -33.8688, 151.2093, 6, 21, {2026, 6, 20, 20, 59}, {2026, 6, 21, 6, 53}},
        {"Sydney", -33.8688, 151.2093, 12, 21, {2026, 12, 20, 18, 40}, {2026, 12, 21, 9, 5}},
        {"Reykjavik", 64.1466, -21.9426, 6, 21, {2026, 6, 21, 2, 55}, {2026, 6, 22, 0, 3}},
        {"Reykjavik", 64.1466, -21.9426, 12, 21, {2026, 12, 21, 11, 22}, {2026, 12, 21, 15, 29}},
        {"Quito", -0.1807, -78.4678, 9, 23, {2026, 9, 23, 11, 2}, {2026, 9, 23, 23, 9}},
        {"Tromso", 69.6492, 18.9553, 3, 20, {2026, 3, 20, 4, 43}, {2026, 3, 20, 17, 1}},
    };
    constexpr double kTolerance = 2.0 / (24 * 60);  // days: two minutes
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        const SunriseSunset day = sunriseSunset(2026, c.month, c.day, c.latitude, c.longitude);
        ASSERT_EQ(day.kind, SunHorizon::risesAndSets);
        const double midnight = julianDay({2026, c.month, c.day, 0});
        EXPECT_NEAR(midnight + day.riseUt / 24, jdOf(c.rise), kTolerance);
        EXPECT_NEAR(midnight + day.setUt / 24, jdOf(c.set), kTolerance);
    }
}

TEST(Sun, DaysWithoutSunriseOrSunset)
{
    struct Case {
        const char* name;
        double latitude;
        int month, day;
        SunHorizon kind;
    };
    const Case cases[]{
        {"Tromso, midsummer", 69.6492, 6, 21, SunHorizon::neverSets},
        {"Tromso, midwinter", 69.6492, 12, 21, SunHorizon::neverRises},
        {"south pole, midwinter", -90, 6, 21, SunHorizon::neverRises},
        {"north pole, midsummer", 90, 6, 21, SunHorizon::neverSets},
        {"89.9 N at the equinox", 89.9, 3, 20, SunHorizon::grazes},
        {"89.9 S at the equinox", -89.9, 9, 23, SunHorizon::grazes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sunriseSunset(2026, c.month, c.day, c.latitude).kind, c.kind);
    }
    // On the polar circle at the December solstice refraction lifts the Sun
    // above the horizon for about two hours around noon.
    const SunriseSunset arctic = sunriseSunset(2029, 12, 21, 66.6);
    ASSERT_EQ(arctic.kind, SunHorizon::risesAndSets);
    EXPECT_NEAR(arctic.setApparent - arctic.riseApparent, 2.1, 0.15);
}

}  // namespace
}  // namespace tq
