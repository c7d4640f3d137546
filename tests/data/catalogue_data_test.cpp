// The bundled star catalogue data/stars.txt, read the way the rete reads it:
// six doubles by stream extraction, then the text up to the first comma
// (skipped), then the name up to the line feed, each at most 255 bytes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr std::size_t kFieldMaxBytes = 255;  // bytes: the longest skipped text or name the reader takes
constexpr double kMagnitudeLimit = 4.0;      // magnitude: every star this bright is drawn with a cross
constexpr double kHourRingInner = 1.59;      // plate units: the inner edge of the hour ring, dec -25.7
constexpr double kLongestFigureLine = 30.0;  // degrees: no constellation line is longer

struct Record {
    int lineNumber = 0;
    double drawFlag = 0, ra = 0, dec = 0, magnitude = 0, lineFlag = 0, labelFlag = 0;
    std::string skipped;
    std::string name;
};

const std::filesystem::path kCatalogue = std::filesystem::path(TESSARINDOL_SOURCE_DIR) / "data" / "stars.txt";

// Reads one record from the stream as the rete does; false when its numbers
// cannot all be read.
bool readRecord(std::istream& in, Record& r)
{
    if (!(in >> r.drawFlag >> r.ra >> r.dec >> r.magnitude >> r.lineFlag >> r.labelFlag)) return false;
    char buffer[kFieldMaxBytes + 1];
    in.getline(buffer, sizeof buffer, ',');
    r.skipped = buffer;
    in.getline(buffer, sizeof buffer, '\n');
    r.name = buffer;
    return true;
}

std::vector<Record> readCatalogue()
{
    std::ifstream in(kCatalogue, std::ios::binary);
    EXPECT_TRUE(in) << kCatalogue;
    std::vector<Record> records;
    Record r;
    while (in.good() && readRecord(in, r)) {
        r.lineNumber = static_cast<int>(records.size()) + 1;
        records.push_back(r);
    }
    EXPECT_TRUE(in.eof()) << "reading stopped before the end of the file, after record " << records.size();
    return records;
}

// A byte that Windows-1252 prints: ASCII text or a defined upper character.
bool printableWindows1252(unsigned char c)
{
    if (c >= 0x20 && c <= 0x7E) return true;
    if (c >= 0xA0) return true;
    return c >= 0x80 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D && c != 0x7F;
}

double plateRadius(double dec) { return std::tan((45.0 - dec / 2.0) / 180.0 * kPi); }

double angularDistance(const Record& a, const Record& b)
{
    const double d2r = kPi / 180.0;
    const double c = std::sin(a.dec * d2r) * std::sin(b.dec * d2r) +
                     std::cos(a.dec * d2r) * std::cos(b.dec * d2r) * std::cos((a.ra - b.ra) * d2r);
    return std::acos(std::fmin(1.0, std::fmax(-1.0, c))) / d2r;
}

bool samePlace(const Record& a, const Record& b) { return a.ra == b.ra && a.dec == b.dec; }

std::string trimmedName(const Record& r)
{
    return r.name.substr(std::min(r.name.find_first_not_of(' '), r.name.size()));
}

TEST(BundledCatalogue, EachLineIsOneCompleteRecord)
{
    const std::string bytes = tq::test::readFile(kCatalogue);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n') << "the last record ends with a line feed";
    EXPECT_EQ(bytes.find('\r'), std::string::npos) << "line ends are bare line feeds";

    const std::vector<Record> records = readCatalogue();
    std::istringstream lines(bytes);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        SCOPED_TRACE("line " + std::to_string(lineNumber) + ": " + line);
        std::istringstream one(line + '\n');
        Record r;
        ASSERT_TRUE(readRecord(one, r));
        EXPECT_EQ(one.peek(), std::char_traits<char>::eof()) << "the record ends with its line";
        ASSERT_LE(static_cast<std::size_t>(lineNumber), records.size());
        EXPECT_EQ(r.name, records[lineNumber - 1].name) << "the whole-file reading keeps to the lines";
    }
    EXPECT_EQ(static_cast<std::size_t>(lineNumber), records.size());
}

