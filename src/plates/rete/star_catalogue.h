// The star catalogue of the rete: a plain-text file of records, each six
// numbers and two text fields:
//
//   drawFlag ra dec magnitude lineFlag labelFlag <skipped text>,<name>
//   1 101.287 -16.716 -1.46 0 1 ,Sirius
//
// ra and dec are degrees, the flags count as set when greater than 0. The
// catalogue is read from its bytes in memory, by the rules of a standard
// input stream in the classic locale (`>> double`, getline), byte for byte:
// the numbers are read as the stream reads doubles in the classic notation,
// with any white space (line ends too) before each; everything after the
// sixth number up to and including the first comma is skipped, wherever that
// comma is; the name is the rest of the line. Both texts are read like
// std::istream::getline into 256 bytes: at most 255 are kept, and a text that
// does not end within them fails the reading. A carriage return before a line
// feed belongs to the line end: the reader takes CR LF as LF, and a carriage
// return alone as a byte like any other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// A catalogue's bytes and how far the reader has gone through them, with
// the state its reads leave as a stream's reads would leave the stream's:
// eof once a read has reached the end of the bytes, fail once a read has
// found no number or a text longer than it keeps. A read on a cursor that is
// not good reads nothing and fails.
struct CatalogueCursor {
    std::string_view text;  // the whole catalogue
    std::size_t at = 0;     // where the next byte is read
    bool eof = false;
    bool fail = false;

    bool good() const { return !eof && !fail; }
};

// The byte the next read takes, as an unsigned char's value (the line feed
// of a CR LF), or -1 at the end of the catalogue.
int nextCatalogueByte(const CatalogueCursor& in);

// Reads the next record. The cursor's state afterwards is that of the reads
// it made: good when another record may follow.
RecordRead readStarRecord(CatalogueCursor& in, StarRecord& record);

// The record reader's own extractors, which leave the cursor, the value and
// the next unread byte as the stream's extractors leave theirs.

// As `fin >> std::ws`: skips white space; the end of the catalogue sets eof
// alone.
void skipCatalogueSpace(CatalogueCursor& in);

// As `fin >> value` for a double: skips white space (an end of the catalogue
// there sets eof and fail and leaves `value` alone), then takes bytes for as
// long as they can go on with a number in the classic notation
// [+-]digits[.digits][(e|E)[+-]digits] and converts what it took, correctly
// rounded. What is not a number as a whole ("-", ".", "1e+") gives 0 and
// fail, a number beyond the largest double the largest double of its sign and
// fail; eof tells that the catalogue ended right after it.
void readCatalogueNumber(CatalogueCursor& in, double& value);

}  // namespace tq
