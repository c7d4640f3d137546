#include "app/latitude_text.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <fast_float/fast_float.h>

namespace tq {
namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> parseLatitude(std::string_view text)
{
    // The notation: [+-] then digits with an optional point and optional
    // digits after it, or a point and at least one digit.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
    const std::size_t number = i;
    std::size_t integerDigits = 0;
    bool nonZeroInteger = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ++integerDigits;
        nonZeroInteger = nonZeroInteger || text[i] != '0';
    }
    std::size_t fractionDigits = 0;
    bool nonZeroFraction = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            ++fractionDigits;
            nonZeroFraction = nonZeroFraction || text[i] != '0';
        }
    }
    if (i != text.size() || integerDigits + fractionDigits == 0) return std::nullopt;

    // fast_float reads the same notation (without the sign, which it takes
    // only as a minus) and rounds correctly, whatever the number of digits.
    // Out of range, it says so or gives an infinity, by version.
    const char* const first = text.data() + number;
    const char* const last = text.data() + text.size();
    double value = 0;
    const fast_float::from_chars_result read =
        fast_float::from_chars(first, last, value, fast_float::chars_format::fixed);
    if (read.ptr == last &&
        (read.ec == std::errc::result_out_of_range || (read.ec == std::errc() && std::isinf(value)))) {
        // Only a number with a non-zero digit before the point can be too
        // large; any other is too small.
        value = nonZeroInteger ? std::numeric_limits<double>::max() : 0.0;
    } else if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    // A number too small for a double is not zero: it is kept as the
    // smallest one, so that rounding it to 0.0 is seen to change it.
    if (value == 0 && (nonZeroInteger || nonZeroFraction)) value = std::numeric_limits<double>::denorm_min();
    return negative ? -value : value;
}

std::optional<SignedLatitude> parseSignedLatitude(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const char last = text.back();
    const bool lettered = last == 'N' || last == 'n' || last == 'S' || last == 's';
    if (lettered) text.remove_suffix(1);
    if (lettered && (text.empty() || text.front() == '-' || text.front() == '+')) return std::nullopt;
    const std::optional<double> value = parseLatitude(text);
    if (!value) return std::nullopt;
    const bool south = lettered ? (last == 'S' || last == 's') : std::signbit(*value);
    return SignedLatitude{std::fabs(*value), south ? Hemisphere::south : Hemisphere::north};
}

}  // namespace tq
