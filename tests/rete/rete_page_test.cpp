// The rete page without stars: the pivot hole, the hour ring and the
// ecliptic ring, checked against the page's documented commands.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/rete.h"
#include "support/section.h"

namespace tq::test {
namespace {

constexpr std::string_view kFooter = "www.tessarindol.org";

TEST(RetePage, WithoutStarsCarriesTheDocumentedCommands)
{
    const Section page = drawSection([](Canvas& canvas) { drawRete(canvas, {.footerText = kFooter}); });
    const auto lines = only(page.blocks, Block::Kind::line);
    const auto texts = only(page.blocks, Block::Kind::text);
    EXPECT_EQ(lines.size(), 1123u);
    EXPECT_EQ(texts.size(), 61u);

    std::size_t lineBytes = 0, labelBytes = 0;
    for (const Block& b : lines) lineBytes += b.bytes;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) labelBytes += texts[i].bytes;
    EXPECT_EQ(lineBytes, 78610u);
    EXPECT_EQ(labelBytes, 5892u);
    EXPECT_EQ(contentStream(page.file).size(), 78610u + 5892u + 96u + kFooter.size());

    ASSERT_FALSE(page.blocks.empty());
    EXPECT_EQ(page.blocks.front().geometry, "301.67 422.12 m 301.82 421.00 l S");  // pivot hole, new point first
    EXPECT_EQ(page.blocks.back().text, kFooter);
    EXPECT_EQ(page.blocks.back().geometry, " 1.000  0.000 -0.000  1.000 400.00  20.00");

    // Every section in its place: the pivot hole (24 segments), the circle
    // 1.59 (160), the hour scale (97 ticks, 24 labels), the circle 1.67 (160),
    // then the outer ecliptic circle, whose first sample (t = 0) is (R, -e).
    EXPECT_EQ(page.blocks[24].geometry.substr(16), "526.46 421.00 l S");        // circle 1.59, back to t = 0
    EXPECT_EQ(page.blocks[184].geometry, "526.46 421.00 m 537.98 421.00 l S");  // hour tick t = 0
    EXPECT_EQ(page.blocks[465].geometry.substr(16), "453.94 359.88 l S");       // outer ecliptic circle
    EXPECT_EQ(qpdfCheck(page.file).status, 0) << qpdfCheck(page.file).output;
    EXPECT_EQ(renderPage(page.file).status, 0);

