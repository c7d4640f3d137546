// The catalogue reader against the library's stream, which is the truth it
// follows: for each text, readCatalogueNumber must leave the same value (bit
// for bit, the sign of a zero too), the same eof and fail states and the
// same next unread byte as `>> double` on a classic-locale stream over the
// text with its CR LF line ends taken as LF, and skipCatalogueSpace the same
// as `>> std::ws`; readStarRecord must read the same records, names and
// outcomes as the same reading made with the stream's own extractors and
// getline. The texts are tricky cases written out, a few thousand random
// ones, and numbers and line ends side by side.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plates/rete/star_catalogue.h"
#include "support/library_catalogue.h"

namespace tq::test {
namespace {

// The value a stream holds before a read: a read that stores nothing keeps it.
constexpr double kUntouched = -12345.678;

// What one read leaves behind.
struct ReadOutcome {
    std::uint64_t valueBits = 0;
    bool eof = false;
    bool fail = false;
    int next = 0;  // the next unread byte, or -1 (EOF)

    bool operator==(const ReadOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadOutcome& o)
{
    return out << "{value " << std::bit_cast<double>(o.valueBits) << " (bits " << std::hex << o.valueBits << std::dec
               << "), eof " << o.eof << ", fail " << o.fail << ", next " << o.next << "}";
}

// The text with its control bytes made visible, for failure messages.
std::string shown(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            out += c;
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out.size() > 200 ? out.substr(0, 200) + "...(" + std::to_string(text.size()) + " bytes)" : out;
}

ReadOutcome outcome(std::istream& in, double value)
{
    return {std::bit_cast<std::uint64_t>(value), in.eof(), in.fail(), in.rdbuf()->sgetc()};
}

ReadOutcome outcome(const CatalogueCursor& in, double value)
{
    return {std::bit_cast<std::uint64_t>(value), in.eof, in.fail, nextCatalogueByte(in)};
}

using LibraryRead = std::function<void(std::istream&, double&)>;
using OurRead = std::function<void(CatalogueCursor&, double&)>;

const LibraryRead kLibraryRead = [](std::istream& in, double& value) { in >> value; };
const OurRead kOurRead = [](CatalogueCursor& in, double& value) { readCatalogueNumber(in, value); };
// The skipping of white space alone, in the same form (the value stays as it is).
const LibraryRead kLibrarySkip = [](std::istream& in, double&) { in >> std::ws; };
const OurRead kOurSkip = [](CatalogueCursor& in, double&) { skipCatalogueSpace(in); };

// Reads numbers until one fails, and records each read.
template <class Input, class Read>
std::vector<ReadOutcome> readAll(Input& in, const Read& read)
{
    const auto failed = [&in] {
        if constexpr (std::is_same_v<Input, CatalogueCursor>)
            return in.fail;
        else
            return in.fail();
    };
    std::vector<ReadOutcome> outcomes;
    do {
        double value = kUntouched;
        read(in, value);
        outcomes.push_back(outcome(in, value));
    } while (!failed() && outcomes.size() < 1000);
    return outcomes;
}

// Checks one text: our reader on the text against the library reading the
// filtered text, each number after another until one fails.
void expectSameReads(const std::string& text)
{
    SCOPED_TRACE("text \"" + shown(text) + "\"");
    CatalogueCursor ours{text};
    std::istringstream library = libraryStream(text);
    EXPECT_EQ(readAll(ours, kOurRead), readAll(library, kLibraryRead));
}

// The same for white space alone: one skip, then what it left.
void expectSameSkip(const std::string& text)
{
    SCOPED_TRACE("text \"" + shown(text) + "\"");
    CatalogueCursor ours{text};
    std::istringstream library = libraryStream(text);
    double ourValue = kUntouched, libraryValue = kUntouched;
    kOurSkip(ours, ourValue);
    kLibrarySkip(library, libraryValue);
    EXPECT_EQ(outcome(ours, ourValue), outcome(library, libraryValue));
}

// The texts stay grouped, several to a line.
// clang-format off
const std::vector<std::string> kTrickyTexts = {
    // Empty, white space only, and the classic white space set (0x85 and 0xa0 are not in it).
    "", " ", "\t\n\v\f\r ", " \t\n\v\f\r5", "\x85 5", "\xa0 5", "\r\n7\r\n", "5\r", "5\r\r\n",
    // Signs.
    "+5", "-5", "--1", "+-1", "-+1", "+", "-", "+ 5", "- 5", "-0", "+0", "-0.0", "-0e5", "-.5", "+.5", "+.", "-.",
    // Leading zeros, points.
    "0", "00", "000", "00012", "-00012", "000.000", "0.000012", "1..2", ".5", "5.", ".", "..", "0.", "00.e1",
    // Exponents.
    "e5", "E5", ".e1", "1e", "1E", "1e+", "1e-", "1e+5x", "1e5", "1E5", "1e05", "1e-05", "1e+-5", "1e5e5", "1e5.5",
    "1.5e3.2", "2.5e1", "0e999999", "1e-99999", "123.456e-2", "1e22", "1e23", "1e-22", "1e-23", "0.e1", "5e", "5e+",
    // Out of range and at the edges of the doubles.
    "1e400", "-1e400", "1e-400", "-1e-400", "4.9e-324", "-4.9e-324", "2.4703282292062327e-324",
    "2.4703282292062328e-324", "4.9406564584124654e-324", "1e-320", "2.2250738585072011e-308",
    "2.2250738585072014e-308", "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
    "-1.7976931348623159e308", "1e308", "1e309", "99999999999999999999e300",
    // Notations the stream does not read, and junk after a number.
    "0x10", "0X1p3", "inf", "-inf", "infinity", "nan", "NaN", "1,5", "1_000", "5abc", "5 ", "5\n", "5,Sirius",
    // Mantissas at the limits of exact conversion.
    "999999999999999", "9999999999999999", "9007199254740992", "9007199254740993", "9007199254740995",
    "0.000000000000001", "0.1", "0.2", "0.3", "123456789012345", "1234567890123456", "12345678901234567890",
    "0.30000000000000004", "1.0000000000000002", "4503599627370495.5", "4503599627370496.5",
    // Catalogue-like records.
    "1 101.287 -16.716 -1.46 0 1 ,Sirius", "0\t2.5e1 +3 .5\n1 -1, Vega", "1 30.9748 42.3297 2.10 0 0 HIP 9640,",
    // Very long digit strings, each past the text kept in place.
    std::string(400, '7'), "0." + std::string(400, '0') + "1", "1" + std::string(320, '0'),
    "-" + std::string(40, '0') + "." + std::string(40, '9'), "1e" + std::string(50, '0') + "5",
    "1." + std::string(30, '5') + "e-3", std::string(31, '1'), std::string(32, '1'), std::string(33, '1'),
};
// clang-format on

TEST(CatalogueNumber, TrickyTextsReadAsTheLibraryReadsThem)
{
    for (const std::string& text : kTrickyTexts) expectSameReads(text);
}

TEST(CatalogueNumber, WhiteSpaceSkippedAsTheLibrarySkipsIt)
{
    for (const std::string& text : kTrickyTexts) expectSameSkip(text);
}

// Random texts: number-like pieces with white space, signs, points, exponents
// and junk between them, and character soup.
std::string randomText(std::mt19937& random)
{
    const auto pick = [&random](const std::string& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto digits = [&](int most) {
        std::string out;
        const int n = std::uniform_int_distribution<int>(0, most)(random);
        for (int i = 0; i < n; ++i) out += chance(30) ? '0' : pick("0123456789");
        return out;
    };

    std::string text;
    if (chance(15)) {
        const int n = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < n; ++i) text += pick("0123456789+-.eE \t\n\r\v\fx,#");
        return text;
    }
    const int pieces = std::uniform_int_distribution<int>(1, 4)(random);
    for (int p = 0; p < pieces; ++p) {
        while (chance(40)) text += pick(" \t\n\r\v\f");
        if (chance(30)) text += pick("+-");
        if (chance(10)) text += pick("+-");
        text += digits(chance(10) ? 40 : 8);
        if (chance(50)) text += '.';
        if (chance(5)) text += '.';
        text += digits(chance(10) ? 40 : 8);
        if (chance(30)) {
            text += pick("eE");
            if (chance(50)) text += pick("+-");
            if (chance(5)) text += pick("+-");
            text += chance(10) ? std::to_string(std::uniform_int_distribution<int>(280, 420)(random)) : digits(3);
        }
        if (chance(20)) text += pick("x.eE,#+-");
        if (chance(70)) text += pick(" \n");
    }
    return text;
}

TEST(CatalogueNumber, RandomTextsReadAsTheLibraryReadsThem)
{
    std::mt19937 random(20240917);
    for (int i = 0; i < 4000; ++i) {
        const std::string text = randomText(random);
        expectSameReads(text);
        if (i % 8 == 0) expectSameSkip(text);
        if (testing::Test::HasFailure()) break;  // one mismatch is enough to look at
    }
}

TEST(CatalogueNumber, MantissasAroundFifteenDigitsReadAsTheLibraryReadsThem)
{
    // Up to 15 digits take the reader's quick exact conversion, more take
    // another way: both must round as the library does, the point anywhere.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 3000; ++i) {
        const int count = std::uniform_int_distribution<int>(1, 17)(random);
        std::string text = i % 3 == 0 ? "-" : "";
        const int point = std::uniform_int_distribution<int>(0, count)(random);
        for (int k = 0; k < count; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        expectSameReads(text);
        if (testing::Test::HasFailure()) break;
    }
}

TEST(CatalogueNumber, NumbersBesideLineEndsAndTheEnd)
{
    // A number, a CR LF or the end of the catalogue on either side of the
    // 4096-byte mark, where a reader that takes the bytes in blocks would
    // split them.
    for (const std::string& number :
         std::vector<std::string>{"12345.678", "-1e+5", "0.000123", "7", "1e", std::string(40, '9')}) {
        for (std::size_t start = 4086; start <= 4097; ++start) {
            const std::string padding(start, ' ');
            expectSameReads(padding + number);              // ends at the end of the input
            expectSameReads(padding + number + "\r\n8 x");  // then a CR LF line end
            expectSameReads(padding.substr(2) + "\r\n" + number + " 9");
        }
    }
}

TEST(CatalogueNumber, ReaderThatIsNotGoodIsLeftAsTheLibraryLeavesItsStream)
{
    struct State {
        std::ios::iostate stream;
        bool eof, fail;
    };
    for (const State before : {State{std::ios::eofbit, true, false}, State{std::ios::failbit, false, true},
                               State{std::ios::eofbit | std::ios::failbit, true, true}}) {
        for (const auto& [ours, library] : {std::pair(kOurRead, kLibraryRead), std::pair(kOurSkip, kLibrarySkip)}) {
            SCOPED_TRACE("state before " + std::to_string(before.stream));
            std::istringstream libraryIn("  5");
            libraryIn.setstate(before.stream);
            double libraryValue = kUntouched;
            library(libraryIn, libraryValue);
            CatalogueCursor ourIn{"  5", 0, before.eof, before.fail};
            double ourValue = kUntouched;
            ours(ourIn, ourValue);
            EXPECT_EQ(outcome(ourIn, ourValue), outcome(libraryIn, libraryValue));
        }
    }
}

// One record as read, and the state the reading left.
struct RecordOutcome {
    RecordRead read;
    std::array<std::uint64_t, 6> fieldBits;
    std::string name;
    bool eof, fail;
    int next;

