/*
 * Checks the two rule strips that drawRuleStrips writes, with and without the declination scale,
 * by drawing them alone through drawSection and inspecting the parsed blocks by index. Each strip
 * writes 199 lines, the open hole and then its outline. When the scale is on, 22 scale blocks
 * follow each strip's lines. The bottom strip comes first, so the top strip starts at block 199
 * without the scale or 221 with it.
 */
#include "plates/rule_strips.h"

#include <gtest/gtest.h>

#include <string>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

constexpr std::size_t kStripLines = 199;  // 191 segments of the open hole, 8 of the outline
constexpr std::size_t kScaleBlocks = 22;  // per strip: 11 ticks, each followed by its label
constexpr std::size_t kHoleSegments = 191;

TEST(RuleStrips, CommandsAndBytesOfBothStrips)
{
    struct Case {
        const char* name;
        bool withScale;
        std::size_t lines, texts;
        std::int64_t bytes;
    };
    // Bytes traced at 70 per line and 96 plus the text length per text: 398 x 70 = 27860 without
    // the scale. With it, 420 x 70 + 22 x 96 + 50 label characters = 31562; each strip has seven
    // two-character labels, " 0" and three three-character labels.
    const Case cases[] = {
        {"mater back, without the scale", false, 2 * kStripLines, 0, 27860},
        {"mater front, with the scale", true, 2 * (kStripLines + 11), 22, 31562},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Section s = drawSection([&](Canvas& page) { drawRuleStrips(page, c.withScale); });
        EXPECT_EQ(countOf(s.blocks, Kind::line), c.lines);
        EXPECT_EQ(countOf(s.blocks, Kind::text), c.texts);
        EXPECT_EQ(s.bytes, c.bytes);
        // The cross-reference offset grows by exactly the stream bytes, so nothing outside the
        // content stream changes size.
        EXPECT_EQ(s.xrefGrowth, c.bytes);
        EXPECT_EQ(qpdfCheck(s.file).status, 0);
        EXPECT_EQ(renderPage(s.file).status, 0);
    }
}

