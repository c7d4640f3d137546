// Text for the pages: the page font is Helvetica in the Windows-1252
// encoding (the PDF's WinAnsiEncoding), one byte a character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool isUtf8(std::string_view text);

// The result of converting UTF-8 text to Windows-1252.
struct Windows1252Text {
    std::string text;                    // the converted bytes; complete only when `unshowable` is none
    std::optional<char32_t> unshowable;  // the first character that Windows-1252 cannot show
    std::size_t offset = 0;              // its byte offset in the UTF-8 text
};

// Converts well-formed UTF-8 text: ASCII stays as it is, every other
// character becomes its Windows-1252 byte, and the conversion stops at the
// first character without one (C1 controls and the five unassigned bytes
// count as without one).
Windows1252Text utf8ToWindows1252(std::string_view utf8);

// "U+00E9 'é'" for a message: the code point, then the character itself as
// UTF-8 when it is printable.
std::string describeCharacter(char32_t c);

}  // namespace tq
