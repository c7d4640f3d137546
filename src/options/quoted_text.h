// A user's text as a message repeats it.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// The text itself, or a long one by its beginning and its length:
// "abc... (300 bytes)".
std::string shortenedForMessage(std::string_view text);

}  // namespace tq
