// An instrument of any size on sheets of any size: the discs as large as
// asked (measured on rasters poppler draws), every part on its sheet and
// apart from the others, the print minimums kept at the small end, and
// sheets too small for a part refused with the sheet that would do.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/kit_pages.h"
#include "sheets/placed_sheets.h"
#include "drawing/text_box.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

const std::string kStarsPath = TESSARINDOL_SOURCE_DIR "/data/stars.txt";
const std::string kSouthStarsPath = TESSARINDOL_SOURCE_DIR "/data/stars_south.txt";
constexpr double kPointsPerMm = 72 / 25.4;

KitOptions placed(double diameter, std::string_view paper, Layout layout = Layout::classic,
                  Hemisphere hemisphere = Hemisphere::north)
{
    KitOptions options;
    const std::optional<PaperChoice> choice = paperFromText(paper);
    EXPECT_TRUE(choice) << paper;
    if (choice) {
        options.paper = choice->paper;
        options.customSheet = choice->customSheet;
    }
    options.diameter = diameter;
    options.layout = layout;
    options.hemisphere = hemisphere;
    return options;
}

// The pages of a kit as files, in the order of kitPages(options).
std::vector<std::pair<std::string_view, std::string>> kitFiles(const KitOptions& options, double latitude = 51.1)
{
    std::vector<std::pair<std::string_view, std::string>> files;
    const std::string stars = test::readFile(options.hemisphere == Hemisphere::south ? kSouthStarsPath : kStarsPath);
    const PageInput input{.options = options, .latitudeOverPi = latitude / 180, .catalogue = stars};
    for (const KitPage& page : kitPages(options)) files.emplace_back(page.stem, makePage(page, input));
    return files;
}

// An axis-aligned box of page points.
struct Box {
    double xLow = INFINITY, yLow = INFINITY, xHigh = -INFINITY, yHigh = -INFINITY;
    void add(Vec3 p, double grow = 0)
    {
        xLow = std::min(xLow, p.x - grow);
        yLow = std::min(yLow, p.y - grow);
        xHigh = std::max(xHigh, p.x + grow);
        yHigh = std::max(yHigh, p.y + grow);
    }
    void merge(const Box& other)
    {
        add(Vec3{other.xLow, other.yLow, 0});
        add(Vec3{other.xHigh, other.yHigh, 0});
    }
    bool near(const Box& other, double gap) const
    {
        return xLow < other.xHigh + gap && other.xLow < xHigh + gap && yLow < other.yHigh + gap &&
               other.yLow < yHigh + gap;
    }
    double width() const { return xHigh - xLow; }
    double height() const { return yHigh - yLow; }
};

std::string unescaped(const std::string& written)
{
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size()) ++i;
        text += written[i];
    }
    return text;
}

// What a page draws, read back from its content stream: each command's box,
// its line width or text size.
struct Drawn {
    Box box;
    bool text = false;
    double width = 0;  // lines: points
    int size = 0;      // texts: points
};

std::vector<Drawn> readBack(std::string_view file)
{
    std::vector<Drawn> drawn;
    std::string_view stream = test::contentStream(file);
    for (const test::Block& block : test::parseBlocks(stream)) {
        Drawn d;
        if (block.kind == test::Block::Kind::line) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            std::string m;
            std::istringstream(block.geometry) >> x0 >> y0 >> m >> x1 >> y1;
            d.box.add(Vec3{x0, y0, 0});
            d.box.add(Vec3{x1, y1, 0});
            drawn.push_back(d);
        } else {
            double c = 0, s = 0, minusS = 0, c2 = 0, x = 0, y = 0;
            std::istringstream(block.geometry) >> c >> s >> minusS >> c2 >> x >> y;
            const double degrees = std::atan2(s, c) * 180 / 3.141592653589793;
            for (const Vec3& corner : textBox(block.size, {x, y, 0}, degrees, unescaped(block.text)).corners)
                d.box.add(corner);
            d.text = true;
            d.size = block.size;
            drawn.push_back(d);
        }
    }
    // The line widths, from the pens ("0.15 w") in the order the lines come.
    std::size_t k = 0;
    double width = 0;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t line = stream.find('\n', at);
        const std::string_view row = stream.substr(at, line - at);
        at = line == std::string_view::npos ? stream.size() : line + 1;
        if (row.find(" w [] 0 d") != std::string_view::npos)
            width = std::stod(std::string(row.substr(0, row.find(' '))));
        if (row.size() > 3 && row.substr(row.size() - 3) == "l S") {
            while (k < drawn.size() && drawn[k].text) ++k;
            if (k < drawn.size()) drawn[k++].width = width;
        }
    }
    return drawn;
}

