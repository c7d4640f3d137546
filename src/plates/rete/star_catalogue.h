// The star catalogue of the rete: a plain-text file of records, each six
// numbers and two text fields:
//
//   drawFlag ra dec magnitude lineFlag labelFlag <skipped text>,<name>
//   1 101.287 -16.716 -1.46 0 1 ,Sirius
//
// ra and dec are degrees, the flags count as set when greater than 0. The
// numbers are read as the stream reads doubles in the classic notation (by the
// reader's own extractors below, which do just what the stream's would), with
// any white space (line ends too) before each; everything after the sixth
// number up to and including the first comma is skipped, wherever that comma
// is; the name is the rest of the line. Both texts are read like
// std::istream::getline into 256 bytes: at most 255 are kept, and a text that
// does not end within them fails the stream. A carriage return before a line
// feed belongs to the line end.
#pragma once

#include <array>
#include <istream>
#include <streambuf>
#include <string>

namespace tq {

inline constexpr std::size_t kCatalogueTextBuffer = 256;  // bytes: the longest text kept is one less

struct StarRecord {
    double drawFlag = 0;   // > 0: draw the cross (and the name if labelFlag says so)
    double ra = 0;         // right ascension, degrees
    double dec = 0;        // declination, degrees
    double magnitude = 0;  // apparent magnitude: sets the size of the cross
    double lineFlag = 0;   // > 0: join this star to the previous record's
    double labelFlag = 0;  // > 0: write the name beside the cross
    std::string name;      // Windows-1252 bytes, at most 255
};

// How far the reading of one record got.
enum class RecordRead {
    complete,            // all fields read; the name may have ended at the end of the catalogue
    endOfCatalogue,      // nothing but white space was left: no record
    incomplete,          // the catalogue ends within the six numbers
    notANumber,          // a number field holds something else
    skippedTextTooLong,  // 255 bytes without a comma: the name is empty, the stream has failed
    nameTooLong,         // the name is cut to 255 bytes, the stream has failed
    // Drawn, but what follows was swallowed by the record's texts:
    commaMissing,        // no comma up to the end: the lines after the record were skipped as its text
    loneCarriageReturn,  // a carriage return alone with a record after it inside the record's texts
};

// Whether the record's six numbers were read, so that it is drawn.
constexpr bool hasSixNumbers(RecordRead read)
{
    return read == RecordRead::complete || read == RecordRead::skippedTextTooLong || read == RecordRead::nameTooLong ||
           read == RecordRead::commaMissing || read == RecordRead::loneCarriageReturn;
}

// Reads the next record from a stream in the reader's form (CatalogueStream).
// The stream's state afterwards is that of the reads it made: good when
// another record may follow.
RecordRead readStarRecord(std::istream& fin, StarRecord& record);

// The record reader's own extractors, for a stream in the classic locale.
// They work on the stream buffer directly and leave the stream, the value and
// the next unread character exactly as the library's extractors would, for a
// fraction of their cost.

// As `fin >> std::ws`: skips white space; the end of the input sets eofbit
// alone.
void skipCatalogueSpace(std::istream& fin);

// As `fin >> value` for a double: skips white space when skipws is set (an
// end of input there sets eofbit and failbit and leaves `value` alone), then
// takes characters for as long as they can go on with a number in the classic
// notation [+-]digits[.digits][(e|E)[+-]digits] and converts what it took,
// correctly rounded. What is not a number as a whole ("-", ".", "1e+") gives
// 0 and failbit, a number beyond the largest double the largest double of its
// sign and failbit; eofbit tells that the input ended right after it.
void readCatalogueNumber(std::istream& fin, double& value);

// Hands on the bytes of another stream buffer, with every carriage return
// that stands before a line feed left out.
class LineEndFilter final : public std::streambuf {
public:
    explicit LineEndFilter(std::streambuf* source) : source_(source) {}

protected:
    int_type underflow() override;

private:
    std::streambuf* source_;
    std::array<char, 4096> buffer_{};
};

// A catalogue as the reader reads it: the bytes of `source` with CR LF line
// ends taken as LF, numbers in the classic notation whatever the user's
// locale. `source` is read through its buffer from its current position.
class CatalogueStream {
public:
    explicit CatalogueStream(std::istream& source);
    CatalogueStream(const CatalogueStream&) = delete;
    CatalogueStream& operator=(const CatalogueStream&) = delete;

    std::istream& stream() { return stream_; }

private:
    LineEndFilter filter_;
    std::istream stream_;
};

}  // namespace tq
