// The cut-out rete, checked from outside: its outline is handed to an
// independent polygon library (Clipper), which must find one piece with
// holes, no part narrower than the minimum width but the pointers' tips, and
// every pointer's tip on its star as the stereographic projection puts it,
// computed here from the catalogue's coordinates. The real program's page is
// opened by qpdf and pdftoppm.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plates/kit_options.h"
#include "plates/page_input.h"
#include "plates/rete/cutout_rete.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

constexpr double kMm = 72 / 25.4;         // points per millimetre
constexpr double kUnits = 1000;           // Clipper's integer units per point
constexpr double kTipToleranceMm = 0.05;  // the bound on a tip's distance from its star
constexpr double kTipRegionMm = 2;        // the documented end of a pointer that may be narrower
// Where a pointer's taper meets its body (a convex corner), the opening
// rounds off a sliver, as it does at any convex corner; the shoulder lies
// within the tip region and a minimum width of the tip, and the sliver
// within a further millimetre.
constexpr double kShoulderSlackMm = 1;
constexpr double kSliverMm2 = 0.02;  // mm^2: lost area too small to matter anywhere

Path toPath(const tq::Ring& ring)
{
    Path path;
    for (const tq::Vec3& p : ring.points) path.push_back({std::llround(p.x * kUnits), std::llround(p.y * kUnits)});
    return path;
}

Paths toPaths(const tq::Piece& piece)
{
    Paths paths{toPath(piece.outer)};
    for (const tq::Ring& hole : piece.holes) paths.push_back(toPath(hole));
    return paths;
}

double areaMm2(const Path& path) { return ClipperLib::Area(path) / (kUnits * kUnits) / (kMm * kMm); }

// The union of the paths as Clipper sees it: top-level outlines and their holes.
struct Shape {
    int outers = 0;
    int holes = 0;
    int islands = 0;  // outlines inside holes
};

Shape shapeOf(const Paths& paths)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    Shape shape;
    shape.outers = tree.ChildCount();
    for (const ClipperLib::PolyNode* outer : tree.Childs) {
        shape.holes += outer->ChildCount();
        for (const ClipperLib::PolyNode* hole : outer->Childs) shape.islands += hole->ChildCount();
    }
    return shape;
}

// The morphological opening: in by r, out by r, round joins.
Paths opened(const Paths& paths, double r)
{
    ClipperLib::ClipperOffset offset;
    offset.ArcTolerance = 0.005 * kUnits;
    offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths shrunk;
    offset.Execute(shrunk, -r * kUnits);
    ClipperLib::ClipperOffset back;
    back.ArcTolerance = 0.005 * kUnits;
    back.AddPaths(shrunk, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths grown;
    back.Execute(grown, r * kUnits);
    return grown;
}

Paths difference(const Paths& a, const Paths& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    Paths result;
    clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

struct CatalogueStar {
    double ra, dec;
};

// The named stars of a catalogue, read here by hand: "flag ra dec mag line label text, name".
std::map<std::string, CatalogueStar> namedStars(const std::string& text)
{
    std::map<std::string, CatalogueStar> stars;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        double flag, ra, dec, magnitude, lineFlag, label;
        if (!(fields >> flag >> ra >> dec >> magnitude >> lineFlag >> label)) continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        std::string name = line.substr(comma + 1);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(" \r") + 1);
        if (!name.empty()) stars[name] = {ra, dec};
    }
    return stars;
}