// Groups the drawn boxes into islands: boxes closer than `gap` belong to one.
std::vector<Box> islands(const std::vector<Drawn>& drawn, double gap)
{
    std::vector<Box> groups;
    for (const Drawn& d : drawn) {
        // The box joins every group it comes near, and they become one.
        Box joined = d.box;
        std::vector<Box> apart;
        for (const Box& group : groups)
            if (group.near(joined, gap))
                joined.merge(group);
            else
                apart.push_back(group);
        // A grown group may now reach groups it passed over: merge until none does.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < apart.size(); ++k)
                if (apart[k].near(joined, gap)) {
                    joined.merge(apart[k]);
                    apart.erase(apart.begin() + static_cast<std::ptrdiff_t>(k));
                    grew = true;
                    break;
                }
        }
        apart.push_back(joined);
        groups = std::move(apart);
    }
    return groups;
}

// A grey raster of a page drawn by poppler.
struct Raster {
    int width = 0, height = 0;
    double dpi = 0;
    std::vector<unsigned char> pixels;
    // Any mark: a hairline of 0.15 point covers a fraction of a pixel and is drawn light.
    bool ink(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] < 230; }
    double toPoints(double pixels_) const { return pixels_ * 72 / dpi; }
};

// The whole page, or the band of rows from `top` (points from the top edge)
// `rows` pixels high.
Raster rasterOf(std::string_view pdf, double dpi, std::optional<std::pair<double, int>> band = std::nullopt)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "page.pdf";
    std::ofstream(path, std::ios::binary).write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    const std::string crop = band ? " -y " + std::to_string(static_cast<int>(band->first * dpi / 72)) + " -H " +
                                        std::to_string(band->second) + " -x 0 -W 100000"
                                  : "";
    const test::ToolResult render =
        test::runCommand(std::string(PDFTOPPM_EXECUTABLE) + " -gray -singlefile -r " + std::to_string(dpi) + crop +
                         " '" + path.string() + "' '" + (dir.path() / "page").string() + "'");
    EXPECT_EQ(render.status, 0) << render.output;
    Raster raster;
    raster.dpi = dpi;
    std::ifstream pgm(dir.path() / "page.pgm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    pgm >> magic >> raster.width >> raster.height >> maxValue;
    pgm.get();
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height));
    pgm.read(reinterpret_cast<char*>(raster.pixels.data()), static_cast<std::streamsize>(raster.pixels.size()));
    EXPECT_TRUE(pgm);
    return raster;
}