    bool operator==(const RecordOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordOutcome& o)
{
    out << "{read " << static_cast<int>(o.read) << ", fields";
    for (const std::uint64_t bits : o.fieldBits) out << ' ' << std::bit_cast<double>(bits);
    return out << ", name \"" << shown(o.name) << "\", eof " << o.eof << ", fail " << o.fail << ", next " << o.next
               << "}";
}

RecordOutcome recordOutcome(RecordRead read, const StarRecord& r, bool eof, bool fail, int next)
{
    return {read,
            {std::bit_cast<std::uint64_t>(r.drawFlag), std::bit_cast<std::uint64_t>(r.ra),
             std::bit_cast<std::uint64_t>(r.dec), std::bit_cast<std::uint64_t>(r.magnitude),
             std::bit_cast<std::uint64_t>(r.lineFlag), std::bit_cast<std::uint64_t>(r.labelFlag)},
            r.name,
            eof,
            fail,
            next};
}

// Reads the text record by record as the rete does (while the reading is
// good), both ways, and expects the same records.
void expectSameRecords(const std::string& text)
{
    SCOPED_TRACE("catalogue \"" + shown(text) + "\"");
    CatalogueCursor ours{text};
    std::istringstream library = libraryStream(text);
    StarRecord ourRecord, libraryRecord;
    for (int record = 1; ours.good() || library.good(); ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        const RecordRead ourRead = readStarRecord(ours, ourRecord);
        const RecordRead libraryRead = readRecordWithLibrary(library, libraryRecord);
        ASSERT_EQ(recordOutcome(ourRead, ourRecord, ours.eof, ours.fail, nextCatalogueByte(ours)),
                  recordOutcome(libraryRead, libraryRecord, library.eof(), library.fail(), library.rdbuf()->sgetc()));
    }
}

// A random catalogue: records in the form of the bundled ones and faulty
// ones, with names and skipped texts around the 255 bytes kept, commas
// missing, NUL bytes, numbers that are none, records cut short, and every
// kind of line end (LF, CR LF, CR alone, CR CR LF, none).
std::string randomCatalogue(std::mt19937& random)
{
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto among = [&random](std::initializer_list<std::string_view> list) {
        return std::string(list.begin()[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)]);
    };
    const auto text = [&](int length) {
        std::string out;
        for (int i = 0; i < length; ++i) {
            const int kind = std::uniform_int_distribution<int>(0, 99)(random);
            out += kind < 2   ? '\0'
                   : kind < 4 ? '\r'
                   : kind < 6 ? '\n'
                   : kind < 8 ? '\xe9'
                              : static_cast<char>('a' + kind % 26);
        }
        return out;
    };
    const auto length = [&] {
        return chance(20) ? std::uniform_int_distribution<int>(250, 260)(random)
                          : std::uniform_int_distribution<int>(0, 12)(random);
    };

