// The revised plate read as a newcomer reads it: the guide's sunrise
// azimuths found on the drawn plate, between the azimuth numbers printed
// there; the numbers counted from north through east in both hemispheres.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plates/guide/worked_examples.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/sky.h"
#include "revised_log.h"

namespace tq::test {
namespace {

constexpr double kUnit = 144;  // points per plate unit
constexpr Vec3 kPivot{297.5, 421, 0};

double degreesToRadians(double d) { return d * M_PI / 180; }

// A run of joined segments of one colour, as the page draws a curve.
struct Chain {
    std::vector<Vec3> points;
};

std::vector<Chain> redChains(const OrderedLog& log)
{
    std::vector<Chain> chains;
    const Call* previous = nullptr;
    for (const Call& c : log.calls) {
        if (c.isText) continue;
        const bool red = c.colour.x == kPrintRed.x && c.colour.y == kPrintRed.y && c.colour.z == kPrintRed.z;
        if (!red) {
            previous = nullptr;
            continue;
        }
        if (previous && vecDist(previous->to, c.from) < 1e-6) {
            chains.back().points.push_back(c.to);
        } else {
            chains.push_back({{c.from, c.to}});
        }
        previous = &c;
    }
    return chains;
}

// The centre of the circle through three points, if they are not in a line.
std::optional<Vec3> circleCentre(Vec3 a, Vec3 b, Vec3 c)
{
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-9) return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return Vec3{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0};
}

double distanceToChain(Vec3 p, const Chain& chain)
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < chain.points.size(); ++i)
        least = std::fmin(least, distanceToSegment(p, chain.points[i - 1], chain.points[i]));
    return least;
}

// The plate of latitude phi (degrees, its magnitude) in the northern frame,
// from the stereographic projection from the south celestial pole: the
// parallel of declination d has radius tan((90 - d) / 2); the zenith lies on
// the upper meridian, the nadir on the lower one; the horizon runs through
// the north point (radius tan(phi / 2), below the pivot) and the south point
// (cot(phi / 2), above it). A southern page is the mirror image.
struct PlateGeometry {
    double phi;
    double mirror;  // +1 north, -1 south: the factor of page x about the pivot

    Vec3 page(double x, double y) const { return {kPivot.x + mirror * kUnit * x, kPivot.y + kUnit * y, 0}; }
    Vec3 zenith() const { return page(0, std::tan(degreesToRadians(90 - phi) / 2)); }
    Vec3 nadir() const { return page(0, -std::tan(degreesToRadians(90 + phi) / 2)); }

    // Where the parallel of declination d (in the northern frame) meets the
    // horizon on the eastern side: the left of a northern plate.
    Vec3 eastMeeting(double d) const
    {
        const double r = std::tan(degreesToRadians(90 - d) / 2);
        double y = 0;  // at the equator the horizon is the line through the pivot
        if (phi > 0) {
            const double centre = 1 / std::tan(degreesToRadians(phi));
            const double radius = 1 / std::sin(degreesToRadians(phi));
            y = (r * r - radius * radius + centre * centre) / (2 * centre);
        }
        return page(-std::sqrt(std::fmax(0, r * r - y * y)), y);
    }
};

// The x of the centre of the circle through the zenith, the nadir and p:
// every vertical circle of the plate passes through the first two, so this
// one number tells the vertical through p (its azimuth, or that + 180).
double verticalOf(const PlateGeometry& plate, Vec3 p)
{
    const Vec3 z = plate.zenith(), n = plate.nadir();
    const double my = (z.y + n.y) / 2;
    return (p.x * p.x + (my - p.y) * (my - p.y) - z.x * z.x - (my - z.y) * (my - z.y)) / (2 * (p.x - z.x));
}

