#include "plates/mater_back/zodiac_ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

Section zodiac()
{
    return drawSection([](Canvas& page) { drawZodiacRing(page, kClassicTexts.signAbbreviations); });
}

TEST(ZodiacRing, TicksTextsAndBytes)
{
    const Section s = zodiac();
    EXPECT_EQ(countOf(s.blocks, Kind::line), 360u);
    EXPECT_EQ(countOf(s.blocks, Kind::text), 84u);
    EXPECT_EQ(s.bytes, 33444);
    EXPECT_EQ(s.xrefGrowth, 33444);
    EXPECT_EQ(qpdfCheck(s.file).status, 0);
    EXPECT_EQ(renderPage(s.file).status, 0);
}

// Each pass draws its tick from the inner end out, then the altitude number,
// the sign degree and the sign name, in this order.
TEST(ZodiacRing, ElementsOfTheCardinalPasses)
{
    // Passes 0 to 89 write 90 ticks and 9 x 2 numbers and 3 sign names before t = 90.
    const std::size_t at90 = 90 + 18 + 3;
    const std::vector<Element> cases = {
        {"sign tick at 0", 0, Kind::line, "533.66 421.00 m 575.42 421.00 l S", nullptr, nullptr, 0},
        {"altitude at 0", 1, Kind::text, " 0", "566.06", "421.00", -90},
        {"sign degree at 0", 2, Kind::text, "30", "547.34", "421.00", -90},
        {"Pisces ends at 0", 3, Kind::text, "PSC", "535.78", "416.84", -93},
        {"one-degree tick at 1", 4, Kind::line, "556.66 425.52 m 563.86 425.65 l S", nullptr, nullptr, 0},
        {"altitude at 90", at90 + 1, Kind::text, "90", "297.50", "689.56", 0},
        {"sign degree at 90", at90 + 2, Kind::text, "30", "297.50", "670.84", 0},
        {"Gemini ends at 90", at90 + 3, Kind::text, "GEM", "301.66", "659.28", -3},
        {"altitude at 270, at the bottom", 3 * at90 + 1, Kind::text, "90", "297.50", "152.44", 180},
        {"Sagittarius ends at 270", 3 * at90 + 3, Kind::text, "SAG", "293.34", "182.72", 177},
        {"the last tick is 359", 3 * at90 + 90 + 18 + 3 - 1, Kind::line, "556.66 416.48 m 563.86 416.35 l S", nullptr,
         nullptr, 0},
    };
    const std::vector<Block> blocks = zodiac().blocks;
    ASSERT_EQ(blocks.size(), 444u);
    EXPECT_EQ(blocks.size(), 4 * at90);
    expectElements(blocks, cases, 7);
}

// The numbers every ten degrees: the altitude from the horizontal diameter
// runs 0..90..0..90..10 round the ring; the degree within the sign runs
// 10, 20, 30 with "30" at every sign tick, never " 0"; the sign names follow
// the signs that end at their ticks, Pisces first.
TEST(ZodiacRing, NumberAndNameSequences)
{
    std::string altitudes, signDegrees, names;
    const std::vector<Block> texts = only(zodiac().blocks, Kind::text);
    ASSERT_EQ(texts.size(), 84u);
    for (std::size_t i = 0; i < texts.size();) {
        altitudes += texts[i++].text + ",";
        signDegrees += texts[i++].text + ",";
        if (i < texts.size() && texts[i].text.size() == 3) names += texts[i++].text + ",";
    }
    EXPECT_EQ(altitudes,
              " 0,10,20,30,40,50,60,70,80,90,80,70,60,50,40,30,20,10,"
              " 0,10,20,30,40,50,60,70,80,90,80,70,60,50,40,30,20,10,");
    std::string expectedDegrees;
    for (int k = 0; k < 12; ++k) expectedDegrees += "30,10,20,";
    EXPECT_EQ(signDegrees, expectedDegrees);
    EXPECT_EQ(names, "PSC,ARI,TAU,GEM,CAN,LEO,VIR,LIB,SCO,SAG,CAP,AQR,");
}

// The tick lengths: 288 one-degree ticks 1.8..1.85, 36 five-degree ticks
// 1.78..1.87, 24 ten-degree ticks 1.72..1.93, 12 sign ticks 1.64..1.93.
TEST(ZodiacRing, TickKinds)
{
    std::map<std::pair<long, long>, int> kinds;  // (inner, outer) in hundredths of a plate unit
    std::map<std::pair<long, long>, int> firstAt;
    const std::vector<Block> ticks = only(zodiac().blocks, Kind::line);
    for (std::size_t t = 0; t < ticks.size(); ++t) {
        const Segment s = segmentOf(ticks[t]);
        const auto radius = [](double x, double y) { return std::lround(std::hypot(x - 297.5, y - 421) / 1.44); };
        const std::pair<long, long> kind{radius(s.x1, s.y1), radius(s.x2, s.y2)};
        if (kinds[kind]++ == 0) firstAt[kind] = static_cast<int>(t);
    }
    const std::map<std::pair<long, long>, int> expected{
        {{180, 185}, 288}, {{178, 187}, 36}, {{172, 193}, 24}, {{164, 193}, 12}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ((firstAt[{178, 187}]), 5);
    EXPECT_EQ((firstAt[{172, 193}]), 10);
}

}  // namespace
}  // namespace tq::test
