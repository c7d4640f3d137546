/*
 * Converts between UTF-8 and Windows-1252 page bytes. decodeAt reads one strictly checked UTF-8
 * character, isUtf8 and utf8ToWindows1252 walk a text with it, and windows1252Byte maps each code
 * point back through the shared high table. describeCharacter renders a code point for messages.
 */
#include "drawing/windows1252.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace tq {
namespace {

// The Windows-1252 byte of a character, none when it has no byte.
std::optional<unsigned char> windows1252Byte(char32_t c)
{
    // Control codes pass here, and the caller's refusedControl rejects them. C1 code points find
    // no table entry and get none.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // Example: U+20AC sits at index 0, so it becomes byte 0x80.
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes the character at `text[i]`: its code point and length, or a
// length of 0 when the bytes there are not well-formed UTF-8.
struct Decoded {
    char32_t c = 0;
    std::size_t length = 0;
};

Decoded decodeAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so they are refused.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, c = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, c = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, c = b0 & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // A sequence cut short by the end of the text is malformed.
    if (text.size() - i < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return {};
        c = (c << 6) | (b & 0x3F);
    }
    // Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so it
    // stands. E0 80 80 gives 0, below 0x800, and is refused.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, length};
}

}  // namespace

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decodeAt(text, i);
        if (d.length == 0) return false;
        i += d.length;
    }
    return true;
}

std::optional<std::size_t> firstRefusedControl(std::string_view text, Controls controls)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (refusedControl(static_cast<unsigned char>(text[i]), controls)) return i;
    return std::nullopt;
}

Windows1252Text utf8ToWindows1252(std::string_view utf8, Controls controls)
{
    Windows1252Text result;
    result.text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeAt(utf8, i);
        // Malformed bytes and characters without a byte both end the conversion.
        const std::optional<unsigned char> b = d.length == 0 ? std::nullopt : windows1252Byte(d.c);
        if (!b || refusedControl(*b, controls)) {
            // For malformed input the lone byte is reported as if it were a code point: a stray
            // 0xFF reads as U+00FF.
            result.unshowable = d.length == 0 ? static_cast<char32_t>(static_cast<unsigned char>(utf8[i])) : d.c;
            result.offset = i;
            return result;
        }
        result.text += static_cast<char>(*b);
        i += d.length;
    }
    return result;
}

std::string describeCharacter(char32_t c)
{
    std::string text = fmt::format("U+{:04X}", static_cast<std::uint32_t>(c));
    // Controls and plain ASCII get only the code, as do values that no UTF-8 can encode.
    if (c < 0xA0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return text;
    std::string utf8;
    if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
    return text + " '" + utf8 + "'";
}

}  // namespace tq
