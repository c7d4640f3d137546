// The tables of the languages, and where their texts land: a month's name in
// its month, a sign's name in its sign. The expected words and dates are
// typed here, independently of the tables and of the calendar's tick table.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/page_text_literal.h"
#include "drawing/text_box.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/page_texts.h"
#include "plates/rete/ecliptic_ring.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

// Checks each language's table against words typed here, then checks where two rings place those
// texts. Both placement tests draw one ring onto a RecordingCanvas and find each text by exact
// match. They take the centre of its measured box and turn it into an angle around the pivot. For
// month names, the expected angle comes from dateDegrees.
constexpr double kPivotX = 297.5, kPivotY = 421;  // page points

// One language's expected words, in the pages' Windows-1252 bytes, and its decimal separator.
struct Expected {
    Language language;
    std::string_view january, march, eastLetter, southLetter, latitude;
    char decimalSeparator;
};

const Expected kExpected[] = {
    {Language::en, "JANUARY", "MARCH", "E", "S", "Latitude", '.'},
    {Language::de, "JANUAR", "MÄRZ"_w1252, "O", "S", "Breite", ','},
    {Language::fr, "JANVIER", "MARS", "E", "S", "Latitude", ','},
    {Language::es, "ENERO", "MARZO", "E", "S", "Latitud", ','},
    {Language::it, "GENNAIO", "MARZO", "E", "S", "Latitudine", ','},
    {Language::nl, "JANUARI", "MAART", "O", "Z", "Breedte", ','},
    {Language::pt, "JANEIRO", "MARÇO"_w1252, "E", "S", "Latitude", ','},
};

TEST(PageTexts, EachLanguageHasItsOwnTable)
{
    // The Latin names are shared by every language, so one list serves all rows.
    constexpr std::array<std::string_view, 12> kLatin{"Aries",       "Taurus",      "Gemini",   "Cancer",
                                                      "Leo",         "Virgo",       "Libra",    "Scorpius",
                                                      "Sagittarius", "Capricornus", "Aquarius", "Pisces"};
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(languageCode(e.language));
        const KitTexts& north = kitTexts(KitOptions{.language = e.language});
        // The southern table may differ from the northern one only in the compass, checked below,
        // while its months must equal the northern ones.
        const KitTexts& south = kitTexts(KitOptions{.hemisphere = Hemisphere::south, .language = e.language});
        EXPECT_EQ(north.placement, TextFit::measured);
        EXPECT_EQ(north.months[0], e.january);
        EXPECT_EQ(north.months[2], e.march);
        EXPECT_EQ(north.latitudeCaption, e.latitude);
        EXPECT_EQ(north.decimalSeparator, e.decimalSeparator);
        EXPECT_EQ(north.southSuffix, e.southLetter);
        EXPECT_EQ(north.northSuffix, "N");
        for (std::size_t sign = 0; sign < kLatin.size(); ++sign) EXPECT_EQ(north.latinSignNames[sign], kLatin[sign]);
        // Compass letters at azimuth 0, 90, 180, 270: north, west, south, east
        // on a northern plate; the southern plate has south below the pivot.
        EXPECT_EQ(north.compass[0], "N");
        EXPECT_EQ(north.compass[2], e.southLetter);
        EXPECT_EQ(north.compass[3], e.eastLetter);
        EXPECT_EQ(south.compass[0], e.southLetter);
        EXPECT_EQ(south.compass[2], "N");
        // West and east keep their letters when the plate is turned for the south; only north and
        // south swap places.
        EXPECT_EQ(south.compass[1], north.compass[1]);
        EXPECT_EQ(south.compass[3], north.compass[3]);
        EXPECT_EQ(south.months, north.months);
    }
    // The classic kit keeps its texts; the revised layout speaks English unless told otherwise.
    EXPECT_EQ(&kitTexts(KitOptions{}), &kClassicTexts);
    // Pointer comparisons: default options must yield the very classic objects, not equal copies.
    EXPECT_EQ(&kitTexts(KitOptions{.hemisphere = Hemisphere::south}), &kClassicSouthTexts);
    EXPECT_EQ(kitTexts(KitOptions{.layout = Layout::revised}).months[0], "JANUARY");
    // The classic table's twelfth Latin name is checked exactly as it stands.
    EXPECT_EQ(kClassicTexts.latinSignNames[11], "Pices");
    EXPECT_EQ(kClassicTexts.placement, TextFit::classic);
}