TEST(BundledCatalogue, FieldsAreWithinTheirRangesAndNamesArePrintable)
{
    for (const Record& r : readCatalogue()) {
        SCOPED_TRACE("record " + std::to_string(r.lineNumber) + " at " + std::to_string(r.ra) + " " +
                     std::to_string(r.dec));
        for (double flag : {r.drawFlag, r.lineFlag, r.labelFlag}) EXPECT_TRUE(flag == 0 || flag == 1);
        EXPECT_GE(r.ra, 0.0);
        EXPECT_LT(r.ra, 360.0);
        EXPECT_LE(r.dec, 90.0);
        EXPECT_LT(plateRadius(r.dec), kHourRingInner) << "the star lies inside the hour ring";
        EXPECT_GE(r.magnitude, -1.5);
        EXPECT_LE(r.magnitude, 7.0);
        EXPECT_LT(r.skipped.size(), kFieldMaxBytes);
        EXPECT_LT(r.name.size(), kFieldMaxBytes);
        EXPECT_EQ(r.labelFlag == 1, !r.name.empty()) << "a name exactly where it is written";
        if (r.labelFlag == 1) {
            EXPECT_EQ(r.drawFlag, 1) << "a name is only written with its cross";
        }
        for (char c : r.name) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(printableWindows1252(byte)) << "byte " << int(byte);
            EXPECT_TRUE(c != '(' && c != ')' && c != '\\') << "the page writes names unescaped";
        }
    }
}

// J2000.0 positions (ICRS) and V magnitudes of a few bright stars, as the
// standard references give them; the catalogue must hold each once, named.
TEST(BundledCatalogue, BrightStarsStandAtTheirJ2000PlacesWithTheirNames)
{
    struct Case {
        const char* name;
        double ra, dec, magnitude;  // degrees, degrees, magnitude
    };
    const Case cases[] = {
        {"Sirius", 101.28715, -16.71612, -1.46}, {"Arcturus", 213.91530, 19.18241, -0.05},
        {"Vega", 279.23473, 38.78369, 0.03},     {"Capella", 79.17233, 45.99799, 0.08},
        {"Betelgeuse", 88.79294, 7.40706, 0.42}, {"Altair", 297.69583, 8.86832, 0.76},
        {"Regulus", 152.09296, 11.96721, 1.40},  {"Deneb", 310.35798, 45.28034, 1.25},
    };
    constexpr double kPositionTolerance = 0.001;  // degrees: 3.6 arc seconds
    constexpr double kMagnitudeTolerance = 0.1;

    const std::vector<Record> records = readCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int found = 0;
        for (const Record& r : records) {
            if (trimmedName(r) != c.name) continue;
            ++found;
            EXPECT_EQ(r.drawFlag, 1);
            EXPECT_NEAR(r.ra, c.ra, kPositionTolerance);
            EXPECT_NEAR(r.dec, c.dec, kPositionTolerance);
            EXPECT_NEAR(r.magnitude, c.magnitude, kMagnitudeTolerance);
        }
        EXPECT_EQ(found, 1);
    }
}

// A star may appear several times, once per figure line through it, but only
// one of its records draws the cross; a star to the magnitude limit always has
// that one.
TEST(BundledCatalogue, EachBrightStarHasExactlyOneCross)
{
    const std::vector<Record> records = readCatalogue();
    for (const Record& r : records) {
        int crosses = 0;
        for (const Record& other : records)
            if (samePlace(r, other) && other.drawFlag > 0) ++crosses;
        SCOPED_TRACE("record " + std::to_string(r.lineNumber));
        EXPECT_LE(crosses, 1);
        if (r.magnitude <= kMagnitudeLimit) {
            EXPECT_EQ(crosses, 1);
        }
    }
}

