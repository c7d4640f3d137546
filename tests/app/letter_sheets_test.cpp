// The kit on US Letter: every page printable whole (a quarter inch clear of
// the paper's edge), the pieces apart from each other, nothing of the A4
// kit lost or doubled, the scale unchanged, and the files accepted by
// readers we did not write.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/kit.h"
#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "drawing/text_box.h"
#include "plates/scale_bar.h"
#include "sheets/letter_sheets.h"
#include "support/pdf_support.h"
#include "support/section.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

constexpr PaperSize kLetter = paperSize(Paper::letter);
const std::string kStarsPath = TESSARINDOL_SOURCE_DIR "/data/stars.txt";
const std::string kSouthStarsPath = TESSARINDOL_SOURCE_DIR "/data/stars_south.txt";

KitOptions letter(Hemisphere hemisphere = Hemisphere::north, Layout layout = Layout::classic)
{
    KitOptions options;
    options.paper = Paper::letter;
    options.hemisphere = hemisphere;
    options.layout = layout;
    return options;
}

// Every combination of hemisphere and layout, on Letter.
std::vector<KitOptions> everyLetterKit()
{
    std::vector<KitOptions> kits;
    for (const Layout layout : kLayouts)
        for (const Hemisphere hemisphere : {Hemisphere::north, Hemisphere::south})
            kits.push_back(letter(hemisphere, layout));
    return kits;
}

std::string nameOf(const KitOptions& options)
{
    return std::string(layoutName(options.layout)) + (options.hemisphere == Hemisphere::south ? ", south" : ", north");
}

// The pages of a kit as files, in the order of kitPages(options), each drawn
// with the bundled catalogue of its hemisphere.
std::vector<std::string> kitFiles(const KitOptions& options, double latitude)
{
    std::vector<std::string> files;
    const std::string stars = test::readFile(options.hemisphere == Hemisphere::south ? kSouthStarsPath : kStarsPath);
    const PageInput input{.options = options, .latitudeOverPi = latitude / 180, .catalogue = stars};
    for (const KitPage& page : kitPages(options)) files.push_back(makePage(page, input));
    return files;
}

// The area a set of primitives covers: lines (grown by half their width) and
// text boxes.
struct Extent {
    double xLow = INFINITY, yLow = INFINITY, xHigh = -INFINITY, yHigh = -INFINITY;
    void add(Vec3 p, double grow = 0)
    {
        xLow = std::min(xLow, p.x - grow);
        yLow = std::min(yLow, p.y - grow);
        xHigh = std::max(xHigh, p.x + grow);
        yHigh = std::max(yHigh, p.y + grow);
    }
    void add(const TextBox& box)
    {
        for (const Vec3& corner : box.corners) add(corner);
    }
    bool empty() const { return xLow > xHigh; }
    // Whether the two areas come closer than `gap` points.
    bool within(const Extent& other, double gap) const
    {
        return xLow < other.xHigh + gap && other.xLow < xHigh + gap && yLow < other.yHigh + gap &&
               other.yLow < yHigh + gap;
    }
};

std::ostream& operator<<(std::ostream& out, const Extent& e)
{
    return out << "[" << e.xLow << ", " << e.xHigh << "] x [" << e.yLow << ", " << e.yHigh << "]";
}

// A text as the PDF page writes it: its bytes without the escapes of the
// literal string, its anchor and its turn from the "cm" matrix.
std::string unescaped(const std::string& written)
{
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size()) ++i;
        text += written[i];
    }
    return text;
}

TextBox boxOf(const test::Block& block)
{
    double c = 0, s = 0, minusS = 0, c2 = 0, x = 0, y = 0;
    std::istringstream(block.geometry) >> c >> s >> minusS >> c2 >> x >> y;
    const double degrees = std::atan2(s, c) * 180 / 3.141592653589793;
    return textBox(block.size, {x, y, 0}, degrees, unescaped(block.text));
}

