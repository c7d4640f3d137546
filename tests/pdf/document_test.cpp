// The document of several pages, read back by qpdf and poppler.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "pdf/document.h"
#include "pdf/page.h"
#include "plates/kit_options.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

constexpr Vec3 kBlack{0, 0, 0};

// A page with `lines` short lines and a text that names it.
std::string pageFile(PaperSize sheet, int lines, std::string_view name)
{
    PdfPage page({}, sheet);
    for (int i = 0; i < lines; ++i) page.line(kBlack, 0.15, {100, 100 + 0.01 * i, 0}, {200, 100 + 0.01 * i, 0});
    page.text(kBlack, 12, {100, 700, 0}, 0, name);
    return std::move(page).finish();
}

std::filesystem::path saved(const test::TempDir& dir, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A document of one page is that page's file, byte for byte: the two writers
// agree on every object, offset and convention. The sizes cover an empty
// stream, a usual one and one whose length outgrows its six-digit field.
TEST(PdfDocument, OfOnePageIsThatPagesFile)
{
    struct Case {
        const char* name;
        Paper paper;
        int lines;
    };
    for (const Case c : {Case{"empty", Paper::a4, 0}, Case{"a few lines on Letter", Paper::letter, 40},
                         Case{"a stream of seven digits", Paper::a4, 15000}}) {
        SCOPED_TRACE(c.name);
        std::string page;
        if (c.lines == 0) {
            page = PdfPage({}, paperSize(c.paper)).finish();
        } else {
            page = pageFile(paperSize(c.paper), c.lines, c.name);
        }
        EXPECT_EQ(pdfPageContent(page), test::contentStream(page));
        PdfDocument document(paperSize(c.paper));
        document.addPage(page);
        EXPECT_EQ(std::move(document).finish(), page);
    }
}

// Three pages in one document: qpdf finds it clean, poppler counts the pages
// on the sheet and reads each page's text in its place.
TEST(PdfDocument, PagesStandInOrderOnTheSheet)
{
    test::TempDir dir;
    PdfDocument document(paperSize(Paper::letter));
    const char* names[] = {"first", "second", "third"};
    for (int k = 0; k < 3; ++k) document.addPage(pageFile(paperSize(Paper::letter), 15000 * (k % 2), names[k]));
    const std::string file = std::move(document).finish();
    const test::ToolResult check = test::qpdfCheck(file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos) << check.output;

    const std::string path = saved(dir, "doc.pdf", file).string();
    const test::ToolResult info = test::runCommand("pdfinfo -f 1 -l 3 '" + path + "'");
    EXPECT_NE(info.output.find("Pages:           3\n"), std::string::npos) << info.output;
    for (int k = 1; k <= 3; ++k)
        EXPECT_NE(info.output.find("Page    " + std::to_string(k) + " size:  612 x 792 pts (letter)"),
                  std::string::npos)
            << info.output;
    for (int k = 1; k <= 3; ++k) {
        const test::ToolResult text =
            test::runCommand("pdftotext -f " + std::to_string(k) + " -l " + std::to_string(k) + " '" + path + "' -");
        EXPECT_EQ(text.output, std::string(names[k - 1]) + "\n\n\f")
            << k;  // the text, its paragraph's end, the page's end
    }
}

TEST(PdfDocument, RefusesWhatItCannotWrite)
{
    const std::string a4 = pageFile(paperSize(Paper::a4), 3, "a4");
    std::string longer = a4;
    longer.replace(longer.find("<< /Length "), 17, "<< /Length    999");
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"nothing", ""}, Case{"another file", "%PDF-1.4\n%%EOF"},
                          Case{"a page cut short", a4.substr(0, 600)}, Case{"a length past the stream", longer},
                          Case{"a page of another sheet", pageFile(paperSize(Paper::letter), 3, "letter")}}) {
        SCOPED_TRACE(c.name);
        PdfDocument document(paperSize(Paper::a4));
        EXPECT_THROW(document.addPage(c.bytes), std::invalid_argument);
        EXPECT_EQ(document.pageCount(), 0u);
    }
    EXPECT_THROW(PdfDocument(PaperSize{612, 1008}), std::invalid_argument);
    EXPECT_THROW(PdfDocument(paperSize(Paper::a4)).finish(), std::logic_error);
}

}  // namespace
}  // namespace tq
