// The readers of outside text: the latitude, UTF-8 to Windows-1252, and a
// catalogue's bytes.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/catalogue_file.h"
#include "app/kit.h"
#include "app/latitude_reading.h"
#include "app/latitude_text.h"
#include "drawing/windows1252.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

TEST(LatitudeText, ReadsDecimalsOfAnyLengthAndNothingElse)
{
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"51.1", 51.1},
        {"+90", 90.0},
        {"-5", -5.0},
        {".5", 0.5},
        {"7.", 7.0},
        {"000051.10000", 51.1},
        {std::string(400, '9'), std::numeric_limits<double>::max()},  // beyond a double: the largest
        {"-" + std::string(400, '9'), -std::numeric_limits<double>::max()},
        // Below a double: the smallest, so that drawing it as 0.0 is a change the user is told of.
        {"0." + std::string(400, '0') + "1", std::numeric_limits<double>::denorm_min()},
        {std::string("-0.").append(400, '0').append("1"), -std::numeric_limits<double>::denorm_min()},
        {"0." + std::string(400, '0'), 0.0},
        {"51.1" + std::string(30000, '0'), 51.1},
        {std::string(30000, '1'), std::numeric_limits<double>::max()},
        {"", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"1e1", std::nullopt},
        {"47,5", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"51.1.1", std::nullopt},
        {"+-1", std::nullopt},
        {" 51", std::nullopt},
        {"51 ", std::nullopt},
        {std::string(30000, '1') + "x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(parseLatitude(c.text), c.value);
    }
    // Every value ends up on the plate as any other: clamped and rounded.
    EXPECT_EQ(adjustLatitude(*parseLatitude(std::string(400, '9'))), 90.0);
    EXPECT_EQ(adjustLatitude(*parseLatitude("-" + std::string(400, '9'))), 0.0);
}

