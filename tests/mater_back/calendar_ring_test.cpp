#include "plates/mater_back/calendar_ring.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

Section calendar()
{
    return drawSection([](Canvas& page) { drawCalendarRing(page, kClassicTexts.months); });
}

TEST(CalendarRing, TicksLabelsAndBytes)
{
    const Section s = calendar();
    EXPECT_EQ(countOf(s.blocks, Kind::line), 369u);
    EXPECT_EQ(countOf(s.blocks, Kind::text), 47u);
    EXPECT_EQ(s.bytes, 30448);
    EXPECT_EQ(s.xrefGrowth, 30448);
    EXPECT_EQ(qpdfCheck(s.file).status, 0);
    EXPECT_EQ(renderPage(s.file).status, 0);
}

// A common year, for checking the ticks against the dates they stand for.
constexpr std::array<int, 13> kMonthLength{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

CalendarDate dayAfter(CalendarDate d)
{
    if (++d.day > kMonthLength[static_cast<std::size_t>(d.month)]) d = {d.month % 12 + 1, 1};
    return d;
}

// The inner end of a tick, from its date: month ticks to 1.29, the 10th, 20th
// and 30th to 1.37, the 5th, 15th and 25th to 1.43, every other day to 1.45.
double innerRadiusOn(CalendarDate d)
{
    if (d.day == kMonthLength[static_cast<std::size_t>(d.month)]) return 1.29;
    if (d.day % 10 == 0) return 1.37;
    if (d.day % 5 == 0) return 1.43;
    return 1.45;
}

// Walks the year day by day from 22 March and measures every drawn tick: it
// starts on the circle 1.5 and reaches the radius its date calls for. Each
// quarter's last tick is the next quarter's first day, drawn again.
TEST(CalendarRing, EveryTickHasTheLengthOfItsDate)
{
    const std::vector<Block> ticks = only(calendar().blocks, Kind::line);
    ASSERT_EQ(ticks.size(), 369u);
    std::size_t n = 0;
    for (std::size_t q = 0; q < kCalendarQuarters.size(); ++q) {
        const CalendarQuarter& quarter = kCalendarQuarters[q];
        CalendarDate date = quarter.firstDay;
        for (int i = 0; i <= quarter.days; ++i, ++n) {
            if (i > 0) date = dayAfter(date);
            SCOPED_TRACE("quarter " + std::to_string(q + 1) + ", tick " + std::to_string(i) + ": " +
                         std::to_string(date.day) + "." + std::to_string(date.month) + ".");
            const Segment t = segmentOf(ticks[n]);
            EXPECT_NEAR(std::hypot(t.x1 - 297.5, t.y1 - 421) / 144, 1.5, 0.0001);
            EXPECT_NEAR(std::hypot(t.x2 - 297.5, t.y2 - 421) / 144, innerRadiusOn(date), 0.0001);
        }
        const CalendarDate next = kCalendarQuarters[(q + 1) % kCalendarQuarters.size()].firstDay;
        EXPECT_EQ(date.month, next.month);
        EXPECT_EQ(date.day, next.day);
        EXPECT_EQ(ticks[n - 1].geometry, ticks[n % ticks.size()].geometry) << "boundary of quarter " << q + 1;
    }
}

// The index of the block right after tick `tick` of the section (ticks
// counted from 0 over all four quarters).
std::size_t afterTick(const std::vector<Block>& blocks, std::size_t tick)
{
    std::size_t ticks = 0, i = 0;
    while (i < blocks.size() && ticks <= tick) ticks += blocks[i++].kind == Kind::line;
    return i;
}

constexpr std::size_t kSummer = 93;   // ticks of spring, drawn before summer's tick 0
constexpr std::size_t kAutumn = 187;  // and of spring and summer
constexpr std::size_t kWinter = 279;  // and of autumn

// The section opens with the tick of 22 March, pointing right at Aries 0 and
// drawn from its outer end. Each label follows the tick that triggers it; a
// month tick can carry a month name and then a day number.
TEST(CalendarRing, LabelsFollowTheirTriggerTicks)
{
    struct Case {
        const char* what;
        std::size_t tick;    // the trigger, counted over the whole section
        std::size_t offset;  // 0 for the first label after it, 1 for the second
        const char* text;
        const char* x;
        const char* y;
        int angle;
    };
    const Case cases[] = {
        {"30 March, the first label", 8, 0, "30", "495.08", "448.16", -85},
        {"MAR one tick later", 9, 0, "MAR", "484.43", "440.22", -87},
        {"APR on the tick of 30 April", 39, 0, "APR", "451.02", "529.37", -57},
        {"then its 30", 39, 1, "30", "454.33", "544.20", -54},
        {"10 July, one day early on the 92-day scale", kSummer + 18, 0, "10", "240.42", "612.10", 14},
        {"NOV on the tick of 30 November", kAutumn + 68, 0, "NOV", "215.96", "251.69", 152},
        {"then its 30", kAutumn + 68, 1, "30", "218.04", "238.07", 155},
        {"FEB after winter tick 68", kWinter + 68, 0, "FEB", "468.81", "343.76", 242},
        {"10 February after winter tick 51", kWinter + 51, 0, "10", "450.04", "292.51", 228},
    };
    const std::vector<Block> blocks = calendar().blocks;
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().geometry, "513.50 421.00 m 506.30 421.00 l S");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t i = afterTick(blocks, c.tick) + c.offset;
        ASSERT_LT(i, blocks.size());
        const Block& b = blocks[i];
        ASSERT_EQ(b.kind, Kind::text);
        EXPECT_EQ(b.text, c.text);
        EXPECT_EQ(b.size, 7);
        const Placement p = placementOf(b);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.angle, normalisedDegrees(c.angle));
    }
}

