// The revised mater front: tropics tangent to the revised rete's ecliptic,
// the unequal hours between the tropics, nothing in the pivot hole, ring
// numbers upright, no text over another at any latitude, and the page read
// back by real readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/page_texts.h"
#include "plates/revised_disc_outline.h"
#include "plates/sky.h"
#include "revised_log.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr double kMillimetre = 72 / 25.4;  // points
constexpr double kPivotX = 297.5;
constexpr double kPivotY = 421;
constexpr Vec3 kPivot{kPivotX, kPivotY, 0};

double pageRadius(Vec3 p) { return std::hypot(p.x - kPivotX, p.y - kPivotY); }

// Plate radius of the parallel of declination d, from the stereographic
// projection of the pole's sphere: tan((90 - d) / 2), with the C library.
double parallelRadius(double declination) { return std::tan((90 - declination) / 2 * M_PI / 180); }

// The segments whose every point lies on a circle of page radius r about
// the pivot, within `tolerance` points (chords of a circle included).
std::vector<Call> segmentsOnCircle(const std::vector<Call>& lines, double r, double tolerance)
{
    std::vector<Call> out;
    for (const Call& l : lines) {
        if (std::fabs(pageRadius(l.from) - r) > tolerance || std::fabs(pageRadius(l.to) - r) > tolerance) continue;
        const Vec3 middle{(l.from.x + l.to.x) / 2, (l.from.y + l.to.y) / 2, 0};
        if (std::fabs(pageRadius(middle) - r) > tolerance) continue;
        out.push_back(l);
    }
    return out;
}

TEST(RevisedFront, TropicsAreDrawnForTheRevisedObliquityTangentToItsEcliptic)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    EXPECT_NEAR(tropics.capricorn, parallelRadius(-23.44), 1e-12);
    EXPECT_NEAR(tropics.cancer, parallelRadius(23.44), 1e-12);

    // The ecliptic of the rete is the circle through the two tropics' points
    // on opposite sides: centre offset (Rc - Rk) / 2, radius (Rc + Rk) / 2.
    const double offset = (tropics.capricorn - tropics.cancer) / 2;
    const double radius = (tropics.capricorn + tropics.cancer) / 2;

    for (const double latitude : {0.0, 51.1, 90.0}) {
        SCOPED_TRACE(latitude);
        const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(latitude));
        const std::vector<Call> lines = log.lines();
        // Each tropic is a closed chain of chords that stays within 0.01 mm of its circle.
        for (const double r : {tropics.capricorn, tropics.cancer}) {
            const double pageR = 144 * r;
            const std::vector<Call> circle = segmentsOnCircle(lines, pageR, 0.01 * kMillimetre);
            ASSERT_GE(circle.size(), 360u) << r;
            double turned = 0;
            for (const Call& l : circle)
                turned +=
                    std::atan2((l.from.x - kPivotX) * (l.to.y - kPivotY) - (l.from.y - kPivotY) * (l.to.x - kPivotX),
                               (l.from.x - kPivotX) * (l.to.x - kPivotX) + (l.from.y - kPivotY) * (l.to.y - kPivotY));
            EXPECT_NEAR(turned, 2 * M_PI, 1e-6);
        }
        // Where the ecliptic touches them, the gap is nil to 0.01 mm.
        EXPECT_LT(std::fabs(144 * (radius + offset) - 144 * tropics.capricorn), 0.01 * kMillimetre);
        EXPECT_LT(std::fabs(144 * (radius - offset) - 144 * tropics.cancer), 0.01 * kMillimetre);
    }
}

// The black segments of the unequal hours: drawn after the last coloured
// line (almucantars, verticals, twilight) and before the tropic of
// Capricorn, which starts on the plate's +x axis.
std::vector<Call> hourSegments(const OrderedLog& log)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    const auto coloured = [](const Call& c) { return !c.isText && c.colour.x + c.colour.y + c.colour.z > 0; };
    std::size_t lastRed = 0;
    while (lastRed < log.calls.size() && !coloured(log.calls[lastRed])) ++lastRed;
    while (lastRed + 1 < log.calls.size() && coloured(log.calls[lastRed + 1])) ++lastRed;
    const std::string capricornStart = fmt::format("{:.2f}", kPivotX + 144 * tropics.capricorn);
    std::vector<Call> out;
    for (std::size_t i = lastRed + 1; i < log.calls.size(); ++i) {
        const Call& c = log.calls[i];
        if (c.isText) continue;
        if (fmt::format("{:.2f}", c.from.x) == capricornStart && std::fabs(c.from.y - kPivotY) < 1e-9) break;
        out.push_back(c);
    }
    return out;
}

