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
#include "astronomy/solar_calendar.h"
#include "drawing/text_metrics.h"
#include "mater_front/revised_log.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/mater_back/revised_mater_back.h"
#include "plates/mater_back/rings.h"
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
    // January spans the Sun's apparent longitude from 1 January 0h UT to
    // 1 February 0h UT, 280.45 and 312.01 degrees in the mean of 2024-2031
    // (an independent ephemeris).
    int found = 0;
    for (const Call& c : log.texts()) {
        if (c.text != months[0]) continue;
        ++found;
        EXPECT_NEAR(directionDegrees(boxCentre(boxOf(c))), (280.45 + 312.01) / 2, 0.05);
    }
    EXPECT_EQ(found, 1);
}

// The almanac's instants of the seasons (USNO, UT), 2024-2031.
struct AlmanacSeason {
    int year, month, day, hour, minute;
};
constexpr AlmanacSeason kAlmanacSeasons[8][4]{
    {{2024, 3, 20, 3, 6}, {2024, 6, 20, 20, 51}, {2024, 9, 22, 12, 44}, {2024, 12, 21, 9, 20}},
    {{2025, 3, 20, 9, 1}, {2025, 6, 21, 2, 42}, {2025, 9, 22, 18, 19}, {2025, 12, 21, 15, 3}},
    {{2026, 3, 20, 14, 46}, {2026, 6, 21, 8, 24}, {2026, 9, 23, 0, 5}, {2026, 12, 21, 20, 50}},
    {{2027, 3, 20, 20, 24}, {2027, 6, 21, 14, 10}, {2027, 9, 23, 6, 1}, {2027, 12, 22, 2, 42}},
    {{2028, 3, 20, 2, 17}, {2028, 6, 20, 20, 1}, {2028, 9, 22, 11, 45}, {2028, 12, 21, 8, 19}},
    {{2029, 3, 20, 8, 1}, {2029, 6, 21, 1, 48}, {2029, 9, 22, 17, 37}, {2029, 12, 21, 14, 14}},
    {{2030, 3, 20, 13, 51}, {2030, 6, 21, 7, 31}, {2030, 9, 22, 23, 27}, {2030, 12, 21, 20, 9}},
    {{2031, 3, 20, 19, 40}, {2031, 6, 21, 13, 17}, {2031, 9, 23, 5, 15}, {2031, 12, 22, 1, 55}},
};
// Reference dates: 0h UT of 20 March, 20 June, 22 September, 21 December.
constexpr int kReferenceDates[4][2]{{3, 20}, {6, 20}, {9, 22}, {12, 21}};

// Hours from the reference date's 0h UT at which the ring reaches the
// longitude 90 q: each tick is the end of its day, and the Sun moves
// evenly in between.
double ringCrossing(const std::vector<SolarCalendarDay>& ring, int q)
{
    std::size_t reference = 0;
    while (ring[reference].month != kReferenceDates[q][0] || ring[reference].day != kReferenceDates[q][1]) ++reference;
    // The tick before the reference date is its 0h.
    for (std::size_t i = reference; i < ring.size(); ++i) {
        const double before = std::remainder(ring[i - 1].longitude - 90.0 * q, 360);
        const double after = std::remainder(ring[i].longitude - 90.0 * q, 360);
        if (before < 0 && after >= 0) return 24 * (static_cast<double>(i - reference) + -before / (after - before));
    }
    return NAN;
}

double almanacHours(const AlmanacSeason& s, int q)
{
    return 24 * (s.day - kReferenceDates[q][1]) + s.hour + s.minute / 60.0;
}