// The horizontal extent of the ink (points) in a band of rows about page
// height `y` (points), between page x `xFrom` and `xTo`: across a disc's
// centre, its diameter.
double inkAcross(const Raster& raster, double sheetHeight, double y, double xFrom, double xTo)
{
    const double perPoint = raster.dpi / 72;
    const int row = static_cast<int>((sheetHeight - y) * perPoint);
    int left = raster.width, right = -1;
    for (int r = row - 2; r <= row + 2; ++r)
        for (int x = std::max(0, static_cast<int>(xFrom * perPoint));
             x < std::min(raster.width, static_cast<int>(xTo * perPoint) + 1); ++x)
            if (raster.ink(x, r)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return raster.toPoints(right - left + 1);
}

// The sheet's size as its file declares it.
PaperSize mediaBox(std::string_view file)
{
    const std::size_t at = file.find("/MediaBox [0 0 ");
    PaperSize size{};
    std::istringstream(std::string(file.substr(at + 15, 20))) >> size.width >> size.height;
    return size;
}

// The rete's diameter on the A4 page of the kit's own size, measured the
// same way: the scaled rete must be that times the scale.
double a4ReteDiameter(Layout layout)
{
    KitOptions options;
    options.layout = layout;
    const PageInput input{.options = options, .latitudeOverPi = 51.1 / 180};
    const std::string file = makePage(kRetePage, input);
    // 600 dots an inch, a band of rows across the pivot (page y 421).
    constexpr double kDpi = 600;
    const Raster raster = rasterOf(file, kDpi, std::pair{421.0 - 10 * 72 / kDpi, 21});
    return inkAcross(raster, 421 + 10 * 72 / kDpi, 421, 0, 595);
}

constexpr double kDiscDpi = 100;  // the sheets' rasters: a pixel is 0.25 mm

struct SizeCase {
    double diameter;  // mm
    std::string_view paper;
    Layout layout;
    Hemisphere hemisphere;
};

// A 300 mm instrument on a 600 x 400 mm sheet, in both layouts, and the two ends.
constexpr SizeCase kSizeCases[]{
    {300, "600x400", Layout::classic, Hemisphere::north},
    {300, "600x400", Layout::revised, Hemisphere::north},
    {100, "a4", Layout::revised, Hemisphere::north},
    {500, "700x600", Layout::classic, Hemisphere::north},
};
// The other hemisphere and other papers, in the slow suite.
constexpr SizeCase kMoreSizeCases[]{
    {300, "600x400", Layout::revised, Hemisphere::south}, {100, "letter", Layout::classic, Hemisphere::south},
    {500, "600x700", Layout::revised, Hemisphere::north}, {250, "a3", Layout::classic, Hemisphere::north},
    {150, "tabloid", Layout::revised, Hemisphere::south}, {198.5, "a2", Layout::revised, Hemisphere::north},
};

std::string nameOf(const SizeCase& c)
{
    return std::to_string(static_cast<int>(c.diameter)) + " mm on " + std::string(c.paper) + ", " +
           std::string(layoutName(c.layout)) + (c.hemisphere == Hemisphere::south ? ", south" : ", north");
}

// Every part lies on a sheet a quarter inch from its edges, clear of every
// other part by more than 3 mm (each part, the scale bar and the footer are
// islands of their own), and the files are sound PDF.
void expectPartsOnTheirSheetsAndApart(std::span<const SizeCase> cases)
{
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(nameOf(c));
        const KitOptions options = placed(c.diameter, c.paper, c.layout, c.hemisphere);
        ASSERT_EQ(sheetProblem(options), "");
        const auto files = kitFiles(options);
        std::size_t sheets = 0, parts = 0;
        for (const auto& [stem, file] : files) {
            if (stem == kGuidePage.stem) continue;
            SCOPED_TRACE(std::string(stem));
            ++sheets;
            const test::ToolResult check = test::qpdfCheck(file);
            EXPECT_EQ(check.status, 0) << check.output;
            const PaperSize sheet = mediaBox(file);
            EXPECT_EQ(sheet.width, sheetSize(options).width);
            EXPECT_EQ(sheet.height, sheetSize(options).height);
            const std::vector<Drawn> drawn = readBack(file);
            for (const Drawn& d : drawn) {
                EXPECT_GE(d.box.xLow, 18 - 0.5);
                EXPECT_GE(d.box.yLow, 18 - 0.5);
                EXPECT_LE(d.box.xHigh, sheet.width - 18 + 0.5);
                EXPECT_LE(d.box.yHigh, sheet.height - 18 + 0.5);
            }
            parts += islands(drawn, 3 * kPointsPerMm).size() - 2;  // the scale bar and the footer
        }
        EXPECT_EQ(parts, 7u);  // mater back, rete, mater front, four rule strips
        EXPECT_GE(sheets, 1u);
    }
}