// What a page file draws, read back from its content stream.
Extent inkOf(const std::string& file)
{
    Extent ink;
    for (const test::Block& block : test::parseBlocks(test::contentStream(file))) {
        if (block.kind == test::Block::Kind::text) {
            ink.add(boxOf(block));
        } else {
            const test::Segment s = test::segmentOf(block);
            ink.add({s.x1, s.y1, 0}, penWidth / 2);
            ink.add({s.x2, s.y2, 0}, penWidth / 2);
        }
    }
    return ink;
}

void expectWithinMargins(const std::string& file, const std::string& what)
{
    const Extent ink = inkOf(file);
    ASSERT_FALSE(ink.empty()) << what;
    EXPECT_GE(ink.xLow, kLetterMargin) << what << ": " << ink;
    EXPECT_GE(ink.yLow, kLetterMargin) << what << ": " << ink;
    EXPECT_LE(ink.xHigh, kLetter.width - kLetterMargin) << what << ": " << ink;
    EXPECT_LE(ink.yHigh, kLetter.height - kLetterMargin) << what << ": " << ink;
}

// The mater front at `latitude` on Letter stays within the margins, in both
// hemispheres and every layout.
void expectFrontWithinMargins(double latitude)
{
    for (const KitOptions& options : everyLetterKit()) {
        const PageInput input{.options = options, .latitudeOverPi = latitude / 180};
        expectWithinMargins(makePage(kMaterFrontPage, input),
                            "mater front at " + std::to_string(latitude) + " (" + nameOf(options) + ")");
    }
}

// A canvas that measures what is drawn on it.
class Measuring final : public Canvas {
public:
    void line(Vec3, double width, Vec3 from, Vec3 to) override
    {
        extent.add(from, width / 2);
        extent.add(to, width / 2);
        ++lines;
    }
    void text(Vec3, int size, Vec3 at, double angle, std::string_view text) override
    {
        extent.add(textBox(size, at, angle, text));
        ++texts;
    }
    Extent extent;
    std::size_t lines = 0, texts = 0;
};

TEST(LetterKit, IsTheThreePagesAndASheetOfRules)
{
    std::vector<std::string_view> stems;
    for (const KitPage& page : kitPages(letter())) stems.push_back(page.stem);
    EXPECT_EQ(stems, (std::vector<std::string_view>{"tq_materb", "tq_rete", "tq_mater", "tq_rules"}));
    for (const KitPage& page : kitPages(letter())) EXPECT_TRUE(letterSheet(page.stem, letter())) << page.stem;
    EXPECT_FALSE(letterSheet("tq_materb", KitOptions{}));
    EXPECT_EQ(kitPages(KitOptions{}).size(), 3u);
}

// The revised kit has the same four sheets and the guide, which lays itself
// out for the paper and so has no sheet.
TEST(LetterKit, RevisedIsTheFourSheetsAndTheGuide)
{
    const KitOptions revised = letter(Hemisphere::north, Layout::revised);
    std::vector<std::string_view> stems;
    for (const KitPage& page : kitPages(revised)) stems.push_back(page.stem);
    EXPECT_EQ(stems, (std::vector<std::string_view>{"tq_materb", "tq_rete", "tq_mater", "tq_rules", "tq_guide"}));
    for (const KitPage& page : kitPages(revised)) {
        const std::optional<LetterSheet> sheet = letterSheet(page.stem, revised);
        EXPECT_EQ(!sheet, page.stem == "tq_guide") << page.stem;
        // The revised pages, not the classic ones, moved.
        if (sheet && !sheet->pieces.empty()) {
            const LetterPiece& piece = sheet->pieces.front();
            EXPECT_NE(piece.sections().data(), letterSheet(page.stem, letter())->pieces.front().sections().data())
                << page.stem;
        }
    }
}

