#include "plates/rete/star_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include <fast_float/fast_float.h>

namespace tq {

namespace {

constexpr int kEnd = -1;  // what a read finds at the end of the catalogue

// White space of the classic locale: blank, and tab, line feed, vertical
// tab, form feed and carriage return (9 to 13). Bytes above 127 are none.
constexpr bool isClassicSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The byte at `at` as the reader takes it, or kEnd: a carriage return right
// before a line feed is passed over (`at` moves on to the line feed), so that
// a CR LF line end reads as one line feed.
inline int byteAt(std::string_view text, std::size_t& at)
{
    if (at >= text.size()) return kEnd;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        ++at;
        return '\n';
    }
    return c;
}

// Takes the byte at `at` and returns the one after it.
inline int nextByte(std::string_view text, std::size_t& at)
{
    ++at;
    return byteAt(text, at);
}

// One number as it is gathered: its text, character for character, and the
// parts of its mantissa that the quick conversion needs.
struct GatheredNumber {
    // The text stays in place while short, as every catalogue number is; the
    // notation allows any number of digits, and a longer text goes on, whole,
    // in `longer`.
    std::array<char, 32> inPlace;
    std::size_t size = 0;  // characters in inPlace
    std::string longer;

    bool negative = false;
    std::uint64_t digits = 0;        // the digits of the mantissa as one integer (it wraps when there are many)
    std::size_t count = 0;           // how many digits the mantissa has, the kept leading zero too
    std::size_t decimals = 0;        // how many of them follow the point
    bool exponent = false;           // whether an 'e' was taken
    std::size_t exponentDigits = 0;  // how many digits follow it

