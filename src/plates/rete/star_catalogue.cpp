#include "plates/rete/star_catalogue.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <locale>
#include <sstream>
#include <string_view>

#include <fast_float/fast_float.h>

namespace tq {

namespace {

using Traits = std::char_traits<char>;
using Int = Traits::int_type;

constexpr Int kEnd = Traits::eof();

// White space of the classic locale: blank, and tab, line feed, vertical
// tab, form feed and carriage return (9 to 13). Bytes above 127 are none.
constexpr bool isClassicSpace(Int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool isDigit(Int c) { return c >= '0' && c <= '9'; }

// What the stream's own readers do when its source throws: the stream is
// marked bad, and the exception goes on only when the stream's exception
// mask asks for badbit. Called from within a catch block.
void markBadAfterThrow(std::istream& fin)
{
    const std::exception_ptr thrown = std::current_exception();
    try {
        fin.setstate(std::ios::badbit);
    } catch (const std::ios_base::failure&) {
        std::rethrow_exception(thrown);
    }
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
    std::uint64_t digits = 0;  // the digits of the mantissa as one integer (it wraps when there are many)
    std::size_t count = 0;     // how many digits the mantissa has, the kept leading zero too
    std::size_t decimals = 0;  // how many of them follow the point
    bool exponent = false;     // whether an 'e' was taken

    std::string_view text() const { return longer.empty() ? std::string_view(inPlace.data(), size) : longer; }
};

// Adds a character to a text that has outgrown its place (all of it, full).
void appendToLonger(GatheredNumber& number, char c)
{
    if (number.longer.empty()) number.longer.assign(number.inPlace.data(), number.inPlace.size());
    number.longer += c;
}

// Gathers a number from `in`, whose current character is `c`, by the rules
// of the stream's number reader in the classic locale:
//   - a '+' or '-' is taken as the first character only;
//   - a run of leading zeros is kept as one '0', which counts as a digit of
//     the mantissa ("0e5" is a number);
//   - the digits up to a '.' are taken, then the '.', then the digits after
//     it: there is at most one '.', and never one after the exponent;
//   - an 'e' or 'E' is taken once, and only after a digit of the mantissa
//     (so "e5" and ".e1" stop before it); it is written 'e', and a '+' or
//     '-' right after it is taken too, then the digits of the exponent;
//   - any other character ends the number and stays unread.
// Returns the character that ended the number, or kEnd at the end of the
// input.
Int gatherNumber(std::streambuf& in, Int c, GatheredNumber& number)
{
    // Counted in locals, which can stay in registers while the characters
    // are stored; `number` gets them at the end.
    std::size_t size = 0;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    const auto take = [&number, &size](Int taken) {
        const char ch = Traits::to_char_type(taken);
        if (size < number.inPlace.size())
            number.inPlace[size++] = ch;
        else
            appendToLonger(number, ch);
    };
    const auto takeMantissaDigit = [&take, &digits, &count](Int digit) {
        take(digit);
        digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        ++count;
    };

    if (c == '+' || c == '-') {
        number.negative = c == '-';
        take(c);
        c = in.snextc();
    }
    if (c == '0') {
        takeMantissaDigit(c);
        do c = in.snextc();
        while (c == '0');
    }
    for (; isDigit(c); c = in.snextc()) takeMantissaDigit(c);
    if (c == '.') {
        take(c);
        const std::size_t before = count;
        for (c = in.snextc(); isDigit(c); c = in.snextc()) takeMantissaDigit(c);
        number.decimals = count - before;
    }
    if ((c == 'e' || c == 'E') && count > 0) {
        number.exponent = true;
        take('e');
        c = in.snextc();
        if (c == '+' || c == '-') {
            take(c);
            c = in.snextc();
        }
        for (; isDigit(c); c = in.snextc()) take(c);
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

// The stream's own conversion of a gathered text, for the texts the quicker
// ways do not settle. Gathering a gathered text again gives the same text
// (the sign, the one leading zero, the digits, the point and the exponent
// are all taken again, and it ends at its own end), so the stream converts
// exactly this text, with its own rules for failure and range.
Conversion convertAsTheStreamDoes(std::string_view text)
{
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return {value, in.fail()};
}

// The powers of ten from 10^0 to 10^15, all exact doubles.
constexpr std::array<double, 16> kExactPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A gathered text that is not settled by the quick conversion below:
// fast_float reads the same notation except a leading '+', and rounds
// correctly to the nearest double as strtod does. What it refuses or leaves
// unfinished (out of range, not a number as a whole, an infinity) is left to
// the stream itself.
Conversion convertByLibrary(std::string_view text)
{
    if (text.empty()) return {0, true};
    const char* const end = text.data() + text.size();
    const char* const first = text.front() == '+' ? text.data() + 1 : text.data();
    double value = 0;
    const fast_float::from_chars_result read = fast_float::from_chars(first, end, value);
    if (read.ec == std::errc{} && read.ptr == end && std::isfinite(value)) return {value, false};
    return convertAsTheStreamDoes(text);
}

// The number a gathered text stands for, as the stream converts it (strtod
// in the "C" locale, then its own checks): a text that is not a number as a
// whole ("", "-", ".", "1e", "1e+") gives 0 and fails; beyond the largest
// double gives the largest double of its sign and fails; a value too small
// for a double gives what strtod gives (a subnormal or a signed zero) and
// does not fail.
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
    return convertByLibrary(number.text());
}

// Whether a text holds a line feed with something other than white space
// after it: lines taken into a record's text.
bool swallowsALine(std::string_view text)
{
    const std::size_t at = text.find('\n');
    if (at == std::string_view::npos) return false;
    for (const char c : text.substr(at + 1))
        if (!isClassicSpace(Traits::to_int_type(c))) return true;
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
        while (next < text.size() && isClassicSpace(Traits::to_int_type(text[next]))) ++next;
        if (next < text.size() &&
            (isDigit(Traits::to_int_type(text[next])) || text[next] == '+' || text[next] == '-' || text[next] == '.'))
            return true;
    }
    return false;
}

}  // namespace

void skipCatalogueSpace(std::istream& fin)
{
    // The check and the flush of `fin >> std::ws`, which skips white space
    // whatever the stream's skipws flag says.
    if (!fin.good()) {
        fin.setstate(std::ios::failbit);
        return;
    }
    try {
        if (fin.tie() != nullptr) fin.tie()->flush();
    } catch (...) {
        markBadAfterThrow(fin);
        fin.setstate(std::ios::failbit);
        return;
    }
    bool end = false;
    try {
        std::streambuf& in = *fin.rdbuf();
        Int c = in.sgetc();
        while (isClassicSpace(c)) c = in.snextc();
        end = c == kEnd;
    } catch (...) {
        markBadAfterThrow(fin);
    }
    if (end) fin.setstate(std::ios::eofbit);
}

void readCatalogueNumber(std::istream& fin, double& value)
{
    // Before the number: the stream must be good; when skipws is set, white
    // space is skipped, and an end of input reached there fails. (Without
    // skipws an end of input is an empty number: 0, failbit and eofbit.)
    if (!fin.good()) {
        fin.setstate(std::ios::failbit);
        return;
    }
    std::streambuf& in = *fin.rdbuf();
    Int c = kEnd;
    bool endBeforeNumber = false;
    try {
        if (fin.tie() != nullptr) fin.tie()->flush();
        c = in.sgetc();
        if (fin.flags() & std::ios::skipws) {
            while (isClassicSpace(c)) c = in.snextc();
            endBeforeNumber = c == kEnd;
        }
    } catch (...) {
        markBadAfterThrow(fin);
        fin.setstate(std::ios::failbit);
        return;
    }
    if (endBeforeNumber) {
        fin.setstate(std::ios::eofbit | std::ios::failbit);
        return;
    }

    // The number: the value is written whether or not it fails; eofbit
    // tells that the input ended right after it.
    std::ios::iostate state = std::ios::goodbit;
    try {
        GatheredNumber number;
        c = gatherNumber(in, c, number);
        const Conversion converted = convertNumber(number);
        value = converted.value;
        if (converted.failed) state |= std::ios::failbit;
        if (c == kEnd) state |= std::ios::eofbit;
    } catch (...) {
        markBadAfterThrow(fin);
    }
    if (state != std::ios::goodbit) fin.setstate(state);
}

std::streambuf::int_type LineEndFilter::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const std::streamsize n = source_->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        if (n <= 0) return traits_type::eof();
        char* const end = buffer_.data() + n;
        char* out = end;
        // Bytes before the first carriage return stay where they are; from
        // there on the block is moved down over each CR that is left out.
        if (char* const firstCr = static_cast<char*>(std::memchr(buffer_.data(), '\r', static_cast<std::size_t>(n)))) {
            out = firstCr;
            for (const char* in = firstCr; in != end; ++in) {
                const char c = *in;
                if (c == '\r') {
                    // The byte after the last one of this block is still in the source.
                    const int_type next = in + 1 < end ? traits_type::to_int_type(in[1]) : source_->sgetc();
                    if (traits_type::eq_int_type(next, traits_type::to_int_type('\n'))) continue;
                }
                *out++ = c;
            }
        }
        // A block of nothing but the CR of a CR LF line end holds no byte: read on.
        if (out != buffer_.data()) {
            setg(buffer_.data(), buffer_.data(), out);
            return traits_type::to_int_type(*gptr());
        }
    }
}

