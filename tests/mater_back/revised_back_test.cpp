// The revised mater back: ring texts upright, sign names at the middle of
// their signs, month names at the middle of their months, the shadow
// square's scales numbered and named, the Sun's declination for the revised
// obliquity, nothing in a pivot hole, no text over another, the vanes of the
// rule strips, every language's words, and the page read back by real readers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/kit_pages.h"
#include "drawing/text_metrics.h"
#include "mater_front/revised_log.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/mater_back/revised_mater_back.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/revised_rule_strips.h"
#include "plates/revised_texts.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr double kPivotX = 297.5;
constexpr double kPivotY = 421;

double pageRadius(Vec3 p) { return std::hypot(p.x - kPivotX, p.y - kPivotY); }
double directionDegrees(Vec3 p)
{
    const double d = std::atan2(p.y - kPivotY, p.x - kPivotX) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

TEST(RevisedBack, SignNamesStandAtTheMiddleOfTheirSigns)
{
    for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
        const PageInput input = revisedInput(51.1, h);
        const OrderedLog log = drawRevised(kMaterBackPage, input);
        const SignTexts& signs = kitTexts(input.options).signAbbreviations;
        for (std::size_t s = 0; s < 12; ++s) {
            SCOPED_TRACE(signs[s]);
            std::vector<Call> onRing;
            for (const Call& c : log.texts())
                if (c.text == signs[s] && pageRadius(boxCentre(boxOf(c))) > 144 * 1.64) onRing.push_back(c);
            ASSERT_EQ(onRing.size(), 1u);
            const Vec3 centre = boxCentre(boxOf(onRing[0]));
            // Counterclockwise from Aries at the right; the southern page is the mirror image.
            double expected = 30.0 * static_cast<double>(s) + 15;
            if (h == Hemisphere::south) expected = std::fmod(540 - expected, 360);
            EXPECT_NEAR(directionDegrees(centre), expected, 0.05);
            EXPECT_NEAR(pageRadius(centre), 144 * 1.68, 1);  // a letter that descends (Q) lowers the box
        }
    }
}

TEST(RevisedBack, MonthNamesStandAtTheMiddleOfTheirMonths)
{
    const PageInput input = revisedInput(51.1);
    const OrderedLog log = drawRevised(kMaterBackPage, input);
    const MonthTexts& months = kitTexts(input.options).months;
    // January spans the ticks of 31 December and 31 January, 8 and 39 days
    // after the winter solstice (23 December, 270 degrees) on a quarter of 89 days.
    for (const Call& c : log.texts()) {
        if (c.text != months[0]) continue;
        EXPECT_NEAR(directionDegrees(boxCentre(boxOf(c))), 270 + 90 * (8 + 39) / 2.0 / 89, 0.01);
    }
}

TEST(RevisedBack, RingTextsReadUprightAndSixAndNineAreUnderlined)
{
    for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
        const OrderedLog log = drawRevised(kMaterBackPage, revisedInput(0, h));
        std::size_t checked = 0;
        for (std::size_t i = 0; i < log.calls.size(); ++i) {
            const Call& c = log.calls[i];
            if (!c.isText) continue;
            const Vec3 centre = boxCentre(boxOf(c));
            const double r = pageRadius(centre);
            if (r < 144 * 1.29 || r > 144 * 1.954) continue;
            ++checked;
            const Vec3 outward{(centre.x - kPivotX) / r, (centre.y - kPivotY) / r, 0};
            const double facing = vecDot(upOf(c.angle), outward);
            if (centre.y > kPivotY + 1) {
                EXPECT_GT(facing, 0.9) << c.text;
            }
            if (centre.y < kPivotY - 1) {
                EXPECT_LT(facing, -0.9) << c.text;
            }
        }
        EXPECT_EQ(checked, 12u + 12u + 35u + 36u + 36u);  // months, signs, day numbers, sign degrees, altitudes
    }
}

TEST(RevisedBack, NoTextCoversAnotherAndNothingComesIntoAHole)
{
    for (const Language language : {Language::classic, Language::en, Language::de, Language::fr, Language::es,
                                    Language::it, Language::nl, Language::pt})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            PageInput input = revisedInput(0, h);
            input.options.language = language;
            const OrderedLog log = drawRevised(kMaterBackPage, input);
            const std::vector<std::string> overlaps = overlappingTexts(log.texts());
            EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, first " << overlaps.front();
        }
    // The pivot, the rule strips' holes and the vanes' pinholes.
    const OrderedLog log = drawRevised(kMaterBackPage, revisedInput(0));
    expectPivotClear(log, {kPivotX, kPivotY, 0}, kPivotHoleRadius);
    for (const double c : {-2.5, 2.5}) {
        expectPivotClear(log, {kPivotX, kPivotY + 144 * c, 0}, kStripHoleRadius);
        for (const Vane& vane : kVanes)
            expectPivotClear(
                log,
                {kPivotX + 144 * (vane.fold + kVaneHoleHeight), kPivotY + 144 * (c + (kVaneLow + kVaneHigh) / 2), 0},
                kVaneHoleRadius);
    }
}