TEST(LetterKit, EveryPageIsValidLetterAndPrintableWhole)
{
    for (const KitOptions& options : everyLetterKit()) {
        const std::vector<std::string> files = kitFiles(options, 51.1);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string what = std::string(kitPages(options)[i].stem) + " (" + nameOf(options) + ")";
            SCOPED_TRACE(what);
            const std::string& file = files[i];
            // The same head but for the sheet's size, so every fixed offset holds.
            EXPECT_EQ(file.substr(162, 27), "   /MediaBox [0 0 612 792]\n");
            const test::ToolResult check = test::qpdfCheck(file);
            EXPECT_EQ(check.status, 0) << check.output;
            EXPECT_EQ(test::renderPage(file).status, 0);
            if (i == 0) {  // every page has the same head: poppler reads one of them as Letter
                test::TempDir dir;
                const fs::path path = dir.path() / "page.pdf";
                std::ofstream(path, std::ios::binary) << file;
                const test::ToolResult info = test::runCommand("pdfinfo '" + path.string() + "'");
                EXPECT_NE(info.output.find("612 x 792 pts (letter)"), std::string::npos) << info.output;
            }
            expectWithinMargins(file, what);
        }
    }
}

// The texts of every language (longer month names, the legend's columns,
// the caption, the guide's paragraphs) keep the margins too, on every page of
// both layouts, the guide included.
TEST(LetterKit, EveryLanguageStaysWithinTheMargins)
{
    for (const Language language : kLanguages) {
        for (KitOptions options : everyLetterKit()) {
            options.language = language;
            const std::vector<std::string> files = kitFiles(options, 51.1);
            for (std::size_t i = 0; i < files.size(); ++i)
                expectWithinMargins(files[i], std::string(kitPages(options)[i].stem) + " (" + nameOf(options) + ", " +
                                                  std::string(languageCode(language)) + ")");
        }
    }
}

TEST(LetterKit, MaterFrontStaysWithinTheMarginsAtSomeLatitudes)
{
    for (const double latitude : {0.0, 0.1, 23.4, 33.9, 51.1, 66.6, 89.9, 90.0}) expectFrontWithinMargins(latitude);
}

TEST(LetterKitSlow, MaterFrontStaysWithinTheMarginsAtEveryLatitude)
{
    for (int tenths = 0; tenths <= 900; ++tenths) expectFrontWithinMargins(tenths / 10.0);
}

// Each piece of each sheet, the scale bar and the footer measured on their
// own: different pieces keep a cutting gap between them.
TEST(LetterKit, PiecesKeepApartFromEachOther)
{
    constexpr double kCuttingGap = 9;  // points: an eighth of an inch for the scissors
    for (const KitOptions& options : everyLetterKit()) {
        const std::string stars =
            test::readFile(options.hemisphere == Hemisphere::south ? kSouthStarsPath : kStarsPath);
        for (const double latitude : {0.0, 51.1, 90.0}) {
            for (const LetterSheet& sheet : letterSheets(options)) {
                std::map<std::string, Extent> pieces;
                for (const LetterPiece& piece : sheet.pieces) {
                    const PageInput input{.options = options, .latitudeOverPi = latitude / 180, .catalogue = stars};
                    Measuring measured;
                    ShiftedCanvas moved(measured, piece.region, piece.offset);
                    drawForHemisphere(moved, piece.sections().subspan(piece.section, 1), input);
                    EXPECT_GT(measured.lines + measured.texts, 0u) << sheet.stem << ": " << piece.piece;
                    Extent& extent = pieces[std::string(piece.piece)];
                    if (!measured.extent.empty()) {
                        extent.add(Vec3{measured.extent.xLow, measured.extent.yLow, 0});
                        extent.add(Vec3{measured.extent.xHigh, measured.extent.yHigh, 0});
                    }
                }
                Measuring bar, footer;
                drawScaleBar(bar, sheet.scaleBarAt);
                pieces["scale bar"] = bar.extent;
                drawFooter(footer, kDefaultFooter);
                pieces["footer"] = footer.extent;
                for (auto a = pieces.begin(); a != pieces.end(); ++a)
                    for (auto b = std::next(a); b != pieces.end(); ++b)
                        EXPECT_FALSE(a->second.within(b->second, kCuttingGap))
                            << sheet.stem << " at " << latitude << " (" << nameOf(options) << "): " << a->first << " "
                            << a->second << " and " << b->first << " " << b->second;
            }
        }
    }
}