    // A regression guard over every byte of the page; change it only on purpose.
    EXPECT_EQ(fingerprint(page.file), 4714269917130214667u) << "digest of the rete without stars";
}

TEST(HourScale, TicksAndLabelsInTheirOrder)
{
    const Section page = drawSection(drawHourScale);
    const auto ticks = only(page.blocks, Block::Kind::line);
    const auto labels = only(page.blocks, Block::Kind::text);
    ASSERT_EQ(ticks.size(), 97u);
    ASSERT_EQ(labels.size(), 24u);
    EXPECT_EQ(qpdfCheck(page.file).status, 0);

    // The label of an hour follows its tick: t = 4 is the fifth tick, then " 1".
    EXPECT_EQ(page.blocks[4].kind, Block::Kind::line);
    EXPECT_EQ(page.blocks[5].text, " 1");
    EXPECT_EQ(ticks.front().geometry, "526.46 421.00 m 537.98 421.00 l S");  // t = 0, inner end first
    EXPECT_EQ(ticks.back().geometry, "526.46 421.00 m 537.98 421.00 l S");   // t = 96 repeats it

    // Hours run from 1.59 to 1.67 (11.52 points), quarter hours from 1.64 (4.32 points).
    int longTicks = 0;
    for (std::size_t t = 0; t < ticks.size(); ++t) {
        SCOPED_TRACE("t = " + std::to_string(t));
        const Segment s = segmentOf(ticks[t]);
        const bool hour = t % 4 == 0;
        EXPECT_NEAR(s.length(), hour ? 11.52 : 4.32, 0.02);
        // The inner end comes first: it is nearer the pivot.
        EXPECT_LT(std::hypot(s.x1 - 297.5, s.y1 - 421), std::hypot(s.x2 - 297.5, s.y2 - 421));
        longTicks += hour ? 1 : 0;
    }
    EXPECT_EQ(longTicks, 25);

    EXPECT_EQ(labels.front().text, " 1");
    EXPECT_EQ(labels.front().geometry, "-0.276  0.961 -0.961 -0.276 527.00 482.50");  // 106 degrees
    EXPECT_EQ(labels[9].text, "10");
    EXPECT_EQ(labels.back().text, "24");
    EXPECT_EQ(labels.back().geometry, "-0.017  1.000 -1.000 -0.017 535.10 421.00");  // 451 degrees
    for (const Block& label : labels) EXPECT_EQ(label.size, 5);
}

TEST(EclipticScale, DivisionsLabelsAndSignNames)
{
    const Section page = drawSection([](Canvas& page) { drawEclipticScale(page, kClassicTexts.signAbbreviations); });
    const auto ticks = only(page.blocks, Block::Kind::line);
    const auto labels = only(page.blocks, Block::Kind::text);
    ASSERT_EQ(ticks.size(), 362u);
    ASSERT_EQ(labels.size(), 36u);
    EXPECT_EQ(qpdfCheck(page.file).status, 0);

    // t = 0: the full-width division on each side, each followed by its sign.
    EXPECT_EQ(page.blocks[0].geometry, "425.71 421.00 m 441.50 421.00 l S");
    EXPECT_EQ(page.blocks[2].geometry, "169.29 421.00 m 153.50 421.00 l S");
    // t = 180 draws both again, without sign names; its first side points left.
    EXPECT_EQ(page.blocks[page.blocks.size() - 2].geometry, "169.29 421.00 m 153.50 421.00 l S");
    EXPECT_EQ(page.blocks.back().geometry, "425.71 421.00 m 441.50 421.00 l S");

    struct Case {
        std::string text;
        std::string matrix;  // rotation and anchor
    };
    const Case cases[] = {
        {"ARI", "-0.017  1.000 -1.000 -0.017 432.02 422.17"},  // 91 degrees
        {"LIB", " 0.017 -1.000  1.000  0.017 162.98 419.83"},  // -89 degrees
        {"CAN", "-1.000 -0.017  0.017 -1.000 296.74 507.67"},  // 181 degrees
        {"CAP", " 1.000  0.017 -0.017  1.000 299.32 212.09"},  // 1 degree
        {"10", "-0.191  0.982 -0.982 -0.191 419.94 442.59"},   // first number, 101 degrees
        {"10", " 0.191 -0.982  0.982  0.191 154.15 395.72"},   // its partner, -79 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + c.matrix);
        bool found = false;
        for (const Block& label : labels) found = found || (label.text == c.text && label.geometry == c.matrix);
        EXPECT_TRUE(found);
    }

    // The order of the names along the scale: both sides of each 30-degree step.
    std::string names;
    for (const Block& label : labels)
        if (label.text.size() == 3) names += label.text + " ";
    EXPECT_EQ(names, "ARI LIB TAU SCO GEM SAG CAN CAP LEO AQR VIR PSC ");
    for (const Block& label : labels) EXPECT_EQ(label.size, 4);
    EXPECT_EQ(labels[0].bytes, 99u);
    EXPECT_EQ(labels[2].bytes, 98u);
}

TEST(EclipticScale, TickDepthsFollowTheDivision)
{
    // Along the x axis the ring runs from plate x 0.890353 to 1 (15.79 points):
    // away from it the ring is wider or narrower, so compare each tick with
    // the full-width division of the same ray, the 30-degree tick of t = 0.
    const Section page = drawSection([](Canvas& page) { drawEclipticScale(page, kClassicTexts.signAbbreviations); });
    const auto ticks = only(page.blocks, Block::Kind::line);
    struct Case {
        std::size_t t;
        double depth;  // fraction of the ring's width at t = 0
    };
    // Near t = 0 the ring's width changes slowly, so these stay within 1 %.
    const Case cases[] = {{0, 1.0}, {1, 0.2}, {2, 0.2}, {5, 0.4}, {10, 0.6}};
    const double width = segmentOf(ticks[0]).length();
    for (const Case& c : cases) {
        SCOPED_TRACE("t = " + std::to_string(c.t));
        EXPECT_NEAR(segmentOf(ticks[2 * c.t]).length() / width, c.depth, 0.01);
        EXPECT_NEAR(segmentOf(ticks[2 * c.t + 1]).length() / width, c.depth, 0.01);
    }
}

TEST(EclipticRing, OuterScaleInnerInThatOrder)
{
    const Section page = drawSection([](Canvas& page) { drawEclipticRing(page, kClassicTexts.signAbbreviations); });
    EXPECT_EQ(only(page.blocks, Block::Kind::line).size(), 682u);
    EXPECT_EQ(only(page.blocks, Block::Kind::text).size(), 36u);
    EXPECT_EQ(page.blocks[0].geometry.substr(16), "453.94 359.88 l S");
    EXPECT_EQ(page.blocks[159].geometry.substr(0, 13), "453.94 359.88");  // closed: the last step returns
    EXPECT_EQ(page.blocks[160].geometry, "425.71 421.00 m 441.50 421.00 l S");
    // The inner circle starts at (R - 0.1, -e): plate x 0.98636.
    EXPECT_EQ(page.blocks.back().geometry.substr(0, 13), "439.54 359.88");
}

}  // namespace
}  // namespace tq::test