// The discs on paper: the mater's two faces are the diameter asked for, the
// rete the A4 rete times the same scale, to a fraction of a millimetre.
void expectDiscsOfTheDiameterAsked(std::span<const SizeCase> cases)
{
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(nameOf(c));
        const KitOptions options = placed(c.diameter, c.paper, c.layout, c.hemisphere);
        const double scale = c.diameter / kKitDiameter;
        const double rete = a4ReteDiameter(c.layout) * scale;
        std::vector<double> discs;  // points: the widths across the three largest islands' middles
        for (const auto& [stem, file] : kitFiles(options)) {
            if (stem == kGuidePage.stem) continue;
            const Raster raster = rasterOf(file, kDiscDpi);
            for (const Box& island : islands(readBack(file), 3 * kPointsPerMm)) {
                if (island.width() < 0.6 * c.diameter * kPointsPerMm || island.height() < 0.6 * island.width())
                    continue;
                // A disc's middle is half its width above its lowest point
                // (the revised mater's hanging ring stands above it).
                const double middle = island.yLow + island.width() / 2;
                discs.push_back(inkAcross(raster, mediaBox(file).height, middle, island.xLow - 5, island.xHigh + 5));
            }
        }
        ASSERT_EQ(discs.size(), 3u);
        std::sort(discs.begin(), discs.end());
        const double pixel = 72.0 / kDiscDpi;  // points: the raster's resolution
        // The ink of an edge is as wide as its line, at most the revised cut line (0.5 point) scaled.
        const double tolerance = 0.3 + (pixel + 0.5 * scale) / kPointsPerMm;
        EXPECT_NEAR(discs[0] / kPointsPerMm, rete / kPointsPerMm, tolerance);
        EXPECT_NEAR(discs[1] / kPointsPerMm, c.diameter, tolerance);
        EXPECT_NEAR(discs[2] / kPointsPerMm, c.diameter, tolerance);
    }
}

TEST(PlacedSheets, PartsStayOnTheirSheetsAndApart) { expectPartsOnTheirSheetsAndApart(kSizeCases); }
TEST(PlacedSheets, DiscsMeasureTheDiameterAsked) { expectDiscsOfTheDiameterAsked(kSizeCases); }
TEST(PlacedSheetsSlow, PartsStayOnTheirSheetsAndApart) { expectPartsOnTheirSheetsAndApart(kMoreSizeCases); }
TEST(PlacedSheetsSlow, DiscsMeasureTheDiameterAsked) { expectDiscsOfTheDiameterAsked(kMoreSizeCases); }

// At the small end no text is below 6 points and no line below 0.2; at the
// large end the texts and lines have grown with the instrument, within reason.
TEST(PlacedSheets, PrintSizesHoldAtBothEnds)
{
    struct Case {
        double diameter;
        Layout layout;
        int smallestText;     // points, at least
        int largestText;      // points, at most
        double thinnestLine;  // points, at least
        double widestLine;    // points, at most
    };
    for (const Case& c :
         {Case{100, Layout::classic, 6, 10, 0.2, 0.31}, Case{100, Layout::revised, 6, 10, 0.2, 0.31},
          Case{500, Layout::classic, 10, 36, 0.37, 0.38}, Case{500, Layout::revised, 15, 36, 0.37, 1.3}}) {
        SCOPED_TRACE(std::to_string(c.diameter) + " mm, " + std::string(layoutName(c.layout)));
        const KitOptions options = placed(c.diameter, "800x800", c.layout);
        int smallest = 1000, largest = 0;
        double thinnest = 1000, widest = 0;
        for (const auto& [stem, file] : kitFiles(options)) {
            if (stem == kGuidePage.stem) continue;
            const std::vector<Drawn> drawn = readBack(file);
            for (const Drawn& d : drawn) {
                // The scale bar and the footer stand in the sheet's foot, unscaled.
                if (d.box.yHigh < kPlacedFootBand) continue;
                if (d.text) {
                    smallest = std::min(smallest, d.size);
                    largest = std::max(largest, d.size);
                } else {
                    thinnest = std::min(thinnest, d.width);
                    widest = std::max(widest, d.width);
                }
            }
        }
        EXPECT_GE(smallest, c.smallestText);
        EXPECT_LE(largest, c.largestText);
        EXPECT_GE(thinnest, c.thinnestLine);
        EXPECT_LE(widest, c.widestLine);
    }
}

