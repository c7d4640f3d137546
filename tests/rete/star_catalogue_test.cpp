// Reading the star catalogue: the fields of a record, where reading ends,
// and what the rete draws of a catalogue that ends early.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/catalogue_warnings.h"
#include "plates/rete/rete.h"
#include "plates/rete/star_catalogue.h"
#include "plates/rete/star_map.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

// A record that draws a cross and its name, at the given name.
std::string star(const std::string& name, const std::string& skipped = "")
{
    return "1 101.287 -16.716 -1.46 0 1 " + skipped + "," + name;
}

std::string eightStars(const std::string& lineEnd)
{
    std::string text;
    for (int i = 1; i <= 8; ++i) text += star("Star " + std::to_string(i)) + lineEnd;
    return text;
}

TEST(StarRecord, ReadsSixNumbersSkipsToTheCommaAndTakesTheName)
{
    CatalogueCursor reader{"1 101.287 -16.716 -1.46 0 1 alpha CMa,Sirius\n 0\t2.5e1 +3 .5\n1 -1, Vega\n"};
    StarRecord record;

    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.drawFlag, 1);
    EXPECT_EQ(record.ra, 101.287);
    EXPECT_EQ(record.dec, -16.716);
    EXPECT_EQ(record.magnitude, -1.46);
    EXPECT_EQ(record.lineFlag, 0);
    EXPECT_EQ(record.labelFlag, 1);
    EXPECT_EQ(record.name, "Sirius");
    EXPECT_TRUE(reader.good());

    // Numbers spread over lines, in any classic notation; the name keeps its leading space.
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.drawFlag, 0);
    EXPECT_EQ(record.ra, 25);
    EXPECT_EQ(record.dec, 3);
    EXPECT_EQ(record.magnitude, 0.5);
    EXPECT_EQ(record.lineFlag, 1);
    EXPECT_EQ(record.labelFlag, -1);
    EXPECT_EQ(record.name, " Vega");

    EXPECT_EQ(readStarRecord(reader, record), RecordRead::endOfCatalogue);
}

TEST(StarRecord, CarriageReturnBelongsToTheLineEnd)
{
    // CR LF line ends, a 255-byte name before a CR LF (it fits: the CR is not
    // part of it), and a lone CR inside a name, which is an ordinary byte.
    const std::string longName(255, 'n');
    const std::string text = star("Sirius") + "\r\n" + star(longName) + "\r\n" + star("A\rB") + "\r\n";
    CatalogueCursor reader{text};
    StarRecord record;
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.name, "Sirius");
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.name, longName);
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.name, "A\rB");
    EXPECT_EQ(readStarRecord(reader, record), RecordRead::endOfCatalogue);
}

TEST(StarRecord, CrLfSplitBetweenTwoBlocksOfTheFile)
{
    // The catalogue is read in blocks of 4096 bytes: a CR as the last byte of
    // a block must still see the LF that starts the next one.
    const std::string first = star("Vega");
    const std::string text = std::string(4095 - first.size(), ' ') + first + "\r\n" + star("Deneb") + "\r\n";
    ASSERT_EQ(text[4095], '\r');
    CatalogueCursor reader{text};
    StarRecord record;
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.name, "Vega");
    ASSERT_EQ(readStarRecord(reader, record), RecordRead::complete);
    EXPECT_EQ(record.name, "Deneb");
}

// What the rete draws of a whole catalogue: the names of the drawn stars in
// order, and the report.
struct CatalogueCase {
    std::string name;
    std::string text;
    std::vector<std::string> names;
    int stoppedAtRecord = 0;
    RecordRead stopReason = RecordRead::complete;
};

class Catalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, DrawsTheRecordsReadAndReportsWhereReadingStopped)
{
    const CatalogueCase& c = GetParam();
    RecordingCanvas page;
    const CatalogueReport report = drawStarMap(page, c.text);

    std::vector<std::string> names;
    for (const auto& text : page.texts) names.push_back(text.text);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(page.lines.size(), 2 * c.names.size());  // one cross per star
    EXPECT_EQ(report.recordsRead, static_cast<int>(c.names.size()));
    EXPECT_EQ(report.stoppedAtRecord, c.stoppedAtRecord);
    EXPECT_EQ(report.stopReason, c.stopReason);
    EXPECT_TRUE(report.skippedRecords.empty());
    EXPECT_EQ(catalogueWarnings(report, "stars.txt").empty(), c.stoppedAtRecord == 0);
}

std::vector<std::string> starNames(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("Star " + std::to_string(i));
    return names;
}

