// The SVG pages: valid XML documents of the page at true size that show the
// same picture as the PDF pages, checked with readers we did not write
// (xmllint, librsvg against poppler).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "pdf/page.h"
#include "support/pdf_support.h"
#include "svg/page.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

test::ToolResult xmllint(const fs::path& file)
{
    return test::runCommand(XMLLINT_EXECUTABLE " --noout '" + file.string() + "'");
}

test::ToolResult compareRenderings(const fs::path& pdf, const fs::path& svg, const std::string& options = "")
{
    return test::runCommand(PYTHON3_EXECUTABLE " '" TESSARINDOL_SOURCE_DIR "/tests/svg/compare_renderings.py' " +
                            options + " '" + pdf.string() + "' '" + svg.string() + "'");
}

// Draws a page's line work alone: the texts are left out, since the two
// renderers set them in fonts of their own choosing.
class LinesOnly final : public Canvas {
public:
    explicit LinesOnly(Canvas& to) : to_(to) {}
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override { to_.line(colour, width, from, to); }
    void text(Vec3, int, Vec3, double, std::string_view) override {}

private:
    Canvas& to_;
};

struct PagePair {
    std::string pdf, svg;
};

template <bool kLinesOnly>
PagePair drawBoth(const KitPage& page, const PageInput& input)
{
    PagePair pair;
    PageInput in = input;
    PdfPage pdf;
    SvgPage svg;
    if constexpr (kLinesOnly) {
        LinesOnly toPdf(pdf), toSvg(svg);
        drawSections(toPdf, page.sections(in.options), in);
        drawSections(toSvg, page.sections(in.options), in);
    } else {
        drawSections(pdf, page.sections(in.options), in);
        drawSections(svg, page.sections(in.options), in);
    }
    pair.pdf = std::move(pdf).finish();
    pair.svg = std::move(svg).finish();
    return pair;
}

TEST(SvgPage, EveryPageIsValidAndDrawsTheLineWorkOfItsPdfPage)
{
    test::TempDir dir;
    const std::string stars = test::readFile(TESSARINDOL_SOURCE_DIR "/data/stars.txt");
    for (const double latitude : {0.0, 33.9, 51.1, 66.6, 90.0}) {
        for (const KitPage& page : kitPages(KitOptions{})) {
            if (latitude != 51.1 && !(page.reads & readsLatitude)) continue;
            SCOPED_TRACE(std::string(page.stem) + " at " + std::to_string(latitude));
            const PageInput input{.latitudeOverPi = latitude / 180, .catalogue = stars};
            const PagePair lines = drawBoth<true>(page, input);
            const fs::path pdf = dir.path() / "lines.pdf", svg = dir.path() / "lines.svg";
            writeFile(pdf, lines.pdf);
            writeFile(svg, lines.svg);
            const test::ToolResult valid = xmllint(svg);
            EXPECT_EQ(valid.status, 0) << valid.output;
            const test::ToolResult same = compareRenderings(pdf, svg);
            EXPECT_EQ(same.status, 0) << same.output;
        }
    }
}

// The whole pages, texts included, through the driver: the SVG files are
// valid and agree with the PDF pages nearly everywhere (the texts' glyphs
// differ a little between the renderers' fonts).
TEST(SvgPage, WholePagesFromTheDriverAgreeWithThePdfPages)
{
    test::TempDir dir;
    for (const KitPage& page : kitPages(KitOptions{})) {
        SCOPED_TRACE(page.stem);
        const std::string stars = test::readFile(TESSARINDOL_SOURCE_DIR "/data/stars.txt");
        PageInput input{.latitudeOverPi = 51.1 / 180, .catalogue = stars};
        const fs::path pdf = dir.path() / pageFileName(page, OutputFormat::pdf);
        const fs::path svg = dir.path() / pageFileName(page, OutputFormat::svg);
        writeFile(pdf, makePage(page, input));
        input.options.format = OutputFormat::svg;
        writeFile(svg, makePage(page, input));
        EXPECT_EQ(xmllint(svg).status, 0);
        const test::ToolResult same = compareRenderings(pdf, svg, "--share 0.97");
        EXPECT_EQ(same.status, 0) << same.output;
    }
}

// The US Letter pages: the sheet at its size (8.5 x 11 inches), valid in
// both hemispheres; two of them compared with their PDF pages, which is
// enough to show the sheet's height in every y.
TEST(SvgPage, LetterPagesAreTheLetterSheetAndAgreeWithTheirPdfPages)
{
    test::TempDir dir;
    for (const Hemisphere hemisphere : {Hemisphere::north, Hemisphere::south}) {
        KitOptions options;
        options.paper = Paper::letter;
        options.hemisphere = hemisphere;
        for (const KitPage& page : kitPages(options)) {
            SCOPED_TRACE(std::string(page.stem) + (hemisphere == Hemisphere::south ? " south" : " north"));
            const std::string stars = test::readFile(TESSARINDOL_SOURCE_DIR "/data/stars.txt");
            PageInput input{.options = options, .latitudeOverPi = 33.9 / 180, .catalogue = stars};
            input.options.format = OutputFormat::svg;
            const std::string svgBytes = makePage(page, input);
            EXPECT_NE(svgBytes.find("width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 612 792\""), std::string::npos);
            const fs::path svg = dir.path() / pageFileName(page, OutputFormat::svg);
            writeFile(svg, svgBytes);
            const test::ToolResult valid = xmllint(svg);
            EXPECT_EQ(valid.status, 0) << valid.output;
            const bool compared =
                hemisphere == Hemisphere::north ? page.stem == kMaterFrontPage.stem : page.stem == kRulesPage.stem;
            if (!compared) continue;
            input.options.format = OutputFormat::pdf;
            const fs::path pdf = dir.path() / pageFileName(page, OutputFormat::pdf);
            writeFile(pdf, makePage(page, input));
            const test::ToolResult same = compareRenderings(pdf, svg, "--share 0.97");
            EXPECT_EQ(same.status, 0) << same.output;
        }
    }
}

