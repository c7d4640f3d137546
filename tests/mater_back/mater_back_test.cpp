#include "plates/mater_back/mater_back.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/conventions.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_back/rings.h"
#include "plates/mater_back/shadow_square.h"
#include "plates/mater_back/sign_legend.h"
#include "plates/mater_back/zodiac_ring.h"
#include "plates/rule_strips.h"
#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

constexpr std::string_view kFooter = "www.tessarindol.org";

Section materBack()
{
    return drawSection([](Canvas& page) { drawMaterBack(page, {.footerText = kFooter}); });
}

// The page's content stream is its sections' commands one after the other:
// pivot hole, the four calendar circles, the calendar, the five zodiac
// circles, the zodiac ring, its outer circle once more and the rim, the
// shadow square, the strips without the scale, the legend, the footer.
TEST(MaterBack, SectionsInTheirOrder)
{
    std::string expected;
    const auto append = [&](auto draw) {
        const Section s = drawSection(draw);
        expected += contentStream(s.file);
    };
    append([](Canvas& page) { drawPivotHole(page); });
    for (const double r : {1.29, 1.37, 1.45, 1.5}) append([r](Canvas& page) { drawRingCircle(page, r); });
    append([](Canvas& page) { drawCalendarRing(page, kClassicTexts.months); });
    for (const double r : {1.64, 1.72, 1.8, 1.85, 1.93}) append([r](Canvas& page) { drawRingCircle(page, r); });
    append([](Canvas& page) { drawZodiacRing(page, kClassicTexts.signAbbreviations); });
    append([](Canvas& page) { drawRingCircle(page, 1.93); });
    append([](Canvas& page) { drawRingCircle(page, 1.954); });
    append([](Canvas& page) { drawShadowSquare(page); });
    append([](Canvas& page) { drawRuleStrips(page, false); });
    append([](Canvas& page) { drawSignLegend(page, kClassicTexts); });
    append([](Canvas& page) { drawFooter(page, kFooter); });

    const Section page = materBack();
    const std::string_view stream = contentStream(page.file);
    ASSERT_EQ(stream.size(), expected.size());
    std::size_t differs = 0;
    while (differs < stream.size() && stream[differs] == expected[differs]) ++differs;
    EXPECT_EQ(differs, stream.size()) << "first difference at stream byte " << differs;
}

// The rings, steps 1 to 6 of the page, come before the shadow square: 2964
// lines and 131 texts in 220342 bytes, of which the pivot hole and the eleven
// ring circles are 2235 lines.
TEST(MaterBack, RingsThenTheRest)
{
    const Section page = materBack();
    const std::size_t ringBlocks = 2964 + 131;
    ASSERT_GT(page.blocks.size(), ringBlocks);
    std::int64_t ringBytes = 0;
    std::size_t ringLines = 0;
    for (std::size_t i = 0; i < ringBlocks; ++i) {
        ringBytes += static_cast<std::int64_t>(page.blocks[i].bytes);
        ringLines += page.blocks[i].kind == Kind::line;
    }
    EXPECT_EQ(ringLines, 2964u);
    EXPECT_EQ(ringBytes, 220342);
    EXPECT_EQ(ringLines - 369 - 360, 2235u);  // less the calendar and zodiac ticks
    EXPECT_EQ(page.blocks[ringBlocks].geometry, "297.50 295.72 m 297.50 421.00 l S");  // the shadow square begins

    EXPECT_EQ(countOf(page.blocks, Kind::line), 2964u + 61 + 398);
    EXPECT_EQ(countOf(page.blocks, Kind::text), 131u + 13 + 36 + 1);
    EXPECT_EQ(page.bytes, 220342 + 5531 + 27860 + 3701 + 96 + static_cast<std::int64_t>(kFooter.size()));
    EXPECT_EQ(page.blocks.back().text, kFooter);
    EXPECT_EQ(page.blocks.back().geometry, " 1.000  0.000 -0.000  1.000 400.00  20.00");

    const ToolResult check = qpdfCheck(page.file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(renderPage(page.file).status, 0);
}

// A date and the Sun's longitude on it lie on one radius: the first day of
// each quarter stands on the sign tick of its cardinal point (22 March at
// Aries 0, 22 June at Cancer 0, 23 September at Libra 0, 23 December at
// Capricorn 0).
TEST(MaterBack, QuartersStartOnTheCardinalSignTicks)
{
    const std::vector<Block> lines = only(materBack().blocks, Kind::line);
    const std::size_t calendarStart = 24 + 4 * 201;
    const std::size_t zodiacStart = calendarStart + 369 + 5 * 201;
    const std::array<std::size_t, 4> quarterStart{0, 93, 187, 279};
    for (std::size_t q = 0; q < 4; ++q) {
        SCOPED_TRACE(q + 1);
        const Segment day = segmentOf(lines[calendarStart + quarterStart[q]]);
        const Segment sign = segmentOf(lines[zodiacStart + 90 * q]);
        const double dayAngle = std::atan2(day.y1 - 421, day.x1 - 297.5);
        const double signAngle = std::atan2(sign.y2 - 421, sign.x2 - 297.5);
        EXPECT_NEAR(dayAngle, signAngle, 1e-3);
        EXPECT_NEAR(std::hypot(sign.x1 - 297.5, sign.y1 - 421) / 144, 1.64, 1e-4);  // a sign tick
    }
}

// A regression guard over the whole page: any change to its bytes must be made
// on purpose.
TEST(MaterBack, PageDigest)
{
    const Section page = materBack();
    EXPECT_EQ(page.file.size(), 258304u);
    EXPECT_EQ(fingerprint(page.file), 16992354354170952983ull);
}

}  // namespace
}  // namespace tq::test
