// The star catalogue read with the standard stream's own extractors and
// getline, as the truth the catalogue reader (star_catalogue.h) follows: a
// classic-locale stream over the catalogue with its CR LF line ends taken as
// LF, six `>> double`, then getline into 256 bytes up to the comma and up to
// the line feed, and the outcome told from the stream's states and the
// texts getline stored, by the rules of RecordRead.
#pragma once

#include <array>
#include <istream>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

#include "plates/rete/star_catalogue.h"

namespace tq::test {

// The text as the catalogue reader takes it: a CR before an LF left out.
inline std::string withoutCrBeforeLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// A classic-locale stream over the text as the catalogue reader takes it.
inline std::istringstream libraryStream(const std::string& text)
{
    std::istringstream in(withoutCrBeforeLf(text));
    in.imbue(std::locale::classic());
    return in;
}

// Whether a text holds a line feed with something other than white space
// after it.
inline bool swallowsALine(std::string_view text)
{
    const std::size_t at = text.find('\n');
    if (at == std::string_view::npos) return false;
    return text.substr(at + 1).find_first_not_of(" \t\n\v\f\r") != std::string_view::npos;
}

// Whether a text holds a carriage return followed (after white space) by
// the start of a number.
inline bool swallowsARecord(std::string_view text)
{
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        const std::size_t next = text.find_first_not_of(" \t\n\v\f\r", at + 1);
        if (next != std::string_view::npos &&
            std::string_view("0123456789+-.").find(text[next]) != std::string_view::npos)
            return true;
    }
    return false;
}

// Reads the next record; the stream's state afterwards is that of the reads
// it made.
inline RecordRead readRecordWithLibrary(std::istream& fin, StarRecord& record)
{
    if (!fin.good()) return RecordRead::endOfCatalogue;
    fin >> std::ws;
    if (fin.eof()) return RecordRead::endOfCatalogue;
    for (double* field :
         {&record.drawFlag, &record.ra, &record.dec, &record.magnitude, &record.lineFlag, &record.labelFlag}) {
        fin >> *field;
        if (fin.fail()) return fin.eof() ? RecordRead::incomplete : RecordRead::notANumber;
    }
    std::array<char, kCatalogueTextBuffer> buffer;
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), ',');
    const bool skippedTextTooLong = fin.fail() && !fin.eof();
    const bool nameReadable = fin.good();
    const std::string_view skipped(buffer.data());
    const bool commaMissing = fin.eof() && swallowsALine(skipped);
    bool loneCarriageReturn = swallowsARecord(skipped);
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), '\n');
    const bool nameTooLong = nameReadable && fin.fail() && !fin.eof();
    if (nameReadable) loneCarriageReturn = loneCarriageReturn || swallowsARecord(buffer.data());
    record.name.assign(buffer.data());
    if (loneCarriageReturn) return RecordRead::loneCarriageReturn;
    if (skippedTextTooLong) return RecordRead::skippedTextTooLong;
    if (nameTooLong) return RecordRead::nameTooLong;
    if (commaMissing) return RecordRead::commaMissing;
    return RecordRead::complete;
}

}  // namespace tq::test