// Latitudes as people write them: a comma, a degree sign, a letter after a
// space, white space around, the typographic minus.
TEST(LatitudeText, ReadsLatitudesAsPeopleWriteThem)
{
    struct Case {
        std::string text;
        std::optional<double> degrees;  // none: not a latitude
        Hemisphere hemisphere = Hemisphere::north;
    };
    const Case cases[] = {
        {"47,5", 47.5},
        {"-33,9", 33.9, Hemisphere::south},
        {"51.1\u00b0", 51.1},
        {"51.1\u00b0 N", 51.1},
        {"33.9\u00b0S", 33.9, Hemisphere::south},
        {"51 N", 51.0},
        {"33.9 s", 33.9, Hemisphere::south},
        {" 51.1 ", 51.1},
        {"\t-5\n", 5.0, Hemisphere::south},
        {"\u221233.9", 33.9, Hemisphere::south},
        {"\u2212 33.9", std::nullopt},
        {"\u2212-33.9", std::nullopt},
        {"\u221233.9S", std::nullopt},
        {"-33.9S", std::nullopt},
        {"47,5,1", std::nullopt},
        {"47,5.1", std::nullopt},
        {"51.1\u00b0\u00b0", std::nullopt},
        {"N", std::nullopt},
        {"\u00b0", std::nullopt},
        {"51 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SignedLatitude> read = parseSignedLatitude(c.text);
        ASSERT_EQ(read.has_value(), c.degrees.has_value());
        if (!read) continue;
        EXPECT_EQ(read->degrees, *c.degrees);
        EXPECT_EQ(read->hemisphere, c.hemisphere);
    }
    // Rounded as any other, with the note naming the text as typed.
    EXPECT_EQ(readLatitudeText("51,15\u00b0 N").note, "latitude 51,15\u00b0 N is drawn as 51.2 N");
}

TEST(Windows1252, ConvertsWhatThePageFontShowsAndNamesTheFirstCharacterItCannot)
{
    struct Case {
        std::string utf8;
        std::string expected;           // the converted text, when it converts
        std::optional<char32_t> first;  // the first character it cannot show
    };
    const Case cases[] = {
        {"www.tessarindol.org", "www.tessarindol.org", std::nullopt},
        {"Z\xC3\xBCrich", "Z\xFCrich", std::nullopt},
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF", std::nullopt},                          // the ends of Latin-1
        {"\xE2\x82\xAC \xE2\x80\x94 \xC5\xB8", "\x80 \x97 \x9F", std::nullopt},  // euro, em dash, Y diaeresis
        {"a\xCE\xB1", "", U'\u03B1'},                                            // Greek alpha
        {"\xC2\x81", "", U'\u0081'},                                             // a C1 control
        {"\xF0\x9F\x8C\x9F", "", U'\U0001F31F'},                                 // beyond the basic plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        ASSERT_TRUE(isUtf8(c.utf8));
        const Windows1252Text converted = utf8ToWindows1252(c.utf8);
        EXPECT_EQ(converted.unshowable, c.first);
        if (!c.first) {
            EXPECT_EQ(converted.text, c.expected);
        }
    }
    EXPECT_EQ(describeCharacter(U'\u03B1'), "U+03B1 '\xCE\xB1'");
    EXPECT_EQ(describeCharacter(U'\u0081'), "U+0081");

    // Not UTF-8: a lone Windows-1252 byte, an overlong form, a surrogate, a cut sequence.
    for (const std::string bad : {"Z\xFCrich", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\xF5\x80\x80\x80"})
        EXPECT_FALSE(isUtf8(bad)) << bad;
}

TEST(CatalogueFile, DecodesUtf8AndKeepsEveryOtherCatalogueAsItIs)
{
    struct Case {
        std::string bytes;
        std::string expected;  // the bytes the rete reads
        std::string problem;   // a part of the message, empty when usable
    };
    const Case cases[] = {
        {"1 1 1 1 0 1 x, Vega\n", "1 1 1 1 0 1 x, Vega\n", ""},
        {"\xEF\xBB\xBF"
         "1 1 1 1 0 1 x, Vega\n",
         "1 1 1 1 0 1 x, Vega\n", ""},  // a byte order mark
        {"1 1 1 1 0 1 x, Z\xC3\xBCrich\n", "1 1 1 1 0 1 x, Z\xFCrich\n", ""},
        {"1 1 1 1 0 1 x, Z\xFCrich\n", "1 1 1 1 0 1 x, Z\xFCrich\n", ""},  // Windows-1252 already
        {"1 1 1 1 0 1 x, Vega\n1 2 2 2 0 1 x, \xCE\xB1 Lyr\n", "", "line 2 holds the character U+03B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const CatalogueText text = decodeCatalogue(c.bytes);
        if (c.problem.empty()) {
            EXPECT_EQ(text.problem, "");
            EXPECT_EQ(text.bytes, c.expected);
        } else {
            EXPECT_NE(text.problem.find(c.problem), std::string::npos) << text.problem;
        }
    }
}

TEST(CatalogueFile, RefusesFoldersMissingFilesAndCataloguesBeyondTheLimit)
{
    test::TempDir dir;
    EXPECT_NE(readCatalogueFile(dir.path()).problem, "");
    EXPECT_NE(readCatalogueFile(dir.path() / "missing.txt").problem, "");

    const fs::path large = dir.path() / "large.txt";
    std::ofstream(large) << "1 1 1 1 0 1 x, Vega\n";
    fs::resize_file(large, kCatalogueSizeLimit + 1);
    EXPECT_NE(readCatalogueFile(large).problem.find("larger than 8 MiB"), std::string::npos);

    // A pipe tells no size: it is cut off once it passes the limit.
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The writer in the background, with nothing of the test's pipe left open.
    const test::ToolResult writer =
        test::runCommand("(head -c " + std::to_string(kCatalogueSizeLimit + 4096) + " /dev/zero > '" + pipe.string() +
                         "' &) >/dev/null 2>&1 </dev/null");
    ASSERT_EQ(writer.status, 0);
    EXPECT_NE(readCatalogueFile(pipe).problem.find("larger than"), std::string::npos);

    const fs::path bundled = fs::path(TESSARINDOL_SOURCE_DIR) / "data" / "stars.txt";
    const CatalogueText text = readCatalogueFile(bundled);
    EXPECT_EQ(text.problem, "");
    EXPECT_EQ(text.bytes, test::readFile(bundled));  // ASCII: byte for byte
}

}  // namespace
}  // namespace tq