// Month names once each from MAR round to FEB; nine day numbers per quarter,
// eight in winter, since February has no "30".
TEST(CalendarRing, MonthNamesAndDayNumbersPerQuarter)
{
    const std::vector<Block> blocks = calendar().blocks;
    const std::size_t quarterEnd[] = {kSummer, kAutumn, kWinter, 369};
    std::string months;
    std::vector<std::size_t> dayNumbers(4, 0);
    std::size_t ticks = 0;
    for (const Block& b : blocks) {
        if (b.kind == Kind::line) {
            ++ticks;
        } else if (b.text.size() == 3) {
            months += b.text + " ";
        } else {
            std::size_t q = 0;
            while (ticks > quarterEnd[q]) ++q;
            ++dayNumbers[q];
        }
    }
    EXPECT_EQ(months, "MAR APR MAY JUN JUL AUG SEP OCT NOV DEZ JAN FEB ");
    EXPECT_EQ(dayNumbers, (std::vector<std::size_t>{9, 9, 9, 8}));
}

// In summer the day numbers sit one day earlier on a 92-day scale: "10" of
// 10 July is anchored at 106.63 degrees, while its tick is at 107.42.
TEST(CalendarRing, SummerDayNumbersAreAnchoredOnTheirOwnScale)
{
    const std::vector<Block> blocks = calendar().blocks;
    const std::size_t i = afterTick(blocks, kSummer + 18);
    ASSERT_LT(i, blocks.size());
    const Segment tick = segmentOf(blocks[i - 1]);
    const Placement label = placementOf(blocks[i]);
    const double tickAngle = std::atan2(tick.y1 - 421, tick.x1 - 297.5) * 180 / 3.141592653589793;
    const double labelAngle =
        std::atan2(std::stod(label.y) - 421, std::stod(label.x) - 297.5) * 180 / 3.141592653589793;
    EXPECT_NEAR(tickAngle, 107.42, 0.01);
    EXPECT_NEAR(labelAngle, 106.63, 0.01);
}

}  // namespace
}  // namespace tq::test