TEST(RevisedBack, CalendarRingPutsTheSeasonsOnTheAlmanacsDates)
{
    constexpr double kQuarterDay = 6;  // hours
    const std::vector<SolarCalendarDay> mean = solarCalendar(std::nullopt);
    ASSERT_EQ(mean.size(), 365u);
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        double sum = 0;
        for (const auto& year : kAlmanacSeasons) sum += almanacHours(year[q], q);
        EXPECT_NEAR(ringCrossing(mean, q), sum / 8, kQuarterDay);
    }
    // A year of the user's: its own seasons, and 29 February in a leap year.
    for (std::size_t y : {2u, 4u}) {
        const int year = kAlmanacSeasons[y][0].year;
        const std::vector<SolarCalendarDay> ring = solarCalendar(year);
        EXPECT_EQ(ring.size(), year % 4 == 0 ? 366u : 365u);
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(fmt::format("{} {}", year, q));
            EXPECT_NEAR(ringCrossing(ring, q), almanacHours(kAlmanacSeasons[y][q], q), 0.5);
        }
    }
}

// The calendar ring as drawn: every radial tick from the ring's outer edge
// inwards, in the order drawn (from the end of 1 January), dated by the
// month lengths of a common or a leap year.
std::vector<SolarCalendarDay> ringOnThePage(std::optional<int> year)
{
    PageInput input = revisedInput(51.1);
    input.options.year = year;
    const OrderedLog log = drawRevised(kMaterBackPage, input);
    std::vector<double> directions;
    for (const Call& c : log.lines()) {
        const double from = pageRadius(c.from), to = pageRadius(c.to);
        if (std::abs(from - 144 * kCalendarOuter) > 0.01 || to > from - 0.5 || to < 144 * kCalendarInner - 0.01)
            continue;
        if (std::abs(std::remainder(directionDegrees(c.from) - directionDegrees(c.to), 360)) > 1e-6) continue;
        directions.push_back(directionDegrees(c.from));
    }
    const bool leap = directions.size() == 366;
    const int lengths[12]{31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<SolarCalendarDay> ring;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= lengths[month - 1]; ++day)
            if (ring.size() < directions.size()) ring.push_back({month, day, directions[ring.size()]});
    return ring;
}

TEST(RevisedBack, TheDrawnRingsSeasonsFallOnTheAlmanacsDates)
{
    const std::vector<SolarCalendarDay> mean = ringOnThePage(std::nullopt);
    ASSERT_EQ(mean.size(), 365u);
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        double sum = 0;
        for (const auto& year : kAlmanacSeasons) sum += almanacHours(year[q], q);
        EXPECT_NEAR(ringCrossing(mean, q), sum / 8, 6);  // a quarter of a day
    }
    const std::vector<SolarCalendarDay> leap = ringOnThePage(2028);
    ASSERT_EQ(leap.size(), 366u);
    for (int q = 0; q < 4; ++q) EXPECT_NEAR(ringCrossing(leap, q), almanacHours(kAlmanacSeasons[4][q], q), 0.5) << q;
}

TEST(RevisedBack, TheCalendarTakesTheYearsTheSolarTheoryHolds)
{
    EXPECT_TRUE(calendarYearAccepted(1900));
    EXPECT_TRUE(calendarYearAccepted(2100));
    EXPECT_FALSE(calendarYearAccepted(1899));
    EXPECT_FALSE(calendarYearAccepted(2101));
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

TEST(RevisedBack, TheSunsDeclinationTakesTheLanguagesDecimalSign)
{
    struct Case {
        Language language;
        std::string_view expected;
    };
    const Case cases[]{{Language::en, "+5.9\xB0"}, {Language::de, "+5,9\xB0"}, {Language::fr, "+5,9\xB0"},
                       {Language::es, "+5,9\xB0"}, {Language::it, "+5,9\xB0"}, {Language::nl, "+5,9\xB0"},
                       {Language::pt, "+5,9\xB0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)));
        PageInput input = revisedInput(51.1);
        input.options.language = c.language;
        const OrderedLog log = drawRevised(kMaterBackPage, input);
        int found = 0;
        for (const Call& call : log.texts()) found += call.text == c.expected;
        EXPECT_EQ(found, 2);  // Aries and Virgo
    }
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
                EXPECT_EQ(fine, 4 * c.pierced);  // only the pierce points' strokes
                EXPECT_GT(main, 0u);
            }
}

}  // namespace
}  // namespace tq::test