    std::string_view text() const { return longer.empty() ? std::string_view(inPlace.data(), size) : longer; }
};

// Adds a character to a text that has outgrown its place (all of it, full).
void appendToLonger(GatheredNumber& number, char c)
{
    if (number.longer.empty()) number.longer.assign(number.inPlace.data(), number.inPlace.size());
    number.longer += c;
}

// Gathers a number from the bytes at `at`, whose byte is `c`, by the rules
// of the stream's number reader in the classic locale:
//   - a '+' or '-' is taken as the first character only;
//   - a run of leading zeros is kept as one '0', which counts as a digit of
//     the mantissa ("0e5" is a number);
//   - the digits up to a '.' are taken, then the '.', then the digits after
//     it: there is at most one '.', and never one after the exponent;
//   - an 'e' or 'E' is taken once, and only after a digit of the mantissa
//     (so "e5" and ".e1" stop before it); it is written 'e', and a '+' or
//     '-' right after it is taken too, then the digits of the exponent;
//   - any other byte ends the number and stays unread.
// Returns the byte that ended the number, or kEnd at the end of the
// catalogue; `at` is left on it.
int gatherNumber(std::string_view text, std::size_t& at, int c, GatheredNumber& number)
{
    // Counted in locals, which can stay in registers while the characters
    // are stored; `number` gets them at the end.
    std::size_t size = 0;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    const auto take = [&number, &size](int taken) {
        const char ch = static_cast<char>(taken);
        if (size < number.inPlace.size())
            number.inPlace[size++] = ch;
        else
            appendToLonger(number, ch);
    };
    const auto takeMantissaDigit = [&take, &digits, &count](int digit) {
        take(digit);
        digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        ++count;
    };

    if (c == '+' || c == '-') {
        number.negative = c == '-';
        take(c);
        c = nextByte(text, at);
    }
    if (c == '0') {
        takeMantissaDigit(c);
        do c = nextByte(text, at);
        while (c == '0');
    }
    for (; isDigit(c); c = nextByte(text, at)) takeMantissaDigit(c);
    if (c == '.') {
        take(c);
        const std::size_t before = count;
        for (c = nextByte(text, at); isDigit(c); c = nextByte(text, at)) takeMantissaDigit(c);
        number.decimals = count - before;
    }
    if ((c == 'e' || c == 'E') && count > 0) {
        number.exponent = true;
        take('e');
        c = nextByte(text, at);
        if (c == '+' || c == '-') {
            take(c);
            c = nextByte(text, at);
        }
        for (; isDigit(c); c = nextByte(text, at)) {
            take(c);
            ++number.exponentDigits;
        }
    }
    number.size = size;
    number.digits = digits;
    number.count = count;
    return c;
}

// A converted number, and whether the stream counts the conversion as failed.
struct Conversion {
    double value = 0;
    bool failed = false;
};

// The powers of ten from 10^0 to 10^15, all exact doubles.
constexpr std::array<double, 16> kExactPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The stream's conversion of a gathered text that the quick conversion below
// does not settle: strtod in the "C" locale, then the stream's own checks.
// A text that strtod does not read to its end is not a number as a whole: a
// mantissa without a digit ("", "-", ".") or an exponent without one ("1e",
// "1e+"); it gives 0 and fails. Every other gathered text is a number that
// fast_float reads as strtod does (the same notation except a leading '+',
// correctly rounded to the nearest double): beyond the largest double it
// gives an infinity, which the stream turns into the largest double of its
// sign and fails; a value too small for a double gives what strtod gives
// (a subnormal or a signed zero) and does not fail.
Conversion convertByLibrary(const GatheredNumber& number)
{
    if (number.count == 0 || (number.exponent && number.exponentDigits == 0)) return {0, true};
    const std::string_view text = number.text();
    const char* const end = text.data() + text.size();
    const char* const first = text.front() == '+' ? text.data() + 1 : text.data();
    double value = 0;
    const fast_float::from_chars_result read = fast_float::from_chars(first, end, value);
    if (read.ec != std::errc{} || read.ptr != end) return {0, true};
    if (std::isinf(value))
        return {value < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max(), true};
    return {value, false};
}

// The number a gathered text stands for, as the stream converts it.
//
// The quick conversion: a mantissa of 1 to 15 digits without an exponent, as
// every catalogue number has, is an integer below 10^15 < 2^53 over a power
// of ten of at most 10^15. Both are exact doubles, so their quotient, one
// correctly rounded division, is the correctly rounded value of the text, as
// strtod gives it; the sign of a zero is kept by the negation.
Conversion convertNumber(const GatheredNumber& number)
{
    if (!number.exponent && number.count > 0 && number.count <= 15) {
        const double magnitude = static_cast<double>(number.digits) / kExactPowersOfTen[number.decimals];
        return {number.negative ? -magnitude : magnitude, false};
    }
    return convertByLibrary(number);
}

// Whether a text holds a line feed with something other than white space
// after it: lines taken into a record's text.
bool swallowsALine(std::string_view text)
{
    const std::size_t at = text.find('\n');
    if (at == std::string_view::npos) return false;
    for (const char c : text.substr(at + 1))
        if (!isClassicSpace(static_cast<unsigned char>(c))) return true;
    return false;
}

// Whether a text holds a carriage return followed (after white space) by
// the start of a number: the line end of a catalogue whose lines end in a
// carriage return alone, with the next record behind it. Any other carriage
// return is a byte of the name like any other.
bool swallowsARecord(std::string_view text)
{
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        std::size_t next = at + 1;
        while (next < text.size() && isClassicSpace(static_cast<unsigned char>(text[next]))) ++next;
        if (next < text.size() && (isDigit(static_cast<unsigned char>(text[next])) || text[next] == '+' ||
                                   text[next] == '-' || text[next] == '.'))
            return true;
    }
    return false;
}

// As std::istream::getline(buffer, 256, delimiter): stores the bytes up to
// the delimiter, at most 255 of them, and a NUL after them. The delimiter is
// taken and not stored; the end of the catalogue sets eof; 255 bytes not
// followed by the delimiter set fail, and so does a read that takes nothing
// at all (not even the delimiter). On a cursor that is not good it stores
// the NUL alone and fails.
void readCatalogueText(CatalogueCursor& in, std::array<char, kCatalogueTextBuffer>& buffer, char delimiter)
{
    if (!in.good()) {
        buffer[0] = '\0';
        in.fail = true;
        return;
    }
    // The quick way, for a text without a carriage return: the bytes up to
    // the delimiter are the catalogue's own, and the 256 bytes ahead tell
    // where the text ends (the 256th is the one that must be the delimiter
    // after 255 kept).
    const std::string_view ahead = in.text.substr(in.at, buffer.size());
    const std::size_t found = ahead.find(delimiter);
    const std::size_t span = found == std::string_view::npos ? ahead.size() : found;
    if (ahead.substr(0, span).find('\r') == std::string_view::npos) {
        const std::size_t stored = std::min(span, buffer.size() - 1);
        std::copy_n(ahead.data(), stored, buffer.data());
        buffer[stored] = '\0';
        if (found != std::string_view::npos) {
            in.at += found + 1;  // the delimiter is taken
        } else if (ahead.size() < buffer.size()) {
            in.at += ahead.size();
            in.eof = true;
            if (stored == 0) in.fail = true;
        } else {
            in.at += stored;  // 255 bytes and no delimiter after them
            in.fail = true;
        }
        return;
    }

    // Byte by byte, a carriage return before a line feed passed over.
    const int end = static_cast<unsigned char>(delimiter);
    std::size_t stored = 0;
    std::size_t at = in.at;
    int c = byteAt(in.text, at);
    while (stored + 1 < buffer.size() && c != kEnd && c != end) {
        buffer[stored++] = static_cast<char>(c);
        c = nextByte(in.text, at);
    }
    bool tookDelimiter = false;
    if (c == kEnd) {
        in.eof = true;
    } else if (c == end) {
        ++at;
        tookDelimiter = true;
    } else {
        in.fail = true;
    }
    buffer[stored] = '\0';
    if (stored == 0 && !tookDelimiter) in.fail = true;
    in.at = at;
}

}  // namespace

