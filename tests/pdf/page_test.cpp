#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "pdf/page.h"
#include "plates/kit_options.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

using test::qpdfCheck;

constexpr Vec3 kBlack{0, 0, 0};

std::string lineBlock(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    std::string out;
    writeLineCommand(out, colour, width, from, to);
    return out;
}

std::string textBlock(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    std::string out;
    writeTextCommand(out, colour, size, at, angle, text);
    return out;
}

TEST(PdfPage, EmptyPageIs752BytesAndValid)
{
    const std::string file = PdfPage().finish();
    EXPECT_EQ(file.size(), 752u);
    EXPECT_EQ(file.substr(487, 18), "<< /Length      0\n");
    EXPECT_EQ(file.substr(532, 5), "xref\n");
    EXPECT_TRUE(file.ends_with("startxref\n532\n%%EOF"));
    const auto check = qpdfCheck(file);
    EXPECT_EQ(check.status, 0) << check.output;
}

// The sheet's size is the only difference between the papers: a line of the
// same length, so every offset stays.
TEST(PdfPage, DeclaresItsSheetInTheMediaBox)
{
    struct Case {
        PaperSize sheet;
        const char* mediaBox;
    };
    for (const Case c : {Case{paperSize(Paper::a4), "   /MediaBox [0 0 595 842]\n"},
                         Case{paperSize(Paper::letter), "   /MediaBox [0 0 612 792]\n"},
                         Case{{420, 595}, "   /MediaBox [0 0 420 595]\n"}}) {  // A5, to the nearest point
        SCOPED_TRACE(c.mediaBox);
        const std::string file = PdfPage({}, c.sheet).finish();
        EXPECT_EQ(file.substr(162, 27), c.mediaBox);
        std::string a4 = PdfPage().finish();
        a4.replace(162, 27, c.mediaBox);
        EXPECT_EQ(file, a4);
        const auto check = qpdfCheck(file);
        EXPECT_EQ(check.status, 0) << check.output;
    }
}

// A sheet whose size would not stand in the head's place is refused, never
// written into a file whose offsets it would break.
TEST(PdfPage, RefusesASheetItCannotDeclare)
{
    for (const PaperSize sheet : {PaperSize{612, 10000}, PaperSize{595.3, 841.9}, PaperSize{99, 842},
                                  PaperSize{std::nan(""), 842}, PaperSize{595, -842}}) {
        SCOPED_TRACE(testing::Message() << sheet.width << " x " << sheet.height);
        EXPECT_THROW(PdfPage({}, sheet), std::invalid_argument);
    }
}

TEST(PdfPage, ObjectsStandAtTheOffsetsOfTheCrossReferenceTable)
{
    for (const Paper paper : kPapers) {
        PdfPage page({}, paperSize(paper));
        page.line(kBlack, 0.15, {10, 20, 0}, {30, 40, 0});
        const std::string file = std::move(page).finish();
        const std::size_t objects[] = {9, 86, 138, 304, 410, 479};
        for (std::size_t i = 0; i < std::size(objects); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(file.substr(objects[i], 7), std::to_string(i + 1) + " 0 obj");
            char entry[32];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objects[i]);
            EXPECT_NE(file.find(entry), std::string::npos);
        }
    }
}

