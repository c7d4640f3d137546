// The catalogue reader's own extractors against the library's: for each text,
// readCatalogueNumber must leave the same value (bit for bit, the sign of a
// zero too), the same eof, fail and bad bits and the same next unread
// character as `>> double` on a classic-locale stream, and skipCatalogueSpace
// the same as `>> std::ws`. The texts are tricky cases written out, a few
// thousand random ones, numbers across the filter's 4096-byte blocks, and
// sources that throw.
#include <bit>
#include <cstdint>
#include <functional>
#include <locale>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plates/rete/star_catalogue.h"

namespace tq::test {
namespace {

// The value a stream holds before a read: a read that stores nothing keeps it.
constexpr double kUntouched = -12345.678;

// What one read leaves behind.
struct ReadOutcome {
    std::uint64_t valueBits = 0;
    bool eof = false;
    bool fail = false;
    bool bad = false;
    int next = 0;  // the next unread character, or EOF

    bool operator==(const ReadOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadOutcome& o)
{
    return out << "{value " << std::bit_cast<double>(o.valueBits) << " (bits " << std::hex << o.valueBits << std::dec
               << "), eof " << o.eof << ", fail " << o.fail << ", bad " << o.bad << ", next " << o.next << "}";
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
    return {std::bit_cast<std::uint64_t>(value), in.eof(), in.fail(), in.bad(), in.rdbuf()->sgetc()};
}

using Read = std::function<void(std::istream&, double&)>;

const Read kLibraryRead = [](std::istream& in, double& value) { in >> value; };
const Read kOurRead = [](std::istream& in, double& value) { readCatalogueNumber(in, value); };
// The skipping of white space alone, in the same form (the value stays as it is).
const Read kLibrarySkip = [](std::istream& in, double&) { in >> std::ws; };
const Read kOurSkip = [](std::istream& in, double&) { skipCatalogueSpace(in); };

// Reads numbers from the stream until one fails, and records each read.
std::vector<ReadOutcome> readAll(std::istream& in, const Read& read)
{
    std::vector<ReadOutcome> outcomes;
    do {
        double value = kUntouched;
        read(in, value);
        outcomes.push_back(outcome(in, value));
    } while (!in.fail() && outcomes.size() < 1000);
    return outcomes;
}

std::vector<ReadOutcome> readAllFromText(const std::string& text, const Read& read)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return readAll(in, read);
}

// The text as the catalogue filter hands it on: a CR before an LF left out.
std::string withoutCrBeforeLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Checks one text two ways: our reader on a plain classic-locale stream, and
// through the catalogue's own stream (against the library reading the
// filtered text), each number after another until one fails.
void expectSameReads(const std::string& text)
{
    SCOPED_TRACE("text \"" + shown(text) + "\"");
    EXPECT_EQ(readAllFromText(text, kOurRead), readAllFromText(text, kLibraryRead));

    std::istringstream source(text);
    CatalogueStream reader(source);
    EXPECT_EQ(readAll(reader.stream(), kOurRead), readAllFromText(withoutCrBeforeLf(text), kLibraryRead))
        << "through the catalogue stream";
}

// One read on a fresh classic-locale stream over the text, whose exception
// mask is `mask`: what it left, and whether it threw std::ios_base::failure.
std::pair<ReadOutcome, bool> readOnce(const std::string& text, const Read& read,
                                      std::ios::iostate mask = std::ios::goodbit)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in.exceptions(mask);
    double value = kUntouched;
    bool threw = false;
    try {
        read(in, value);
    } catch (const std::ios_base::failure&) {
        threw = true;
    }
    return {outcome(in, value), threw};
}

// The same for white space alone: one skip, then what it left.
void expectSameSkip(const std::string& text)
{
    SCOPED_TRACE("text \"" + shown(text) + "\"");
    EXPECT_EQ(readOnce(text, kOurSkip), readOnce(text, kLibrarySkip));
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

TEST(CatalogueNumber, WithoutSkipWsWhiteSpaceIsNotANumber)
{
    for (const std::string& text : kTrickyTexts) {
        SCOPED_TRACE("text \"" + shown(text) + "\"");
        std::istringstream ours(text);
        std::istringstream library(text);
        ours.imbue(std::locale::classic());
        library.imbue(std::locale::classic());
        ours >> std::noskipws;
        library >> std::noskipws;
        EXPECT_EQ(readAll(ours, kOurRead), readAll(library, kLibraryRead));
    }
}

TEST(CatalogueNumber, StreamThatAsksForExceptionsThrowsAsTheLibraryThrows)
{
    // Each bit that a read sets throws std::ios_base::failure when the
    // stream's exception mask holds it.
    for (const std::ios::iostate mask : {std::ios::eofbit, std::ios::failbit, std::ios::eofbit | std::ios::failbit}) {
        for (const std::string& text : kTrickyTexts) {
            SCOPED_TRACE("text \"" + shown(text) + "\", mask " + std::to_string(mask));
            EXPECT_EQ(readOnce(text, kOurRead, mask), readOnce(text, kLibraryRead, mask));
            EXPECT_EQ(readOnce(text, kOurSkip, mask), readOnce(text, kLibrarySkip, mask));
        }
    }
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

TEST(CatalogueNumber, NumbersAcrossTheFiltersBlocks)
{
    // The filter reads its source 4096 bytes at a time: a number, a CR LF or
    // the end of the input may fall on either side of that boundary.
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

// A source that hands on its text and then throws instead of reporting its end.
class ThrowingBuffer final : public std::streambuf {
public:
    explicit ThrowingBuffer(std::string text) : text_(std::move(text))
    {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("the source cannot be read"); }

private:
    std::string text_;
};

// One read from a source that throws after `text`: what it left and what
// went on out of it.
struct ThrowingRead {
    std::uint64_t valueBits = 0;
    std::ios::iostate state{};
    std::string thrown;

    bool operator==(const ThrowingRead&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ThrowingRead& r)
{
    return out << "{bits " << std::hex << r.valueBits << std::dec << ", state " << r.state << ", thrown \"" << r.thrown
               << "\"}";
}

ThrowingRead readFromThrowingSource(const std::string& text, const Read& read, std::ios::iostate mask)
{
    ThrowingBuffer source(text);
    std::istream in(&source);
    in.exceptions(mask);
    double value = kUntouched;
    std::string thrown;
    try {
        read(in, value);
    } catch (const std::exception& e) {
        thrown = e.what();
    }
    return {std::bit_cast<std::uint64_t>(value), in.rdstate(), thrown};
}

TEST(CatalogueNumber, SourceThatThrowsMarksTheStreamBadAsTheLibraryDoes)
{
    // The source fails in the white space, within a number, and not at all;
    // the source's own exception goes on only to a stream that asks for it.
    for (const std::string text : {"", "   ", "12", "-1.5e", "12 ", "  7"}) {
        for (const std::ios::iostate mask : {std::ios::goodbit, std::ios::badbit}) {
            SCOPED_TRACE("text \"" + text + "\", mask " + std::to_string(mask));
            EXPECT_EQ(readFromThrowingSource(text, kOurRead, mask), readFromThrowingSource(text, kLibraryRead, mask));
            EXPECT_EQ(readFromThrowingSource(text, kOurSkip, mask), readFromThrowingSource(text, kLibrarySkip, mask));
        }
    }
}

TEST(CatalogueNumber, StreamThatIsNotGoodIsLeftAsTheLibraryLeavesIt)
{
    for (const std::ios::iostate before : {std::ios::eofbit, std::ios::failbit, std::ios::badbit}) {
        for (const auto& [ours, library] : {std::pair(kOurRead, kLibraryRead), std::pair(kOurSkip, kLibrarySkip)}) {
            const auto readAfter = [before](const Read& read) {
                std::istringstream in("  5");
                in.setstate(before);
                double value = kUntouched;
                read(in, value);
                return outcome(in, value);
            };
            EXPECT_EQ(readAfter(ours), readAfter(library)) << "state before " << before;
        }
    }
}

}  // namespace
}  // namespace tq::test