// A line joins each record to the one before it; a line across the sky means
// that two figures were run together, and a line drawn twice that a polyline
// was repeated.
TEST(BundledCatalogue, FigureLinesJoinNeighbouringStarsOnce)
{
    const std::vector<Record> records = readCatalogue();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().lineFlag, 0);
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> lines;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].lineFlag == 0) continue;
        const Record& a = records[i - 1];
        const Record& b = records[i];
        SCOPED_TRACE("record " + std::to_string(b.lineNumber));
        EXPECT_FALSE(samePlace(a, b)) << "a line of zero length";
        EXPECT_LT(angularDistance(a, b), kLongestFigureLine);
        const std::pair from{a.ra, a.dec};
        const std::pair to{b.ra, b.dec};
        EXPECT_TRUE(lines.insert({std::min(from, to), std::max(from, to)}).second) << "the line is drawn twice";
    }
    EXPECT_FALSE(lines.empty()) << "the catalogue carries constellation figures";
}

// The program itself, run on the bundled catalogue: every record is drawn
// (two blue arms per cross, one blue segment per figure line, one name per
// label, in file order, between the rings and the footer), without a warning,
// and the page opens in PDF readers that we did not write.
TEST(BundledCatalogue, TheProgramDrawsEveryRecord)
{
    const std::vector<Record> records = readCatalogue();
    std::size_t crosses = 0, lines = 0;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].drawFlag > 0) ++crosses;
        if (records[i].lineFlag > 0 && i > 0) ++lines;
        if (records[i].drawFlag > 0 && records[i].labelFlag > 0) names.push_back(records[i].name);
    }

    struct Rete {
        std::vector<tq::test::Block> blocks;
        std::string file;
    };
    const tq::test::TempDir dir;
    auto draw = [&](const std::string& folder, const std::string& starsOption) {
        std::filesystem::create_directory(dir.path() / folder);
        const tq::test::ToolResult run = tq::test::runCommand(std::string(TESSARINDOL_BIN) + " -o '" +
                                                              (dir.path() / folder).string() + "' " + starsOption);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("tessarindol:"), std::string::npos) << run.output;
        Rete rete;
        rete.file = tq::test::readFile(dir.path() / folder / "tq_rete.pdf");
        rete.blocks = tq::test::parseBlocks(tq::test::contentStream(rete.file));
        return rete;
    };
    const Rete withStars = draw("stars", "--stars '" + kCatalogue.string() + "'");
    const Rete without = draw("none", "--no-stars");

    auto blueLines = [](const Rete& rete) {
        return std::count_if(rete.blocks.begin(), rete.blocks.end(), [](const tq::test::Block& b) {
            return b.kind == tq::test::Block::Kind::line && b.colour == "0.00 0.00 1.00";
        });
    };
    EXPECT_EQ(static_cast<std::size_t>(blueLines(withStars) - blueLines(without)), 2 * crosses + lines);

    auto texts = [](const Rete& rete) {
        std::vector<std::string> result;
        for (const tq::test::Block& b : rete.blocks)
            if (b.kind == tq::test::Block::Kind::text) result.push_back(b.text);
        return result;
    };
    const std::vector<std::string> all = texts(withStars);
    const std::vector<std::string> rings = texts(without);
    ASSERT_EQ(all.size(), rings.size() + names.size());
    const auto first = std::mismatch(rings.begin(), rings.end(), all.begin()).first - rings.begin();
    const std::vector<std::string> drawn(all.begin() + first, all.begin() + first + std::ssize(names));
    EXPECT_EQ(drawn, names);
    EXPECT_TRUE(std::equal(rings.begin() + first, rings.end(), all.begin() + first + std::ssize(names)));

    const tq::test::ToolResult check = tq::test::qpdfCheck(withStars.file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(tq::test::renderPage(withStars.file).status, 0);
}

}  // namespace
