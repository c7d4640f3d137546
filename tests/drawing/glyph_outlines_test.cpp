// The glyph outlines against the kit's text metrics: the two are read from
// the font by different tools (fontTools for the outlines, the build's own
// reader for the widths), and a text set in outlines must keep its length.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "drawing/glyph_outlines.h"
#include "drawing/helvetica_widths.h"
#include "drawing/text_metrics.h"

namespace tq {
namespace {

TEST(GlyphOutlines, AdvancesAreTheTextMetricsWidths)
{
    const GlyphTable table = glyphTable();
    int glyphs = 0;
    for (int byte = 0x20; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const GlyphEntry& glyph = table.glyphs[byte];
        if (glyph.advance == 0) continue;  // no character: the metrics give the missing glyph's width
        EXPECT_EQ(glyph.advance, kHelveticaWidths[byte]);
        ++glyphs;
    }
    EXPECT_GE(glyphs, 0xFF - 0x20 - 5);  // every character of Windows-1252 but the five it leaves undefined
}

// Each glyph's outlines stand on the baseline within the box the metrics
// give the text: from the pen position to the advance (with the font's
// usual side bearings: a glyph may reach a little past either side).
TEST(GlyphOutlines, TextsFillTheirBoxes)
{
    struct Case {
        const char* name;
        std::string_view text;
        double angle;
    };
    const Case cases[] = {
        {"word", "Capricornus", 0}, {"turned", "Zwillinge", 90}, {"accented", "L\xF6we \xE9t\xE9", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 at{100, 200, 0};
        const double width = textWidth(c.text, 10);
        const std::vector<Ring> rings = textOutlines(10, at, c.angle, c.text);
        ASSERT_FALSE(rings.empty());
        const double a = c.angle / 180 * 3.141592653589793;
        double low = 1e9, high = -1e9;
        for (const Ring& ring : rings)
            for (const Vec3& p : ring.points) {
                // Along the baseline and across it.
                const double along = (p.x - at.x) * std::cos(a) + (p.y - at.y) * std::sin(a);
                const double across = -(p.x - at.x) * std::sin(a) + (p.y - at.y) * std::cos(a);
                low = std::min(low, along);
                high = std::max(high, along);
                EXPECT_GT(across, -3.0);  // descenders: at most 0.3 of the size below the baseline
                EXPECT_LT(across, 10.0);  // ascenders and accents below the size
            }
        EXPECT_NEAR(low, 0, 1.0);
        EXPECT_NEAR(high, width, 1.5);
    }
}

}  // namespace
}  // namespace tq
