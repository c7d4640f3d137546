// Time zones from the system's time-zone database, and fixed offsets.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/pdf_support.h"
#include "zones/posix_rule.h"
#include "zones/tzif.h"
#include "zones/zones.h"

namespace tq {
namespace {

using namespace std::chrono;

sys_seconds utc(int y, unsigned m, unsigned d, int hour, int minute = 0)
{
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

TEST(Zones, SummerTimeBeginsAndEndsOnThePublishedDates)
{
    // The 2026 changes as the governments publish them: the EU's last
    // Sundays of March and October at 01:00 UTC; the US's second Sunday of
    // March and first of November at 02:00 local; New South Wales' first
    // Sundays of April (03:00 AEDT) and October (02:00 AEST).
    struct Case {
        const char* zone;
        sys_seconds change;        // the first second of the new time
        int before, after;         // offsets, minutes
        const char* abbreviation;  // after the change
        bool summerAfter;
    };
    const Case cases[] = {
        {"Europe/Berlin", utc(2026, 3, 29, 1), 60, 120, "CEST", true},
        {"Europe/Berlin", utc(2026, 10, 25, 1), 120, 60, "CET", false},
        {"America/New_York", utc(2026, 3, 8, 7), -300, -240, "EDT", true},
        {"America/New_York", utc(2026, 11, 1, 6), -240, -300, "EST", false},
        {"Australia/Sydney", utc(2026, 4, 4, 16), 660, 600, "AEST", false},
        {"Australia/Sydney", utc(2026, 10, 3, 16), 600, 660, "AEDT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const ZoneReading zone = readZone(c.zone);
        ASSERT_TRUE(zone.rules) << zone.problem;
        EXPECT_EQ(zone.name, c.zone);
        const ZoneState before = zone.rules(c.change - seconds{1});
        const ZoneState after = zone.rules(c.change);
        EXPECT_EQ(before.offsetMinutes, c.before);
        EXPECT_EQ(after.offsetMinutes, c.after);
        EXPECT_EQ(after.abbreviation, c.abbreviation);
        EXPECT_EQ(after.summerTime, c.summerAfter);
        EXPECT_EQ(before.summerTime, !c.summerAfter);
    }
    // No summer time at all: Iceland since 1968, Sao Paulo since 2019.
    for (const char* name : {"Atlantic/Reykjavik", "America/Sao_Paulo"}) {
        const ZoneReading zone = readZone(name);
        ASSERT_TRUE(zone.rules);
        EXPECT_FALSE(zone.rules(utc(2026, 1, 15, 12)).summerTime);
        EXPECT_FALSE(zone.rules(utc(2026, 7, 15, 12)).summerTime);
    }
}

TEST(Zones, FixedOffsetsAndUnknownNames)
{
    struct Case {
        const char* text;
        std::optional<int> minutes;
        const char* name;
    };
    const Case cases[] = {
        {"+01:00", 60, "UTC+01:00"},
        {"-03:30", -210, "UTC-03:30"},
        {"UTC", 0, "UTC"},
        {"Z", 0, "UTC"},
        {"+0530", 330, "UTC+05:30"},
        {"+5", 300, "UTC+05:00"},
        {"UTC-08:00", -480, "UTC-08:00"},
        {"+14:00", 840, "UTC+14:00"},
        {"+14:01", std::nullopt, ""},
        {"+01:60", std::nullopt, ""},
        {"01:00", std::nullopt, ""},
        {"+1:0", std::nullopt, ""},
        {"+", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseFixedOffset(c.text), c.minutes);
        if (c.minutes) {
            const ZoneReading zone = readZone(c.text);
            ASSERT_TRUE(zone.rules);
            EXPECT_EQ(zone.name, c.name);
            EXPECT_EQ(zone.rules(utc(2026, 7, 1, 0)).offsetMinutes, *c.minutes);
        }
    }
    // Names that are no zone, nor leave the database's folder: folders, the
    // tables beside the zones, paths, and the clocks that count leap seconds.
    for (const char* unknown : {"Europe/Atlantis", "europe/berlin", "", "../../etc/passwd", "+01:00:00",
                                "/usr/share/zoneinfo/UTC", "../zoneinfo/UTC", "./UTC", "Europe//Berlin",
                                "Europe/Berlin/", "Europe", "zone.tab", "tzdata.zi", "right/Europe/Berlin"}) {
        SCOPED_TRACE(unknown);
        const ZoneReading zone = readZone(unknown);
        EXPECT_FALSE(zone.rules);
        EXPECT_FALSE(zone.dataFault);
        EXPECT_NE(zone.problem, "");
    }
}

// One line per instant from Python's own reader of the zone files
// (zoneinfo, Python 3.9 and later, reading the transitions and the closing
// rule itself): the offset in seconds, the abbreviation, and summer time as
// the kit calls it (an offset above the smaller of mid-January's and
// mid-July's at noon UT of the instant's year).
constexpr const char* kPythonReader = R"(
import sys, zoneinfo
from datetime import datetime, timedelta, timezone
zoneinfo.reset_tzpath([sys.argv[1]])
epoch = datetime(1970, 1, 1, tzinfo=timezone.utc)
for line in sys.stdin:
    name, seconds = line.split()
    zone = zoneinfo.ZoneInfo(name)
    at = epoch + timedelta(seconds=int(seconds))
    offset = lambda t: t.astimezone(zone).utcoffset().total_seconds()
    standard = min(offset(datetime(at.year, m, 15, 12, tzinfo=timezone.utc)) for m in (1, 7))
    print(int(offset(at)), at.astimezone(zone).tzname(), int(offset(at) > standard))
)";

TEST(Zones, AgreeWithASecondReaderEveryYearFrom1900To2100)
{
    // Zones whose closing rules differ in kind: Europe's and the US's
    // (Berlin, Los Angeles), the south's across the new year (Sydney,
    // Santiago, whose changes fall at 24:00), Ireland's negative saving
    // (Dublin), quarter hours (Chatham), changes at -1:00 (Nuuk) and at 26:00
    // (Jerusalem), summer time before its rule-less closing rule
    // (Casablanca), and none since 1951 (Tokyo). Sampled twice a month, and
    // on either side of every change found between the samples.
    const char* const zones[] = {"Europe/Berlin",     "America/Los_Angeles", "Australia/Sydney", "Europe/Dublin",
                                 "Pacific/Chatham",   "America/Santiago",    "America/Nuuk",     "Asia/Jerusalem",
                                 "Africa/Casablanca", "Asia/Tokyo"};
    struct Sample {
        const char* zone;
        sys_seconds at;
        ZoneState state;
    };
    std::vector<Sample> samples;
    for (const char* name : zones) {
        const ZoneReading zone = readZone(name);
        ASSERT_TRUE(zone.rules) << zone.problem;
        std::optional<sys_seconds> previous;
        for (int y = 1900; y <= 2100; ++y)
            for (unsigned m = 1; m <= 12; ++m)
                for (const unsigned d : {1u, 15u}) {
                    const sys_seconds at = utc(y, m, d, 12);
                    if (previous && zone.rules(*previous).offsetMinutes != zone.rules(at).offsetMinutes) {
                        // The change to the second, by halving.
                        sys_seconds before = *previous, after = at;
                        while (after - before > seconds{1}) {
                            const sys_seconds middle = before + (after - before) / 2;
                            (zone.rules(middle).offsetMinutes == zone.rules(before).offsetMinutes ? before : after) =
                                middle;
                        }
                        samples.push_back({name, before, zone.rules(before)});
                        samples.push_back({name, after, zone.rules(after)});
                    }
                    samples.push_back({name, at, zone.rules(at)});
                    previous = at;
                }
    }
    test::TempDir dir;
    std::ofstream(dir.path() / "reader.py") << kPythonReader;
    {
        std::ofstream instants(dir.path() / "instants.txt");
        for (const Sample& sample : samples)
            instants << sample.zone << ' ' << sample.at.time_since_epoch().count() << '\n';
    }
    const test::ToolResult python =
        test::runCommand("/usr/bin/python3 '" + (dir.path() / "reader.py").string() + "' '" + zoneFolder().string() +
                         "' < '" + (dir.path() / "instants.txt").string() + "'");
    ASSERT_EQ(python.status, 0) << python.output.substr(0, 2000);
    std::istringstream lines(python.output);
    std::size_t compared = 0, disagreements = 0;
    for (const Sample& sample : samples) {
        long long offset = 0;
        std::string abbreviation;
        int summer = 0;
        ASSERT_TRUE(lines >> offset >> abbreviation >> summer);
        ++compared;
        // Offsets of local mean time with seconds are rounded to the minute.
        const bool agree = std::abs(sample.state.offsetMinutes * 60 - offset) <= 30 &&
                           sample.state.abbreviation == abbreviation && sample.state.summerTime == (summer == 1);
        if (!agree && ++disagreements <= 10)
            ADD_FAILURE() << sample.zone << " at " << sample.at.time_since_epoch().count()
                          << " s: " << sample.state.offsetMinutes << " min " << sample.state.abbreviation << " summer "
                          << sample.state.summerTime << ", the second reader " << offset << " s " << abbreviation
                          << " summer " << summer;
    }
    EXPECT_EQ(compared, samples.size());
    EXPECT_EQ(disagreements, 0u);
}

TEST(Zones, SummerTimeIsTheHigherOffsetOfTheYear)
{
    // Ireland's winter is marked as the change in its data (a saving of
    // -1 h), but its people's summer time is UTC+1, as the UK's is; 2038 and
    // 2100 come from the closing rule alone. Figures: Irish and EU law
    // (last Sundays of March and October, 01:00 UTC).
    struct Case {
        const char* zone;
        sys_seconds at;
        int offset;
        bool summer;
    };
    const Case cases[] = {
        {"Europe/Dublin", utc(2038, 1, 15, 12), 0, false},    {"Europe/Dublin", utc(2038, 7, 15, 12), 60, true},
        {"Europe/Dublin", utc(2100, 3, 28, 0, 59), 0, false}, {"Europe/Dublin", utc(2100, 3, 28, 1), 60, true},
        {"Europe/London", utc(2100, 7, 1, 0), 60, true},      {"Europe/London", utc(2100, 12, 1, 0), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const ZoneReading zone = readZone(c.zone);
        ASSERT_TRUE(zone.rules) << zone.problem;
        EXPECT_EQ(zone.rules(c.at).offsetMinutes, c.offset);
        EXPECT_EQ(zone.rules(c.at).summerTime, c.summer);
    }
}

TEST(Zones, ClosingRulesOfEveryForm)
{
    // Summer time all year (RFC 8536, 3.3.1: from January 1 00:00 to
    // December 31 at 24:00 plus the hour), a day counted with February 29
    // (n) and without (Jn), and the texts that are no rule.
    const PosixRuleReading allYear = readPosixRule("EST5EDT,0/0,J365/25");
    ASSERT_TRUE(allYear.rule) << allYear.problem;
    for (const sys_seconds at : {utc(2040, 1, 1, 0), utc(2040, 7, 1, 0), utc(2040, 12, 31, 23, 59)})
        EXPECT_EQ(posixStateAt(*allYear.rule, at.time_since_epoch().count()).offset, -4 * 3600);
    const PosixRuleReading julian = readPosixRule("AAA-1BBB,J60/0,60/0");  // 1 March, and 29 February or 1 March
    ASSERT_TRUE(julian.rule) << julian.problem;
    // In the leap year 2040 day 60 counted from 0 is 1 March: summer time starts and ends at once.
    EXPECT_EQ(posixStateAt(*julian.rule, utc(2040, 2, 29, 12).time_since_epoch().count()).name, "AAA");
    // In 2041, day 60 from 0 is 2 March: a day of summer time.
    EXPECT_EQ(posixStateAt(*julian.rule, utc(2041, 3, 1, 12).time_since_epoch().count()).name, "BBB");
    EXPECT_EQ(posixStateAt(*julian.rule, utc(2041, 3, 2, 12).time_since_epoch().count()).name, "AAA");
    for (const char* refused :
         {"CET-1CEST", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
          "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,M3.5.0/168,M10.5.0", "CET-25", "CE-1", "<+0330-3:30", "CET-1:60",
          "CET-1CEST,J0,J365", "CET-1CEST,366,0", "CET-1 ", "", "CET-1CEST,M3.5.0,M10.5.0x"}) {
        SCOPED_TRACE(refused);
        const PosixRuleReading reading = readPosixRule(refused);
        EXPECT_FALSE(reading.rule);
        EXPECT_NE(reading.problem, "");
    }
    for (const char* taken : {"<+0330>-3:30", "<-03>3", "UTC0", "CET-1CEST,M3.5.0/-167,M10.5.0/167",
                              "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45"}) {
        SCOPED_TRACE(taken);
        EXPECT_TRUE(readPosixRule(taken).rule) << readPosixRule(taken).problem;
    }
}

// The zone data in a folder of the test's own, through TZDIR.
class ZoneFolder {
public:
    ZoneFolder()
    {
        const char* previous = std::getenv("TZDIR");
        if (previous) previous_ = previous;
        ::setenv("TZDIR", dir_.path().c_str(), 1);
    }
    ~ZoneFolder()
    {
        if (previous_)
            ::setenv("TZDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TZDIR");
    }
    ZoneFolder(const ZoneFolder&) = delete;
    ZoneFolder& operator=(const ZoneFolder&) = delete;
    void write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((dir_.path() / name).parent_path());
        std::ofstream(dir_.path() / name, std::ios::binary) << bytes;
    }

private:
    test::TempDir dir_;
    std::optional<std::string> previous_;
};

// A version 1 file (32-bit times, no closing rule) made by hand: two types,
// "AAA" at UTC+1 and "BBB" at UTC+2 from 1970 on.
std::string versionOneFile()
{
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string file = "TZif" + std::string(16, '\0');
    for (const std::uint32_t count : {0u, 0u, 0u, 1u, 2u, 8u}) file += be32(count);  // isut isstd leap time type char
    file += be32(0) + '\1';                                                          // the change at 1970 to type 1
    file += be32(3600) + '\0' + '\0' + be32(7200) + '\1' + '\4';
    file += std::string("AAA\0BBB\0", 8);
    return file;
}

TEST(Zones, DamagedFilesAreRefusedNamingTheZoneAndTheFile)
{
    const std::string berlin = test::readFile(zoneFolder() / "Europe/Berlin");
    ASSERT_GT(berlin.size(), 100u);
    const ZoneFolder folder;
    folder.write("Europe/Berlin", berlin);
    ASSERT_TRUE(readZone("Europe/Berlin").rules);
    folder.write("Old/Zone", versionOneFile());
    const ZoneReading old = readZone("Old/Zone");
    ASSERT_TRUE(old.rules) << old.problem;
    EXPECT_EQ(old.rules(utc(1969, 12, 31, 23)).abbreviation, "AAA");
    EXPECT_EQ(old.rules(utc(1969, 12, 31, 23)).offsetMinutes, 60);
    EXPECT_EQ(old.rules(utc(2100, 1, 1, 0)).abbreviation, "BBB");
    EXPECT_EQ(old.rules(utc(2100, 1, 1, 0)).offsetMinutes, 120);
    folder.write("Old/Zone", versionOneFile() + "x");
    EXPECT_TRUE(readZone("Old/Zone").dataFault);
    // Every shorter piece of the file, and the file with a byte after it;
    // a few of them through the folder.
    for (std::size_t size = 0; size <= berlin.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string bytes = size < berlin.size() ? berlin.substr(0, size) : berlin + "x";
        const TzifReading tzif = readTzif(bytes);
        EXPECT_FALSE(tzif.zone);
        EXPECT_NE(tzif.problem, "");
        if (size % 500 != 0 && size + 1 < berlin.size()) continue;
        folder.write("Europe/Berlin", bytes);
        const ZoneReading zone = readZone("Europe/Berlin");
        EXPECT_FALSE(zone.rules);
        EXPECT_TRUE(zone.dataFault);
        EXPECT_NE(zone.problem.find("Europe/Berlin is damaged"), std::string::npos) << zone.problem;
    }
    // Counts, indexes, flags and the closing rule, each spoilt; the header's
    // counts at bytes 20 to 43 of each header, the second header after the
    // first block (Debian's files are written with full 32-bit data).
    const std::string footer = berlin.substr(berlin.rfind('\n', berlin.size() - 2));
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    };
    const auto withByte = [&berlin](std::size_t at, char value) {
        std::string bytes = berlin;
        bytes[at] = value;
        return bytes;
    };
    const Case cases[] = {
        {"random bytes", std::string(3000, '\x5a'), "does not begin with 'TZif'"},
        {"an unknown version", withByte(4, '1'), "version byte"},
        {"no types", withByte(39, 0).replace(36, 4, std::string(4, '\0')), "no local time type"},
        {"more UT indicators than types", withByte(23, 77), "UT indicators"},
        {"a closing rule that is not one", berlin.substr(0, berlin.size() - footer.size()) + "\nCET-1CEST,M3.5.0\n",
         "closing rule 'CET-1CEST,M3.5.0'"},
        {"a closing rule without its newline", berlin.substr(0, berlin.size() - 1), "footer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Europe/Berlin", c.bytes);
        const ZoneReading zone = readZone("Europe/Berlin");
        EXPECT_FALSE(zone.rules);
        EXPECT_TRUE(zone.dataFault);
        EXPECT_NE(zone.problem.find(c.said), std::string::npos) << zone.problem;
    }
}

}  // namespace
}  // namespace tq
