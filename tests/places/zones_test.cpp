// Time zones from the system's time-zone database, and fixed offsets.
#include <chrono>
#include <optional>

#include <gtest/gtest.h>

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
    for (const char* unknown : {"Europe/Atlantis", "europe/berlin", "", "../../etc/passwd", "+01:00:00"}) {
        SCOPED_TRACE(unknown);
        const ZoneReading zone = readZone(unknown);
        EXPECT_FALSE(zone.rules);
        EXPECT_NE(zone.problem, "");
    }
}

}  // namespace
}  // namespace tq
