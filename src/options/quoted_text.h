// A user's text as a message repeats it.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// The text itself, or a long one by its beginning and its length:
// "abc... (300 bytes)"; control codes and bytes that are not well-formed
// UTF-8 written as \xHH, so that a message cannot act on the terminal.
std::string shortenedForMessage(std::string_view text);

}  // namespace tq
