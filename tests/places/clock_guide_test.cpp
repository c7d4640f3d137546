// The revised guide of a kit with a place: its sunrise and sunset on the
// place's clock, read off the page by pdftotext and held against an
// independent ephemeris.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

constexpr double kToleranceMinutes = 2;  // an almanac's sunrise, against the guide's rounded minute

// "04:43:05" or "04:43": minutes after midnight.
double minutesOf(const std::string& time)
{
    const double seconds = time.size() > 5 ? std::stod(time.substr(6, 2)) : 0;
    return std::stod(time.substr(0, 2)) * 60 + std::stod(time.substr(3, 2)) + seconds / 60;
}

// `text` as a pattern that matches it literally.
std::string literal(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"([()+.])"), R"(\$&)");
}

// The guide of a kit, as pdftotext reads it: in its layout, or as flowing
// text with every run of white space (the no-break space too) one space.
std::string guideText(const std::string& args, bool layout)
{
    test::TempDir dir;
    const test::ToolResult run =
        test::runCommand("'" TESSARINDOL_BIN "' " + args + " -o '" + dir.path().string() + "' 2>/dev/null");
    EXPECT_EQ(run.status, 0) << args;
    const test::ToolResult text =
        test::runCommand(std::string(PDFTOTEXT_EXECUTABLE) + " -enc UTF-8 " + (layout ? "-layout " : "") + "'" +
                         (dir.path() / "tq_guide.pdf").string() + "' -");
    EXPECT_EQ(text.status, 0);
    if (layout) return text.output;
    std::string flowing = std::regex_replace(text.output, std::regex("\xC2\xA0"), " ");
    return std::regex_replace(flowing, std::regex(R"(\s+)"), " ");
}

// Sunrise and sunset of the examples' table on the place's clock. The
// reference times are those of the astronomy-engine ephemeris (npm package,
// version 2.1.19: SearchRiseSet for the Sun, standard refraction, upper
// limb), run once outside this project for the gazetteer's coordinates and
// the zone's offset on the date; they agree with published almanac tables
// for these towns to the minute.
TEST(ClockGuide, SunriseAndSunsetAgreeWithAnEphemerisOnThePlacesClock)
{
    struct Case {
        const char* args;
        const char* date;  // the table's row
        const char* rise;  // reference, on the zone's clock
        const char* set;
        const char* clock;  // which time the page says the row is in
    };
    const Case cases[] = {
        // Berlin, 52.5244 N 13.4105 E, Europe/Berlin: summer time in June, not in December.
        {"--place Berlin --layout revised --year 2026", "21 June", "04:43:05", "21:33:14", "summer time (UTC+2)"},
        {"--place Berlin --layout revised --year 2026", "21 December", "08:14:52", "15:53:55", "standard time (UTC+1)"},
        // Sydney, 33.8678 S 151.2073 E, Australia/Sydney: summer time in December.
        {"--place Sydney --layout revised --year 2026", "21 December", "05:40:38", "20:05:25", "summer time (UTC+11)"},
        {"--place Sydney --layout revised --year 2026", "21 June", "06:59:59", "16:53:47", "standard time (UTC+10)"},
        // A fixed offset keeps no summer time: 52.5 N 13.4 E on UTC+1 all year.
        {"52.5 --longitude 13.4 --zone +01:00 --layout revised --year 2026", "21 June", "03:43:16", "20:33:08",
         "standard time (UTC+1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.date);
        const std::string page = guideText(c.args, true);
        std::smatch row;
        const std::regex rowPattern(std::string(c.date) + R"( +(\d\d:\d\d) +\d+° +(\d\d:\d\d))");
        ASSERT_TRUE(std::regex_search(page, row, rowPattern)) << page;
        EXPECT_NEAR(minutesOf(row[1]), minutesOf(c.rise), kToleranceMinutes) << row[1];
        EXPECT_NEAR(minutesOf(row[2]), minutesOf(c.set), kToleranceMinutes) << row[2];

        // The note names the date's time; no zone abbreviation is printed.
        const std::string flowing = guideText(c.args, false);
        const std::regex notePattern(literal(c.clock) + R"( [^;.]*\b)" + c.date);
        EXPECT_TRUE(std::regex_search(flowing, notePattern)) << flowing;
        for (const char* abbreviation : {"CEST", "CET", "AEDT", "AEST"})
            EXPECT_EQ(flowing.find(abbreviation), std::string::npos) << abbreviation;
    }
}

// The first date's sunrise brought from the rule to the clock step by step:
// at Berlin on 21 June 2026 the sun's centre is 0.83 degree below the
// horizon (where an almanac's sunrise falls) at an hour angle of 126.2
// degrees on the kit's 52.5 degrees N (cos H = (sin -0.83 - sin phi sin d) /
// (cos phi cos d), d = 23.44), 03:35 sun time; the equation of time is
// -1.8 min, so the correction ring adds 2 min; the longitude 13.4105 E lies
// 6.4 min of time west of the zone's meridian 15 E; and summer time adds an
// hour: 04:43 CEST, the ephemeris' sunrise (04:43:05).
TEST(ClockGuide, WorkedConversionFromTheRuleToTheClock)
{
    const std::string flowing = guideText("--place Berlin --layout revised --year 2026", false);
    for (const char* figure : {"the rule shows 03:35 sun time", "With the ring and the plate: 03:35 + 2 + 6.4 min",
                               "= 03:43 standard time (UTC+1)", "in summer time 04:43 (UTC+2)"})
        EXPECT_NE(flowing.find(figure), std::string::npos) << figure << "\n" << flowing;
    // The German guide names summer time in its own words.
    const std::string german = guideText("--place Berlin --layout revised --year 2026 --lang de", false);
    EXPECT_NE(german.find("in der Sommerzeit 04:43 (UTC+2)"), std::string::npos) << german;
}

}  // namespace
}  // namespace tq