CatalogueStream::CatalogueStream(std::istream& source) : filter_(source.rdbuf()), stream_(&filter_)
{
    stream_.imbue(std::locale::classic());
    if (!source.good() || source.rdbuf() == nullptr) stream_.setstate(std::ios::failbit);
}

RecordRead readStarRecord(std::istream& fin, StarRecord& record)
{
    if (!fin.good()) return RecordRead::endOfCatalogue;
    skipCatalogueSpace(fin);
    if (fin.eof()) return RecordRead::endOfCatalogue;
    for (double* field :
         {&record.drawFlag, &record.ra, &record.dec, &record.magnitude, &record.lineFlag, &record.labelFlag}) {
        readCatalogueNumber(fin, *field);
        if (fin.fail()) return fin.eof() ? RecordRead::incomplete : RecordRead::notANumber;
    }

    // getline stores at most 255 bytes; it fails without reaching the end of
    // the catalogue only when the 255 bytes are not followed by the delimiter.
    // Whatever happens, getline ends what it stores with a NUL: a getline
    // on a failed stream stores an empty text.
    std::array<char, kCatalogueTextBuffer> buffer;
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), ',');
    const bool skippedTextTooLong = fin.fail() && !fin.eof();
    const bool nameReadable = fin.good();
    // What the texts took that a well-formed catalogue keeps for other
    // records: a skipped text that ran to the end over more lines, and a
    // carriage return alone, which ends no line here.
    const std::string_view skipped(buffer.data());
    const bool commaMissing = fin.eof() && swallowsALine(skipped);
    bool loneCarriageReturn = swallowsARecord(skipped);
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), '\n');
    const bool nameTooLong = nameReadable && fin.fail() && !fin.eof();
    if (nameReadable) loneCarriageReturn = loneCarriageReturn || swallowsARecord(buffer.data());
    record.name.assign(buffer.data());  // a text ends at its first NUL byte

    if (loneCarriageReturn) return RecordRead::loneCarriageReturn;
    if (skippedTextTooLong) return RecordRead::skippedTextTooLong;
    if (nameTooLong) return RecordRead::nameTooLong;
    if (commaMissing) return RecordRead::commaMissing;
    return RecordRead::complete;
}

}  // namespace tq
