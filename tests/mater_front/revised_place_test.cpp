// The revised pages of a kit with a place: the place and its coordinates in
// the caption, the clock-correction ring on the back read against almanac
// figures, and the longitude correction to the zone's standard time by the
// plate's hour rim.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/kit_pages.h"
#include "astronomy/clock_correction.h"
#include "astronomy/solar_calendar.h"
#include "astronomy/sun.h"
#include "plates/clock_texts.h"
#include "plates/revised_texts.h"
#include "revised_log.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr std::array<Language, 7> kAllLanguages{Language::en, Language::de, Language::fr, Language::es,
                                                Language::it, Language::nl, Language::pt};

// A zone of fixed rules: standard offset, and an hour more from April to
// September (north) or from October to March (south).
ZoneRules zoneWith(int standardMinutes, bool summer, bool southern = false)
{
    return [=](std::chrono::sys_seconds t) {
        const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(t)};
        const unsigned month = static_cast<unsigned>(date.month());
        const bool inSummer = summer && ((month >= 4 && month <= 9) != southern);
        return ZoneState{standardMinutes + (inSummer ? 60 : 0), inSummer, "XX"};
    };
}

struct PlaceCase {
    const char* name;
    double latitude;  // degrees, north positive
    double longitude;
    int standardMinutes;
    bool summer;
};
constexpr PlaceCase kBerlin{"Berlin", 52.52, 13.41, 60, true};
constexpr PlaceCase kSydney{"Sydney", -33.87, 151.21, 600, true};
constexpr PlaceCase kMadrid{"Madrid", 40.42, -3.70, 60, true};

PageInput placeInput(const PlaceCase& place, const ZoneRules& zone, Language language = Language::en,
                     bool twilight = false)
{
    PageInput input =
        revisedInput(std::fabs(place.latitude), place.latitude < 0 ? Hemisphere::south : Hemisphere::north);
    input.options.language = language;
    input.options.twilight = twilight;
    input.options.place = {place.name, place.latitude, place.longitude, "test"};
    input.zone = &zone;
    return input;
}

// The equation of time (apparent less mean solar time, minutes) at noon UT,
// from a published almanac table: its turning points and its four zeros.
struct AlmanacDay {
    int month, day;
    double equationOfTime;  // minutes
};
constexpr std::array<AlmanacDay, 10> kAlmanac{{
    {2, 11, -14.2},
    {3, 1, -12.5},
    {4, 15, 0.0},
    {5, 14, 3.7},
    {6, 13, 0.0},
    {7, 26, -6.5},
    {9, 1, 0.0},
    {10, 1, 10.1},
    {11, 3, 16.4},
    {12, 25, 0.0},
}};

TEST(ClockCorrectionRing, ReadsTheAlmanacAtTheDatesSunPlace)
{
    for (const std::optional<int> year : {std::optional<int>{}, std::optional<int>{2025}}) {
        const std::vector<CorrectionMark> marks = clockCorrectionMarks(year);
        for (const AlmanacDay& a : kAlmanac) {
            SCOPED_TRACE(testing::Message() << (year ? *year : 0) << "-" << a.month << "-" << a.day);
            // The date on the ring: the Sun's place at noon of that day.
            const double longitude = sunPlace(julianDay({year ? *year : 2029, a.month, a.day, 12})).longitude;
            EXPECT_NEAR(readClockCorrection(marks, longitude), -a.equationOfTime, 0.5);
        }
        // Every five minutes from -15 to +15 is marked, and the turning points
        // lie at the almanac's extremes.
        for (int m = -15; m <= 15; m += 5) {
            if (m == 15) continue;  // the correction tops out at +14.2
            EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [m](const CorrectionMark& k) {
                return !k.turning && k.minutes == m;
            })) << m;
        }
        std::vector<double> turning;
        for (const CorrectionMark& k : marks)
            if (k.turning) turning.push_back(k.minutes);
        ASSERT_EQ(turning.size(), 4u);
        std::sort(turning.begin(), turning.end());
        EXPECT_NEAR(turning[0], -16.4, 0.15);
        EXPECT_NEAR(turning[1], -3.7, 0.15);
        EXPECT_NEAR(turning[2], 6.5, 0.15);
        EXPECT_NEAR(turning[3], 14.2, 0.15);
    }
}

TEST(LongitudeCorrection, FourMinutesPerDegreeFromTheZonesMeridian)
{
    struct Case {
        double longitude;
        int offset;
        double minutes;
    };
    for (const Case& c :
         {Case{13.4, 60, 6.4}, Case{-3.7, 60, 74.8}, Case{151.2, 600, -4.8}, Case{0, 0, 0}, Case{77.2, 330, 21.2},
          // Across the date line the clock keeps the far side's date, a day
          // off the sun's: the correction is the time of day, within 12 h.
          // The Chatham Islands (UTC+12:45), Kiritimati (157.47 W, UTC+14),
          // and the 180th meridian on UTC+12 and UTC-12.
          Case{-176.56, 765, 31.24}, Case{-157.47, 840, 29.88}, Case{-180, 720, 0}, Case{180, -720, 0}}) {
        SCOPED_TRACE(c.longitude);
        EXPECT_NEAR(longitudeCorrection(c.longitude, c.offset), c.minutes, 1e-9);
    }
    // The standard offset is the one out of summer time, north and south.
    const StandardTime north = standardTime(zoneWith(60, true), 2029);
    EXPECT_EQ(north.offsetMinutes, 60);
    EXPECT_TRUE(north.summerTime);
    const StandardTime south = standardTime(zoneWith(600, true, true), 2029);
    EXPECT_EQ(south.offsetMinutes, 600);
    EXPECT_TRUE(south.summerTime);
    EXPECT_FALSE(standardTime(zoneWith(-180, false), 2029).summerTime);
    // A zone whose rules call its summer offset standard and flag its winter
    // as the change (a negative saving): the winter offset is still the base.
    const ZoneRules negativeSaving = [](std::chrono::sys_seconds t) {
        const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(t)};
        const unsigned month = static_cast<unsigned>(date.month());
        const bool winter = month < 4 || month > 9;
        return ZoneState{winter ? 0 : 60, winter, winter ? "GMT" : "IST"};
    };
    EXPECT_EQ(standardTime(negativeSaving, 2029).offsetMinutes, 0);
    EXPECT_TRUE(standardTime(negativeSaving, 2029).summerTime);
    EXPECT_EQ(offsetName(60), "UTC+1");
    EXPECT_EQ(offsetName(-210), "UTC-3:30");
    EXPECT_EQ(offsetName(0), "UTC");
}