// Angle of a point around the pivot in degrees, folded from atan2's range into [0, 360).
double degreesAroundPivot(Vec3 p)
{
    const double d = std::atan2(p.y - kPivotY, p.x - kPivotX) * 180 / 3.141592653589793;
    return d < 0 ? d + 360 : d;
}

// Centre of a text's measured box, taken as the midpoint of corners 0 and 2 as diagonal corners.
Vec3 boxCentre(const RecordingCanvas::Text& t)
{
    const TextBox box = textBox(t.size, t.at, t.angle, t.text);
    return vecScale(0.5, vecAdd(box.corners[0], box.corners[2]));
}

// The direction of a date on the calendar ring: the quarters begin on
// 22 March (0 degrees), 22 June (90), 23 September (180) and 23 December
// (270), with their days spaced evenly.
double dateDegrees(int month, double day)
{
    // A 365-day year: February has 28 days, and no leap day is counted.
    constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto dayOfYear = [&](int m, double d) {
        double n = d;
        for (int k = 1; k < m; ++k) n += kMonthDays[static_cast<std::size_t>(k - 1)];
        return n;
    };
    const double n = dayOfYear(month, day);
    const std::array<double, 5> starts{dayOfYear(3, 22), dayOfYear(6, 22), dayOfYear(9, 23), dayOfYear(12, 23),
                                       dayOfYear(3, 22) + 365};
    // Dates before 22 March belong to the quarter that started the previous December. For 15.5
    // January, n = 15.5 becomes 380.5 and lands in the fourth quarter: 270 + (380.5 − 357) / 89 ×
    // 90 ≈ 293.8 degrees.
    const double shifted = n < starts[0] ? n + 365 : n;
    for (std::size_t q = 0; q < 4; ++q)
        if (shifted < starts[q + 1]) return 90.0 * q + (shifted - starts[q]) / (starts[q + 1] - starts[q]) * 90;
    return 360;
}

TEST(PageTexts, EveryMonthNameStandsInTheMiddleOfItsMonth)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(languageCode(e.language));
        const KitTexts& texts = kitTexts(KitOptions{.language = e.language});
        RecordingCanvas page;
        drawCalendarRing(page, texts.months, TextFit::measured);
        for (std::size_t month = 0; month < 12; ++month) {
            std::vector<Vec3> found;
            for (const auto& t : page.texts)
                if (t.text == texts.months[month]) found.push_back(boxCentre(t));
            // Each name must appear exactly once; ASSERT ends this test here, so found[0] is never
            // read from an empty vector.
            ASSERT_EQ(found.size(), 1u) << month;
            // Day 15.5 is taken as every month's middle, even though months differ in length.
            const double middle = dateDegrees(static_cast<int>(month) + 1, 15.5);
            double off = degreesAroundPivot(found[0]) - middle;
            // Wraps the difference into [−180, 180], so 359 against 1 counts as −2, not 358.
            off -= 360 * std::round(off / 360);
            EXPECT_LT(std::fabs(off), 2.0) << "month " << month + 1;
        }
    }
}

TEST(PageTexts, EverySignNameOnTheReteStandsInItsSign)
{
    // The ring is drawn with both declinationSign values, and the same sign angles must hold for
    // both.
    for (const double declinationSign : {1.0, -1.0}) {
        const KitTexts& texts = kitTexts(KitOptions{.language = Language::fr});
        RecordingCanvas page;
        drawEclipticRing(page, texts.signAbbreviations, declinationSign, TextFit::measured);
        for (std::size_t sign = 0; sign < 12; ++sign) {
            std::vector<double> found;
            for (const auto& t : page.texts)
                if (t.text == texts.signAbbreviations[sign]) found.push_back(degreesAroundPivot(boxCentre(t)));
            ASSERT_EQ(found.size(), 1u) << sign;
            // Sign k's abbreviation must fall within the first ten degrees of its thirty-degree
            // sector; for example, sign 3 must land between 90 and 100.
            EXPECT_GT(found[0], 30.0 * static_cast<double>(sign)) << sign;
            EXPECT_LT(found[0], 30.0 * static_cast<double>(sign) + 10) << sign;  // before the first number
        }
    }
}

}  // namespace
}  // namespace tq::test
