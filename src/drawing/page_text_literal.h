// Page texts written as UTF-8 in the source and stored as the Windows-1252
// bytes the page font shows, converted by the compiler:
//
//     "Breite in °"_w1252   is the string_view "Breite in \xB0"
//
// so a translator reads and corrects the tables as plain text. A character
// that Windows-1252 cannot show, or text that is not UTF-8, does not compile.
#pragma once

#include <cstddef>
#include <string_view>

#include "drawing/windows1252.h"

namespace tq {

namespace text_literal_detail {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N])  // NOLINT: a literal converts implicitly
    {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

template <std::size_t N>
struct Converted {
    char bytes[N]{};
    std::size_t size = 0;
};

constexpr unsigned char byteAt(const char* text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Not constexpr-callable on purpose: reaching it at compile time is the error.
inline void textIsNotShowableInWindows1252() {}

constexpr unsigned char windows1252Byte(char32_t c)
{
    if (c < 0x80 && c >= 0x20 && c != 0x7F) return static_cast<unsigned char>(c);
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    textIsNotShowableInWindows1252();
    return 0;
}

template <Utf8Literal S>
consteval auto convert()
{
    constexpr std::size_t n = sizeof(S.bytes);
    Converted<n> out;
    std::size_t i = 0;
    while (i + 1 < n) {  // the last byte is the literal's terminating zero
        const unsigned char lead = byteAt(S.bytes, i);
        char32_t c = 0;
        std::size_t length = 1;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            c = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            c = lead & 0x0F;
            length = 3;
        } else {
            textIsNotShowableInWindows1252();  // four-byte characters are all beyond the font
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = byteAt(S.bytes, i + k);
            if ((next & 0xC0) != 0x80) textIsNotShowableInWindows1252();
            c = (c << 6) | (next & 0x3F);
        }
        out.bytes[out.size++] = static_cast<char>(windows1252Byte(c));
        i += length;
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kConverted = convert<S>();

}  // namespace text_literal_detail

template <text_literal_detail::Utf8Literal S>
constexpr std::string_view operator""_w1252()
{
    const auto& converted = text_literal_detail::kConverted<S>;
    return {converted.bytes, converted.size};
}

}  // namespace tq
