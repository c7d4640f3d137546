// The revised guide of a kit with a place: its sunrise and sunset on the
// place's clock, read off the page by pdftotext and held against an
// independent ephemeris.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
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

// A kit's pages as pdftotext reads them: the guide in its layout and as
// flowing text (every run of white space, the no-break space too, one
// space), and the mater front flowing. Each kit is made once.
struct KitText {
    std::string guideLayout;
    std::string guide;
    std::string mater;
};

std::string flowingText(const std::string& text)
{
    const std::string spaced = std::regex_replace(text, std::regex("\xC2\xA0"), " ");
    return std::regex_replace(spaced, std::regex(R"(\s+)"), " ");
}

const KitText& kitText(const std::string& args)
{
    static std::map<std::string, KitText> made;
    if (const auto found = made.find(args); found != made.end()) return found->second;
    test::TempDir dir;
    const test::ToolResult run =
        test::runCommand("'" TESSARINDOL_BIN "' " + args + " -o '" + dir.path().string() + "' 2>/dev/null");
    EXPECT_EQ(run.status, 0) << args;
    const auto read = [&](const char* page, bool layout) {
        const test::ToolResult text =
            test::runCommand(std::string(PDFTOTEXT_EXECUTABLE) + " -enc UTF-8 " + (layout ? "-layout " : "") + "'" +
                             (dir.path() / page).string() + "' -");
        EXPECT_EQ(text.status, 0) << page;
        return text.output;
    };
    KitText kit{read("tq_guide.pdf", true), flowingText(read("tq_guide.pdf", false)),
                flowingText(read("tq_mater.pdf", false))};
    return made.emplace(args, std::move(kit)).first->second;
}

std::string guideText(const std::string& args, bool layout)
{
    const KitText& kit = kitText(args);
    return layout ? kit.guideLayout : kit.guide;
}

