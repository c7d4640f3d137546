#include "pdf/fixed_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

namespace tq {
namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1000};  // 10^decimals
constexpr int kMaxDecimals = 3;
// Below this magnitude, value * 10^decimals stays under 1e9, where the rounded
// product is within 6e-8 of the exact one.
constexpr double kPlainLimit = 1e6;
// A product this close to a half could round either way once the error of
// the multiplication is taken into account; the exact formatter decides it.
constexpr double kTieMargin = 1e-6;

}  // namespace

char* formatFixedInto(char* out, double value, int width, int decimals)
{
    const double magnitude = std::fabs(value);
    // The common case: a moderate number that is not close to a rounding tie.
    // Rounding the scaled value to an integer then gives the same digits as
    // rounding the exact decimal expansion. NaN fails the first comparison.
    if (magnitude < kPlainLimit && decimals >= 0 && decimals <= kMaxDecimals) {
        const double scaled = magnitude * kPowersOfTen[decimals];
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;  // exact: both are below 2^53
        if (std::fabs(fraction - 0.5) >= kTieMargin) {
            auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            char digits[24];
            char* const end = digits + sizeof digits;
            char* first = end;
            for (int i = 0; i < decimals; ++i, units /= 10) *--first = static_cast<char>('0' + units % 10);
            if (decimals > 0) *--first = '.';
            do {
                *--first = static_cast<char>('0' + units % 10);
                units /= 10;
            } while (units != 0);
            if (std::signbit(value)) *--first = '-';
            for (auto length = end - first; length < width; ++length) *out++ = ' ';
            return std::copy(first, end, out);
        }
    }
    if (!std::isfinite(value)) {
        const std::string_view word =
            std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (std::signbit(value) ? "-inf" : "inf");
        for (auto length = static_cast<int>(word.size()); length < width; ++length) *out++ = ' ';
        return std::copy(word.begin(), word.end(), out);
    }
    return fmt::format_to(out, "{:{}.{}f}", value, width, decimals);
}

}  // namespace tq
