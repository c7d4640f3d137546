// The instrument against the sky. The kit is used as a person uses it: the
// rete is turned to a local sidereal time (the hour ring's mark for that time
// on the upper meridian), a star's point is taken from the rete, and the
// altitude and azimuth at that point are found on the plate's own geometry:
// the almucantar and the azimuth line through the point, solved for with the
// plate's projection functions. Both are compared with the altitude and the
// azimuth that spherical astronomy gives for the star's hour angle,
// declination and the observer's latitude.
//
// A southern kit is the mirror image of the northern kit for the latitude's
// magnitude, drawn with negated declinations. Rete and plate are mirrored
// together, so the reading is taken before the mirror, on the plate for |phi|,
// and the azimuth is read with the southern compass letters: the horizon point
// below the pivot is the south point there.
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/mater_front/plate_projection.h"
#include "plates/page_texts.h"
#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/revised_ecliptic.h"
#include "plates/rete/star_catalogue.h"
#include "plates/rete/star_map.h"
#include "plates/sky.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

constexpr double kDegree = 3.141592653589793 / 180;
constexpr double kTolerance = 0.05;         // degrees, on the sky
constexpr double kTrueObliquity = 23.4393;  // degrees, J2000

struct Reading {
    double altitude;  // degrees
    double azimuth;   // degrees from north through west, 0 to 360
};

double wrap360(double degrees)
{
    const double w = std::fmod(degrees, 360.0);
    return w < 0 ? w + 360 : w;
}

// The azimuth difference folded into -180..180.
double azimuthDifference(double a, double b)
{
    const double d = wrap360(a - b);
    return d > 180 ? d - 360 : d;
}

// The plate point of the horizon direction (A from the horizon point below the
// pivot, h above the horizon), through the plate's own projection.
Vec3 platePoint(const PlateValues& plate, double A, double h)
{
    const Vec3 P{std::cos(A * kDegree) * std::cos(h * kDegree), std::sin(A * kDegree) * std::cos(h * kDegree),
                 std::sin(h * kDegree)};
    return rotateToPlate(plate, projectFromPole(plate, P));
}

// The almucantar and the azimuth line through the plate point q: a coarse
// search over the plate's grid, then Newton's method on the plate projection.
std::optional<Reading> readPlate(const PlateValues& plate, Vec3 q)
{
    double A = 0, h = 0, best = INFINITY;
    for (double a = 0; a < 360; a += 15)
        for (double e = -20; e <= 88; e += 6) {
            const Vec3 p = platePoint(plate, a, e);
            const double d = std::hypot(p.x - q.x, p.y - q.y);
            if (d < best) best = d, A = a, h = e;
        }
    constexpr double step = 1e-6;  // degrees, for the derivatives
    for (int iteration = 0; iteration < 50; ++iteration) {
        const Vec3 p = platePoint(plate, A, h);
        const double rx = p.x - q.x, ry = p.y - q.y;
        if (std::hypot(rx, ry) < 1e-13) break;
        const Vec3 pA = platePoint(plate, A + step, h);
        const Vec3 ph = platePoint(plate, A, h + step);
        const double j11 = (pA.x - p.x) / step, j21 = (pA.y - p.y) / step;
        const double j12 = (ph.x - p.x) / step, j22 = (ph.y - p.y) / step;
        const double det = j11 * j22 - j12 * j21;
        if (det == 0) return std::nullopt;
        A -= (j22 * rx - j12 * ry) / det;
        h -= (j11 * ry - j21 * rx) / det;
    }
    const Vec3 p = platePoint(plate, A, h);
    if (std::hypot(p.x - q.x, p.y - q.y) > 1e-9) return std::nullopt;
    return Reading{h, wrap360(A)};
}

// The standard formulas: altitude and azimuth (from north through west) of
// the direction of hour angle H and declination d for the latitude phi.
Reading fromFormula(double phi, double H, double d)
{
    const double f = phi * kDegree, t = H * kDegree, e = d * kDegree;
    const double altitude = std::asin(std::sin(f) * std::sin(e) + std::cos(f) * std::cos(e) * std::cos(t)) / kDegree;
    // Azimuth from the south point through west; measured from the north point
    // through west it is 180 degrees less that (the two run opposite ways).
    const double fromSouth =
        std::atan2(std::sin(t) * std::cos(e), std::sin(f) * std::cos(e) * std::cos(t) - std::cos(f) * std::sin(e));
    return {altitude, wrap360(180 - fromSouth / kDegree)};
}