bool hasText(const std::vector<Call>& texts, const std::string& text)
{
    return std::any_of(texts.begin(), texts.end(), [&](const Call& c) { return c.text == text; });
}

TEST(RevisedPlace, CaptionAndCorrectionOnThePlateClearOfEveryOtherText)
{
    for (const PlaceCase& place : {kBerlin, kSydney, kMadrid}) {
        const ZoneRules zone = zoneWith(place.standardMinutes, place.summer, place.latitude < 0);
        for (const Language language : kAllLanguages)
            for (const bool twilight : {false, true}) {
                SCOPED_TRACE(testing::Message() << place.name << " " << static_cast<int>(language) << " " << twilight);
                const PageInput input = placeInput(place, zone, language, twilight);
                const std::vector<Call> texts = drawRevised(kMaterFrontPage, input).texts();
                const std::vector<std::string> overlaps = overlappingTexts(texts);
                EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, first " << overlaps.front();
                const RevisedMaterTexts& words = revisedMaterTexts(language);
                const std::string summer(words.summerTime);
                EXPECT_TRUE(hasText(texts, summer));
                // The formula, whole or broken before its parenthesis.
                const std::string formula(words.clockFormula.substr(0, words.clockFormula.find(" {min}")));
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                        [&](const Call& c) { return c.text.starts_with(formula); }));
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                        [&](const Call& c) { return c.text.starts_with(place.name); }));
                for (const Call& c : texts) EXPECT_GE(c.size, 6) << c.text;
            }
    }
}

TEST(RevisedPlace, TheFormulaCarriesTheCorrectionAndTheZonesStandardOffset)
{
    struct Case {
        PlaceCase place;
        const char* text;
    };
    for (const Case& c : {Case{kBerlin, "clock = sundial + correction + 6.4 min (13.4\xB0 E in UTC+1)"},
                          Case{kMadrid, "clock = sundial + correction + 74.8 min (3.7\xB0 W in UTC+1)"},
                          Case{kSydney, "clock = sundial + correction - 4.8 min (151.2\xB0 E in UTC+10)"}}) {
        SCOPED_TRACE(c.place.name);
        const ZoneRules zone = zoneWith(c.place.standardMinutes, true, c.place.latitude < 0);
        const std::vector<Call> texts = drawRevised(kMaterFrontPage, placeInput(c.place, zone)).texts();
        EXPECT_TRUE(hasText(texts, c.text));
    }
    // A longitude without a zone: the correction to UTC, no summer time.
    PageInput input = placeInput(kBerlin, zoneWith(0, false));
    input.zone = nullptr;
    input.options.place.name.clear();
    const std::vector<Call> texts = drawRevised(kMaterFrontPage, input).texts();
    EXPECT_TRUE(hasText(texts, "clock = sundial + correction - 53.6 min (13.4\xB0 E in UTC)"));
    EXPECT_TRUE(hasText(texts, "52.5\xB0 N 13.4\xB0 E"));
    EXPECT_FALSE(hasText(texts, std::string(revisedMaterTexts(Language::en).summerTime)));
}

TEST(RevisedPlace, RealReadersReadTheCaptionAndTheBacksRing)
{
    struct Case {
        PlaceCase place;
        Language language;
        const char* caption;  // as pdftotext gives it, UTF-8
        const char* key;
    };
    for (const Case& c : {Case{kBerlin, Language::en, "Berlin \xC2\xB7 52.5\xC2\xB0 N 13.4\xC2\xB0 E",
                               "sundial + correction = local mean time"},
                          Case{kSydney, Language::de, "Sydney \xC2\xB7 33,9\xC2\xB0 S 151,2\xC2\xB0 O",
                               "Sonnenuhr + Korrektur = mittlere Ortszeit"}}) {
        SCOPED_TRACE(c.place.name);
        const ZoneRules zone = zoneWith(c.place.standardMinutes, true, c.place.latitude < 0);
        const PageInput input = placeInput(c.place, zone, c.language);
        TempDir dir;
        for (const bool front : {true, false}) {
            const KitPage& page = front ? kMaterFrontPage : kMaterBackPage;
            const std::string bytes = makePage(page, input);
            EXPECT_EQ(qpdfCheck(bytes).status, 0);
            const auto path = dir.path() / pageFileName(page, OutputFormat::pdf);
            {
                std::ofstream out(path, std::ios::binary);
                out << bytes;
            }
            const ToolResult text = runCommand("pdftotext '" + path.string() + "' -");
            ASSERT_EQ(text.status, 0) << text.output;
            const std::string wanted = front ? c.caption : c.key;
            EXPECT_NE(text.output.find(wanted), std::string::npos) << text.output;
        }
    }
}

}  // namespace
}  // namespace tq::test