// A sheet that cannot hold the largest part is refused, naming the least
// sheet that would, and the kit then has no sheets to write.
TEST(PlacedSheets, SheetTooSmallForAPartNamesOneThatFits)
{
    struct Case {
        double diameter;
        std::string_view paper;
        std::string_view says;
    };
    for (const Case& c : {Case{500, "a3", "(larger than every named paper: give it as WIDTHxHEIGHT)"},
                          Case{300, "a4", "(the smallest named paper that holds them: a2)"},
                          Case{250, "300x200", "(the smallest named paper that holds them: tabloid)"}}) {
        SCOPED_TRACE(std::string(c.paper));
        const KitOptions options = placed(c.diameter, c.paper);
        const std::string problem = sheetProblem(options);
        EXPECT_NE(problem.find("does not fit on"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_TRUE(kitPages(options).empty());
        // The size it names does hold the kit.
        const std::size_t at = problem.find("at least ");
        double width = 0, height = 0;
        char x = 0;
        std::istringstream(problem.substr(at + 9)) >> width >> x >> height;
        EXPECT_EQ(sheetProblem(placed(c.diameter, std::to_string(width) + "x" + std::to_string(height))), "");
        EXPECT_NE(sheetProblem(placed(c.diameter, std::to_string(width - 3) + "x" + std::to_string(height))), "");
    }
}

// The rule that places boxes: in rows, on as many sheets as needed, never
// overlapping, never off the sheet.
TEST(PlacedSheets, BoxesArePlacedInRowsOnSheets)
{
    const SheetArea area{{600, 400}, 10, 50, 5};
    struct Case {
        std::vector<PartBox> boxes;
        std::optional<std::size_t> sheets;  // none: refused
    };
    const std::vector<Case> cases{
        {{{200, 200}, {200, 200}, {500, 50}}, 1},
        {{{400, 300}, {400, 300}, {100, 100}}, 2},
        {{{580, 340}}, 1},
        {{{580, 341}}, std::nullopt},
        {{{581, 10}}, std::nullopt},
        {{{100, 100}, {580, 10}}, 1},
    };
    for (const Case& c : cases) {
        const auto places = placeBoxes(c.boxes, area);
        ASSERT_EQ(places.has_value(), c.sheets.has_value());
        if (!places) continue;
        std::size_t sheets = 0;
        for (std::size_t i = 0; i < places->size(); ++i) {
            const PartPlace& p = (*places)[i];
            sheets = std::max(sheets, p.sheet + 1);
            EXPECT_GE(p.x, 10);
            EXPECT_GE(p.y, 50);
            EXPECT_LE(p.x + c.boxes[i].width, 590);
            EXPECT_LE(p.y + c.boxes[i].height, 390);
            for (std::size_t j = 0; j < i; ++j) {
                const PartPlace& q = (*places)[j];
                if (q.sheet != p.sheet) continue;
                const bool apart = p.x >= q.x + c.boxes[j].width + 5 || q.x >= p.x + c.boxes[i].width + 5 ||
                                   p.y >= q.y + c.boxes[j].height + 5 || q.y >= p.y + c.boxes[i].height + 5;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
        EXPECT_EQ(sheets, *c.sheets);
    }
}

// Papers and diameters as the front ends take them.
TEST(PlacedSheets, PapersAndDiametersAreRead)
{
    struct Case {
        std::string_view text;
        std::optional<Paper> paper;
        PaperSize custom;
    };
    for (const Case& c :
         {Case{"a4", Paper::a4, {}}, Case{"A3", Paper::a3, {}}, Case{"Tabloid", Paper::tabloid, {}},
          Case{"600x400", Paper::custom, {1701, 1134}}, Case{" 420,5 X 297 ", Paper::custom, {1192, 842}},
          Case{"600\u00d7400", Paper::custom, {1701, 1134}}, Case{"custom", std::nullopt, {}},
          Case{"99x400", std::nullopt, {}}, Case{"600x", std::nullopt, {}}, Case{"-600x400", std::nullopt, {}},
          Case{"1e3x400", std::nullopt, {}}, Case{"a5", std::nullopt, {}}}) {
        SCOPED_TRACE(std::string(c.text));
        const std::optional<PaperChoice> choice = paperFromText(c.text);
        ASSERT_EQ(choice.has_value(), c.paper.has_value());
        if (!choice) continue;
        EXPECT_EQ(choice->paper, *c.paper);
        EXPECT_EQ(choice->customSheet.width, c.custom.width);
        EXPECT_EQ(choice->customSheet.height, c.custom.height);
    }
    for (const auto& [text, ok] : std::vector<std::pair<std::string_view, bool>>{{"100", true},
                                                                                 {"500", true},
                                                                                 {"300,5", true},
                                                                                 {"99.9", false},
                                                                                 {"500.1", false},
                                                                                 {"abc", false},
                                                                                 {"", false}}) {
        double diameter = 0;
        EXPECT_EQ(diameterProblem(text, &diameter).empty(), ok) << text;
    }
}

// The command line: a diameter or a paper it cannot take, and a paper too
// small for a part, are usage errors (status 2) that write nothing; the
// issue's kit is written as sheets in SVG too, which XML and SVG readers open
// at the sheet's size.
TEST(PlacedSheets, CommandLineRefusesWhatItCannotPlaceAndWritesSheets)
{
    struct Case {
        std::string arguments;
        int status;
        std::string_view says;  // on standard error; empty: none
    };
    const Case cases[]{
        {"--diameter 99", 2, "--diameter '99' is not a diameter from 100 to 500 mm"},
        {"--diameter 500.5", 2, "is not a diameter"},
        {"--diameter 3e2", 2, "is not a diameter"},
        {"--paper 600x50", 2, "--paper: unknown paper '600x50'; choose one of a4, letter, a3, a2, tabloid"},
        {"--diameter 300", 2, "(the smallest named paper that holds them: a2)"},
        {"--diameter 300 --paper 600x400 --layout revised --format svg", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        test::TempDir dir;
        const test::ToolResult run = test::runCommand(std::string(TESSARINDOL_BIN) + " 51.1 " + c.arguments + " -o '" +
                                                      dir.path().string() + "' 2>&1");
        EXPECT_EQ(run.status, c.status) << run.output;
        if (c.status != 0) {
            EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
            EXPECT_TRUE(fs::is_empty(dir.path()));
            continue;
        }
        for (const std::string_view stem : {"tq_sheet1", "tq_sheet2", "tq_sheet3"}) {
            const fs::path svg = dir.path() / (std::string(stem) + ".svg");
            const std::string file = test::readFile(svg);
            EXPECT_NE(file.find("width=\"1701pt\" height=\"1134pt\" viewBox=\"0 0 1701 1134\""), std::string::npos);
            const test::ToolResult xml = test::runCommand("xmllint --noout '" + svg.string() + "' 2>&1");
            EXPECT_EQ(xml.status, 0) << xml.output;
            // rsvg-convert draws it at 96 pixels an inch: 1701 points are 2268 pixels.
            const test::ToolResult size =
                test::runCommand("rsvg-convert -f png '" + svg.string() +
                                 "' | python3 -c \"import sys,struct; d=sys.stdin.buffer.read(); "
                                 "print(*struct.unpack('>II', d[16:24]))\"");
            EXPECT_EQ(size.output, "2268 1512\n");
        }
        EXPECT_TRUE(fs::exists(dir.path() / "tq_guide.svg"));
        EXPECT_FALSE(fs::exists(dir.path() / "tq_sheet4.svg"));
    }
}

}  // namespace
}  // namespace tq