TEST(RevisedFront, UnequalHoursRunFromTheTropicOfCancerToCapricorn)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    for (const double latitude : {0.0, 10.0, 33.9, 51.1, 60.0, 66.5}) {
        SCOPED_TRACE(latitude);
        const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(latitude));
        const std::vector<Call> hours = hourSegments(log);
        ASSERT_FALSE(hours.empty());
        double inner = 1e9, outer = 0;
        std::set<std::string> onCancer, onCapricorn;
        for (const Call& l : hours)
            for (const Vec3 p : {l.from, l.to}) {
                inner = std::min(inner, pageRadius(p));
                outer = std::max(outer, pageRadius(p));
                if (std::fabs(pageRadius(p) - 144 * tropics.cancer) < 0.01 * kMillimetre)
                    onCancer.insert(fmt::format("{:.1f} {:.1f}", p.x, p.y));
                if (std::fabs(pageRadius(p) - 144 * tropics.capricorn) < 0.01 * kMillimetre)
                    onCapricorn.insert(fmt::format("{:.1f} {:.1f}", p.x, p.y));
            }
        EXPECT_GT(inner, 144 * tropics.cancer - 0.01 * kMillimetre);
        EXPECT_LT(outer, 144 * tropics.capricorn + 0.01 * kMillimetre);
        EXPECT_EQ(onCancer.size(), 11u);  // each line starts on Cancer, none at the north point
        EXPECT_EQ(onCapricorn.size(), 11u);
        // The north point of the horizon, where they used to meet over its
        // letter, is left alone (but for latitudes where Cancer passes close to it).
        const Vec3 north{kPivotX, kPivotY - 144 * std::tan(latitude / 2 * M_PI / 180), 0};
        for (const Call& l : hours) {
            if (latitude <= 60) {
                EXPECT_GT(distanceToSegment(north, l.from, l.to), 1 * kMillimetre);
            }
        }
    }
}

TEST(RevisedFront, WhereCancerNeverSetsTheHoursStartAtTheNorthPoint)
{
    const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(70));
    const std::vector<Call> hours = hourSegments(log);
    const Vec3 north{kPivotX, kPivotY - 144 * std::tan(35 * M_PI / 180), 0};
    std::size_t atNorth = 0;
    for (const Call& l : hours) atNorth += std::hypot(l.from.x - north.x, l.from.y - north.y) < 0.01;
    EXPECT_EQ(atNorth, 11u);
    // They end on the parallel of -20 degrees, the lowest that still rises.
    double outer = 0;
    for (const Call& l : hours) outer = std::max({outer, pageRadius(l.from), pageRadius(l.to)});
    EXPECT_NEAR(outer, 144 * parallelRadius(-20), 0.01);
}

TEST(RevisedFront, NothingInThePivotHoleAndNoTextOnItsPierceMarks)
{
    // 50 and 0 degrees are where an almucantar and the horizon run through the pole.
    for (const double latitude : {0.0, 0.1, 36.0, 50.0, 51.1, 89.9, 90.0}) {
        SCOPED_TRACE(latitude);
        const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(latitude));
        expectPivotClear(log, kPivot, kPivotHoleRadius);
        expectPivotClear(log, {kPivotX, kPivotY - 360, 0}, 0.05);  // the rule strips' holes
        expectPivotClear(log, {kPivotX, kPivotY + 360, 0}, 0.05);
    }
}