    std::string catalogue;
    const int records = std::uniform_int_distribution<int>(0, 6)(random);
    for (int r = 0; r < records; ++r) {
        if (chance(10)) catalogue += among({"\n", " \t", "\r\n", "\r", "#comment\n"});
        const int fields = chance(8) ? std::uniform_int_distribution<int>(0, 5)(random) : 6;
        for (int f = 0; f < fields; ++f) {
            catalogue += chance(5) ? among({"x", "-", "1e", ".", "+.e1", "1e400", "-0", "4.9e-324"})
                                   : among({"1", "0", "101.287", "-16.716", "-1.46", "2.5e1", "+3", ".5", "00012"});
            catalogue += chance(5) ? among({"\n", "\r\n", "\r", "\t"}) : " ";
        }
        if (fields == 6) {
            catalogue += chance(70) ? text(std::uniform_int_distribution<int>(0, 3)(random)) : text(length());
            if (!chance(10)) catalogue += ',';
            catalogue += text(length());
        }
        catalogue += among({"\n", "\n", "\n", "\r\n", "\r\n", "\r", "\r\r\n", ""});
    }
    return catalogue;
}

TEST(CatalogueRecord, RandomCataloguesReadAsTheLibraryReadsThem)
{
    std::mt19937 random(20261217);
    for (int i = 0; i < 3000; ++i) {
        expectSameRecords(randomCatalogue(random));
        if (testing::Test::HasFailure()) break;  // one mismatch is enough to look at
    }
}

TEST(CatalogueRecord, TextsAtTheLimitReadAsTheLibraryReadsThem)
{
    const std::string numbers = "1 101.287 -16.716 -1.46 0 1 ";
    for (const int size : {0, 1, 254, 255, 256, 257}) {
        const std::string text(static_cast<std::size_t>(size), 'n');
        for (const std::string lineEnd : {"", "\n", "\r\n", "\r", "\r\r\n"}) {
            expectSameRecords(numbers + text + "," + "Vega" + lineEnd + numbers + ",Deneb\n");
            expectSameRecords(numbers + "," + text + lineEnd + numbers + ",Deneb\n");
            expectSameRecords(numbers + text + lineEnd + numbers + ",Deneb\n");  // no comma
            expectSameRecords(numbers + text + std::string(1, '\0') + "x," + lineEnd);
        }
    }
}

}  // namespace
}  // namespace tq::test
