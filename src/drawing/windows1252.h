// The page texts' encoding: Windows-1252, which the PDF pages declare as the
// Helvetica font's WinAnsiEncoding. Codes 0x20 to 0x7E are ASCII, 0xA0 to
// 0xFF are ISO 8859-1 (Unicode's own first 256 code points), and 0x80 to 0x9F
// hold the typographic extras (euro, quotes, dashes, S and Z with caron, ...).
// Five codes of that block, DEL and the control codes show no character: the
// PDF readers show a bullet for them, and so do the other surfaces.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

inline constexpr char32_t kUndefinedCharacter = 0x2022;  // bullet

// clang-format off
// The characters of bytes 0x80 to 0x9F; 0 where the byte has none.
inline constexpr std::array<char32_t, 32> kWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

// The Unicode character a page byte shows.
constexpr char32_t fromWindows1252(unsigned char code)
{
    if (code < 0x20 || code == 0x7F) return kUndefinedCharacter;
    if (code >= 0x80 && code <= 0x9F) {
        const char32_t c = kWindows1252High[code - 0x80];
        return c != 0 ? c : kUndefinedCharacter;
    }
    return code;
}

inline constexpr int kMaxUtf8PageCharacterBytes = 3;  // bytes: every page character is in the BMP

// Writes the UTF-8 bytes of the character a page byte shows at `out` (at
// most kMaxUtf8PageCharacterBytes) and returns the end of what it wrote.
inline char* writeUtf8(char* out, unsigned char code)
{
    const char32_t c = fromWindows1252(code);
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Appends a page text (Windows-1252 bytes) to `out` as UTF-8.
inline void appendUtf8(std::string& out, std::string_view windows1252)
{
    std::array<char, kMaxUtf8PageCharacterBytes> character;
    for (const char byte : windows1252)
        out.append(character.data(), writeUtf8(character.data(), static_cast<unsigned char>(byte)));
}

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool isUtf8(std::string_view text);

// The result of converting UTF-8 text to Windows-1252.
struct Windows1252Text {
    std::string text;                    // the converted bytes; complete only when `unshowable` is none
    std::optional<char32_t> unshowable;  // the first character that Windows-1252 cannot show
    std::size_t offset = 0;              // its byte offset in the UTF-8 text
};

// The control codes a text may hold: none for a text drawn on one line
// (a footer, a name), the white space that separates the fields and lines
// of a file (tab, line feed, vertical tab, form feed, carriage return) for
// a star catalogue. No other control code shows anything on a page.
enum class Controls { none, fileSpacing };

// Whether the page byte `code` is a control code that `controls` does not
// let through: the C0 codes and DEL.
constexpr bool refusedControl(unsigned char code, Controls controls)
{
    const bool spacing = code == '\t' || code == '\n' || code == '\v' || code == '\f' || code == '\r';
    return (code < 0x20 || code == 0x7F) && !(controls == Controls::fileSpacing && spacing);
}

// The offset of the first byte of a page text (Windows-1252) that is a
// refused control code; none when there is none.
std::optional<std::size_t> firstRefusedControl(std::string_view text, Controls controls);

// Converts well-formed UTF-8 text: ASCII stays as it is, every other
// character becomes its Windows-1252 byte, and the conversion stops at the
// first character without one (C1 controls and the five unassigned bytes
// count as without one), and at the first control code `controls` refuses.
Windows1252Text utf8ToWindows1252(std::string_view utf8, Controls controls = Controls::none);

// "U+00E9 'é'" for a message: the code point, then the character itself as
// UTF-8 when it is printable.
std::string describeCharacter(char32_t c);

}  // namespace tq
