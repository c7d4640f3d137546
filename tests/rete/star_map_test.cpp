// The stars of the rete: where a star lands, its cross, name and joining
// line, the stars that cannot be drawn, and the whole program with a catalogue.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/conventions.h"
#include "plates/rete/rete.h"
#include "plates/rete/star_map.h"
#include "plates/sky.h"
#include "support/section.h"

namespace tq::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TESSARINDOL_SOURCE_DIR) / "tests/rete/fixtures";

StarRecord record(double drawFlag, double ra, double dec, double magnitude, double lineFlag, double labelFlag,
                  std::string name = "")
{
    return {drawFlag, ra, dec, magnitude, lineFlag, labelFlag, std::move(name)};
}

// The records drawn one after another, as the catalogue loop hands them on.
Section drawStars(const std::vector<StarRecord>& stars)
{
    return drawSection([&](Canvas& page) {
        std::optional<Vec3> previous;
        for (const StarRecord& star : stars) previous = drawStar(page, star, previous);
    });
}

TEST(StarMap, PlatePointsOfKnownPlaces)
{
    struct Case {
        const char* name;
        double ra, dec;
        double x, y;  // plate units
    };
    const Case cases[] = {
        {"Sirius", 101.287, -16.716, -0.263139, 1.318438},
        {"north pole, any ra", 37.5, 90, 0, 0},
        {"equinox", 0, 0, 1, 0},
        {"ra 6 h on the equator: top", 90, 0, 0, 1},
        {"declination -23: the tropic of Capricorn", 180, -23, -rCapricorn, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 p = starPlatePoint(c.ra, c.dec);
        EXPECT_NEAR(p.x, c.x, 5e-7);
        EXPECT_NEAR(p.y, c.y, 5e-7);
        EXPECT_NEAR(p.z, 0, 1e-15);
    }
}

TEST(StarMap, CrossNameAndJoiningLineOfABrightStar)
{
    // Sirius, then a record that only joins Sirius to the pivot's star.
    const Section page =
        drawStars({record(1, 101.287, -16.716, -1.46, 1, 1, "Sirius"), record(0, 0, 90, 0, 1, 0, "Polaris")});
    ASSERT_EQ(page.blocks.size(), 4u);
    EXPECT_EQ(page.blocks[0].geometry, "257.75 610.86 m 261.47 610.86 l S");  // horizontal arm
    EXPECT_EQ(page.blocks[1].geometry, "259.61 608.99 m 259.61 612.72 l S");  // vertical arm
    EXPECT_EQ(page.blocks[0].colour, "0.00 0.00 1.00");
    EXPECT_EQ(page.blocks[2].text, "Sirius");
    EXPECT_EQ(page.blocks[2].size, 5);
    EXPECT_EQ(page.blocks[2].colour, "0.00 0.00 0.00");
    EXPECT_EQ(page.blocks[2].geometry, "-0.981 -0.196  0.196 -0.981 259.61 610.86");  // ra + 90 degrees
    // The first record has no line although its lineFlag is set; the second
    // joins, from itself to the previous star, though it draws no cross.
    EXPECT_EQ(page.blocks[3].geometry, "297.50 421.00 m 259.61 610.86 l S");
    EXPECT_EQ(page.blocks[3].colour, "0.00 0.00 1.00");
    EXPECT_EQ(qpdfCheck(page.file).status, 0);
}

TEST(StarMap, FlagsDecideWhatEachRecordDraws)
{
    struct Case {
        const char* name;
        std::vector<StarRecord> stars;
        std::vector<Block::Kind> kinds;
    };
    using K = Block::Kind;
    const Case cases[] = {
        {"not drawn, not joined", {record(0, 10, 10, 1, 0, 1, "A")}, {}},
        {"cross only", {record(1, 10, 10, 1, 0, 0, "A")}, {K::line, K::line}},
        {"cross and name", {record(1, 10, 10, 1, 0, 1, "A")}, {K::line, K::line, K::text}},
        {"a name needs the cross", {record(0, 10, 10, 1, 0, 1, "A"), record(0, 20, 10, 1, 1, 1, "B")}, {K::line}},
        {"cross, name, then line",
         {record(1, 10, 10, 1, 0, 0, "A"), record(1, 20, 10, 1, 1, 1, "B")},
         {K::line, K::line, K::line, K::line, K::text, K::line}},
        {"an undrawn record is still the previous star",
         {record(1, 10, 10, 1, 0, 0), record(0, 20, 10, 1, 0, 0), record(1, 30, 10, 1, 1, 0)},
         {K::line, K::line, K::line, K::line, K::line}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Section page = drawStars(c.stars);
        std::vector<Block::Kind> kinds;
        for (const Block& b : page.blocks) kinds.push_back(b.kind);
        EXPECT_EQ(kinds, c.kinds);
    }
    // The line of the third record above runs to the second, not the first.
    const Section page = drawStars({record(1, 10, 10, 1, 0, 0), record(0, 90, 0, 1, 0, 0), record(1, 30, 10, 1, 1, 0)});
    EXPECT_EQ(page.blocks.back().geometry.substr(16), "297.50 565.00 l S");
}

TEST(StarMap, CrossSizeFollowsTheMagnitude)
{
    struct Case {
        double magnitude;
        double arm;  // points, from one end to the other, signed
    };
    // s = 0.01 - magnitude * 0.002 plate units each way: 1.44 points at
    // magnitude 0, none at 5, negative (written from the other end) beyond.
    const Case cases[] = {{0, 2.88}, {-1.46, 3.72}, {5, 0}, {7, -1.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        const Section page = drawStars({record(1, 0, 90, c.magnitude, 0, 0)});
        ASSERT_EQ(page.blocks.size(), 2u);
        double x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(page.blocks[0].geometry.c_str(), "%lf %lf m %lf %lf", &x1, &y1, &x2, &y2), 4);
        EXPECT_NEAR(x2 - x1, c.arm, 0.011);
        EXPECT_EQ(y1, y2);
    }
}

TEST(StarMap, StarsBeyondThePageNumberRangeAreSkippedWithTheirLines)
{
    struct Case {
        const char* name;
        StarRecord star;
        bool drawn;
    };
    const Case cases[] = {
        // Outside the hour ring, yet well inside the number range: drawn.
        {"declination -40 towards the left", record(1, 180, -40, 1, 0, 1, "A"), true},
        // Radius 3.17 straight up: y = 877.9, above the sheet but printable.
        {"declination -55 towards the top", record(1, 90, -55, 1, 0, 1, "A"), true},
        {"declination -63 towards the left", record(1, 186.65, -63.1, 0.76, 0, 1, "A"), false},
        {"declination -75", record(1, 0, -75, 1, 0, 1, "A"), false},
        {"south pole: no image at all", record(1, 0, -90, 1, 0, 1, "A"), false},
        {"undrawn south pole", record(0, 0, -90, 1, 0, 0, "A"), false},
        // The centre prints, but the arms of a cross 2,883 points wide would not.
        {"cross too large for the page", record(1, 0, 90, -5000, 0, 0), false},
        {"the same record without its cross", record(0, 0, 90, -5000, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record before and after it, both joined to their predecessor.
        StarRecord star = c.star;
        star.lineFlag = 1;
        const Section page = drawStars({record(1, 10, 10, 1, 0, 0), star, record(1, 20, 10, 1, 1, 0)});
        const std::size_t own = star.drawFlag > 0 ? 3 + (star.labelFlag > 0 ? 1 : 0) : 1;
        EXPECT_EQ(page.blocks.size(), c.drawn ? 2 + own + 3 : 2 + 2);
        for (const Block& b : page.blocks) EXPECT_EQ(b.bytes, b.kind == Block::Kind::line ? 70u : 97u);
        EXPECT_EQ(qpdfCheck(page.file).status, 0);
    }
}

TEST(StarMap, CatalogueReportNamesTheSkippedRecordsAndTheStop)
{
    const std::string source = test::readFile(kFixtures / "faulty_stars.txt");
    ASSERT_FALSE(source.empty());
    CatalogueReport report;
    const Section page = drawSection([&](Canvas& canvas) {
        drawRete(canvas, {.footerText = "footer", .catalogue = source, .catalogueReport = &report});
    });
    EXPECT_EQ(report.recordsRead, 5);
    EXPECT_EQ(report.skippedRecords, (std::vector<int>{2, 4}));
    EXPECT_EQ(report.stoppedAtRecord, 6);
    EXPECT_EQ(report.stopReason, RecordRead::notANumber);
    // Sirius, Canopus and Vega: three crosses and names; Canopus and Vega
    // would join skipped stars, so no line.
    EXPECT_EQ(only(page.blocks, Block::Kind::line).size(), 1123u + 6u);
    EXPECT_EQ(only(page.blocks, Block::Kind::text).size(), 61u + 3u);
    EXPECT_EQ(qpdfCheck(page.file).status, 0);
}

TEST(StarMap, NamesWithParenthesesAndBackslashesMakeAValidPage)
{
    const std::string source = test::readFile(kFixtures / "escaped_names.txt");
    ASSERT_FALSE(source.empty());
    const Section page =
        drawSection([&](Canvas& canvas) { drawRete(canvas, {.footerText = "footer", .catalogue = source}); });
    const auto texts = only(page.blocks, Block::Kind::text);
    ASSERT_EQ(texts.size(), 61u + 3u);
    EXPECT_EQ(texts[60].text, "Sirius \\(alpha CMa\\)");
    EXPECT_EQ(texts[61].text, "Vega \\\\ alpha Lyr\\)");
    EXPECT_EQ(texts[62].text, "\\(\\(Arcturus");
    const ToolResult check = qpdfCheck(page.file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(renderPage(page.file).status, 0);
}

TEST(StarMap, BrightStarsFixtureMakesAValidPage)
{
    const std::string source = test::readFile(kFixtures / "bright_stars.txt");
    ASSERT_FALSE(source.empty());
    CatalogueReport report;
    const Section page = drawSection([&](Canvas& canvas) {
        drawRete(canvas, {.footerText = "footer", .catalogue = source, .catalogueReport = &report});
    });
    EXPECT_EQ(report.recordsRead, 38);
    EXPECT_TRUE(report.skippedRecords.empty());
    EXPECT_EQ(report.stoppedAtRecord, 0);
    EXPECT_EQ(qpdfCheck(page.file).status, 0);
    EXPECT_EQ(renderPage(page.file).status, 0);
}

// The program itself: the warnings go to stderr, the pages are written.
TEST(StarMapCommandLine, WarnsAboutSkippedStarsAndWhereReadingStopped)
{
    TempDir dir;
    const ToolResult run =
        runCommand("{ " + std::string(TESSARINDOL_BIN) + " -o '" + dir.path().string() + "' --stars '" +
                   (kFixtures / "faulty_stars.txt").string() + "' 2>&1 >/dev/null; }");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tessarindol: " + (kFixtures / "faulty_stars.txt").string() +
                              ": 2 stars are not drawn (records 2, 4)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(": record 6 holds something other than a number"), std::string::npos) << run.output;
    const std::string rete = readFile(dir.path() / "tq_rete.pdf");
    EXPECT_EQ(qpdfCheck(rete).status, 0);
}

TEST(StarMapCommandLine, CleanCatalogueGivesNoWarning)
{
    TempDir dir;
    const ToolResult run =
        runCommand("{ " + std::string(TESSARINDOL_BIN) + " -o '" + dir.path().string() + "' --stars '" +
                   (kFixtures / "bright_stars.txt").string() + "' 2>&1 >/dev/null; }");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace tq::test