// One kit: its hemisphere and the plate of the latitude's magnitude.
struct Kit {
    double latitude;  // degrees, negative in the south
    bool south;
    PlateValues plate;
    double sign;  // the declination sign of the rete's drawing

    explicit Kit(double phi)
        : latitude(phi), south(phi < 0), plate(plateValues(std::fabs(phi) / 180)), sign(phi < 0 ? -1.0 : 1.0)
    {
    }

    // The rete turned so that the hour ring's mark for the sidereal time
    // lst (degrees) stands on the upper meridian, the plate's +y axis.
    Vec3 turned(Vec3 retePoint, double lst) const { return rotateZ(retePoint, (90 - lst) * kDegree); }

    // The plate's azimuth measured from the horizon point below the pivot,
    // read with the kit's compass letters: that point is N on a northern
    // plate and S on a southern one, and the letters at 90 and 270 degrees
    // (W and O) stay in place, so a southern reading runs the other way.
    double trueAzimuth(double plateAzimuth) const
    {
        const CompassTexts& compass = south ? kClassicSouthTexts.compass : kClassicTexts.compass;
        return compass[0] == "N" ? plateAzimuth : wrap360(180 - plateAzimuth);
    }
};

struct Star {
    double ra, dec;
};

std::vector<Star> catalogueStars(const char* file)
{
    const std::string text = test::readFile(std::string(TESSARINDOL_SOURCE_DIR) + "/data/" + file);
    CatalogueCursor in{text};
    std::vector<Star> stars;
    StarRecord record;
    while (readStarRecord(in, record) == RecordRead::complete)
        if (record.drawFlag > 0) stars.push_back({record.ra, record.dec});
    return stars;
}

std::vector<double> latitudes()
{
    std::vector<double> list{0.0, 23.4, -23.4, 51.1, -51.1, 66.6, -66.6, 89.9, -89.9};
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> any(-90, 90);
    for (int k = 0; k < 4; ++k) list.push_back(std::round(any(random) * 10) / 10);
    return list;
}

struct Errors {
    double altitude = 0, azimuth = 0;  // degrees; the azimuth as an arc on the sky (times cos h)
    int readings = 0;
};

// The worst errors of the northern and the southern kits.
struct HemisphereErrors {
    Errors north, south;
};

HemisphereErrors starErrors(int siderealTimes)
{
    const std::vector<Star> north = catalogueStars("stars.txt");
    const std::vector<Star> south = catalogueStars("stars_south.txt");
    HemisphereErrors errors;
    for (const double phi : latitudes()) {
        const Kit kit(phi);
        Errors& worst = kit.south ? errors.south : errors.north;
        for (const Star& star : kit.south ? south : north) {
            const Vec3 onRete = starPlatePoint(star.ra, kit.sign * star.dec);
            for (int k = 0; k < siderealTimes; ++k) {
                const double lst = 360.0 * k / siderealTimes + 7.3;
                const Reading sky = fromFormula(phi, lst - star.ra, star.dec);
                if (sky.altitude <= 0) continue;
                const std::optional<Reading> plate = readPlate(kit.plate, kit.turned(onRete, lst));
                EXPECT_TRUE(plate) << "latitude " << phi << " ra " << star.ra << " lst " << lst;
                if (!plate) continue;
                const double dh = std::fabs(plate->altitude - sky.altitude);
                const double dA = std::fabs(azimuthDifference(kit.trueAzimuth(plate->azimuth), sky.azimuth)) *
                                  std::cos(sky.altitude * kDegree);
                EXPECT_LE(dh, kTolerance) << "latitude " << phi << " ra " << star.ra << " dec " << star.dec;
                EXPECT_LE(dA, kTolerance) << "latitude " << phi << " ra " << star.ra << " dec " << star.dec;
                worst.altitude = std::max(worst.altitude, dh);
                worst.azimuth = std::max(worst.azimuth, dA);
                ++worst.readings;
            }
        }
    }
    return errors;
}