// Where a star stands on the rete page: projected from the pole opposite the
// kit's onto the equator's plane (radius tan(45 deg - dec/2) plate units,
// 144 points each, the equator being the unit circle), right ascension
// counter-clockwise from the right, about the pivot at the middle of the A4
// sheet; the southern page mirrors the sky about the vertical.
tq::Vec3 projected(CatalogueStar star, bool south)
{
    const double degree = M_PI / 180;
    const double dec = south ? -star.dec : star.dec;
    const double r = std::tan((90 - dec) / 2 * degree) * 144;
    const double x = r * std::cos(star.ra * degree);
    const double y = r * std::sin(star.ra * degree);
    return {297.5 + (south ? -x : x), 421 + y, 0};
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Three named stars in the open, one on the ecliptic, one in the pivot hole.
constexpr const char* kFewNames =
    "1 101.2872 -16.7161 -1.46 0 1 HIP 32349, Sirius\n"
    "1 279.2347 38.7837 0.03 0 1 HIP 91262, Vega\n"
    "1 213.9153 19.1824 -0.05 0 1 HIP 69673, Arcturus\n"
    "1 152.0930 11.9672 1.35 0 1 HIP 49669, Regulus\n"
    "1 37.9546 89.2641 1.97 0 1 HIP 11767, Polaris\n"
    "1 100.0 10.0 4.5 0 0 HIP 1, \n";

struct Case {
    const char* name;
    tq::Hemisphere hemisphere;
    tq::Layout layout;
    const char* catalogue;  // a bundled file of data/, or the text itself when it holds a newline
    double minWidthMm;
    std::size_t leastPointers;
    std::size_t mostPointers;
    double diameterMm = 0;  // the instrument's diameter; 0: the kit's own size
};

const Case kCases[] = {
    {"north revised", tq::Hemisphere::north, tq::Layout::revised, "stars_revised.txt", 2, 14, 20},
    {"north classic", tq::Hemisphere::north, tq::Layout::classic, "stars.txt", 2, 14, 20},
    {"south revised", tq::Hemisphere::south, tq::Layout::revised, "stars_south_revised.txt", 2, 14, 20},
    {"south classic", tq::Hemisphere::south, tq::Layout::classic, "stars_south.txt", 2, 14, 20},
    // Sirius, Vega and Arcturus have room; Regulus lies under the ecliptic
    // ring and Polaris in the pivot hole, and the unnamed star gets nothing.
    {"few names", tq::Hemisphere::north, tq::Layout::revised, kFewNames, 2, 3, 3},
    // Wide enough that some pointers find no room: they are left out.
    {"wide parts", tq::Hemisphere::north, tq::Layout::revised, "stars_revised.txt", 6, 3, 20},
    {"fine parts", tq::Hemisphere::south, tq::Layout::classic, "stars_south.txt", 0.5, 14, 20},
    // A small instrument: the page is drawn smaller, the widths on the card stay.
    {"100 mm instrument", tq::Hemisphere::north, tq::Layout::revised, "stars_revised.txt", 2, 3, 20, 100},
};

class CutoutReteTest : public ::testing::TestWithParam<Case> {};

TEST_P(CutoutReteTest, IsOnePieceNoPartTooNarrowEveryTipOnItsStar)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.name);
    const std::string text = std::string(c.catalogue).find('\n') != std::string::npos
                                 ? std::string(c.catalogue)
                                 : readText(fs::path(TESSARINDOL_SOURCE_DIR) / "data" / c.catalogue);
    tq::PageInput input{.options = {.hemisphere = c.hemisphere,
                                    .layout = c.layout,
                                    .rete = tq::ReteStyle::cutout,
                                    .minWidthMm = c.minWidthMm},
                        .catalogue = text};
    if (c.diameterMm > 0) input.options.diameter = c.diameterMm;
    // Points of this page per millimetre of the finished piece.
    const double mm = kMm / (c.diameterMm > 0 ? c.diameterMm / tq::kKitDiameter : 1.0);
    const tq::ReteCutout cutout = tq::reteCutout(input);
    EXPECT_TRUE(cutout.connected);
    ASSERT_FALSE(cutout.piece.outer.points.empty());
    EXPECT_GE(cutout.pointers.size(), c.leastPointers);
    EXPECT_LE(cutout.pointers.size(), c.mostPointers);

    // One piece with holes, and nothing inside a hole.
    const Paths piece = toPaths(cutout.piece);
    EXPECT_GT(ClipperLib::Area(piece.front()), 0);  // the outline counter-clockwise
    for (std::size_t k = 1; k < piece.size(); ++k) EXPECT_LT(ClipperLib::Area(piece[k]), 0);  // holes clockwise
    const Shape shape = shapeOf(piece);
    EXPECT_EQ(shape.outers, 1);
    EXPECT_EQ(shape.holes, static_cast<int>(cutout.piece.holes.size()));
    EXPECT_GE(shape.holes, 5);  // the pivot hole and the openings between the rings at least
    EXPECT_EQ(shape.islands, 0);

    // The opening by just under the minimum width keeps one piece with every
    // hole apart (no bridge between two holes is thinner) and loses only
    // slivers and the pointers' tips.
    const double r = (c.minWidthMm * mm - 0.01) / 2;
    const Paths open = opened(piece, r);
    const Shape openShape = shapeOf(open);
    EXPECT_EQ(openShape.outers, 1);
    EXPECT_EQ(openShape.holes, shape.holes);
    // What the opening took, less the rounding of its integer outline (a
    // hundredth of a point along every edge).
    ClipperLib::ClipperOffset slack;
    slack.AddPaths(open, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths openWithSlack;
    slack.Execute(openWithSlack, 0.01 * kUnits);
    for (const Path& lost : difference(piece, openWithSlack)) {
        if (std::fabs(areaMm2(lost)) < kSliverMm2) continue;
        bool nearTip = false;
        for (const tq::ReteCutoutPointer& pointer : cutout.pointers) {
            bool within = true;
            for (const IntPoint& p : lost)
                within = within && std::hypot(p.X / kUnits - pointer.tip.x, p.Y / kUnits - pointer.tip.y) <
                                       (kTipRegionMm + c.minWidthMm + kShoulderSlackMm) * mm;
            nearTip = nearTip || within;
        }
        EXPECT_TRUE(nearTip) << "a part of " << areaMm2(lost) << " mm^2 narrower than the minimum near ("
                             << lost.front().X / kUnits << ", " << lost.front().Y / kUnits << ")";
    }
    // ... and keeps each pointer from the end of its tip region on.
    for (const tq::ReteCutoutPointer& pointer : cutout.pointers) {
        SCOPED_TRACE(pointer.name);
        // The tip is a corner of the outline itself, so the cut reaches it.
        double nearest = 1e9;
        for (const tq::Ring* ring = &cutout.piece.outer; ring; ring = nullptr)
            for (const tq::Vec3& p : ring->points)
                nearest = std::min(nearest, std::hypot(p.x - pointer.tip.x, p.y - pointer.tip.y));
        for (const tq::Ring& ring : cutout.piece.holes)
            for (const tq::Vec3& p : ring.points)
                nearest = std::min(nearest, std::hypot(p.x - pointer.tip.x, p.y - pointer.tip.y));
        EXPECT_LT(nearest, 1e-9);
    }

    // Every tip on its star, as the projection puts it.
    const std::map<std::string, CatalogueStar> stars = namedStars(text);
    for (const tq::ReteCutoutPointer& pointer : cutout.pointers) {
        SCOPED_TRACE(pointer.name);
        ASSERT_EQ(stars.count(pointer.name), 1u);
        const tq::Vec3 star = projected(stars.at(pointer.name), c.hemisphere == tq::Hemisphere::south);
        EXPECT_LT(std::hypot(star.x - pointer.tip.x, star.y - pointer.tip.y), kTipToleranceMm * mm);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CutoutReteTest, ::testing::ValuesIn(kCases));

// A wider minimum leaves out pointers that have no room, never narrows one:
// the stars pointed at are the brightest that fit, and wider parts never
// make room for more.
TEST(CutoutRete, AWiderMinimumLeavesPointersOut)
{
    const std::string text = readText(fs::path(TESSARINDOL_SOURCE_DIR) / "data" / "stars_revised.txt");
    std::size_t previous = 1000;
    for (const double mm : {1.0, 2.0, 4.0, 8.0}) {
        SCOPED_TRACE(mm);
        const tq::PageInput input{
            .options = {.layout = tq::Layout::revised, .rete = tq::ReteStyle::cutout, .minWidthMm = mm},
            .catalogue = text};
        const tq::ReteCutout cutout = tq::reteCutout(input);
        EXPECT_TRUE(cutout.connected);
        EXPECT_LE(cutout.pointers.size(), previous);
        previous = cutout.pointers.size();
    }
}

// The real program: the page of the cut-out rete opens in qpdf and poppler,
// as PDF and (through rsvg-convert and xmllint) as SVG; mistaken options are
// usage errors that name the option and write nothing.
TEST(CutoutRete, TheProgramWritesItAndRefusesMistakes)
{
    const tq::test::TempDir folder;
    const std::string program = TESSARINDOL_BIN;
    const std::string out = fmt::format(" -o '{}'", folder.path().string());
    for (const char* args :
         {"51.1 --layout revised --rete cutout", "33.9S --rete CUTOUT --min-width 3.5 --paper letter",
          "51.1 --rete cutout --min-width ' 2,5'"}) {
        SCOPED_TRACE(args);
        const tq::test::ToolResult run = tq::test::runCommand(fmt::format("{} {}{}", program, args, out));
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string page = tq::test::readFile(folder.path() / "tq_rete.pdf");
        EXPECT_EQ(tq::test::qpdfCheck(page).status, 0);
        EXPECT_EQ(tq::test::renderPage(page).status, 0);
        EXPECT_NE(page.find("(Sirius)"), std::string::npos);  // a pointer's name, set on its body
    }
    // The width written with a decimal comma (the last run) is the width written with a point.
    const std::string comma = tq::test::readFile(folder.path() / "tq_rete.pdf");
    ASSERT_EQ(tq::test::runCommand(fmt::format("{} 51.1 --rete cutout --min-width 2.5{}", program, out)).status, 0);
    EXPECT_EQ(tq::test::readFile(folder.path() / "tq_rete.pdf"), comma);
    EXPECT_NE(comma.find("(Sirius)"), std::string::npos);
    const tq::test::ToolResult svg =
        tq::test::runCommand(fmt::format("{} 51.1 --rete cutout --format svg{}", program, out));
    ASSERT_EQ(svg.status, 0) << svg.output;
    const std::string svgPath = fmt::format("'{}'", (folder.path() / "tq_rete.svg").string());
    EXPECT_EQ(tq::test::runCommand(fmt::format("xmllint --noout {}", svgPath)).status, 0);
    EXPECT_EQ(tq::test::runCommand(fmt::format("rsvg-convert {} > /dev/null", svgPath)).status, 0);

    struct Mistake {
        const char* args;
        const char* said;
    };
    const Mistake mistakes[] = {
        {"--rete wood", "--rete: unknown rete style 'wood'; choose one of film, cutout"},
        {"--rete cutout --min-width 0.2",
         "--min-width '0.2': the narrowest part of a cut-out rete is from 0.5 to 10 mm"},
        {"--rete cutout --min-width thin", "--min-width 'thin'"},
        {"--min-width 3", "--min-width is the narrowest part of a cut-out rete; give it with --rete cutout"},
    };
    const tq::test::TempDir empty;
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(m.args);
        const tq::test::ToolResult run =
            tq::test::runCommand(fmt::format("{} {} -o '{}' 2>&1", program, m.args, empty.path().string()));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(m.said), std::string::npos) << run.output;
        EXPECT_TRUE(fs::is_empty(empty.path()));
    }
}

}  // namespace