// Sunrise and sunset of the examples' table on the place's clock. The
// reference times are those of the astronomy-engine ephemeris (npm package,
// version 2.1.19: SearchRiseSet for the Sun, standard refraction, upper
// limb, the sunset the first after the sunrise), run once outside this
// project for the gazetteer's coordinates, on the date the zone's clock
// shows at the instant of the equinox or solstice (the zone's offsets read
// by node's Intl, a second reader of the time-zone database); they agree
// with published almanac tables for these towns to the minute. Each row is
// worked for the town's own latitude (the plate rounds it to a tenth of a
// degree) and within a minute of the reference, within two near a polar
// circle, where a small change of latitude moves sunrise by minutes.
TEST(ClockGuide, SunriseAndSunsetAgreeWithAnEphemerisOnThePlacesClock)
{
    struct Case {
        const char* args;
        const char* date;  // the table's row: the date on the place's clock
        const char* rise;  // reference, on the zone's clock
        const char* set;
        const char* clock;    // which time the page says the row is in
        double within;        // minutes
        bool setNextDay = false;  // the sunset after the next midnight: the cell says so
    };
    constexpr double kMinute = 1, kNearPolarCircle = 2;
    const Case cases[] = {
        // Berlin, 52.5244 N 13.4105 E, Europe/Berlin: summer time in June, not in December.
        {"--place Berlin --layout revised --year 2026", "21 June", "04:43:05", "21:33:14", "summer time (UTC+2)",
         kMinute},
        {"--place Berlin --layout revised --year 2026", "21 December", "08:14:52", "15:53:55", "standard time (UTC+1)",
         kMinute},
        // Sydney, 33.8678 S 151.2073 E, Australia/Sydney: summer time in
        // December; the solstice, 21 December 20:50 UT, is 22 December there.
        {"--place Sydney --layout revised --year 2026", "22 December", "05:41:06", "20:05:55", "summer time (UTC+11)",
         kMinute},
        {"--place Sydney --layout revised --year 2026", "21 June", "06:59:59", "16:53:47", "standard time (UTC+10)",
         kMinute},
        // A fixed offset keeps no summer time: 52.5 N 13.4 E on UTC+1 all year.
        {"52.5 --longitude 13.4 --zone +01:00 --layout revised --year 2026", "21 June", "03:43:16", "20:33:08",
         "standard time (UTC+1)", kMinute},
        // Near the polar circle, far from the plate's rounded latitude:
        // Polyarnyye Zori, 67.3661 N 32.4981 E, Europe/Moscow (the plate's
        // 67.4 N has the sun below the horizon all day), Kolari, 67.3305 N
        // 23.7779 E, Europe/Helsinki, and Bodø, 67.2800 N 14.4050 E,
        // Europe/Oslo, on the December solstice of 2029.
        {"--place 'Polyarnyye Zori' --layout revised --year 2029", "21 December", "12:34:50", "13:01:28",
         "standard time (UTC+3)", kNearPolarCircle},
        {"--place Kolari --layout revised --year 2029", "21 December", "12:04:01", "12:42:04", "standard time (UTC+2)",
         kNearPolarCircle},
        {"--place Bodø --layout revised --year 2029", "21 December", "11:35:36", "12:25:30", "standard time (UTC+1)",
         kNearPolarCircle},
        // Seasons whose date on the clock is not UT's: the June solstice of
        // 2029 (21 June 01:48 UT) is 20 June at Los Angeles, 34.0522 N
        // 118.2437 W; the September equinox (22 September 17:38 UT) is
        // 23 September at Tokyo, 35.6895 N 139.6917 E.
        {"--place 'Los Angeles' --layout revised --year 2029", "20 June", "05:41:56", "20:07:28",
         "summer time (UTC\u20137)", kMinute},
        {"--place Tokyo --layout revised --year 2029", "23 September", "05:29:45", "17:36:55", "standard time (UTC+9)",
         kMinute},
        // Across the date line: the Chatham Islands, 43.95 S 176.56 W, keep
        // New Zealand's date on UTC+12:45 (+13:45 in summer), so the
        // December solstice (21 December 14:14 UT) is 22 December there and
        // the September equinox 23 September.
        {"-43.95 --longitude 176.56W --zone Pacific/Chatham --layout revised --year 2029", "22 December", "05:45:07",
         "21:14:13", "summer time (UTC+13:45)", kMinute},
        {"-43.95 --longitude 176.56W --zone Pacific/Chatham --layout revised --year 2029", "20 March", "07:33:18",
         "19:43:26", "summer time (UTC+13:45)", kMinute},
        {"-43.95 --longitude 176.56W --zone Pacific/Chatham --layout revised --year 2029", "23 September", "06:19:09",
         "18:28:56", "standard time (UTC+12:45)", kMinute},
        // A sunset after midnight: Reykjavík, 64.1355 N 21.8954 W on UTC,
        // sets at 00:03 on 22 June after rising at 02:55 on 21 June 2029.
        {"--place Reykjavík --layout revised --year 2029", "21 June", "02:55:32", "00:03:19", "standard time (UTC)",
         kMinute, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.date);
        const std::string page = guideText(c.args, true);
        std::smatch row;
        const std::regex rowPattern(std::string(c.date) + R"( +(\d\d:\d\d) +\d+° +(\d\d:\d\d)( \(\+1 day\))? +\d+°)");
        ASSERT_TRUE(std::regex_search(page, row, rowPattern)) << page;
        EXPECT_NEAR(minutesOf(row[1]), minutesOf(c.rise), c.within) << row[1];
        EXPECT_NEAR(minutesOf(row[2]), minutesOf(c.set), c.within) << row[2];
        EXPECT_EQ(row[3].matched, c.setNextDay) << row[0];

        // The note names the date's time; no zone abbreviation is printed.
        const std::string flowing = guideText(c.args, false);
        const std::regex notePattern(literal(c.clock) + R"( [^;.]*\b)" + c.date);
        EXPECT_TRUE(std::regex_search(flowing, notePattern)) << flowing;
        for (const char* abbreviation : {"CEST", "CET", "AEDT", "AEST", "PDT", "JST", "MSK", "CHADT"})
            EXPECT_EQ(flowing.find(abbreviation), std::string::npos) << abbreviation;
    }

    // The page says whose latitude the times are for where it is a town's
    // own, and for which latitude the plate is drawn; a latitude typed
    // without a town is the plate's, and the page names no other.
    EXPECT_NE(guideText("--place 'Polyarnyye Zori' --layout revised --year 2029", false)
                  .find("The times are for Polyarnyye Zori (67.37° N); the plate is drawn for 67.4° N."),
              std::string::npos);
    EXPECT_NE(guideText("--place Sydney --layout revised --year 2026", false)
                  .find("The times are for Sydney (33.87° S); the plate is drawn for 33.9° S."),
              std::string::npos);
    EXPECT_EQ(guideText("52.5 --longitude 13.4 --zone +01:00 --layout revised --year 2026", false).find("times are for"),
              std::string::npos);
}