void report(const HemisphereErrors& errors)
{
    for (const auto& [name, worst] : {std::pair{"north", errors.north}, std::pair{"south", errors.south}})
        std::printf("stars, %s: %d readings, max altitude error %.3g deg, max azimuth error %.3g deg\n", name,
                    worst.readings, worst.altitude, worst.azimuth);
}

TEST(Sky, EveryStarAboveTheHorizonAgreesWithSphericalAstronomy)
{
    const HemisphereErrors errors = starErrors(12);
    EXPECT_GT(errors.north.readings, 5000);
    EXPECT_GT(errors.south.readings, 5000);
    report(errors);
}

TEST(SkySlow, EveryStarOverManySiderealTimes) { report(starErrors(96)); }

// The sun. The date is read on the mater back: the calendar ring spreads each
// quarter's days evenly over the quarter turn of the zodiac ring beside it,
// which gives the sun's longitude. On the rete the sun stands where the ray
// from the pivot at that longitude meets the ecliptic circle (the ring's outer
// edge, the circle through the tropics of an obliquity of 23 degrees; with
// negated declinations on a southern rete).
struct SunPoint {
    double longitude;  // degrees, from the back
    Vec3 onRete;       // plate units, before the mirror
};

SunPoint sunOnRete(const CalendarQuarter& quarter, int day, double sign)
{
    const double lambda = quarter.baseDegrees + 90.0 * day / quarter.days;
    const double e = sign * (rCapricorn - rCancer) / 2;  // the circle's centre is (0, -e)
    const double R = (rCapricorn + rCancer) / 2;
    const double c = std::cos(lambda * kDegree), s = std::sin(lambda * kDegree);
    const double r = -e * s + std::sqrt(R * R - e * e * c * c);
    return {lambda, {r * c, r * s, 0}};
}

// The true sun at ecliptic longitude lambda: right ascension and declination.
Star trueSun(double lambda)
{
    const double l = lambda * kDegree, eps = kTrueObliquity * kDegree;
    return {wrap360(std::atan2(std::cos(eps) * std::sin(l), std::cos(l)) / kDegree),
            std::asin(std::sin(eps) * std::sin(l)) / kDegree};
}

// The azimuth where the sun's point meets the horizon, rising (east half).
double riseAzimuthOnPlate(const Kit& kit, Vec3 sun)
{
    // On the horizon circle, the plate radius grows monotonically from the
    // point below the pivot (A = 0) to the point above it (A = 180).
    const double radius = std::hypot(sun.x, sun.y);
    double low = 180, high = 360;  // east half: from the top down to the bottom point
    for (int k = 0; k < 100; ++k) {
        const double mid = (low + high) / 2;
        const Vec3 p = platePoint(kit.plate, mid, 0);
        (std::hypot(p.x, p.y) > radius ? low : high) = mid;
    }
    return kit.trueAzimuth(wrap360((low + high) / 2));
}

struct SunErrors {
    double position = 0;  // degrees: altitude or azimuth arc, whichever is larger
    double rise = 0;      // degrees of sunrise azimuth
};

// The sun on the revised rete: its ecliptic is graduated by longitude, so
// the sun of longitude lambda stands at the ring's point for lambda.
SunPoint sunOnRevisedRete(const CalendarQuarter& quarter, int day, double sign)
{
    const double lambda = quarter.baseDegrees + 90.0 * day / quarter.days;
    return {lambda, revisedEclipticPoint(lambda, sign)};
}

using SunOnRete = SunPoint (*)(const CalendarQuarter& quarter, int day, double sign);

SunErrors sunErrors(SunOnRete sunOn)
{
    SunErrors worst;
    for (const double phi : latitudes()) {
        const Kit kit(phi);
        for (const CalendarQuarter& quarter : kCalendarQuarters)
            for (int day = 0; day < quarter.days; day += 3) {
                const SunPoint sun = sunOn(quarter, day, kit.sign);
                const Star truth = trueSun(sun.longitude);
                for (double lst = 3.7; lst < 360; lst += 15) {
                    const Reading sky = fromFormula(phi, lst - truth.ra, truth.dec);
                    if (sky.altitude <= 0) continue;
                    const std::optional<Reading> plate = readPlate(kit.plate, kit.turned(sun.onRete, lst));
                    if (!plate) continue;  // the sun's rete point is below the horizon
                    const double dh = std::fabs(plate->altitude - sky.altitude);
                    const double dA = std::fabs(azimuthDifference(kit.trueAzimuth(plate->azimuth), sky.azimuth)) *
                                      std::cos(sky.altitude * kDegree);
                    worst.position = std::max({worst.position, dh, dA});
                }
                // Sunrise: cos A = -sin d / cos phi from the south, so from
                // the north the rising azimuth is 360 - acos(sin d / cos phi).
                const double cosA = std::sin(truth.dec * kDegree) / std::cos(phi * kDegree);
                if (std::fabs(phi) < 60 && std::fabs(cosA) < 1) {
                    const double rise = 360 - std::acos(cosA) / kDegree;
                    worst.rise =
                        std::max(worst.rise, std::fabs(azimuthDifference(riseAzimuthOnPlate(kit, sun.onRete), rise)));
                }
            }
    }
    return worst;
}