// The hole is sampled with t = 1/96 + t while t < 2: the 192nd addition
// overshoots 2, so the hole is left open by one step; the outline follows it.
TEST(RuleStrips, HoleAndOutlineOfEachStripStartWhereTheyShould)
{
    struct Case {
        const char* name;
        bool withScale;
        std::size_t block;
        const char* geometry;
    };
    // With the scale, the bottom strip's 22 scale blocks sit between its lines and the top strip.
    const std::size_t topNoScale = kStripLines;
    const std::size_t topWithScale = kStripLines + kScaleBlocks;
    // The hole circle is centred at x 297.5 with radius 7.2 and steps 1.875 degrees: 7.2 x cos
    // 1.875 = 7.196 and 7.2 x sin 1.875 = 0.236 give 304.70, 61.24. The strips lie 360 points
    // below and above page y 421.
    const Case cases[] = {
        {"bottom hole", false, 0, "304.70  61.00 m 304.70  61.24 l S"},
        {"bottom reading edge", false, kHoleSegments, "334.94  61.00 m 578.88  61.00 l S"},
        {"bottom right inner bevel", false, kStripLines - 1, "334.94  61.00 m 306.14  32.20 l S"},
        {"top hole", false, topNoScale, "304.70 781.00 m 304.70 781.24 l S"},
        {"top reading edge", false, topNoScale + kHoleSegments, "334.94 781.00 m 578.88 781.00 l S"},
        {"bottom hole, front", true, 0, "304.70  61.00 m 304.70  61.24 l S"},
        {"top hole, front", true, topWithScale, "304.70 781.00 m 304.70 781.24 l S"},
        {"top reading edge, front", true, topWithScale + kHoleSegments, "334.94 781.00 m 578.88 781.00 l S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Section s = drawSection([&](Canvas& page) { drawRuleStrips(page, c.withScale); });
        ASSERT_LT(c.block, s.blocks.size());
        EXPECT_EQ(s.blocks[c.block].kind, Kind::line);
        EXPECT_EQ(s.blocks[c.block].geometry, c.geometry);
    }
}

TEST(RuleStrips, HoleIsLeftOpenByOneStep)
{
    const Section s = drawSection([](Canvas& page) { drawRuleStrips(page, false); });
    // Block 190 is the last hole segment; block 191 is already the outline's reading edge.
    ASSERT_GE(s.blocks.size(), kHoleSegments);
    // The last segment ends 191 steps of 1/96 half-turn round (358.125 degrees),
    // one step short of the start at (304.70, 61.00).
    EXPECT_EQ(s.blocks[kHoleSegments - 1].geometry, "304.68  60.53 m 304.70  60.76 l S");
}

TEST(RuleStrips, OutlineAndHoleAreTheSameWithAndWithoutTheScale)
{
    const Section back = drawSection([](Canvas& page) { drawRuleStrips(page, false); });
    const Section front = drawSection([](Canvas& page) { drawRuleStrips(page, true); });
    ASSERT_EQ(back.blocks.size(), 2 * kStripLines);
    ASSERT_EQ(front.blocks.size(), 2 * (kStripLines + kScaleBlocks));
    for (std::size_t strip = 0; strip < 2; ++strip) {
        for (std::size_t i = 0; i < kStripLines; ++i) {
            const Block& b = back.blocks[strip * kStripLines + i];
            // On the front, each strip is shifted by the 22 scale blocks before it, so strip 1
            // starts at 221 instead of 199.
            const Block& f = front.blocks[strip * (kStripLines + kScaleBlocks) + i];
            ASSERT_EQ(b.geometry, f.geometry) << "strip " << strip << " segment " << i;
        }
    }
}

// Declination d stands at cos d / (1 + sin d) from the hole: tick from its
// outer end down onto the reading edge, then its label at that outer end,
// reading upwards.
TEST(RuleStrips, DeclinationScaleTicksAndLabels)
{
    struct Case {
        const char* text;
        const char* x;
    };
    // The x values are 297.5 + 144 x cos d / (1 + sin d). For d = 0 the ratio is 1, giving 441.50;
    // for d = -30 it is 0.866 / 0.5 = 1.732, giving 546.92.
    const Case cases[] = {
        {"70", "322.89"}, {"60", "336.08"}, {"50", "349.91"},  {"40", "364.65"},  {"30", "380.64"},  {"20", "398.33"},
        {"10", "418.33"}, {" 0", "441.50"}, {"-10", "469.11"}, {"-20", "503.15"}, {"-30", "546.92"},
    };
    const Section s = drawSection([](Canvas& page) { drawRuleStrips(page, true); });
    ASSERT_EQ(s.blocks.size(), 2 * (kStripLines + kScaleBlocks));
    // For each strip, the block where its scale starts and the y values, padded to six characters
    // as the stream prints them. The tick's outer ends lie 2.88 points past the edge.
    const struct {
        std::size_t first;
        std::string edge, outer;
    } strips[] = {{kStripLines, " 61.00", " 63.88"}, {2 * kStripLines + kScaleBlocks, "781.00", "783.88"}};
    for (const auto& strip : strips) {
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(std::string(c.text) + " at page y " + strip.edge);
            // Scale blocks alternate tick and label, so value k has its tick at 2k and its label
            // at 2k + 1.
            const Block& tick = s.blocks[strip.first + 2 * k];
            const Block& label = s.blocks[strip.first + 2 * k + 1];
            ASSERT_EQ(tick.kind, Kind::line);
            EXPECT_EQ(tick.geometry, std::string(c.x) + " " + strip.outer + " m " + c.x + " " + strip.edge + " l S");
            ASSERT_EQ(label.kind, Kind::text);
            EXPECT_EQ(label.text, c.text);
            EXPECT_EQ(label.size, 5);
            EXPECT_EQ(label.geometry, std::string(" 0.000  1.000 -1.000  0.000 ") + c.x + " " + strip.outer);
        }
    }
}

}  // namespace
}  // namespace tq::test