// A pen's lines are one path while it lasts; a page of hundreds of
// thousands of lines in one pen (a catalogue of 150,000 stars) splits them
// over several paths, so that no attribute comes near the length XML readers
// refuse (libxml2: 10 MB) and no line is lost.
TEST(SvgPage, APenWithVeryManyLinesIsSplitIntoPathsThatXmlReadersAccept)
{
    constexpr int kCrosses = 200'000;  // 400,000 lines, about 12 MB of path data
    SvgPage page;
    for (int k = 0; k < kCrosses; ++k) {
        const Vec3 at{50 + (k % 500) * 1.0, 100 + (k / 500) * 1.5, 0};
        page.line(blue, 0.2, {at.x - 0.3, at.y, 0}, {at.x + 0.3, at.y, 0});
        page.line(blue, 0.2, {at.x, at.y - 0.3, 0}, {at.x, at.y + 0.3, 0});
    }
    const std::string bytes = std::move(page).finish();
    std::size_t longest = 0, subpaths = 0;
    for (std::size_t d = bytes.find(" d=\""); d != std::string::npos; d = bytes.find(" d=\"", d + 1)) {
        const std::size_t end = bytes.find('"', d + 4);
        longest = std::max(longest, end - d - 4);
        subpaths += static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(d),
                                                        bytes.begin() + static_cast<std::ptrdiff_t>(end), 'M'));
    }
    EXPECT_GT(bytes.size(), 10'000'000u);
    EXPECT_LT(longest, 1'000'000u);
    EXPECT_EQ(subpaths, 2u * kCrosses);

    test::TempDir dir;
    const fs::path svg = dir.path() / "many.svg";
    writeFile(svg, bytes);
    const test::ToolResult valid = xmllint(svg);
    EXPECT_EQ(valid.status, 0) << valid.output;
    const test::ToolResult drawn = test::runCommand(RSVG_CONVERT_EXECUTABLE " -d 20 -p 20 -o '" +
                                                    (dir.path() / "many.png").string() + "' '" + svg.string() + "'");
    EXPECT_EQ(drawn.status, 0) << drawn.output;
}

// The document states its sheet: A4 and US Letter in their own units, any
// other sheet in points. librsvg, set to 72 pixels to the inch, renders each
// at the sheet's true size to within a pixel.
TEST(SvgPage, StatesItsSheetInItsHead)
{
    struct Case {
        PaperSize sheet;
        const char* size;              // the size attributes of the document
        double trueWidth, trueHeight;  // points: the sheet on paper
    };
    test::TempDir dir;
    for (const Case c :
         {Case{paperSize(Paper::a4), "width=\"210mm\" height=\"297mm\" viewBox=\"0 0 595.2756 841.8898\"", 595.2756,
               841.8898},
          Case{paperSize(Paper::letter), "width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 612 792\"", 612, 792},
          Case{{420, 595}, "width=\"420pt\" height=\"595pt\" viewBox=\"0 0 420 595\"", 420, 595}}) {
        SCOPED_TRACE(c.size);
        SvgPage page({}, c.sheet);
        page.line({0, 0, 0}, 1, {10, 10, 0}, {100, 100, 0});
        const std::string bytes = std::move(page).finish();
        EXPECT_NE(bytes.find(c.size), std::string::npos);
        const fs::path svg = dir.path() / "sheet.svg";
        const fs::path png = dir.path() / "sheet.png";
        writeFile(svg, bytes);
        const test::ToolResult valid = xmllint(svg);
        EXPECT_EQ(valid.status, 0) << valid.output;
        const test::ToolResult rendered = test::runCommand(RSVG_CONVERT_EXECUTABLE " --dpi-x 72 --dpi-y 72 -o '" +
                                                           png.string() + "' '" + svg.string() + "'");
        ASSERT_EQ(rendered.status, 0) << rendered.output;
        const std::string header = test::readFile(png).substr(0, 24);
        ASSERT_EQ(header.size(), 24u);
        const auto bigEndian = [&](std::size_t at) {
            std::uint32_t n = 0;
            for (std::size_t i = at; i < at + 4; ++i) n = n << 8 | static_cast<unsigned char>(header[i]);
            return static_cast<double>(n);
        };
        EXPECT_LT(std::fabs(bigEndian(16) - c.trueWidth), 1.0);
        EXPECT_LT(std::fabs(bigEndian(20) - c.trueHeight), 1.0);
    }
}

// A sheet without a size is refused, never written as a document no reader shows.
TEST(SvgPage, RefusesASheetWithoutASize)
{
    for (const PaperSize sheet : {PaperSize{0, 842}, PaperSize{595, -842}, PaperSize{std::nan(""), 842},
                                  PaperSize{595, std::numeric_limits<double>::infinity()}}) {
        SCOPED_TRACE(testing::Message() << sheet.width << " x " << sheet.height);
        EXPECT_THROW(SvgPage({}, sheet), std::invalid_argument);
    }
}

}  // namespace
}  // namespace tq