// The star example's time on the clock, against the moment the ephemeris
// has the star at the example's altitude on that side of the meridian at the
// town (astronomy-engine 2.1.19: DefineStar with the rete's J2000 place,
// SearchAltitude, geometric altitude; the offsets by node's Intl): far east
// and far west of Greenwich and across the date line the sun is placed for
// the night of the place, not of Greenwich, and the time is within a minute.
// The plate's clock formula of the same kits, across the date line.
TEST(ClockGuide, StarTimeAgreesWithAnEphemerisOnThePlacesClock)
{
    struct Case {
        const char* args;
        const char* night;  // "21/22 June": the evening's and the morning's dates on the place's clock
        const char* star;
        const char* clock;  // the reference
        const char* state;
    };
    const Case cases[] = {
        // Antares at 60 degrees in the west, 21 June 2029 14:41:22 UT.
        {"--place Sydney --layout revised --year 2029", "21/22 June", "Antares", "00:41:22", "standard time (UTC+10)"},
        // 34.9287 S 138.5986 E: 21 June 2029 15:31:07 UT.
        {"--place Adelaide --layout revised --year 2029", "21/22 June", "Antares", "01:01:07",
         "standard time (UTC+9:30)"},
        // Capella at 60 degrees in the west, 21 December 2029 16:28:53 UT.
        {"--place Tokyo --layout revised --year 2029", "21/22 December", "Capella", "01:28:53", "standard time (UTC+9)"},
        // 61.2181 N 149.9003 W: 22 December 2029 12:14:18 UT.
        {"--place Anchorage --layout revised --year 2029", "21/22 December", "Capella", "03:14:18",
         "standard time (UTC\u20139)"},
        // 43.95 S 176.56 W: Antares on 21 June 2029 12:18:42 UT, the
        // morning of 22 June on the Chatham Islands' clock.
        {"-43.95 --longitude 176.56W --zone Pacific/Chatham --layout revised --year 2029", "21/22 June", "Antares",
         "01:03:42", "standard time (UTC+12:45)"},
        // High latitudes, where the precession of the star's declination
        // since J2000 moves its time most: Murmansk, 68.9792 N 33.0925 E,
        // 21 December 2033 23:38:28 UT; Ushuaia, 54.8019 S 68.3030 W on
        // UTC-3, 21 June 2037 04:00:38 UT (the solstice, 21 June 00:22 UT,
        // is 20 June there).
        {"--place Murmansk --layout revised --year 2033", "21/22 December", "Capella", "02:38:28",
         "standard time (UTC+3)"},
        {"--place Ushuaia --layout revised --year 2037", "20/21 June", "Antares", "01:00:38",
         "standard time (UTC\u20133)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string flowing = guideText(c.args, false);
        std::smatch example;
        const std::regex pattern(std::string("Night of ") + c.night + ": you measure " + c.star +
                                 R"( .*? shows \d\d:\d\d sun time, on the clock (\d\d:\d\d) )" +
                                 literal(c.state));
        ASSERT_TRUE(std::regex_search(flowing, example, pattern)) << flowing;
        EXPECT_NEAR(minutesOf(example[1]), minutesOf(c.clock), 1) << example[1];
    }

    // Across the date line the plate's clock formula gives the time of day:
    // the Chatham Islands' clock keeps the next date, and its correction is
    // +31.2 minutes (UTC+12:45 less 176.56 degrees west at 4 minutes a
    // degree, less a day), not +1471.2.
    const std::string mater =
        kitText("-43.95 --longitude 176.56W --zone Pacific/Chatham --layout revised --year 2029").mater;
    EXPECT_NE(mater.find("clock = sundial + correction + 31.2 min (176.6° W in UTC+12:45)"), std::string::npos)
        << mater;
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
