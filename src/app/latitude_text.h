// Reading the latitude typed on the command line.
#pragma once

#include <optional>
#include <string_view>

namespace tq {

// A decimal number with the point as separator: "51.1", "-5", "+90", ".5",
// "7.", of any length. Commas, exponents, "nan", "inf" and hexadecimal are
// not latitudes: they give none. A number beyond the range of a double gives
// the largest double of its sign, one too small for it gives zero of its
// sign: either is clamped like any other latitude afterwards.
//
// The text is checked and converted in one pass each, without recursion or
// copies, so that its length costs only time.
std::optional<double> parseLatitude(std::string_view text);

}  // namespace tq
