// The guide's worked examples against spherical astronomy computed here
// independently, with the C library's functions and the textbook formulas:
//
//   sunrise:           cos H0 = -tan(phi) tan(delta)
//   azimuth of rising: cos A = sin(delta) / cos(phi)        (from north through east)
//   hour angle at altitude h:  cos H = (sin h - sin(phi) sin(delta)) / (cos(phi) cos(delta))
//
// Times are local apparent solar time, without the equation of time, as the
// kit's calendar (which gives only the sun's place) and hour rim show them.
//
// The examples of a real year against the almanac: the dates of its
// equinoxes and solstices, the sun's declination on them, sunrise and sunset
// with the upper limb on the horizon and standard refraction,
//
//   cos H0 = (sin(-0.833) - sin(phi) sin(delta)) / (cos(phi) cos(delta)),
//
// and a star's time from an independent ephemeris.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

#include <gtest/gtest.h>

#include "astronomy/sky_place.h"
#include "plates/guide/worked_examples.h"
#include "guide_support.h"

namespace tq {
namespace {

constexpr double kRad = std::numbers::pi / 180;

double sunDeclinationAt(Season season, double obliquity)
{
    switch (season) {
        case Season::juneSolstice:
            return obliquity;
        case Season::decemberSolstice:
            return -obliquity;
        default:
            return 0;
    }
}

double sunRightAscensionAt(Season season)  // degrees: the sun at the cardinal points of the ecliptic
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

double minutesApart(double a, double b)  // on a 24-hour clock
{
    const double d = std::fmod(std::abs(a - b), 1440.0);
    return std::min(d, 1440 - d);
}

// Every day of the examples against cos H0 = -tan(phi) tan(delta) and
// cos A = sin(delta) / cos(phi).
void expectSunDaysAgree(double latitude, double obliquity)
{
    SCOPED_TRACE(testing::Message() << "latitude " << latitude << ", obliquity " << obliquity);
    const WorkedExamples examples = workedExamples(latitude, obliquity);
    // The hemisphere's summer comes first, June and December swapped in the south.
    EXPECT_EQ(examples.days[0].season, latitude < 0 ? Season::decemberSolstice : Season::juneSolstice);
    EXPECT_EQ(examples.days[3].season, latitude < 0 ? Season::juneSolstice : Season::decemberSolstice);
    const double phi = latitude * kRad;
    for (const SunDay& day : examples.days) {
        SCOPED_TRACE(static_cast<int>(day.season));
        const double delta = sunDeclinationAt(day.season, obliquity);
        EXPECT_NEAR(day.declination, delta, 1e-12);
        if (std::abs(latitude) == 90) {
            const double above = latitude > 0 ? delta : -delta;
            EXPECT_EQ(day.path, above > 0   ? SunPath::neverSets
                                : above < 0 ? SunPath::neverRises
                                            : SunPath::alongHorizon);
            continue;
        }
        const double cosH = -std::tan(phi) * std::tan(delta * kRad);
        // A sun that only touches the horizon (within a hundredth of a minute
        // of midnight or noon) is taken to stay up or down.
        constexpr double kTouching = 1e-9;
        if (cosH <= -1 + kTouching) {
            EXPECT_EQ(day.path, SunPath::neverSets);
            EXPECT_EQ(day.dayMinutes(), 1440);
            continue;
        }
        if (cosH >= 1 - kTouching) {
            EXPECT_EQ(day.path, SunPath::neverRises);
            EXPECT_EQ(day.dayMinutes(), 0);
            continue;
        }
        ASSERT_EQ(day.path, SunPath::risesAndSets);
        const double h0 = std::acos(cosH) / kRad;
        EXPECT_NEAR(day.hourAngle, h0, 1e-9);
        const double rise = 720 - 4 * h0, set = 720 + 4 * h0;
        EXPECT_LE(std::abs(day.riseMinutes() - rise), 0.5 + 1e-9);
        EXPECT_LE(std::abs(day.setMinutes() - set), 0.5 + 1e-9);
        EXPECT_LE(std::abs(day.dayMinutes() - 8 * h0), 1 + 1e-9);
        const double azimuth = std::acos(std::sin(delta * kRad) / std::cos(phi)) / kRad;
        EXPECT_NEAR(day.riseAzimuth, azimuth, 1e-9);
        EXPECT_LE(std::abs(day.riseAzimuthRounded - azimuth), 0.5 + 1e-9);
        EXPECT_EQ(day.setAzimuthRounded, (360 - day.riseAzimuthRounded) % 360);
    }
}

// The star example against the hour angle from the altitude and the
// sidereal time that the star and the sun share.
void expectStarTimeAgrees(double latitude, double obliquity, const StarTime& t)
{
    SCOPED_TRACE(testing::Message() << "latitude " << latitude << ", " << t.star.name);
    // The night of the kit's own winter solstice.
    EXPECT_EQ(t.season, latitude < 0 ? Season::juneSolstice : Season::decemberSolstice);
    EXPECT_EQ(t.altitude % 10, 0);
    EXPECT_GE(t.altitude, 20);
    EXPECT_LE(t.altitude, 60);

    const double phi = latitude * kRad, delta = t.star.declination * kRad;
    const double cosH =
        (std::sin(t.altitude * kRad) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
    ASSERT_LE(std::abs(cosH), 1);
    const double hourAngle = (t.west ? 1 : -1) * std::acos(cosH) / kRad;
    EXPECT_NEAR(t.hourAngle, hourAngle, 1e-9);
    // Sidereal time = right ascension + hour angle, for the star and the sun alike.
    const double sunHourAngle = t.star.rightAscension + hourAngle - sunRightAscensionAt(t.season);
    const double solarMinutes = std::fmod(720 + 4 * sunHourAngle + 3 * 1440, 1440);
    EXPECT_LE(minutesApart(t.solarTimeRounded, solarMinutes), 0.5 + 1e-9);
    EXPECT_GE(t.solarTimeRounded, 0);
    EXPECT_LT(t.solarTimeRounded, 1440);
    // It is night: the sun well below the horizon.
    const double sunDelta = sunDeclinationAt(t.season, obliquity) * kRad;
    const double sunAltitude = std::asin(std::sin(phi) * std::sin(sunDelta) +
                                         std::cos(phi) * std::cos(sunDelta) * std::cos(sunHourAngle * kRad)) /
                               kRad;
    EXPECT_NEAR(t.sunAltitude, sunAltitude, 1e-9);
    EXPECT_LT(sunAltitude, -12);
}

struct LatitudeCase {
    const char* name;
    double latitude;
    bool hasStar;
};

class WorkedExamplesTest : public ::testing::TestWithParam<LatitudeCase> {};

TEST_P(WorkedExamplesTest, SunriseSunsetAndDayLengthAgreeWithSphericalAstronomy)
{
    for (const double obliquity : {23.44, 23.0}) expectSunDaysAgree(GetParam().latitude, obliquity);
}

TEST_P(WorkedExamplesTest, TimeFromAStarsAltitudeAgreesWithSphericalAstronomy)
{
    const LatitudeCase& c = GetParam();
    const WorkedExamples examples = workedExamples(c.latitude, 23.44);
    ASSERT_EQ(examples.starTime.has_value(), c.hasStar);
    if (c.hasStar) expectStarTimeAgrees(c.latitude, 23.44, *examples.starTime);
}

// Every latitude the kit draws, north and south, for both obliquities.
TEST(WorkedExamples, AgreeWithSphericalAstronomyAtEveryLatitude)
{
    for (int tenths = -900; tenths <= 900; ++tenths) {
        const double latitude = tenths / 10.0;
        for (const double obliquity : {23.44, 23.0}) {
            expectSunDaysAgree(latitude, obliquity);
            const WorkedExamples examples = workedExamples(latitude, obliquity);
            if (examples.starTime) {
                expectStarTimeAgrees(latitude, obliquity, *examples.starTime);
            } else {
                // Only near the poles, where the stars keep their altitudes.
                EXPECT_GT(std::abs(latitude), 80) << latitude;
            }
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Latitudes, WorkedExamplesTest,
                         ::testing::Values(LatitudeCase{"north", 51.1, true}, LatitudeCase{"south", -33.9, true},
                                           LatitudeCase{"equator", 0, true}, LatitudeCase{"arctic", 80, true},
                                           LatitudeCase{"antarctic", -70.3, true},
                                           LatitudeCase{"polarCircle", 66.6, true},
                                           LatitudeCase{"northPole", 90, false}, LatitudeCase{"southPole", -90, false},
                                           LatitudeCase{"nearPole", 89.9, false}));

// 2029 in the almanac: the dates (UT) of the March equinox, June solstice,
// September equinox and December solstice (20 March 08:01, 21 June 01:48,
// 22 September 17:37, 21 December 14:14), and the sun's apparent
// declination at 12h UT on them.
struct AlmanacDay {
    Season season;
    int day, month;
    double declination;  // degrees
};
constexpr AlmanacDay kAlmanac2029[]{
    {Season::marchEquinox, 20, 3, 0.066},
    {Season::juneSolstice, 21, 6, 23.436},
    {Season::septemberEquinox, 22, 9, 0.091},
    {Season::decemberSolstice, 21, 12, -23.436},
};

const AlmanacDay& almanacDay(Season season)
{
    for (const AlmanacDay& d : kAlmanac2029)
        if (d.season == season) return d;
    return kAlmanac2029[0];
}

TEST(AlmanacExamples, FallOnTheYearsDatesWithSunriseAsAlmanacsGiveIt)
{
    constexpr double kSunrise = -0.833 * kRad;  // the sun's centre when its upper limb touches the horizon
    for (const double latitude : {51.1, -33.9, 0.0, 40.0, 60.0, -55.0}) {
        SCOPED_TRACE(latitude);
        const WorkedExamples examples = almanacExamples(latitude, 2029, 23.44);
        EXPECT_EQ(examples.year, 2029);
        EXPECT_EQ(examples.days[0].season, latitude < 0 ? Season::decemberSolstice : Season::juneSolstice);
        const double phi = latitude * kRad;
        for (const SunDay& day : examples.days) {
            const AlmanacDay& almanac = almanacDay(day.season);
            SCOPED_TRACE(almanac.month);
            EXPECT_EQ(day.date.day, almanac.day);
            EXPECT_EQ(day.date.month, almanac.month);
            EXPECT_NEAR(day.declination, almanac.declination, 0.01);
            ASSERT_EQ(day.path, SunPath::risesAndSets);
            const double delta = almanac.declination * kRad;
            const double h0 =
                std::acos((std::sin(kSunrise) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta))) /
                kRad;
            // The sun's declination changes through the day: up to a minute.
            EXPECT_NEAR(day.riseMinutes(), 720 - 4 * h0, 1.5);
            EXPECT_NEAR(day.setMinutes(), 720 + 4 * h0, 1.5);
            const double azimuth = std::acos((std::sin(delta) - std::sin(phi) * std::sin(kSunrise)) /
                                             (std::cos(phi) * std::cos(kSunrise))) /
                                   kRad;
            EXPECT_NEAR(day.riseAzimuthRounded, azimuth, 1);  // to the degree, the declination of the moment
            EXPECT_NEAR(day.setAzimuthRounded, 360 - azimuth, 1);
        }
    }
}

TEST(AlmanacExamples, SayWhereTheSunStaysUpOrDownOrSkimsTheHorizon)
{
    struct Case {
        const char* name;
        double latitude;
        std::array<SunPath, 4> paths;  // the hemisphere's summer solstice, March, September, its winter solstice
    };
    constexpr SunPath up = SunPath::neverSets, down = SunPath::neverRises, along = SunPath::alongHorizon,
                      both = SunPath::risesAndSets;
    const Case cases[]{
        {"polar circle", 66.6, {up, both, both, both}},           {"Svalbard", 78.2, {up, both, both, down}},
        {"near the north pole", 89.9, {up, along, along, down}},  {"north pole", 90, {up, along, along, down}},
        {"near the south pole", -89.9, {up, along, along, down}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkedExamples examples = almanacExamples(c.latitude, 2029, 23.44);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(examples.days[i].path, c.paths[i]) << i;
    }
    // On the polar circle at the December solstice the sun's centre stays
    // below the geometric horizon, but refraction shows its upper limb for
    // about two hours around noon.
    const SunDay winter = almanacExamples(66.6, 2029, 23.44).days[3];
    EXPECT_NEAR(winter.dayMinutes(), 128, 5);
    EXPECT_EQ(winter.riseMinutes() + winter.setMinutes(), 1440);
}

// Every latitude the kit draws: each row agrees with the textbook formula
// for the almanac's declination where the sun crosses the horizon steeply
// enough for the day's change of declination to stay within a minute, and
// says in words where it does not rise or set or only skims the horizon
// (its centre within a degree of it all day).
TEST(AlmanacExamples, AgreeWithTheTextbookAtEveryLatitude)
{
    constexpr double kSunrise = -0.833 * kRad;
    for (int tenths = -900; tenths <= 900; ++tenths) {
        const double latitude = tenths / 10.0;
        SCOPED_TRACE(latitude);
        const WorkedExamples examples = almanacExamples(latitude, 2029, 23.44);
        const double phi = latitude * kRad;
        for (const SunDay& day : examples.days) {
            const double delta = almanacDay(day.season).declination * kRad;
            // The sun's centre within a degree of the horizon all day: it runs along it.
            const double noon = 90 - std::abs(latitude - almanacDay(day.season).declination);
            const double midnight = std::abs(latitude + almanacDay(day.season).declination) - 90;
            if (noon < 0.98 && midnight > -0.98) {
                EXPECT_EQ(day.path, SunPath::alongHorizon);
                continue;
            }
            if (noon < 1.02 && midnight > -1.02) continue;  // the band's edge: the declination of the moment decides
            const double cosH =
                (std::sin(kSunrise) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
            if (std::abs(cosH) < 0.9) {
                ASSERT_EQ(day.path, SunPath::risesAndSets);
                // The declination moves up to 0.25 degree between noon and the
                // event (at the equinoxes); near the poles that moves the event by hours.
                const auto halfDay = [&](double d) {
                    return 4 / kRad *
                           std::acos(std::clamp(
                               (std::sin(kSunrise) - std::sin(phi) * std::sin(d)) / (std::cos(phi) * std::cos(d)), -1.0,
                               1.0));
                };
                const double h0 = halfDay(delta);
                const double drift =
                    std::max(std::abs(halfDay(delta + 0.25 * kRad) - h0), std::abs(halfDay(delta - 0.25 * kRad) - h0));
                EXPECT_NEAR(day.riseMinutes(), 720 - h0, 1 + drift);
                EXPECT_NEAR(day.setMinutes(), 720 + h0, 1 + drift);
            } else if (cosH < -1.02) {
                EXPECT_TRUE(day.path == SunPath::neverSets || day.path == SunPath::alongHorizon);
            } else if (cosH > 1.02) {
                EXPECT_TRUE(day.path == SunPath::neverRises || day.path == SunPath::alongHorizon);
            }
            if (day.path == SunPath::risesAndSets) {
                EXPECT_LT(day.riseMinutes(), day.setMinutes());
                // East of the meridian at rising, west at setting (near the
                // poles both close to north or south).
                EXPECT_TRUE(day.riseAzimuthRounded >= 0 && day.riseAzimuthRounded <= 180) << day.riseAzimuthRounded;
                EXPECT_TRUE(day.setAzimuthRounded == 0 || day.setAzimuthRounded >= 180) << day.setAzimuthRounded;
                EXPECT_LT(day.setAzimuthRounded, 360);
            }
        }
        if (HasFailure()) return;
    }
}

// The star's place is carried to the night's date: in a century the
// precession moves Capella's right ascension by 1.2 degrees and its
// declination by 0.1, minutes of the example's time. The references of
// 1900 and 2100: astronomy-engine 2.1.19 (DefineStar with the J2000 place,
// SearchAltitude for the geometric altitude, HourAngle of the Sun at that
// moment for the local apparent solar time) at longitude 0; the 1900
// solstice (22 December 06:42 UT) puts the night on 22/23 December.
TEST(AlmanacExamples, StarTimeIsForTheRightNight)
{
    struct Case {
        double latitude;
        int year;
        const char* star;
        int evening, month;  // the night of this day and the next
        double minutes;      // local apparent solar time from an independent ephemeris
        double within;       // minutes
    };
    const Case cases[]{
        {51.1, 2029, "Capella", 21, 12, 2 * 60 + 19, 2},
        {66.6, 2029, "Capella", 21, 12, 2 * 60 + 4, 2},
        {-33.9, 2029, "Antares", 21, 6, 43, 2},
        {60, 2100, "Capella", 21, 12, 2 * 60 + 25.90, 1},
        {51.1, 1900, "Capella", 22, 12, 2 * 60 + 7.18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.year));
        const WorkedExamples examples = almanacExamples(c.latitude, c.year, 23.44);
        ASSERT_TRUE(examples.starTime.has_value());
        const StarTime& t = *examples.starTime;
        EXPECT_EQ(t.star.name, c.star);
        EXPECT_EQ(t.nightStart.day, c.evening);
        EXPECT_EQ(t.nightStart.month, c.month);
        EXPECT_EQ(t.altitude, 60);
        EXPECT_TRUE(t.west);
        EXPECT_LE(minutesApart(t.solarTimeRounded, c.minutes), c.within);
    }
}

// A zone that keeps one offset all year, as a small fixture.
ZoneRules fixedZone(int offsetMinutes)
{
    return [offsetMinutes](std::chrono::sys_seconds) { return ZoneState{offsetMinutes, false, "fixed"}; };
}

// A place's own latitude: the plate rounds it to a tenth of a degree, the
// almanac's rows are worked for the place. Near the polar circle that
// decides whether the sun rises at all: at 67.4 N it stays below the
// horizon on the December solstice, at Polyarnyye Zori (67.3661 N) its
// upper limb shows for about half an hour. Each row against the textbook
// formula at the place's latitude with the almanac's declination (the
// solstices' declination stands still; the equinoxes' moves the time by
// under a minute at these latitudes).
TEST(AlmanacExamples, SunriseAndSunsetAreWorkedForThePlacesOwnLatitude)
{
    constexpr double kSunrise = -0.833 * kRad;
    struct Case {
        const char* name;
        double plate, place;  // degrees
        std::array<SunPath, 4> platePaths;
    };
    constexpr SunPath up = SunPath::neverSets, down = SunPath::neverRises, both = SunPath::risesAndSets;
    const Case cases[]{
        {"Polyarnyye Zori", 67.4, 67.3661, {up, both, both, down}},
        {"a southern town", -67.4, -67.3661, {up, both, both, down}},
        {"Bodø", 67.3, 67.28, {up, both, both, both}},
        {"Quito", -0.2, -0.2298, {both, both, both, both}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkedExamples plate = almanacExamples(c.plate, 2029, 23.44);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(plate.days[i].path, c.platePaths[i]) << i;
        EXPECT_FALSE(plate.placeLatitude.has_value());
        const WorkedExamples town = almanacExamples(c.plate, 2029, 23.44, nullptr, {c.name, c.place});
        EXPECT_EQ(town.latitude, c.plate);  // the plate's, for the star and the page's heading
        EXPECT_EQ(town.placeLatitude, c.place);
        EXPECT_EQ(town.placeName, c.name);
        const double phi = c.place * kRad;
        for (std::size_t i = 0; i < 4; ++i) {
            const SunDay& day = town.days[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(day.season, plate.days[i].season);  // in the order of the plate's hemisphere
            const double delta = almanacDay(day.season).declination * kRad;
            const double cosH =
                (std::sin(kSunrise) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
            if (cosH <= -1) {
                EXPECT_EQ(day.path, SunPath::neverSets);
                continue;
            }
            ASSERT_EQ(day.path, SunPath::risesAndSets);
            const double h0 = 4 / kRad * std::acos(cosH);
            EXPECT_NEAR(day.riseMinutes(), 720 - h0, 1.5);
            EXPECT_NEAR(day.setMinutes(), 720 + h0, 1.5);
        }
    }
}

// On a place's clock each row is the date the clock shows at the season's
// instant (2029: 20 March 08:01, 21 June 01:48, 22 September 17:38,
// 21 December 14:14 UT), its sunrise and sunset those of that day; across
// the date line the clock keeps the far side's date, a day ahead of the
// sun, and the longitude correction is the time of day within half a day.
// Reference sunrises: astronomy-engine 2.1.19 (SearchRiseSet, standard
// refraction, upper limb) for the coordinates on the row's date, on the
// zone's offset then.
TEST(AlmanacExamples, RowsFallOnThePlacesLocalDates)
{
    struct Case {
        const char* name;
        double latitude, longitude;
        int offset;                          // minutes: the zone's, all year in this fixture
        std::array<CalendarDate, 4> dates;   // the hemisphere's summer solstice, March, September, its winter solstice
        int dayShift;
        double correction;                   // minutes
        std::size_t row;                     // a row whose date is not UT's
        double rise, set;                    // minutes on the clock, reference
    };
    const Case cases[]{
        // 34.0522 N 118.2437 W on UTC-7 (summer time in June): the June
        // solstice falls on 20 June, 05:41:56 to 20:07:28.
        {"Los Angeles", 34.0522, -118.2437, -420, {{{20, 6}, {20, 3}, {22, 9}, {21, 12}}}, 0, 52.9748, 0,
         5 * 60 + 41.93, 20 * 60 + 7.47},
        // 35.6895 N 139.6917 E on UTC+9: the September equinox falls on
        // 23 September, 05:29:45 to 17:36:55.
        {"Tokyo", 35.6895, 139.6917, 540, {{{21, 6}, {20, 3}, {23, 9}, {21, 12}}}, 0, -18.7668, 2,
         5 * 60 + 29.75, 17 * 60 + 36.92},
        // 43.95 S 176.56 W on UTC+12:45: 22 December, 23 September; the June
        // solstice on 21 June, 08:06:17 to 16:59:43; the clock 24 h 31.2 min
        // ahead of local mean time.
        {"Chatham Islands", -43.95, -176.56, 765, {{{22, 12}, {20, 3}, {23, 9}, {21, 6}}}, 1, 31.24, 3,
         8 * 60 + 6.28, 16 * 60 + 59.72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZoneRules zone = fixedZone(c.offset);
        const WorkedExamples examples =
            almanacExamples(c.latitude, 2029, 23.44, nullptr, {c.name, c.latitude, c.longitude, &zone});
        ASSERT_TRUE(examples.clock.has_value());
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(examples.days[i].date.day, c.dates[i].day) << i;
            EXPECT_EQ(examples.days[i].date.month, c.dates[i].month) << i;
        }
        EXPECT_EQ(examples.clock->dayShift, c.dayShift);
        EXPECT_NEAR(examples.clock->longitudeCorrection, c.correction, 1e-9);
        const SunDay& day = examples.days[c.row];
        EXPECT_NEAR(day.riseMinutes(), c.rise, 1);
        EXPECT_NEAR(day.setMinutes(), c.set, 1);
        // The star's night begins on the clock's date of the winter solstice.
        ASSERT_TRUE(examples.starTime.has_value());
        EXPECT_EQ(examples.starTime->nightStart.day, c.dates[3].day);
        EXPECT_EQ(examples.starTime->nightStart.month, c.dates[3].month);
    }
}

// A sunrise or sunset that the clock puts on another day says so in the
// table, in every language: far west of its zone's meridian the summer sun
// sets after midnight (30 W on UTC+2, four hours ahead of the sun), far east
// of it the clock lags so that the sun rises before midnight (30 E on UTC-2).
TEST(AlmanacExamples, ATimeOnAnotherDaySaysWhichDay)
{
    struct Case {
        double longitude;
        int offset;
        const char* mark;  // Windows-1252: "(+1", or "(" with an en dash and "1"
    };
    const Case cases[]{{-30, 120, "(+1 "}, {30, -120, "(\x96" "1 "}};
    for (const Case& c : cases) {
        const ZoneRules zone = fixedZone(c.offset);
        const WorkedExamples examples = almanacExamples(64.1, 2029, 23.44, nullptr, {"", 64.1, c.longitude, &zone});
        const SunDay& summer = examples.days[0];
        ASSERT_EQ(summer.path, SunPath::risesAndSets);
        EXPECT_TRUE(c.offset > 0 ? summer.setMinutes() >= 1440 : summer.riseMinutes() < 0)
            << summer.riseMinutes() << " " << summer.setMinutes();
        for (const Language language : kLanguages) {
            if (language == Language::classic) continue;
            SCOPED_TRACE(languageCode(language));
            KitOptions options;
            options.layout = Layout::revised;
            options.language = language;
            PageInput input = guide_test::guideInput(64.1, options);
            input.options.place.longitude = c.longitude;
            input.zone = &zone;
            const GuideLayout layout = layOutGuide(input, guide_test::kAllPictured);
            const auto marked = std::count_if(layout.texts.begin(), layout.texts.end(), [&](const SetText& text) {
                return text.text.find(c.mark) != std::string::npos &&
                       std::regex_search(text.text, std::regex(R"(^\d\d:\d\d \()"));
            });
            EXPECT_EQ(marked, 1);
        }
    }
}

TEST(HourAngleOnPlate, IsTheSphericalHourAngleForAnyAltitude)
{
    for (double latitude = -89.5; latitude < 90; latitude += 7.25)
        for (double declination = -60; declination <= 60; declination += 12.5)
            for (double altitude = 0; altitude <= 80; altitude += 10) {
                const double phi = latitude * kRad, delta = declination * kRad, h = altitude * kRad;
                const double expected =
                    (std::sin(h) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
                EXPECT_NEAR(hourAngleCosineOnPlate(phi, delta, h), expected, 1e-9 * std::max(1.0, std::abs(expected)))
                    << latitude << " " << declination << " " << altitude;
            }
}

}  // namespace
}  // namespace tq