// On the fixed rings a text in the upper half has its top outwards, one in
// the lower half its top towards the pivot; a lone 6 or 9 is underlined.
void expectUprightRing(const OrderedLog& log, double innerPlate, double outerPlate)
{
    std::size_t checked = 0;
    for (std::size_t i = 0; i < log.calls.size(); ++i) {
        const Call& c = log.calls[i];
        if (!c.isText) continue;
        const Vec3 centre = boxCentre(boxOf(c));
        const double r = pageRadius(centre);
        if (r < 144 * innerPlate || r > 144 * outerPlate) continue;
        ++checked;
        const Vec3 outward{(centre.x - kPivotX) / r, (centre.y - kPivotY) / r, 0};
        const double facing = vecDot(upOf(c.angle), outward);
        if (centre.y > kPivotY + 1) {
            EXPECT_GT(facing, 0.9) << "'" << c.text << "' at " << centre.x << " " << centre.y;
        } else if (centre.y < kPivotY - 1) {
            EXPECT_LT(facing, -0.9) << "'" << c.text << "' at " << centre.x << " " << centre.y;
        }
        if (c.text == "6" || c.text == "9") {
            ASSERT_LT(i + 1, log.calls.size());
            const Call& underline = log.calls[i + 1];
            ASSERT_FALSE(underline.isText) << "no underline under '" << c.text << "'";
            EXPECT_NEAR(std::hypot(underline.to.x - underline.from.x, underline.to.y - underline.from.y),
                        std::hypot(boxOf(c).corners[1].x - boxOf(c).corners[0].x,
                                   boxOf(c).corners[1].y - boxOf(c).corners[0].y),
                        1e-9);
            // Below the baseline.
            const Vec3 down{underline.from.x - c.at.x, underline.from.y - c.at.y, 0};
            EXPECT_LT(vecDot(down, upOf(c.angle)), 0);
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST(RevisedFront, RimNumbersReadUprightAndSixAndNineAreUnderlined)
{
    for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
        const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(51.1, h));
        expectUprightRing(log, 1.75, 1.954);
        std::size_t sixes = 0;
        for (const Call& c : log.texts()) sixes += c.text == "6" && pageRadius(c.at) > 144 * 1.75;
        EXPECT_EQ(sixes, 1u);  // the hour ring's 6, at the left (east) of a northern plate
    }
}

TEST(RevisedFront, CutLinesAreHeavierThanTheDrawing)
{
    const OrderedLog log = drawRevised(kMaterFrontPage, revisedInput(51.1));
    std::size_t disc = 0, strips = 0;
    for (const Call& l : log.lines()) {
        if (std::fabs(pageRadius(l.from) - 144 * kDiscEdge) < 0.01 &&
            std::fabs(pageRadius(l.to) - 144 * kDiscEdge) < 0.01) {
            EXPECT_EQ(l.width, kCutLineWidth);
            ++disc;
        }
        // Beyond the hanging ring at the top of the disc.
        if (l.width == kCutLineWidth && std::fabs(l.from.y - kPivotY) > 144 * (kThroneCentre + kThroneRadius)) ++strips;
    }
    EXPECT_EQ(disc, 360u);
    EXPECT_EQ(strips, 16u);  // the outlines of the two rule strips
}

std::vector<double> fastLatitudes() { return {0.0, 0.1, 5.0, 23.4, 33.9, 45.0, 51.1, 60.0, 66.6, 75.0, 89.9, 90.0}; }

void expectNoOverlaps(double latitude, Hemisphere hemisphere, Language language = Language::classic,
                      bool twilight = false)
{
    PageInput input = revisedInput(latitude, hemisphere);
    input.options.language = language;
    input.options.twilight = twilight;
    const OrderedLog log = drawRevised(kMaterFrontPage, input);
    const std::vector<Call> texts = log.texts();
    const std::vector<std::string> overlaps = overlappingTexts(texts);
    EXPECT_TRUE(overlaps.empty()) << latitude << ": " << overlaps.size() << " overlaps, first "
                                  << (overlaps.empty() ? "" : overlaps.front());
    // The four compass letters always find a place.
    const CompassTexts& compass = kitTexts(input.options).compass;
    for (const std::string_view letter : compass)
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const Call& c) { return c.text == letter; }), 1)
            << latitude << " " << letter;
}

TEST(RevisedFront, NoTextCoversAnotherAtSomeLatitudes)
{
    for (const double latitude : fastLatitudes()) {
        expectNoOverlaps(latitude, Hemisphere::north);
        expectNoOverlaps(latitude, Hemisphere::south);
    }
    for (const Language language : kLanguages)
        for (const double latitude : {0.0, 51.1, 89.9}) {
            expectNoOverlaps(latitude, Hemisphere::north, language);
            expectNoOverlaps(latitude, Hemisphere::south, language, true);
        }
}

class RevisedFrontEveryLatitude : public testing::TestWithParam<int> {};

TEST_P(RevisedFrontEveryLatitude, NoTextCoversAnotherNothingComesIntoThePivotHole)
{
    for (int tenths = GetParam(); tenths < GetParam() + 100 && tenths <= 900; ++tenths) {
        const double latitude = tenths / 10.0;
        SCOPED_TRACE(latitude);
        expectNoOverlaps(latitude, Hemisphere::north);
        expectNoOverlaps(latitude, Hemisphere::south, Language::de, true);
        expectPivotClear(drawRevised(kMaterFrontPage, revisedInput(latitude)), kPivot, kPivotHoleRadius);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, RevisedFrontEveryLatitude, testing::Range(0, 901, 100));

TEST(RevisedFront, RealReadersOpenThePage)
{
    for (const double latitude : {0.0, 51.1, 90.0}) {
        for (const OutputFormat format : {OutputFormat::pdf, OutputFormat::svg}) {
            PageInput input = revisedInput(latitude);
            input.options.format = format;
            const std::string bytes = makePage(kMaterFrontPage, input);
            TempDir dir;
            const auto path = dir.path() / pageFileName(kMaterFrontPage, format);
            {
                std::ofstream out(path, std::ios::binary);
                out << bytes;
            }
            if (format == OutputFormat::pdf) {
                const ToolResult check = qpdfCheck(bytes);
                EXPECT_EQ(check.status, 0) << check.output;
                const ToolResult text = runCommand("pdftotext '" + path.string() + "' -");
                EXPECT_EQ(text.status, 0) << text.output;
                EXPECT_NE(text.output.find(fmt::format("{:.1f}", latitude)), std::string::npos) << text.output;
            } else {
                const ToolResult render = runCommand("rsvg-convert -f png '" + path.string() + "' > /dev/null");
                EXPECT_EQ(render.status, 0) << render.output;
            }
        }
    }
}

}  // namespace
}  // namespace tq::test