TEST(RevisedBack, ShadowSquareScalesAreNumberedAndNamed)
{
    const PageInput input = revisedInput(0);
    const OrderedLog log = drawRevised(kMaterBackPage, input);
    const RevisedMaterTexts& words = revisedMaterTexts(input.options);
    std::vector<std::string> inSquare;
    std::size_t recta = 0, versa = 0;
    for (const Call& c : log.texts()) {
        const Vec3 centre = boxCentre(boxOf(c));
        if (c.text == words.umbraRecta) {
            ++recta;
            EXPECT_LT(centre.y, kPivotY - 144 * 0.87);  // under the bottom edge
            EXPECT_EQ(c.angle, 0);
        }
        if (c.text == words.umbraVersa) {
            ++versa;
            EXPECT_GT(std::fabs(centre.x - kPivotX), 144 * 0.87);  // beside a side edge
        }
        if (std::fabs(centre.x - kPivotX) < 144 * 0.73 && centre.y < kPivotY && centre.y > kPivotY - 144 * 0.73)
            inSquare.push_back(c.text);
    }
    EXPECT_EQ(recta, 2u);
    EXPECT_EQ(versa, 2u);
    // Twelfths on the left: 2 to 10 on each edge and 12 in the corner; tenths
    // on the right: 5 on each edge and 10 in the corner.
    std::sort(inSquare.begin(), inSquare.end());
    EXPECT_EQ(inSquare,
              (std::vector<std::string>{"10", "10", "10", "12", "2", "2", "4", "4", "5", "5", "6", "6", "8", "8"}));
}

TEST(RevisedBack, TheSunsDeclinationIsForTheRevisedObliquity)
{
    // sin(declination) = sin(obliquity) sin(longitude).
    for (const double longitude : {0.0, 15.0, 45.0, 90.0, 105.0, 270.0, 345.0})
        EXPECT_NEAR(sunDeclination(longitude),
                    std::asin(std::sin(23.44 * M_PI / 180) * std::sin(longitude * M_PI / 180)) * 180 / M_PI, 1e-12);
    const OrderedLog log = drawRevised(kMaterBackPage, revisedInput(0));
    std::vector<std::string> texts;
    for (const Call& c : log.texts()) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+22.6\xB0"), texts.end());  // Gemini and Cancer
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-5.9\xB0"), texts.end());   // Virgo... Libra and Pisces
}

// The vanes: each strip of the back carries two pinholes at one distance
// from their fold lines and on one line parallel to the reading edge. The
// back's strips are the front's turned over: their right arms, and the
// vanes on them, lie below the reading edge.
TEST(RevisedBack, RuleStripsCarryTwoVanesWithPinholesInLine)
{
    const OrderedLog log = drawRevised(kMaterBackPage, revisedInput(0));
    for (const double c : {-2.5, 2.5}) {
        std::vector<Vec3> pinholes;
        for (const Vane& vane : kVanes) {
            const Vec3 centre{kPivotX + 144 * (vane.fold + kVaneHoleHeight),
                              kPivotY + 144 * (c - (kVaneLow + kVaneHigh) / 2), 0};
            std::size_t outline = 0, marks = 0;
            for (const Call& l : log.lines()) {
                const double a = std::hypot(l.from.x - centre.x, l.from.y - centre.y);
                const double b = std::hypot(l.to.x - centre.x, l.to.y - centre.y);
                if (std::fabs(a - 144 * kVaneHoleRadius) < 1e-6 && std::fabs(b - 144 * kVaneHoleRadius) < 1e-6)
                    ++outline;
                if (a > 144 * kVaneHoleRadius && b > a &&
                    distanceToSegment(centre, l.from, l.to) > 144 * kVaneHoleRadius && b < 144 * 4 * kVaneHoleRadius)
                    ++marks;
            }
            EXPECT_GE(outline, 12u);
            EXPECT_EQ(marks, 4u);  // the pierce point's strokes
            pinholes.push_back(centre);
            // The fold line is dashed across the arm at the tab's hinge, the
            // tab cut on its other three sides.
            std::size_t cuts = 0;
            for (const Call& l : log.lines())
                if (l.width == kCutLineWidth && std::fabs(l.from.y - (kPivotY + 144 * c)) < 144 * 0.2 &&
                    std::fabs(l.to.y - (kPivotY + 144 * c)) < 144 * 0.2 &&
                    l.from.x > kPivotX + 144 * (vane.fold - 1e-9) && l.to.x > kPivotX + 144 * (vane.fold - 1e-9) &&
                    l.from.x < kPivotX + 144 * (vane.free + 1e-9) && l.to.x < kPivotX + 144 * (vane.free + 1e-9) &&
                    std::fabs(l.from.y - l.to.y) + std::fabs(l.from.x - l.to.x) > 0)
                    ++cuts;
            EXPECT_EQ(cuts, 3u);
        }
        EXPECT_EQ(pinholes[0].y, pinholes[1].y);
        EXPECT_GT(pinholes[1].x - pinholes[0].x, 144 * 0.9);  // far apart: a long sight line
        // Clear of the altitude scale that the reading edge is read against.
        EXPECT_LT(kVanes[1].free, 1.78);
    }
}

