// The revised plate for a school printer and a newcomer: print sizes, the
// 24-hour rim read as a clock, the compass points at the horizon's points,
// the twilight lines when asked for, and plate labels clear of the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drawing/text_box.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/revised_texts.h"
#include "plates/sky.h"
#include "revised_log.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr double kUnit = 144;  // points per plate unit
constexpr Vec3 kPivot{297.5, 421, 0};

double radians(double degrees) { return degrees * M_PI / 180; }
double pageRadius(Vec3 p) { return std::hypot(p.x - kPivot.x, p.y - kPivot.y); }
bool sameColour(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Luminance of a colour as a monochrome printer or a grey rendering sees it
// (ITU-R BT.601 weights).
double grey(Vec3 c) { return 0.299 * c.x + 0.587 * c.y + 0.114 * c.z; }

PageInput input(double latitude, Hemisphere hemisphere, bool twilight, Language language = Language::classic)
{
    PageInput in = revisedInput(latitude, hemisphere);
    in.options.twilight = twilight;
    in.options.language = language;
    return in;
}

TEST(RevisedPlatePrint, NoSmallTextNoHairlineNoPaleColourOnTheDisc)
{
    for (const double latitude : {0.0, 51.1, 89.9})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            SCOPED_TRACE(testing::Message() << latitude << (h == Hemisphere::south ? " S" : " N"));
            const OrderedLog log = drawRevised(kMaterFrontPage, input(latitude, h, true));
            for (const Call& t : log.texts()) {
                if (pageRadius(t.at) > kUnit * kDiscEdge) continue;
                EXPECT_GE(t.size, kMinimumPrintTextSize) << "'" << t.text << "'";
                EXPECT_LE(grey(t.colour), 0.45);
            }
            // Lines on the disc, but for the pierce marks about the pivot.
            std::map<double, int> widths;
            for (const Call& l : log.lines()) {
                if (pageRadius(l.from) > kUnit * kDiscEdge + 0.01 || pageRadius(l.from) < kUnit * 0.1) continue;
                EXPECT_GE(l.width, kSecondaryLineWidth);
                EXPECT_LE(grey(l.colour), 0.45) << l.colour.x << " " << l.colour.y << " " << l.colour.z;
                ++widths[l.width];
            }
            EXPECT_GT(widths[kMainLineWidth], 0);
        }
}

// The main lines, by the circles they lie on: the tropics, the equator and
// the horizon are drawn at the main width.
TEST(RevisedPlatePrint, TropicsEquatorAndHorizonAreMainLines)
{
    for (const double latitude : {33.9, 51.1}) {
        SCOPED_TRACE(latitude);
        const OrderedLog log = drawRevised(kMaterFrontPage, input(latitude, Hemisphere::north, false));
        const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
        // The horizon: centre cot(phi), radius 1 / sin(phi) on the meridian.
        const Vec3 horizonCentre{kPivot.x, kPivot.y + kUnit / std::tan(radians(latitude)), 0};
        const double horizonRadius = kUnit / std::sin(radians(latitude));
        std::map<std::string, int> found;
        for (const Call& l : log.lines()) {
            const Vec3 middle{(l.from.x + l.to.x) / 2, (l.from.y + l.to.y) / 2, 0};
            const auto on = [&](Vec3 centre, double r) {
                return std::fabs(vecDist(l.from, centre) - r) < 0.01 && std::fabs(vecDist(l.to, centre) - r) < 0.01 &&
                       std::fabs(vecDist(middle, centre) - r) < 0.05;
            };
            for (const auto& [name, r] : {std::pair{"capricorn", tropics.capricorn}, std::pair{"equator", 1.0},
                                          std::pair{"cancer", tropics.cancer}})
                if (on(kPivot, kUnit * r)) {
                    EXPECT_EQ(l.width, kMainLineWidth) << name;
                    ++found[name];
                }
            if (on(horizonCentre, horizonRadius)) {
                EXPECT_EQ(l.width, kMainLineWidth) << "horizon";
                ++found["horizon"];
            }
        }
        for (const char* name : {"capricorn", "equator", "cancer", "horizon"}) EXPECT_GT(found[name], 10) << name;
    }
}