// The classic rete divides its ecliptic by rays from the pivot (equal steps
// of right ascension, not of longitude; up to 2.5 degrees apart) and draws it
// for an obliquity of 23 degrees against the sky's 23.44. Together they leave
// the sun's reading up to this far from the sky.
constexpr double kClassicSunBound = 4.0;      // degrees of altitude or azimuth arc
constexpr double kClassicSunriseBound = 1.5;  // degrees of sunrise azimuth, latitudes below 60 degrees

TEST(Sky, TheSunOnTheClassicReteStaysWithinItsStatedError)
{
    const SunErrors worst = sunErrors(sunOnRete);
    std::printf("sun: max position error %.3f deg, max sunrise azimuth error %.3f deg\n", worst.position, worst.rise);
    EXPECT_LE(worst.position, kClassicSunBound);
    EXPECT_LE(worst.rise, kClassicSunriseBound);
    EXPECT_GT(worst.position, kTolerance);  // the classic layout is not exact: if it were, tighten the bound
}

// The revised rete draws its ecliptic for an obliquity of 23.44 degrees and
// graduates it by longitude: the sun read on it agrees with the sky.
TEST(Sky, TheSunOnTheRevisedReteAgreesWithSphericalAstronomy)
{
    const SunErrors worst = sunErrors(sunOnRevisedRete);
    std::printf("sun, revised rete: max position error %.4f deg, max sunrise azimuth error %.4f deg\n", worst.position,
                worst.rise);
    EXPECT_LE(worst.position, kTolerance);
    EXPECT_LE(worst.rise, kTolerance);
}

// The twilight lines, read on the plate they are drawn on: every end of every
// dash lies on the almucantar of -6, -12 or -18 degrees, dashes are short
// (they are not the solid altitude lines), and each line is labelled.
class TwilightLog final : public Canvas {
public:
    void line(Vec3, double, Vec3 from, Vec3 to) override { dashes.push_back({from, to}); }
    void text(Vec3, int, Vec3, double, std::string_view text) override { labels.emplace_back(text); }
    std::vector<std::pair<Vec3, Vec3>> dashes;
    std::vector<std::string> labels;
};

TEST(Sky, TwilightLinesLieOnTheAlmucantarsOfTheSunBelowTheHorizon)
{
    for (const double phi : {0.0, 23.4, 33.9, 51.1, 66.6, 89.9}) {
        SCOPED_TRACE(phi);
        const PlateValues plate = plateValues(phi / 180);
        TwilightLog log;
        drawTwilightLines(log, plate);
        ASSERT_GT(log.dashes.size(), 30u);
        for (const auto& [from, to] : log.dashes) {
            EXPECT_LT(std::hypot(from.x - to.x, from.y - to.y), 8.0);  // points
            for (const Vec3 end : {from, to}) {
                const Vec3 q = vecScale(1.0 / kPointsPerPlateUnit, vecAdd(end, vecScale(-1, transl)));
                const std::optional<Reading> reading = readPlate(plate, q);
                ASSERT_TRUE(reading);
                const double h = reading->altitude;
                const double off = std::min({std::fabs(h + 6), std::fabs(h + 12), std::fabs(h + 18)});
                EXPECT_LT(off, 1e-6) << h;
            }
        }
        for (const char* label : {" -6", "-12", "-18"})
            EXPECT_NE(std::find(log.labels.begin(), log.labels.end(), label), log.labels.end()) << label;
    }
}

}  // namespace
}  // namespace tq