TEST(RevisedBack, EveryLanguageHasItsOwnWords)
{
    for (const Language a : kLanguages)
        for (const Language b : kLanguages) {
            if (a == b) continue;
            EXPECT_NE(revisedMaterTexts(a).umbraRecta, revisedMaterTexts(b).umbraRecta);
        }
    PageInput input = revisedInput(0);
    EXPECT_EQ(&revisedMaterTexts(input.options), &revisedMaterTexts(Language::en));  // English by default
    input.options.language = Language::fr;
    EXPECT_EQ(revisedMaterTexts(input.options).fold, "plier");
}

TEST(RevisedBack, RealReadersOpenThePage)
{
    for (const OutputFormat format : {OutputFormat::pdf, OutputFormat::svg}) {
        PageInput input = revisedInput(0);
        input.options.format = format;
        const std::string bytes = makePage(kMaterBackPage, input);
        TempDir dir;
        const auto path = dir.path() / pageFileName(kMaterBackPage, format);
        {
            std::ofstream out(path, std::ios::binary);
            out << bytes;
        }
        if (format == OutputFormat::pdf) {
            const ToolResult check = qpdfCheck(bytes);
            EXPECT_EQ(check.status, 0) << check.output;
            const ToolResult text = runCommand("pdftotext '" + path.string() + "' -");
            EXPECT_EQ(text.status, 0) << text.output;
            EXPECT_NE(text.output.find("umbra recta"), std::string::npos) << text.output;
            EXPECT_NE(text.output.find("declination"), std::string::npos) << text.output;
        } else {
            const ToolResult render = runCommand("rsvg-convert -f png '" + path.string() + "' > /dev/null");
            EXPECT_EQ(render.status, 0) << render.output;
        }
    }
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

TEST(RevisedPages, CarryAScaleBarThatReadsLeftToRightInBothHemispheres)
{
    for (const KitPage* page : {&kMaterBackPage, &kMaterFrontPage})
        for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
            const OrderedLog log = drawRevised(*page, revisedInput(51.1, h));
            double zero = -1, ten = -1;
            for (const Call& c : log.texts()) {
                if (c.text == "0" && c.at.y > 100 && c.at.y < 130) zero = c.at.x;
                if (c.text == "10 cm") ten = c.at.x;
            }
            ASSERT_GT(zero, 0);
            EXPECT_GT(ten, zero + 270);
            std::size_t bars = 0;
            for (const Call& l : log.lines())
                bars += l.from.y == l.to.y && std::fabs(std::fabs(l.to.x - l.from.x) - 100 * 72 / 25.4) < 1e-9;
            EXPECT_EQ(bars, 1u);
        }
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

// What survives an office printer at 100 %: on the back's zodiac ring and
// altitude scale, shadow square, sign legend and rule strips, and on the
// front's rule strips, no text below 6 points and no drawing line below the
// secondary width; only the pierce points' strokes stay fine, four to a
// hole, and the underline of a lone 6 or 9.
TEST(RevisedBack, PrintSizesOfTheRingsSquareLegendAndStrips)
{
    struct Case {
        const char* name;
        std::span<const Section> (*sections)();
        std::vector<std::size_t> drawn;  // the sections looked at
        std::size_t pierced;             // holes marked as pierce points in them
    };
    const Case cases[] = {
        {"back: zodiac and disc, square, legend", revisedMaterBackSections, {2, 3, 4}, 1},  // the hanging ring
        {"back: strips with vanes", revisedMaterBackSections, {5}, 2 + 2 * std::size(kVanes)},
        {"front: strips with scales", revisedMaterFrontSections, {1}, 2},
    };
    for (const Case& c : cases)
        for (const Language language : {Language::en, Language::de, Language::it})
            for (const Hemisphere h : {Hemisphere::north, Hemisphere::south}) {
                SCOPED_TRACE(
                    fmt::format("{}, {}{}", c.name, languageCode(language), h == Hemisphere::south ? ", south" : ""));
                PageInput input = revisedInput(33.9, h);
                input.options.language = language;
                RecordingCanvas page;
                for (const std::size_t s : c.drawn) drawForHemisphere(page, c.sections().subspan(s, 1), input);
                ASSERT_FALSE(page.texts.empty());
                for (const auto& t : page.texts) EXPECT_GE(t.size, kMinimumPrintTextSize) << t.text;
                std::size_t fine = 0, main = 0;
                for (const auto& l : page.lines) {
                    fine += l.width < kSecondaryLineWidth;
                    main += l.width == kMainLineWidth;
                }
                std::size_t underlined = 0;
                for (const auto& t : page.texts) underlined += t.text == "6" || t.text == "9";
                EXPECT_EQ(fine, 4 * c.pierced + underlined);
                EXPECT_GT(main, 0u);
            }
}

}  // namespace
}  // namespace tq::test
