// Reading the latitude typed on the command line.
#pragma once

#include <optional>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

// A decimal number with the point as separator: "51.1", "-5", "+90", ".5",
// "7.", of any length. Commas, exponents, "nan", "inf" and hexadecimal are
// not latitudes: they give none. A number beyond the range of a double gives
// the largest double of its sign, one too small for it (but not zero) the
// smallest double of its sign: either is clamped like any other latitude
// afterwards.
//
// The text is checked and converted in one pass each, without recursion or
// copies, so that its length costs only time.
std::optional<double> parseLatitude(std::string_view text);

// A latitude with its hemisphere: degrees from the equator, 0 or more.
struct SignedLatitude {
    double degrees;
    Hemisphere hemisphere;
};

// "-33.9" (negative: south), "33.9S", "51.1n": a decimal number as above,
// either signed or followed by the hemisphere's letter (either case), not
// both. A negative zero is southern here; the equator's kit is decided by the
// caller after rounding. Written as people write latitudes, it may also have
// white space around it, a decimal comma in place of the point ("47,5"), a
// degree sign ("51.1°", "51.1° N"), a space before the letter ("51 N") and
// the typographic minus U+2212 ("−33.9"), all in UTF-8.
std::optional<SignedLatitude> parseSignedLatitude(std::string_view text);

inline constexpr double kLargestLongitude = 180;  // degrees east or west of Greenwich

// "13.4", "-3.7" (negative: west), "13.4E", "3.7w": degrees east of
// Greenwich, a decimal number as above, either signed or followed by E or W
// (either case), not both, written as a latitude may be ("13,4", "3.7° W",
// "−3.7"); none for anything else or beyond 180 degrees. A negative zero is
// west, and as a longitude the same as Greenwich's.
std::optional<double> parseLongitude(std::string_view text);

}  // namespace tq
