#include "plates/mater_back/rings.h"

#include <gtest/gtest.h>

#include "support/section.h"

namespace tq::test {
namespace {

using Kind = Block::Kind;

// With t = 1/12 + t the 25th sample lands just below 2 and closes the hole.
TEST(PivotHole, ClosedCircleOfTwentyFourSegments)
{
    const Section s = drawSection([](Canvas& page) { drawPivotHole(page); });
    ASSERT_EQ(s.blocks.size(), 24u);
    EXPECT_EQ(s.bytes, 24 * 70);
    EXPECT_EQ(s.blocks.front().geometry, "301.82 421.00 m 301.67 422.12 l S");
    EXPECT_EQ(s.blocks.back().geometry, "301.67 419.88 m 301.82 421.00 l S");
    EXPECT_EQ(qpdfCheck(s.file).status, 0);
}

// A ring circle runs on to t = 201/96 half-turns: 201 segments from (r, 0),
// the last nine retracing the first nine.
TEST(RingCircle, RunsPastTheFullTurnFromItsStartingPoint)
{
    struct Case {
        double r;
        const char* start;
        const char* end;  // of the 201st segment, 16.875 degrees past the start
    };
    const Case cases[] = {
        {1.29, "483.26 421.00", "475.26 474.92"},
        {1.954, "578.88 421.00", "566.76 502.68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const Section s = drawSection([&](Canvas& page) { drawRingCircle(page, c.r); });
        ASSERT_EQ(s.blocks.size(), 201u);
        EXPECT_EQ(s.bytes, 201 * 70);
        EXPECT_EQ(s.blocks.front().geometry.substr(0, 13), c.start);
        EXPECT_EQ(s.blocks.back().geometry.substr(16, 13), c.end);
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(s.blocks[192 + i].geometry, s.blocks[i].geometry) << i;
        EXPECT_EQ(qpdfCheck(s.file).status, 0);
    }
}

}  // namespace
}  // namespace tq::test