TEST(PdfPage, LengthIsPatchedAndStartxrefPointsAtTheTable)
{
    PdfPage page;
    for (int i = 0; i < 1226; ++i) page.line(kBlack, 0.15, {1, 2, 0}, {3, 4, 0});
    page.text(kBlack, 6, {400, 20, 0}, 0, "www.example.org");
    EXPECT_EQ(page.streamLength(), 1226 * 70 + 96 + 15);
    EXPECT_EQ(page.xrefOffset(), 532 + page.streamLength());
    const std::int64_t length = page.streamLength();
    const std::string file = std::move(page).finish();

    EXPECT_EQ(file.substr(487, 18), "<< /Length  85931\n");
    EXPECT_EQ(test::contentStream(file).size(), static_cast<std::size_t>(length));
    const std::size_t xref = file.rfind("\nxref\n") + 1;
    EXPECT_EQ(xref, static_cast<std::size_t>(532 + length));
    EXPECT_TRUE(file.ends_with("startxref\n" + std::to_string(xref) + "\n%%EOF"));
    const auto check = qpdfCheck(file);
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(PdfPrimitives, LineBlockIsSeventyBytesInFixedFields)
{
    EXPECT_EQ(lineBlock(kBlack, 0.15, {301.67, 422.12, 0}, {301.82, 421.00, 0}),
              "q\n0.00 0.00 0.00 RG\n0.15 w [] 0 d\n301.67 422.12 m 301.82 421.00 l S\nQ\n");
    EXPECT_EQ(lineBlock({1, 0.6, 0.6}, 0.15, {5, -0.001, 0}, {5, 0, 0}),
              "q\n1.00 0.60 0.60 RG\n0.15 w [] 0 d\n  5.00  -0.00 m   5.00   0.00 l S\nQ\n");
    // A zero-length segment is still written.
    EXPECT_EQ(lineBlock(kBlack, 0.15, {1, 1, 0}, {1, 1, 0}).size(), 70u);
}

TEST(PdfPrimitives, TextBlockIs96BytesPlusTheText)
{
    EXPECT_EQ(
        textBlock(kBlack, 5, {527, 482.5, 0}, 106, " 1"),
        "q\n-0.276  0.961 -0.961 -0.276 527.00 482.50 cm\n/F1  5 Tf\n0.00 0.00 0.00 RG\nBT 0 0 Td ( 1) Tj ET\nQ\n");

    struct Case {
        const char* name;
        int size;
        double angle;
        Vec3 colour;
        std::string_view text;
        const char* expectedLine;
    };
    const Case cases[] = {
        {"empty text", 7, 0, kBlack, "", "BT 0 0 Td () Tj ET"},
        {"size padded to two", 4, 0, kBlack, "x", "/F1  4 Tf"},
        {"size of two digits", 12, 0, kBlack, "x", "/F1 12 Tf"},
        {"angle 0 has a negative zero", 7, 0, kBlack, "x", " 1.000  0.000 -0.000  1.000"},
        {"colour is a stroking colour", 7, 0, {1, 0, 0}, "x", "1.00 0.00 0.00 RG"},
        {"degree sign is one byte", 6, 0, kBlack, "Breite in \xB0", "(Breite in \xB0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string block = textBlock(c.colour, c.size, {304.7, 245.32, 0}, c.angle, c.text);
        EXPECT_EQ(block.size(), 96 + c.text.size());
        EXPECT_NE(block.find(c.expectedLine), std::string::npos) << block;
    }
}

// The page keeps the bytes of the last pen and writes straight into its
// buffer, which may be one a previous page was built in: the stream must
// still be exactly the commands one by one, whatever pens follow each other.
TEST(PdfPage, StreamIsTheCommandsOneByOneWhateverThePensAndTheBuffer)
{
    const Vec3 colours[] = {kBlack, {0, 0, -0.0}, {-0.0, 0, 0}, {1, 0.6, 0.6}, {0, 0, 1}, {0.004999, 0, 1e300}};
    const double widths[] = {0.15, -0.0, 0, 0.15, 2.5};
    std::mt19937 random(7);
    std::string expected;
    std::string storage = std::move(PdfPage()).finish() + std::string(100000, 'x');  // an old file, longer
    PdfPage page(std::move(storage));
    for (int i = 0; i < 3000; ++i) {
        // Mostly the same pen as before, now and then another one.
        const Vec3 colour = colours[i % 7 == 0 ? random() % std::size(colours) : (i / 7) % 2];
        const double width = widths[i % 11 == 0 ? random() % std::size(widths) : 0];
        const Vec3 from{static_cast<double>(random() % 60000) / 100 - 50, 421.005, 0};
        const Vec3 to{-0.0, static_cast<double>(random() % 90000) / 100, 0};
        page.line(colour, width, from, to);
        writeLineCommand(expected, colour, width, from, to);
        if (i % 100 == 0) {
            page.text(colour, 7, to, i, "(x)");
            writeTextCommand(expected, colour, 7, to, i, "(x)");
        }
    }
    EXPECT_EQ(page.streamLength(), static_cast<std::int64_t>(expected.size()));
    const std::string file = std::move(page).finish();
    EXPECT_EQ(test::contentStream(file), expected);
    const auto check = qpdfCheck(file);
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(PdfPrimitives, StringDelimitersAreEscapedAndCounted)
{
    PdfPage page;
    page.text(kBlack, 5, {100, 100, 0}, 30, "a(b) c\\ ((");
    EXPECT_EQ(page.streamLength(), 96 + 10 + 5);
    const std::string file = std::move(page).finish();
    EXPECT_NE(file.find("(a\\(b\\) c\\\\ \\(\\() Tj"), std::string::npos);
    const auto check = qpdfCheck(file);
    EXPECT_EQ(check.status, 0) << check.output;
}

// Numbers beyond the fixed fields, and streams beyond the six-digit length
// placeholder, cost more bytes than a normal command; the counters follow the
// bytes actually written, so the file stays readable.
TEST(PdfPage, CountersFollowTheBytesBeyondTheFieldWidths)
{
    PdfPage page;
    page.line(kBlack, 0.15, {-1234.5, 1000, 0}, {99999, 0, 0});
    page.text(kBlack, 123, {-500, 5000, 0}, 0, "far");
    EXPECT_EQ(page.streamLength(), (70 + 2 + 1 + 2) + (96 + 1 + 1 + 1 + 3));
    const auto check = qpdfCheck(std::move(page).finish());
    EXPECT_EQ(check.status, 0) << check.output;

    PdfPage big;
    for (int i = 0; i < 15000; ++i) big.line(kBlack, 0.15, {1, 2, 0}, {3, 4, 0});
    ASSERT_EQ(big.streamLength(), 1050000);
    const std::string file = std::move(big).finish();
    EXPECT_EQ(file.substr(487, 19), "<< /Length 1050000\n");
    const auto bigCheck = qpdfCheck(file);
    EXPECT_EQ(bigCheck.status, 0) << bigCheck.output;
}

// The numbers are formatted without printf; they must agree with printf digit
// for digit, ties, negative zero and rounding carries included.
TEST(PdfPrimitives, NumbersMatchPrintf)
{
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> coordinate(-99.99, 999.99);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values{-0.0, 0.005, 0.015, 0.125, 2.675, 1.005, -0.004999, 999.994999, -99.994, 0.1 + 0.2};
    for (int i = 0; i < 20000; ++i) values.push_back(coordinate(random));
    for (int i = 0; i < 2000; ++i) values.push_back(std::round(coordinate(random) * 1000) / 1000 + 0.005);

    for (const double v : values) {
        const double c = unit(random);
        char expected[160];
        std::snprintf(expected, sizeof expected,
                      "q\n%1.2lf %1.2lf %1.2lf RG\n%1.2lf w [] 0 d\n%6.2lf %6.2lf m %6.2lf %6.2lf l S\nQ\n", c,
                      v / 1000, 0.0, c, v, -v, v * 0.5, 0.0);
        ASSERT_EQ(lineBlock({c, v / 1000, 0}, c, {v, -v, 0}, {v * 0.5, 0, 0}), expected) << v;
    }
    for (int angle = -360; angle <= 720; ++angle) {
        const double a = angle / 180.0 * 3.141592653589793;
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "q\n%6.3lf %6.3lf %6.3lf %6.3lf %6.2lf %6.2lf cm\n/F1 %2d Tf\n%1.2f %1.2f %1.2lf RG\nBT 0 0 Td "
                      "(%s) Tj ET\nQ\n",
                      std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 12.345, 678.905, 7, 0.0, 0.0, 0.0, "x");
        ASSERT_EQ(textBlock({0, 0, 0}, 7, {12.345, 678.905, 0}, angle, "x"), expected) << angle;
    }
}

}  // namespace
}  // namespace tq
