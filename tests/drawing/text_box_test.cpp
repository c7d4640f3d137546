/*
 * Checks the box that `textBox` gives a text, its turning about the anchor, and the overlap and
 * crossing tests on such boxes. With size 10 the top lies 7.18 above the baseline. The bottom is
 * the baseline itself unless the text has descenders.
 */
#include <gtest/gtest.h>

#include "drawing/text_box.h"
#include "drawing/text_metrics.h"

namespace tq {
namespace {

TEST(TextBox, SpansTheAdvanceAndTheCapHeight)
{
    const TextBox box = textBox(10, {100, 200, 0}, 0, "HI");
    EXPECT_DOUBLE_EQ(box.corners[0].x, 100);
    EXPECT_DOUBLE_EQ(box.corners[0].y, 200);  // no descender: the box starts on the baseline
    EXPECT_DOUBLE_EQ(box.corners[1].x, 100 + textWidth("HI", 10));
    EXPECT_NEAR(box.corners[2].y, 207.18, 1e-9);
    // "gy" reaches 2.07 below the baseline, to 197.93.
    EXPECT_NEAR(textBox(10, {100, 200, 0}, 0, "gy").corners[0].y, 197.93, 1e-9);  // descenders
}

TEST(TextBox, TurnsAboutItsAnchor)
{
    const TextBox box = textBox(10, {100, 200, 0}, 90, "HI");
    EXPECT_NEAR(box.corners[1].x, 100, 1e-9);  // the baseline runs up the page
    EXPECT_NEAR(box.corners[1].y, 200 + textWidth("HI", 10), 1e-9);
    EXPECT_NEAR(box.corners[3].x, 100 - 7.18, 1e-9);  // the top of the letters faces left
}

TEST(TextBox, OverlapsAndCrossings)
{
    const TextBox a = textBox(10, {0, 0, 0}, 0, "WWW");
    struct Case {
        const char* what;
        TextBox other;
        bool overlaps;
    };
    // "Just above" at 7.19 clears the 7.18 top of "WWW", while 7.17 overlaps it. Boxes that only
    // touch at their sides do not count as overlapping.
    const Case cases[] = {
        {"same place", textBox(10, {0, 0, 0}, 0, "X"), true},
        {"side by side, touching", textBox(10, {textWidth("WWW", 10), 0, 0}, 0, "X"), false},
        {"just above", textBox(10, {0, 7.19, 0}, 0, "X"), false},
        {"overlapping by a hair", textBox(10, {0, 7.17, 0}, 0, "X"), true},
        {"turned, corners apart", textBox(10, {40, -3, 0}, 45, "WW"), false},
        {"turned, crossing", textBox(10, {20, -5, 0}, 60, "WW"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxesOverlap(a, c.other), c.overlaps) << c.what;
        // Swapping the arguments must not change the result.
        EXPECT_EQ(boxesOverlap(c.other, a), c.overlaps) << c.what;
    }
    EXPECT_TRUE(segmentCrossesBox({-5, 3, 0}, {5, 3, 0}, a));
    EXPECT_FALSE(segmentCrossesBox({-5, 9, 0}, {50, 8, 0}, a));
    EXPECT_FALSE(segmentCrossesBox({-5, -1, 0}, {-1, 10, 0}, a));
    EXPECT_TRUE(segmentCrossesBox({-5, -1, 0}, {5, 10, 0}, a));
    // Ungrown, a box at 7.5 would clear the 7.18 top, as the 7.19 case does; growing it by 0.5
    // makes it overlap.
    EXPECT_TRUE(boxesOverlap(grown(textBox(10, {0, 7.5, 0}, 0, "X"), 0.5), a));
}

}  // namespace
}  // namespace tq