// Every section of the A4 pages is on the Letter sheets, and each of its
// lines and texts exactly once (a section split into parts by regions loses
// nothing between them and doubles nothing), but the footer and a page's
// own scale bar: each sheet draws its own.
TEST(LetterKit, PlacesEverySectionOfTheA4PagesOnce)
{
    Measuring bar;
    drawScaleBar(bar, {0, 0, 0});
    for (const KitOptions& letterOptions : everyLetterKit()) {
        SCOPED_TRACE(nameOf(letterOptions));
        KitOptions a4Options = letterOptions;
        a4Options.paper = Paper::a4;
        const std::string stars =
            test::readFile(letterOptions.hemisphere == Hemisphere::south ? kSouthStarsPath : kStarsPath);
        const auto input = [&](const KitOptions& options) {
            return PageInput{.options = options, .latitudeOverPi = 51.1 / 180, .catalogue = stars};
        };
        // The pieces of every sheet by the section they take, which is known by its place in its list.
        std::map<const Section*, std::vector<const LetterPiece*>> placed;
        const std::vector<LetterSheet> sheets = letterSheets(letterOptions);
        for (const LetterSheet& sheet : sheets)
            for (const LetterPiece& piece : sheet.pieces) {
                ASSERT_LT(piece.section, piece.sections().size()) << sheet.stem << ": " << piece.piece;
                placed[&piece.sections()[piece.section]].push_back(&piece);
            }
        for (const KitPage& page : kitPages(a4Options)) {
            if (!letterSheet(page.stem, letterOptions)) continue;  // a page that lays itself out on Letter
            const std::span<const Section> sections = page.sections(a4Options);
            for (std::size_t i = 0; i < sections.size(); ++i) {
                SCOPED_TRACE(std::string(page.stem) + ", section " + std::to_string(i));
                Measuring a4;
                drawForHemisphere(a4, sections.subspan(i, 1), input(a4Options));
                const auto found = placed.find(&sections[i]);
                if (found == placed.end()) {
                    const bool footer = a4.lines == 0 && a4.texts == 1;
                    const bool scaleBar = a4.lines == bar.lines && a4.texts == bar.texts;
                    EXPECT_TRUE(footer || scaleBar) << "not on any Letter sheet";
                    continue;
                }
                std::size_t lines = 0, texts = 0;
                for (const LetterPiece* piece : found->second) {
                    Measuring measured;
                    ShiftedCanvas moved(measured, piece->region, piece->offset);
                    drawForHemisphere(moved, sections.subspan(i, 1), input(letterOptions));
                    lines += measured.lines;
                    texts += measured.texts;
                }
                EXPECT_EQ(lines, a4.lines);
                EXPECT_EQ(texts, a4.texts);
            }
        }
        // The stars are read once, and the driver learns what was read.
        CatalogueReport a4Report, letterReport;
        for (const KitOptions& options : {a4Options, letterOptions}) {
            PageInput withReport = input(options);
            withReport.catalogueReport = options.paper == Paper::a4 ? &a4Report : &letterReport;
            Measuring measured;
            drawKitPage(measured, kRetePage, withReport);
        }
        EXPECT_GT(letterReport.recordsRead, 0);
        EXPECT_EQ(letterReport.recordsRead, a4Report.recordsRead);
        EXPECT_EQ(letterReport.skippedRecords, a4Report.skippedRecords);
    }
}

// The scale bar as poppler renders it: 10 cm and 4 in long on paper. The page
// is rendered at 720 dpi (ten pixels a point) around the bar, and the whole
// centimetre and inch ticks are found in one row of pixels each.
std::vector<double> tickCentres(const std::vector<unsigned char>& row)
{
    std::vector<double> centres;
    for (std::size_t x = 0; x < row.size();) {
        if (row[x] >= 128) {
            ++x;
            continue;
        }
        double weight = 0, sum = 0;
        for (; x < row.size() && row[x] < 250; ++x) {
            weight += 255 - row[x];
            sum += (255 - row[x]) * static_cast<double>(x);
        }
        centres.push_back(sum / weight);
    }
    return centres;
}