const std::string kLong(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Reader, Catalogue,
    ::testing::Values(
        CatalogueCase{"EightRecordsWithFinalLineFeed", eightStars("\n"), starNames(8)},
        CatalogueCase{"EightRecordsWithoutFinalLineFeed", eightStars("\n").substr(0, eightStars("\n").size() - 1),
                      starNames(8)},
        CatalogueCase{"EightRecordsWithCrLf", eightStars("\r\n"), starNames(8)}, CatalogueCase{"Empty", "", {}},
        CatalogueCase{"OnlyWhiteSpace", " \n\t\r\n\n", {}},
        CatalogueCase{
            "RecordOverTwoLines", "1 101.287 -16.716 -1.46 0 1\n,Sirius\n" + star("Vega") + "\n", {"Sirius", "Vega"}},
        CatalogueCase{"NameWithLeadingSpace", star(" Sirius") + "\n", {" Sirius"}},
        CatalogueCase{"FieldThatIsNotANumber",
                      star("Sirius") + "\n" + star("Vega") + "\n1 x -16.716 -1.46 0 1 ,Rigel\n" + star("Deneb") + "\n",
                      {"Sirius", "Vega"},
                      3,
                      RecordRead::notANumber},
        CatalogueCase{"CommentLine",
                      star("Sirius") + "\n# the rest\n" + star("Vega") + "\n",
                      {"Sirius"},
                      2,
                      RecordRead::notANumber},
        CatalogueCase{"RecordEndsWithinItsNumbers",
                      star("Sirius") + "\n1 101.287 -16.716\n",
                      {"Sirius"},
                      2,
                      RecordRead::incomplete},
        // 255 bytes are kept; the stream fails and the next record is not read.
        CatalogueCase{"OverLongName",
                      star(kLong) + "\n" + star("Vega") + "\n",
                      {kLong.substr(0, 255)},
                      1,
                      RecordRead::nameTooLong},
        CatalogueCase{
            "NameOf255Bytes", star(kLong.substr(0, 255)) + "\n" + star("Vega") + "\n", {kLong.substr(0, 255), "Vega"}},
        // The record is drawn with an empty name, and reading stops.
        CatalogueCase{"OverLongSkippedText",
                      star("Sirius", kLong) + "\n" + star("Vega") + "\n",
                      {""},
                      1,
                      RecordRead::skippedTextTooLong},
        // Without a comma the skipped text runs to the end: the last name is empty.
        CatalogueCase{
            "LastRecordWithoutComma", star("Sirius") + "\n1 101.287 -16.716 -1.46 0 1 Vega\n", {"Sirius", ""}}),
    [](const ::testing::TestParamInfo<CatalogueCase>& info) { return info.param.name; });

TEST(CatalogueWarnings, NameTheCatalogueAndTheRecord)
{
    CatalogueReport report;
    report.recordsRead = 6;
    report.skippedRecords = {2, 4};
    report.stoppedAtRecord = 7;
    report.stopReason = RecordRead::notANumber;
    const std::vector<std::string> warnings = catalogueWarnings(report, "my/stars.txt");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("my/stars.txt: 2 stars are not drawn (records 2, 4)", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("south of -50 to -72 degrees"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("my/stars.txt: record 7 holds something other than a number", 0), 0u) << warnings[1];
    EXPECT_TRUE(catalogueWarnings(CatalogueReport{}, "stars.txt").empty());
}

// However many stars are left out, one line says how many and why.
TEST(CatalogueWarnings, StarsLeftOutAreOneLine)
{
    CatalogueReport report;
    for (int record = 1; record <= 300; ++record) report.skippedRecords.push_back(record * 2);
    const std::vector<std::string> south = catalogueWarnings(report, "sky.txt", Hemisphere::south);
    ASSERT_EQ(south.size(), 1u);
    EXPECT_EQ(south[0].rfind("sky.txt: 300 stars are not drawn (records 2, 4, 6, 8, 10, ...)", 0), 0u) << south[0];
    // The page's edge, nearest the pivot to its left and farthest at its
    // corners: where the projected parallels of +50 and +72 degrees meet it.
    EXPECT_NE(south[0].find("declination north of +50 to +72 degrees, depending on the right ascension"),
              std::string::npos)
        << south[0];
    report.skippedRecords = {9};
    EXPECT_EQ(catalogueWarnings(report, "sky.txt")[0].rfind("sky.txt: 1 star is not drawn (record 9): it", 0), 0u);
}

// A star is skipped either because it lies too far south (or its cross
// reaches beyond the page's edge there) or because its magnitude draws a
// cross too large for the page anywhere; the warning says which.
TEST(CatalogueWarnings, SayWhyAStarIsNotDrawn)
{
    RecordingCanvas page;
    const CatalogueReport report =
        drawStarMap(page,
                    "1 10 10 1e300 0 1 x, Big\n1 0 -89 1 0 1 x, South\n1 10 10 1 0 1 x, Drawn\n"
                    // Its point within the page, its cross of magnitude 1 across the edge.
                    "1 0 -66.8 1 0 1 x, Edge\n1 0 -66.8 5 0 1 x, Faint at the edge\n");
    EXPECT_EQ(report.recordsRead, 5);
    EXPECT_EQ(report.skippedRecords, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(report.oversizedRecords, (std::vector<int>{1}));
    const std::vector<std::string> warnings = catalogueWarnings(report, "s.txt");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("record 1 is not drawn: its magnitude"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("2 stars are not drawn (records 2, 4): they would fall outside the page"),
              std::string::npos)
        << warnings[1];
}

}  // namespace
}  // namespace tq::test
