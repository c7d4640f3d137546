// The whole kit as one PDF file (--one-file), held against the one-page
// files of the same kit by readers we did not write: qpdf, pdfinfo,
// pdftotext and pdftoppm.
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Runs the command from inside the given directory. The tool's relative "-o pages" and "-o one"
// and the readers' relative paths then resolve there.
test::ToolResult runIn(const fs::path& dir, const std::string& command)
{
    return test::runCommand("cd '" + dir.string() + "' && " + command);
}

TEST(OneFileKit, EachPageReadsAndShowsAsItsOwnFile)
{
    struct Case {
        const char* args;
        std::vector<std::string> pages;  // the one-page files, in the kit's order
        const char* size;                // as pdfinfo names the sheet
    };
    // Each case runs the tool twice with the same arguments, once as one-page files and once with
    // --one-file. The pages list holds the stems that the one file's pages must match, in order.
    const Case cases[] = {
        {"51.1", {"tq_materb", "tq_rete", "tq_mater"}, "595 x 842 pts (A4)"},
        {"-33.9 --layout revised --paper letter --lang de",
         {"tq_materb", "tq_rete", "tq_mater", "tq_rules", "tq_guide"},
         "612 x 792 pts (letter)"},
        {"47.4 --guide --twilight --footer 'Kit (one file)'",
         {"tq_materb", "tq_rete", "tq_mater", "tq_guide"},
         "595 x 842 pts (A4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        fs::create_directory(dir.path() / "pages");
        fs::create_directory(dir.path() / "one");
        // TESSARINDOL_BIN is a string literal joined to the quotes at compile time, so the
        // binary's path reaches the shell quoted.
        const std::string tool = "'" TESSARINDOL_BIN "' ";
        const test::ToolResult pages = runIn(dir.path(), tool + c.args + " -o pages 2>&1");
        ASSERT_EQ(pages.status, 0) << pages.output;
        const test::ToolResult one = runIn(dir.path(), tool + c.args + " --one-file -o one 2>&1");
        ASSERT_EQ(one.status, 0) << one.output;
        // With --one-file the tool must print only the single path it wrote, and nothing else may
        // appear in that directory.
        EXPECT_EQ(one.output, "one/tq_kit.pdf\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "one"), {}), 1);

        const test::ToolResult check = test::qpdfCheck(test::readFile(dir.path() / "one/tq_kit.pdf"));
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
        // pdfinfo prints per-page sizes only for the pages from -f to -l, so the range spans every
        // expected page.
        const test::ToolResult info =
            runIn(dir.path(), fmt::format("pdfinfo -f 1 -l {} one/tq_kit.pdf", c.pages.size()));
        // The padding matches pdfinfo's aligned field, so three pages must read "Pages:
        // 3".
        EXPECT_NE(info.output.find(fmt::format("Pages:           {}\n", c.pages.size())), std::string::npos)
            << info.output;
        for (std::size_t k = 1; k <= c.pages.size(); ++k) {
            const std::string page = c.pages[k - 1];
            SCOPED_TRACE(page);
            // {:4} right-aligns k in four columns as pdfinfo does: page 1 reads "Page    1 size:
            // 595 x 842 pts (A4)".
            EXPECT_NE(info.output.find(fmt::format("Page {:4} size:  {}", k, c.size)), std::string::npos);
            const std::string range = fmt::format("-f {} -l {}", k, k);
            const test::ToolResult ownText = runIn(dir.path(), "pdftotext pages/" + page + ".pdf -");
            const test::ToolResult text = runIn(dir.path(), "pdftotext " + range + " one/tq_kit.pdf -");
            EXPECT_EQ(text.status, 0);
            // An empty reference text would make the equality below pass trivially.
            EXPECT_FALSE(ownText.output.empty());
            EXPECT_EQ(text.output, ownText.output);
            // The md5sum of a small 20 dpi grey raster stands for the whole image, so equal sums
            // mean the two pages draw alike.
            const test::ToolResult ownRaster =
                runIn(dir.path(), "pdftoppm -r 20 -gray pages/" + page + ".pdf | md5sum");
            const test::ToolResult raster =
                runIn(dir.path(), "pdftoppm -r 20 -gray " + range + " one/tq_kit.pdf | md5sum");
            EXPECT_EQ(raster.status, 0);
            EXPECT_EQ(raster.output, ownRaster.output);
        }
    }
}

}  // namespace
}  // namespace tq
