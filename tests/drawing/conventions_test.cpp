/*
 * Checks how plate coordinates become page points and how drawing, labels and the page-range test
 * behave on that page. Drawings go either to a recording canvas, whose lines and texts are
 * inspected directly, or to a real PDF page, whose content stream `blocksOf` splits into blocks.
 * Positions are compared with exact equality, because the printed bytes depend on every bit of
 * them.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/conventions.h"
#include "pdf/page.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

using test::Block;
using test::parseBlocks;

// Finishes the page by calling `finish` on it as an rvalue, so the page should not be drawn on
// after this call.
std::vector<Block> blocksOf(PdfPage& page)
{
    const std::string file = std::move(page).finish();
    return parseBlocks(test::contentStream(file));
}

// A plate offset of 0.03 becomes 0.03 × 144 = 4.32 before the centre (297.5, 421) is added, giving
// exactly 301.82.
TEST(PageMapping, ScalesFirstThenShiftsToTheMiddleOfTheSheet)
{
    const Vec3 centre = toPage({0, 0, 0});
    EXPECT_EQ(centre.x, 297.5);
    EXPECT_EQ(centre.y, 421);
    const Vec3 p = toPage({0.03, 0, 0});
    EXPECT_EQ(p.x, 301.82);
    EXPECT_EQ(p.y, 421);
}

// The parameter is accumulated by addition against a strict limit, so the
// rounding of the sum decides whether the last sample closes the circle.
TEST(Polyline, SampleCountsFollowTheAccumulatedParameter)
{
    struct Case {
        double n;
        double limit;
        std::size_t segments;
    };
    // The counts are compared exactly and are not all 2n: 96 at a limit of 2.0 gives 191, while 12
    // and 80 give 24 and 160. Any change to how the parameter is stepped or compared shows up as a
    // different count.
    for (const Case& c :
         {Case{12, 2.0, 24}, Case{80, 2.0, 160}, Case{96, 2.0, 191}, Case{96, 2.1, 201}, Case{12, 2.1, 25}}) {
        SCOPED_TRACE(c.n);
        test::RecordingCanvas canvas;
        drawCircle(canvas, black, SegmentOrder::oldFirst, 1.59, c.n, c.limit);
        EXPECT_EQ(canvas.lines.size(), c.segments);
    }
}

TEST(Polyline, PivotHoleDrawnNewFirstIsClosed)
{
    PdfPage page;
    drawCircle(page, black, SegmentOrder::newFirst, 0.03, 12);
    const auto blocks = blocksOf(page);
    ASSERT_EQ(blocks.size(), 24u);
    // Each block is one stroked segment that moves to the newer point and draws back to the older
    // one. The first segment ends at (301.82, 421), the image of radius 0.03 on the x axis.
    EXPECT_EQ(blocks.front().geometry, "301.67 422.12 m 301.82 421.00 l S");
    // The last segment starts at that same point again, so the ring is closed.
    EXPECT_EQ(blocks.back().geometry, "301.82 421.00 m 301.67 419.88 l S");
}

TEST(Polyline, OldFirstWritesThePreviousPointFirstAndLiftStartsANewRun)
{
    test::RecordingCanvas canvas;
    Polyline polyline(canvas, red, SegmentOrder::oldFirst);
    polyline.add({0, 0, 0});
    polyline.add({1, 0, 0});
    // After `lift`, the next point starts a new run with no segment from {1,0,0} to {2,0,0}, which
    // leaves two lines in all.
    polyline.lift();
    polyline.add({2, 0, 0});
    polyline.add({3, 0, 0});
    ASSERT_EQ(canvas.lines.size(), 2u);
    EXPECT_EQ(canvas.lines[0].from.x, toPage({0, 0, 0}).x);
    EXPECT_EQ(canvas.lines[0].to.x, toPage({1, 0, 0}).x);
    EXPECT_EQ(canvas.lines[1].from.x, toPage({2, 0, 0}).x);
    EXPECT_EQ(canvas.lines[1].width, penWidth);
}

TEST(Labels, NumbersTakeThePrintfFormOfTheirField)
{
    struct Case {
        double value;
        int width, decimals;
        std::string_view expected;
    };
    // Width only pads on the left and never cuts, so -30 in width 2 is "-30". Exact ties round to
    // even as printf does: 0.5 gives "0" and 2.5 gives " 2". 89.96 at one decimal carries to
    // "90.0".
    const Case cases[] = {{5, 2, 0, " 5"},    {24, 2, 0, "24"},     {10, 3, 0, " 10"}, {5, 1, 0, "5"},
                          {-30, 2, 0, "-30"}, {51.1, 4, 1, "51.1"}, {0, 4, 1, " 0.0"}, {89.96, 4, 1, "90.0"},
                          {0.5, 1, 0, "0"},   {2.5, 2, 0, " 2"}};
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.width, c.decimals).view(), c.expected) << c.value;
}

TEST(Labels, FooterIsAnchoredInPagePointsNotPlateUnits)
{
    test::RecordingCanvas canvas;
    drawFooter(canvas, "www.example.org");
    ASSERT_EQ(canvas.texts.size(), 1u);
    // The footer is placed at (400, 20) directly, without `toPage`.
    EXPECT_EQ(canvas.texts[0].at.x, 400);
    EXPECT_EQ(canvas.texts[0].at.y, 20);
    EXPECT_EQ(canvas.texts[0].size, 6);
    EXPECT_EQ(canvas.texts[0].angle, 0);

    drawLabel(canvas, 5, {0.03, 0, 0}, 90, " 5");
    // A label's anchor goes through `toPage`: 0.03 becomes 301.82.
    EXPECT_EQ(canvas.texts[1].at.x, 301.82);
}

// The page range is exactly the coordinates that the six-character field of
// the page formats holds (NaN and infinities print as short words, but are no
// coordinates): checked against the formatter itself next to both
// ends and over the whole range.
TEST(PageRange, HoldsExactlyTheCoordinatesThatFitTheirField)
{
    // For example, 999.99 prints as "999.99" and fits, while a value that rounds to 1000.00 needs
    // seven characters.
    const auto fits = [](double v) { return std::isfinite(v) && formatFixed(v, 6, 2).view().size() == 6u; };
    std::vector<double> values{std::nan(""), HUGE_VAL, -HUGE_VAL, 0.0, -0.0};
    // Each end is walked from 50 ulps below it to 49 above it, 100 values in all, so that both
    // sides of every boundary are checked.
    for (const double end : {kPageRangeLow, kPageRangeHigh, -99.99, 999.99, -99.994999, 999.994999}) {
        double v = end;
        for (int i = 0; i < 50; ++i) v = std::nextafter(v, -HUGE_VAL);
        for (int i = 0; i < 100; ++i, v = std::nextafter(v, HUGE_VAL)) values.push_back(v);
    }
    for (double v = -150; v < 1050; v += 0.0037) values.push_back(v);
    for (const double v : values) {
        // Each axis is tested alone, with the other coordinate held at the page centre.
        EXPECT_EQ(withinPageRange({v, 421, 0}), fits(v)) << v;
        EXPECT_EQ(withinPageRange({297.5, v, 0}), fits(v)) << v;
    }
}

}  // namespace
}  // namespace tq
