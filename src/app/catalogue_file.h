// Reading a star catalogue from its file: once, whole, bounded, and in the
// page's encoding.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace tq {

// The largest catalogue read, in bytes. A record is about 40 bytes and adds
// about 200 bytes to the rete, so this is some 200 000 stars and a page of
// some 40 MB; every star of the naked eye fits many times over.
inline constexpr std::size_t kCatalogueSizeLimit = std::size_t{8} << 20;

// Why a catalogue cannot be used, for a front end that says it in its own
// language.
enum class CatalogueRefusal {
    none,        // it can be used
    unreadable,  // it cannot be opened or read: CatalogueText::error says why
    folder,      // the name is a folder's
    tooLarge,    // larger than kCatalogueSizeLimit
    silentPipe,  // a named pipe that brought no data within the patience
    stalledPipe, // a named pipe that stopped sending data, without its end, for the patience
    noStar,      // not one record of it can be read as a star: it draws nothing
    unshowable,  // it holds a character the page font cannot show
};

struct CatalogueText {
    std::string bytes;    // the catalogue as the rete reads it, in Windows-1252
    std::string problem;  // why it cannot be used, for the user; empty when it can
    CatalogueRefusal refusal = CatalogueRefusal::none;
    std::error_code error;   // unreadable: the system's reason
    long line = 0;           // unshowable: the line of the character, from 1; noStar: 0 when the catalogue is
                             // empty, else 1 (its first record, where reading stops)
    char32_t character = 0;  // unshowable: the character
};

// The catalogue's bytes in the page's encoding. A catalogue that is valid
// UTF-8 (a byte order mark at its start is left out) is converted to
// Windows-1252, and refused when it holds a character that the page font
// cannot show; any other catalogue is Windows-1252 already. An ASCII
// catalogue is kept byte for byte. A catalogue from which not one star can
// be read (empty, or its first record not six numbers, where reading stops)
// is refused: a rete without stars is asked for by leaving the catalogue
// out, not by a file that fails.
CatalogueText decodeCatalogue(std::string bytes);

// How long a named pipe may keep the reader waiting for its first byte, and
// for each further byte until its end.
inline constexpr std::chrono::milliseconds kPipePatience{30000};  // milliseconds

// Opens `path` once and reads it to its end (a named pipe too), then
// decodes it. Refused: a folder, a file that cannot be read, a named pipe
// that brings no data (nor its end) within `patience`, or that stalls for
// `patience` before its end, and a catalogue
// larger than kCatalogueSizeLimit. The open never waits for a writer.
CatalogueText readCatalogueFile(const std::filesystem::path& path, std::chrono::milliseconds patience = kPipePatience);

}  // namespace tq
