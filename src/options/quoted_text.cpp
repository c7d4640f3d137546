#include "options/quoted_text.h"

#include <fmt/format.h>

namespace tq {
namespace {

constexpr std::size_t kLongestQuoted = 40;  // bytes of a user's text repeated in a message

// The length of the well-formed UTF-8 character at text[i] that is no
// control code (C1 controls, U+0080 to U+009F, act on terminals as the C0
// ones do); 0 when the bytes there are a control code or not well-formed.
std::size_t printableLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = byte(i);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                                 ? 4
                                                                                              : 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;                  // a C1 control
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;                  // overlong
    if (lead == 0xED && byte(i + 1) >= 0xA0) return 0;                 // a surrogate
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;                  // overlong
    if (lead == 0xF4 && byte(i + 1) >= 0x90) return 0;                 // beyond U+10FFFF
    return length;
}

// The text with every control code and every byte that is not part of a
// well-formed character written as \xHH: a message must not act on the
// terminal it is shown on.
std::string escaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = printableLength(text, i); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string shortenedForMessage(std::string_view text)
{
    if (text.size() <= kLongestQuoted) return escaped(text);
    return fmt::format("{}... ({} bytes)", escaped(text.substr(0, kLongestQuoted)), text.size());
}

}  // namespace tq