int nextCatalogueByte(const CatalogueCursor& in)
{
    std::size_t at = in.at;
    return byteAt(in.text, at);
}

void skipCatalogueSpace(CatalogueCursor& in)
{
    if (!in.good()) {
        in.fail = true;
        return;
    }
    int c = byteAt(in.text, in.at);
    while (isClassicSpace(c)) c = nextByte(in.text, in.at);
    if (c == kEnd) in.eof = true;
}

void readCatalogueNumber(CatalogueCursor& in, double& value)
{
    // Before the number: the cursor must be good; white space is skipped,
    // and an end of the catalogue reached there fails.
    if (!in.good()) {
        in.fail = true;
        return;
    }
    int c = byteAt(in.text, in.at);
    while (isClassicSpace(c)) c = nextByte(in.text, in.at);
    if (c == kEnd) {
        in.eof = true;
        in.fail = true;
        return;
    }

    // The number: the value is written whether or not it fails; eof tells
    // that the catalogue ended right after it.
    GatheredNumber number;
    c = gatherNumber(in.text, in.at, c, number);
    const Conversion converted = convertNumber(number);
    value = converted.value;
    if (converted.failed) in.fail = true;
    if (c == kEnd) in.eof = true;
}

RecordRead readStarRecord(CatalogueCursor& in, StarRecord& record)
{
    if (!in.good()) return RecordRead::endOfCatalogue;
    skipCatalogueSpace(in);
    if (in.eof) return RecordRead::endOfCatalogue;
    for (double* field :
         {&record.drawFlag, &record.ra, &record.dec, &record.magnitude, &record.lineFlag, &record.labelFlag}) {
        readCatalogueNumber(in, *field);
        if (in.fail) return in.eof ? RecordRead::incomplete : RecordRead::notANumber;
    }

    // getline stores at most 255 bytes; it fails without reaching the end of
    // the catalogue only when the 255 bytes are not followed by the delimiter.
    // Whatever happens, getline ends what it stores with a NUL: a getline
    // on a failed stream stores an empty text.
    std::array<char, kCatalogueTextBuffer> buffer;
    readCatalogueText(in, buffer, ',');
    const bool skippedTextTooLong = in.fail && !in.eof;
    const bool nameReadable = in.good();
    // What the texts took that a well-formed catalogue keeps for other
    // records: a skipped text that ran to the end over more lines, and a
    // carriage return alone, which ends no line here.
    const std::string_view skipped(buffer.data());
    const bool commaMissing = in.eof && swallowsALine(skipped);
    bool loneCarriageReturn = swallowsARecord(skipped);
    readCatalogueText(in, buffer, '\n');
    const bool nameTooLong = nameReadable && in.fail && !in.eof;
    if (nameReadable) loneCarriageReturn = loneCarriageReturn || swallowsARecord(buffer.data());
    record.name.assign(buffer.data());  // a text ends at its first NUL byte

    if (loneCarriageReturn) return RecordRead::loneCarriageReturn;
    if (skippedTextTooLong) return RecordRead::skippedTextTooLong;
    if (nameTooLong) return RecordRead::nameTooLong;
    if (commaMissing) return RecordRead::commaMissing;
    return RecordRead::complete;
}

}  // namespace tq