// The rim's hours as a clock reads them: the sun crosses the upper meridian
// (the top of the plate) at noon, the lower one at midnight, and rises on
// the eastern side, left on a northern plate and right on a southern one.
TEST(RevisedPlateRim, TwentyFourHoursWithNoonAtTheTopAndMorningInTheEast)
{
    for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
        SCOPED_TRACE(h == Hemisphere::south ? "south" : "north");
        const OrderedLog log = drawRevised(kMaterFrontPage, input(51.1, h, false));
        std::map<int, Vec3> hours;  // the number -> its centre
        for (const Call& t : log.texts()) {
            const Vec3 c = boxCentre(boxOf(t));
            if (pageRadius(c) < kUnit * 1.77 || pageRadius(c) > kUnit * 1.84) continue;
            EXPECT_EQ(hours.count(std::stoi(t.text)), 0u) << t.text;
            hours[std::stoi(t.text)] = c;
            EXPECT_GE(t.size, kMinimumPrintTextSize);
        }
        ASSERT_EQ(hours.size(), 24u);
        EXPECT_EQ(hours.begin()->first, 1);
        EXPECT_EQ(hours.rbegin()->first, 24);
        const double east = h == Hemisphere::north ? -1 : 1;  // the side of the page the sun rises on
        for (const auto& [hour, c] : hours) {
            SCOPED_TRACE(hour);
            // Hour H stands 15 H degrees round from midnight, through the east.
            const double turn = radians(15.0 * hour);
            const Vec3 expected{kPivot.x - east * -std::sin(turn) * kUnit * 1.805,
                                kPivot.y - std::cos(turn) * kUnit * 1.805, 0};
            EXPECT_LT(vecDist(c, expected), 2.0) << c.x << " " << c.y;
        }
        EXPECT_GT(hours[12].y, kPivot.y + kUnit);  // noon at the top
        EXPECT_LT(hours[24].y, kPivot.y - kUnit);  // midnight at the bottom
        EXPECT_GT(east * (hours[6].x - kPivot.x), kUnit);
    }
}

// A compass name stands by its point of the horizon whenever that point is
// on the plate, both hemispheres.
TEST(RevisedPlateCompass, EightPointsAtTheHorizonsPoints)
{
    const double capricorn = tropicRadii(kRevisedObliquityDegrees).capricorn;
    for (const double latitude : {0.0, 5.0, 33.9, 51.1, 66.6, 89.9})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south})
            // The four sets of compass letters: E, O (German and Dutch east), Z (Dutch south), O (west).
            for (const Language language : {Language::en, Language::de, Language::nl, Language::fr}) {
                SCOPED_TRACE(testing::Message()
                             << latitude << (h == Hemisphere::south ? " S " : " N ") << languageCode(language));
                const PageInput in = input(latitude, h, false, language);
                const OrderedLog log = drawRevised(kMaterFrontPage, in);
                const CompassTexts& cardinal = kitTexts(language, Hemisphere::north).compass;  // N W S E
                const auto& between = revisedMaterTexts(language).intercardinal;               // NE SE SW NW
                const std::string_view names[8] = {cardinal[0], between[0], cardinal[3], between[1],
                                                   cardinal[2], between[2], cardinal[1], between[3]};
                const double mirror = h == Hemisphere::south ? -1 : 1;
                for (int k = 0; k < 8; ++k) {
                    // The horizon point of true azimuth 45 k, by spherical
                    // geometry: its declination and hour angle, then the
                    // plate radius tan((90 - d) / 2) at that hour angle
                    // from the lower meridian (north plate frame).
                    const double a = radians(45.0 * k), phi = radians(latitude);
                    // A southern plate is the northern one mirrored, its azimuths read from the other pole.
                    const double az = h == Hemisphere::south ? M_PI - a : a;
                    const double sinD = std::cos(az) * std::cos(phi);
                    const double d = std::asin(sinD);
                    const double r = std::tan((M_PI / 2 - d) / 2);
                    // Hour angle from the lower meridian, east to the left.
                    const double x = -std::sin(az), y = -std::cos(az) * std::sin(phi);
                    const double norm = std::hypot(x, y);
                    if (r > capricorn || r < 0.1 || norm < 1e-9) continue;
                    const Vec3 point{kPivot.x + mirror * kUnit * r * x / norm, kPivot.y + kUnit * r * y / norm, 0};
                    int count = 0;
                    for (const Call& t : log.texts()) {
                        if (t.text != names[k]) continue;
                        ++count;
                        EXPECT_LT(vecDist(boxCentre(boxOf(t)), point), 28) << names[k];
                    }
                    EXPECT_EQ(count, 1) << names[k];
                }
            }
}

