// Text of a page in an SVG document: the page's Windows-1252 bytes as UTF-8,
// with XML's five special characters escaped, as every SVG writer of the kit
// puts them.
#pragma once

#include "drawing/windows1252.h"

namespace tq {

inline constexpr int kMaxXmlCharacterBytes = 6;  // bytes: "&quot;", the longest

// Writes the XML text of one page byte at `out` (at most
// kMaxXmlCharacterBytes) and returns the end of what it wrote.
inline char* writeXmlCharacter(char* out, unsigned char code)
{
    const auto put = [&out](const char* text) {
        while (*text) *out++ = *text++;
        return out;
    };
    switch (code) {
        case '&':
            return put("&amp;");
        case '<':
            return put("&lt;");
        case '>':
            return put("&gt;");
        case '"':
            return put("&quot;");
        case '\'':
            return put("&apos;");
        default:
            break;
    }
    return writeUtf8(out, code);
}

}  // namespace tq
