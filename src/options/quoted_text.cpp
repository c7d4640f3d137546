#include "options/quoted_text.h"

#include <fmt/format.h>

namespace tq {
namespace {

constexpr std::size_t kLongestQuoted = 40;  // bytes of a text repeated in a message

}  // namespace

std::string shortenedForMessage(std::string_view text)
{
    if (text.size() <= kLongestQuoted) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, kLongestQuoted), text.size());
}

}  // namespace tq
