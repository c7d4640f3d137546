/*
 * Checks the sign legend written with the classic texts. It draws 36 upright size-6 texts in page
 * points, in three columns of twelve at x 200, 217 and 257. The rows drop from y 507 to 430 in
 * steps of 7.
 */
#include "plates/mater_back/sign_legend.h"

#include <gtest/gtest.h>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

TEST(SignLegend, ThirtySixTextsColumnByColumn)
{
    const Section s = drawSection([](Canvas& page) { drawSignLegend(page, kClassicTexts); });
    ASSERT_EQ(s.blocks.size(), 36u);
    EXPECT_EQ(countOf(s.blocks, Kind::text), 36u);
    // 3701 = 36 x 96 plus 245 text bytes; each block's own count is 96 plus its text length, so
    // "ARI" gives 99.
    EXPECT_EQ(s.bytes, 3701);
    EXPECT_EQ(s.xrefGrowth, 3701);
    EXPECT_EQ(qpdfCheck(s.file).status, 0);
    EXPECT_EQ(renderPage(s.file).status, 0);

    struct Case {
        std::size_t block;
        const char* text;
        const char* x;
        const char* y;
        std::size_t bytes;
    };
    // Page points, not mapped; size 6, upright.
    const Case cases[] = {
        {0, "ARI", "200.00", "507.00", 99},
        {11, "PSC", "200.00", "430.00", 99},
        {12, "- Aries", "217.00", "507.00", 103},
        {23, "- Pices", "217.00", "430.00", 103},
        {28, "- L\xF6we", "257.00", "479.00", 102},     // one byte for the o with diaeresis
        {32, "- Sch\xFCtze", "257.00", "451.00", 105},  // one byte for the u with diaeresis
        {35, "- Fische", "257.00", "430.00", 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const Block& b = s.blocks[c.block];
        EXPECT_EQ(b.text, c.text);
        EXPECT_EQ(b.bytes, c.bytes);
        EXPECT_EQ(b.size, 6);
        EXPECT_EQ(b.geometry, std::string(" 1.000  0.000 -0.000  1.000 ") + c.x + " " + c.y);
    }
}

}  // namespace
}  // namespace tq::test
