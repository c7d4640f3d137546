// How long a line of text is on the page. The pages set every text in
// Helvetica without kerning, so a text's advance is the sum of the advance
// widths of its bytes (Windows-1252), scaled by the font size.
#pragma once

#include <string_view>

namespace tq {

// The advance of `text` (Windows-1252 bytes) in Helvetica of `size` points, in points.
double textWidth(std::string_view text, double size);

}  // namespace tq