TEST(LetterKit, ScaleBarMeasuresTenCentimetresAndFourInches)
{
    constexpr int kDpi = 720;
    constexpr double kPixelsPerPoint = kDpi / 72.0;
    for (const KitOptions& options : everyLetterKit()) {
        const std::vector<std::string> files = kitFiles(options, 51.1);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::optional<LetterSheet> sheet = letterSheet(kitPages(options)[i].stem, options);
            if (!sheet) continue;  // a page that lays itself out on Letter, with its own bar
            SCOPED_TRACE(std::string(sheet->stem) + " (" + nameOf(options) + ")");
            const Vec3 at = sheet->scaleBarAt;
            test::TempDir dir;
            const fs::path pdf = dir.path() / "page.pdf";
            std::ofstream(pdf, std::ios::binary) << files[i];
            // A crop from 10 points left of the bar to 310 right, 10 above to 10 below.
            const int left = static_cast<int>((at.x - 10) * kPixelsPerPoint);
            const int top = static_cast<int>((kLetter.height - at.y - 10) * kPixelsPerPoint);
            const int width = static_cast<int>(320 * kPixelsPerPoint), height = static_cast<int>(20 * kPixelsPerPoint);
            const test::ToolResult render = test::runCommand(
                std::string(PDFTOPPM_EXECUTABLE) + " -gray -singlefile -r " + std::to_string(kDpi) + " -x " +
                std::to_string(left) + " -y " + std::to_string(top) + " -W " + std::to_string(width) + " -H " +
                std::to_string(height) + " '" + pdf.string() + "' '" + (dir.path() / "bar").string() + "'");
            ASSERT_EQ(render.status, 0) << render.output;
            std::ifstream pgm(dir.path() / "bar.pgm", std::ios::binary);
            std::string magic;
            int w = 0, h = 0, maxValue = 0;
            pgm >> magic >> w >> h >> maxValue;
            pgm.get();
            ASSERT_EQ(magic, "P5");
            ASSERT_EQ(w, width);
            std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            pgm.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
            ASSERT_TRUE(pgm);
            // Rows 4.5 points above and below the baseline cross only the long
            // ticks (6 points) of whole centimetres and whole inches.
            const auto rowAt = [&](double pointsAboveBaseline) {
                const auto y = static_cast<std::size_t>((10 - pointsAboveBaseline) * kPixelsPerPoint);
                return std::vector<unsigned char>(pixels.begin() + static_cast<std::ptrdiff_t>(y * w),
                                                  pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * w));
            };
            const std::vector<double> cm = tickCentres(rowAt(4.5)), inches = tickCentres(rowAt(-4.5));
            ASSERT_EQ(cm.size(), 11u);
            ASSERT_EQ(inches.size(), 5u);
            EXPECT_NEAR((cm.back() - cm.front()) / kPixelsPerPoint, 283.46, 0.2);
            EXPECT_NEAR((inches.back() - inches.front()) / kPixelsPerPoint, 288.0, 0.2);
            EXPECT_NEAR(cm.front() / kPixelsPerPoint, 10, 0.2);  // the bar starts where the sheet says
        }
    }
}

// The A4 kit does not change when the paper is not chosen.
TEST(LetterKit, A4IsTheDefault)
{
    EXPECT_EQ(KitOptions{}.paper, Paper::a4);
    const PageInput input{.latitudeOverPi = 51.1 / 180};
    const std::string file = makePage(kMaterBackPage, input);
    EXPECT_EQ(file.substr(162, 27), "   /MediaBox [0 0 595 842]\n");
}

TEST(LetterKit, TheDriverWritesTheSheetOfRules)
{
    test::TempDir dir;
    KitSettings settings;
    settings.outputDir = dir.path();
    settings.options.paper = Paper::letter;
    const KitReport report = generateKit(settings);
    ASSERT_TRUE(report.allWritten());
    ASSERT_EQ(report.pages.size(), 4u);
    EXPECT_EQ(report.pages[3].path, dir.path() / "tq_rules.pdf");
    const test::ToolResult check = test::qpdfCheck(test::readFile(report.pages[3].path));
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
}  // namespace tq
