// The page texts' encoding: Windows-1252, which the PDF pages declare as the
// Helvetica font's WinAnsiEncoding. Codes 0x20 to 0x7E are ASCII, 0xA0 to
// 0xFF are ISO 8859-1 (Unicode's own first 256 code points), and 0x80 to 0x9F
// hold the typographic extras (euro, quotes, dashes, S and Z with caron, ...).
// Five codes of that block, DEL and the control codes show no character: the
// PDF readers show a bullet for them, and so do the other surfaces.
#pragma once

#include <array>

namespace tq {

inline constexpr char32_t kUndefinedCharacter = 0x2022;  // bullet

inline constexpr std::array<char32_t, 32> kWindows1252High{
    0x20AC,
    kUndefinedCharacter,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,  // 0x80
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    kUndefinedCharacter,
    0x017D,
    kUndefinedCharacter,
    kUndefinedCharacter,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,  // 0x90
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    kUndefinedCharacter,
    0x017E,
    0x0178,
};

// The Unicode character a page byte shows.
constexpr char32_t fromWindows1252(unsigned char code)
{
    if (code < 0x20 || code == 0x7F) return kUndefinedCharacter;
    if (code >= 0x80 && code <= 0x9F) return kWindows1252High[code - 0x80];
    return code;
}

}  // namespace tq
