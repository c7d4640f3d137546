/*
 * Checks the shadow square drawn alone on a page: its line and text counts, its bytes, acceptance
 * by the external tools, and the order of its 74 blocks. Each call of shadowSquare draws a fresh
 * section. The case indices are stream positions, so moving any element shifts every later index.
 */
#include "plates/mater_back/shadow_square.h"

#include <gtest/gtest.h>

#include <string>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

Section shadowSquare()
{
    return drawSection([](Canvas& page) { drawShadowSquare(page); });
}

TEST(ShadowSquare, LinesLabelsAndBytes)
{
    const Section s = shadowSquare();
    EXPECT_EQ(countOf(s.blocks, Kind::line), 61u);
    EXPECT_EQ(countOf(s.blocks, Kind::text), 13u);
    // 61 lines x 70 = 4270, plus 13 texts x 96 = 1248, plus 13 one-character labels, gives 5531.
    EXPECT_EQ(s.bytes, 5531);
    EXPECT_EQ(s.xrefGrowth, 5531);
    EXPECT_EQ(qpdfCheck(s.file).status, 0);
    EXPECT_EQ(renderPage(s.file).status, 0);
}

// Stream order: the centre line, three outlines of four segments, the right
// square's bottom and side ticks (0 to 10), its two "5", then the left
// square's bottom and side ticks (0 to 12), each long tick followed by its
// number. The corner ticks are drawn by both edges that meet there.
TEST(ShadowSquare, ElementsInStreamOrder)
{
    // Index layout: outlines 1 to 12, right bottom ticks 13 to 23, right side ticks 24 to 34, the
    // two 5s at 35 and 36, left bottom from 37, left side from 55. Left side tick 12 is followed
    // by its label; left bottom tick 12 is not.
    const std::vector<Element> cases = {
        {"centre line", 0, Kind::line, "297.50 295.72 m 297.50 421.00 l S", nullptr, nullptr, 0},
        {"top edge of the 0.87 outline", 1, Kind::line, "422.78 421.00 m 172.22 421.00 l S", nullptr, nullptr, 0},
        {"left edge of the 0.73 outline", 12, Kind::line, "192.38 315.88 m 192.38 421.00 l S", nullptr, nullptr, 0},
        {"right bottom tick 0, on the centre line", 13, Kind::line, "297.50 295.72 m 297.50 315.88 l S", nullptr,
         nullptr, 0},
        {"right corner as bottom tick 10", 23, Kind::line, "422.78 295.72 m 402.62 315.88 l S", nullptr, nullptr, 0},
        {"right corner as side tick 10", 34, Kind::line, "422.78 295.72 m 402.62 315.88 l S", nullptr, nullptr, 0},
        {"right bottom 5", 35, Kind::text, "5", "348.62", "317.32", 0},
        {"right side 5", 36, Kind::text, "5", "401.18", "368.44", 90},
        {"left bottom short tick 3", 41, Kind::line, "266.18 295.72 m 268.70 305.80 l S", nullptr, nullptr, 0},
        {"left bottom 1 after tick 2", 40, Kind::text, "1", "275.66", "317.32", 0},
        {"left bottom 5 after tick 10", 52, Kind::text, "5", "205.58", "317.32", 0},
        {"left corner as bottom tick 12, no label", 54, Kind::line, "172.22 295.72 m 192.38 315.88 l S", nullptr,
         nullptr, 0},
        {"left side 1 after tick 2", 58, Kind::text, "1", "193.82", "410.68", -90},
        {"left corner as side tick 12", 72, Kind::line, "172.22 295.72 m 192.38 315.88 l S", nullptr, nullptr, 0},
        {"corner 6 on the diagonal", 73, Kind::text, "6", "193.82", "323.08", -45},
    };
    const std::vector<Block> blocks = shadowSquare().blocks;
    ASSERT_EQ(blocks.size(), 74u);
    expectElements(blocks, cases, 7);
}

TEST(ShadowSquare, LabelSequence)
{
    std::string labels;
    // The labels in stream order are the right square's two 5s, then 1 to 5 along the left bottom
    // and 1 to 6 along the left side.
    for (const Block& b : only(shadowSquare().blocks, Kind::text)) labels += b.text;
    EXPECT_EQ(labels, "5512345123456");
}

}  // namespace
}  // namespace tq::test
