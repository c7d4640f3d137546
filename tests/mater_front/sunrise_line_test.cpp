// The revised plate's dotted sunrise line: the almucantar 50' below the
// horizon, where the sun's centre stands when an almanac's sun rises or
// sets (34' of refraction at the horizon and the sun's semi-diameter of
// 16', as almanacs define sunrise: Explanatory Supplement to the
// Astronomical Almanac, 1992, section 9.3).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "plates/print_sizes.h"
#include "plates/sky.h"
#include "revised_log.h"

namespace tq::test {
namespace {

constexpr double kUnit = 144;  // points per plate unit
constexpr Vec3 kPivot{297.5, 421, 0};
constexpr double kDepth = 50.0 / 60;  // degrees below the horizon
constexpr double kObliquity = 23.44;  // degrees: the revised plate's tropics

double radians(double degrees) { return degrees * M_PI / 180; }

bool sameColour(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

std::string key(Vec3 p) { return fmt::format("{:.4f} {:.4f}", p.x, p.y); }

// The short red strokes of the main width that stand alone: the dots. The
// chords of a small circle (the highest almucantars) join end to end.
std::vector<Call> dots(const OrderedLog& log)
{
    std::vector<Call> red;
    std::map<std::string, int> ends;
    for (const Call& l : log.lines()) {
        if (!sameColour(l.colour, kPrintRed) || l.width != kMainLineWidth) continue;
        red.push_back(l);
        ++ends[key(l.from)];
        ++ends[key(l.to)];
    }
    std::vector<Call> out;
    for (const Call& l : red)
        if (vecDist(l.from, l.to) < 1 && ends[key(l.from)] == 1 && ends[key(l.to)] == 1) out.push_back(l);
    return out;
}

TEST(RevisedPlateSunriseLine, DottedFiftyMinutesBelowTheHorizonInBothHemispheres)
{
    const double capricorn = std::tan(radians(45 + kObliquity / 2));  // plate units
    for (const double latitude : {0.0, 0.5, 33.9, 51.1, 66.6, 80.0, 90.0})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            SCOPED_TRACE(testing::Message() << latitude << (h == Hemisphere::south ? " S" : " N"));
            const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(latitude, h));
            const double phi = radians(latitude), mirror = h == Hemisphere::south ? -1 : 1;
            // The almucantar of altitude -d meets the meridian at plate radii
            // tan((phi + d) / 2) below the pivot and tan((180 - phi + d) / 2) above it
            // (below it too, far off, within d of the equator).
            const double low = -std::tan((phi + radians(kDepth)) / 2);
            const double high = std::tan((M_PI - phi + radians(kDepth)) / 2);
            const Vec3 centre{kPivot.x, kPivot.y + kUnit * (low + high) / 2, 0};
            const double radius = kUnit * std::fabs(high - low) / 2;
            const std::vector<Call> found = dots(log);
            EXPECT_GT(found.size(), 60u);
            for (const Call& l : found)
                for (const Vec3 p : {l.from, l.to}) {
                    const Vec3 unmirrored{kPivot.x + mirror * (p.x - kPivot.x), p.y, 0};
                    EXPECT_NEAR(vecDist(unmirrored, centre), radius, 0.01) << p.x << " " << p.y;
                    EXPECT_LE(vecDist(p, kPivot), kUnit * capricorn + 1e-6);  // on the plate
                }
        }
}

}  // namespace
}  // namespace tq::test
