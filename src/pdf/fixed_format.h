// Numbers as the page prints them: printf's "%<width>.<decimals>f".
//
// The exact binary value is rounded to nearest at the last printed digit
// (ties to even), every negative value keeps its minus sign (negative zero
// and values that round to zero too: -0.001 prints "-0.00"), and the result is
// right-aligned with spaces in at least `width` characters.
#pragma once

#include <cstddef>

namespace tq {

// Room that one formatted number may need: the longest double in fixed
// notation (309 digits) with sign, point, three decimals and padding.
inline constexpr std::size_t kMaxFixedChars = 330;

// Writes value as printf("%<width>.<decimals>f") would, for decimals 0 to 3
// and width 0 to 9, at `out` (which must have kMaxFixedChars bytes of room);
// returns the end of what was written.
char* formatFixedInto(char* out, double value, int width, int decimals);

}  // namespace tq