std::optional<int> integerOf(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The vertical circles of the drawn plate that its azimuth labels name:
// label value (degrees from north through east) -> the circle's verticalOf.
std::map<int, double> labelledVerticals(const OrderedLog& log, const PlateGeometry& plate, const KitTexts& north)
{
    // The drawn verticals: red chains through the zenith (almucantars never pass it).
    struct Vertical {
        Chain chain;
        Vec3 centre;
        double radius;
    };
    std::vector<Vertical> verticals;
    const Vec3 z = plate.zenith();
    for (const Chain& chain : redChains(log)) {
        const std::size_t n = chain.points.size();
        if (n < 5) continue;
        // Inner vertices are samples of the curve; the ends may be cut on a chord.
        const auto centre = circleCentre(chain.points[1], chain.points[n / 2], chain.points[n - 2]);
        if (!centre) continue;  // the meridian
        const double radius = vecDist(*centre, chain.points[1]);
        if (std::fabs(vecDist(*centre, z) - radius) > 0.05 + 1e-6 * radius) continue;
        verticals.push_back({chain, *centre, radius});
    }
    // A number read as an azimuth is the one whose place lies nearest its
    // azimuth in the sky (the almucantars' numbers of 10 to 70 stand at or
    // near the cardinal points).
    std::map<int, std::pair<double, double>> nearest;  // azimuth -> (degrees off it, key)
    for (const Call& t : log.texts()) {
        std::optional<int> azimuth = integerOf(t.text);
        if (t.text == north.compass[3]) azimuth = 90;   // east
        if (t.text == north.compass[1]) azimuth = 270;  // west
        if (!azimuth || *azimuth % 10 != 0 || *azimuth % 180 == 0 || t.size < kMinimumPrintTextSize) continue;
        const Vec3 centre = boxCentre(boxOf(t));
        // Beside its line, or on the line carried on below the horizon (where
        // the unequal hours crowd under the horizon, up to 40 pt from its foot).
        std::size_t line = verticals.size();
        double least = 8;  // points from the line's circle
        for (std::size_t i = 0; i < verticals.size(); ++i) {
            const double d = std::fabs(vecDist(centre, verticals[i].centre) - verticals[i].radius);
            if (d < least && distanceToChain(centre, verticals[i].chain) < 40) least = d, line = i;
        }
        if (line == verticals.size()) continue;
        const double off = angleBetween(skyOf(centre, plate.phi, plate.mirror < 0).azimuth, *azimuth);
        const auto found = nearest.find(*azimuth);
        if (found == nearest.end() || off < found->second.first) nearest[*azimuth] = {off, verticals[line].centre.x};
    }
    std::map<int, double> out;
    for (const auto& [azimuth, entry] : nearest) out[azimuth] = entry.second;
    return out;
}

struct Place {
    double latitude;  // degrees, signed
};

void expectSunriseReadable(const Place& place)
{
    {
        const Hemisphere hemisphere = place.latitude < 0 ? Hemisphere::south : Hemisphere::north;
        PageInput input = revisedInput(std::fabs(place.latitude), hemisphere);
        const OrderedLog log = drawRevised(kMaterFrontPage, input);
        const PlateGeometry plate{std::fabs(place.latitude), hemisphere == Hemisphere::south ? -1.0 : 1.0};
        const std::map<int, double> verticals =
            labelledVerticals(log, plate, kitTexts(textLanguage(input.options), Hemisphere::north));
        const WorkedExamples examples = workedExamples(place.latitude, kRevisedObliquityDegrees);
        for (const SunDay& day : examples.days) {
            if (day.path != SunPath::risesAndSets) continue;
            const int azimuth = day.riseAzimuthRounded;
            SCOPED_TRACE(testing::Message() << place.latitude << ": sunrise at azimuth " << azimuth);
            // The lines either side of the unrounded azimuth; the guide's
            // whole degrees lie between their numbers or on one of them.
            // The southern plate is drawn with every declination negated.
            const double declination = hemisphere == Hemisphere::south ? -day.declination : day.declination;
            const Vec3 sunrise = plate.eastMeeting(declination);
            // It lies on the drawn horizon (or where the plate's edge cuts it).
            double onHorizon = std::numeric_limits<double>::infinity();
            for (const Chain& chain : redChains(log)) onHorizon = std::fmin(onHorizon, distanceToChain(sunrise, chain));
            EXPECT_LT(onHorizon, 0.5);
            // The numbered verticals either side of it.
            const int below = static_cast<int>(std::floor(day.riseAzimuth / 10)) * 10;
            const int above = below + 10;
            EXPECT_LE(below, azimuth);
            EXPECT_LE(azimuth, above);
            const double at = verticalOf(plate, sunrise);

            const auto key = [&](int a) -> std::optional<double> {
                const auto found = verticals.find(a % 360);
                if (found == verticals.end()) return std::nullopt;
                return found->second;
            };
            if (below % 180 == 0 || above % 180 == 0) {
                // Next to the meridian (a straight line): beyond the other
                // neighbour, as seen from the one after it.
                const int inner = below % 180 == 0 ? above : below;
                const int next = below % 180 == 0 ? above + 10 : below - 10;
                ASSERT_TRUE(key(inner) && key(next)) << inner << " " << next;
                EXPECT_GE((at - *key(inner)) * (*key(inner) - *key(next)), -1e-6);
            } else {
                ASSERT_TRUE(key(below)) << "no label " << below;
                ASSERT_TRUE(key(above)) << "no label " << above;
                EXPECT_LE((at - *key(below)) * (at - *key(above)), 1e-6)
                    << at << " not between " << *key(below) << " and " << *key(above);
            }
        }
    }
}

TEST(RevisedAzimuths, TheGuidesSunriseAzimuthsReadBetweenThePlatesNumbers)
{
    for (const Place& place : {Place{51.1}, Place{-33.9}, Place{66.6}, Place{5}, Place{0}, Place{60}, Place{-51.1},
                               Place{23.4}, Place{-66.6}, Place{75}}) {
        expectSunriseReadable(place);
        if (HasFatalFailure()) return;
    }
}

// Long: every whole degree of latitude, north and south.
class RevisedAzimuthsEveryDegree : public testing::TestWithParam<int> {};

TEST_P(RevisedAzimuthsEveryDegree, TheGuidesSunriseAzimuthsReadBetweenThePlatesNumbers)
{
    expectSunriseReadable({static_cast<double>(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Slices, RevisedAzimuthsEveryDegree, testing::Range(-89, 90));

}  // namespace
}  // namespace tq::test