// Asked for, the almucantars of -6, -12 and -18 degrees are drawn dashed in a
// colour that prints as a clear grey, labelled, with their key; not asked
// for, the plate has none of them.
TEST(RevisedPlateTwilight, DashedLabelledLinesOnlyWhenAsked)
{
    for (const double latitude : {33.9, 51.1, 66.6})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            SCOPED_TRACE(testing::Message() << latitude << (h == Hemisphere::south ? " S" : " N"));
            const OrderedLog plain = drawRevised(kMaterFrontPage, input(latitude, h, false));
            EXPECT_FALSE(
                std::ranges::any_of(plain.lines(), [](const Call& l) { return sameColour(l.colour, kPrintBlue); }));
            const OrderedLog log = drawRevised(kMaterFrontPage, input(latitude, h, true));
            EXPECT_LE(grey(kPrintBlue), 0.45);
            const double phi = radians(latitude), mirror = h == Hemisphere::south ? -1 : 1;
            for (const int depth : {6, 12, 18}) {
                SCOPED_TRACE(depth);
                // The almucantar of altitude -depth meets the meridian at
                // declinations 90 - phi - depth (north) and phi - depth - 90
                // (south): on the plate at -tan((phi + depth) / 2) and
                // tan((180 - phi + depth) / 2).
                const double low = -std::tan((phi + radians(depth)) / 2);
                const double high = std::tan((M_PI - phi + radians(depth)) / 2);
                const Vec3 centre{kPivot.x, kPivot.y + kUnit * (low + high) / 2, 0};
                const double radius = kUnit * (high - low) / 2;
                std::size_t dashes = 0;
                for (const Call& l : log.lines()) {
                    if (!sameColour(l.colour, kPrintBlue)) continue;
                    const Vec3 from{kPivot.x + mirror * (l.from.x - kPivot.x), l.from.y, 0};
                    const Vec3 to{kPivot.x + mirror * (l.to.x - kPivot.x), l.to.y, 0};
                    if (std::fabs(vecDist(from, centre) - radius) > 0.05 ||
                        std::fabs(vecDist(to, centre) - radius) > 0.05)
                        continue;
                    ++dashes;
                    EXPECT_LE(vecDist(from, to), 3.7);  // a dash of 0.025 plate units at most
                    EXPECT_GE(l.width, kSecondaryLineWidth);
                }
                EXPECT_GT(dashes, 20u);
                const std::string label = fmt::format("-{}\xB0", depth);
                EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](const Call& t) { return t.text == label; })) << label;
            }
        }
    // The key, in every language.
    for (const Language language : kLanguages) {
        const OrderedLog log = drawRevised(kMaterFrontPage, input(51.1, Hemisphere::north, true, language));
        for (const std::string_view row : revisedMaterTexts(language).twilightKey)
            EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](const Call& t) { return t.text == row; }))
                << languageCode(language) << " " << row;
    }
}

// What a PDF reader finds on the page: the twilight labels and key only
// when they are asked for, in the page's language, UTF-8 as poppler decodes
// the page's WinAnsi text.
TEST(RevisedPlateTwilight, APdfReaderFindsTheKeyOnlyWhenAsked)
{
    struct Case {
        Language language;
        bool twilight;
        const char* expected;  // in the text, or absent from it
    };
    const Case cases[] = {
        {Language::en, true, "-18° astronomical"},
        {Language::de, true, "Dämmerung: -6° bürgerlich"},
        {Language::en, false, "astronomical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << languageCode(c.language) << " " << c.twilight);
        const std::string bytes = makePage(kMaterFrontPage, input(51.1, Hemisphere::north, c.twilight, c.language));
        TempDir dir;
        const auto path = dir.path() / "tq_mater.pdf";
        {
            std::ofstream out(path, std::ios::binary);
            out << bytes;
        }
        const ToolResult text = runCommand("pdftotext -enc UTF-8 '" + path.string() + "' -");
        ASSERT_EQ(text.status, 0) << text.output;
        EXPECT_EQ(text.output.find(c.expected) != std::string::npos, c.twilight) << text.output;
    }
}

// The compass names, twilight labels and key, and the unequal hours'
// numbers are crossed by no line of the page, at latitudes where the plate
// is crowded (near the equator and the pole) and between.
TEST(RevisedPlateLabels, CompassTwilightAndHourNumbersCrossNoLine)
{
    const std::vector<std::string> hours = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    for (const double latitude : {0.0, 5.0, 33.9, 51.1, 66.6, 75.0, 85.0, 89.9})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            SCOPED_TRACE(testing::Message() << latitude << (h == Hemisphere::south ? " S" : " N"));
            const PageInput in = input(latitude, h, true, Language::de);
            const OrderedLog log = drawRevised(kMaterFrontPage, in);
            const auto& revised = revisedMaterTexts(Language::de);
            const CompassTexts& cardinal = kitTexts(Language::de, Hemisphere::north).compass;
            for (const Call& t : log.texts()) {
                const TextBox box = boxOf(t);
                if (pageRadius(boxCentre(box)) > kUnit * 1.75) continue;  // the rim's own numbers sit on ticks
                const bool checked = std::ranges::find(hours, t.text) != hours.end() || t.text.find('\xB0') == 1 ||
                                     t.text.find('\xB0') == 2 ||
                                     std::ranges::find(cardinal, t.text) != cardinal.end() ||
                                     std::ranges::find(revised.intercardinal, t.text) != revised.intercardinal.end() ||
                                     std::ranges::find(revised.twilightKey, t.text) != revised.twilightKey.end();
                if (!checked) continue;
                for (const Call& l : log.lines())
                    EXPECT_FALSE(segmentCrossesBox(l.from, l.to, box))
                        << "'" << t.text << "' at " << t.at.x << " " << t.at.y << " crossed by " << l.from.x << " "
                        << l.from.y << " - " << l.to.x << " " << l.to.y;
            }
        }
}

}  // namespace
}  // namespace tq::test
