#include "app/latitude_text.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include <fast_float/fast_float.h>

namespace tq {
namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view kDegreeSign = "\xC2\xB0";     // U+00B0 in UTF-8
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212 in UTF-8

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

namespace {

// Degrees as people write them, with the letters of the positive and the
// negative direction ('N' and 'S', or 'E' and 'W'): the magnitude, and
// whether it lies in the negative direction (a negative zero does).
struct SignedDegrees {
    double magnitude;
    bool negative;
};

std::optional<SignedDegrees> parseSignedDegrees(std::string_view text, char positiveLetter, char negativeLetter)
{
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    const auto trim = [&isSpace](std::string_view& t) {
        while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
        while (!t.empty() && isSpace(t.back())) t.remove_suffix(1);
    };
    trim(text);
    if (text.empty()) return std::nullopt;
    // The direction's letter, after the number or its degree sign, with or
    // without a space: "33.9S", "51 N", "51.1° N", "3.7 W".
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    const char last = lower(text.back());
    const bool lettered = last == lower(positiveLetter) || last == lower(negativeLetter);
    if (lettered) {
        text.remove_suffix(1);
        trim(text);
    }
    if (text.ends_with(kDegreeSign)) {
        text.remove_suffix(kDegreeSign.size());
        trim(text);
    }
    // The typographic minus stands for the sign.
    bool typographicMinus = false;
    if (text.starts_with(kMinusSign)) {
        text.remove_prefix(kMinusSign.size());
        typographicMinus = true;
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    if (lettered && (text.empty() || text.front() == '-' || text.front() == '+' || typographicMinus))
        return std::nullopt;
    // A decimal comma, where there is no point, reads as the point.
    std::optional<double> value;
    const std::size_t comma = text.find(',');
    if (comma != std::string_view::npos && text.find('.') == std::string_view::npos) {
        std::string withPoint(text);
        withPoint[comma] = '.';
        value = parseLatitude(withPoint);
    } else {
        value = parseLatitude(text);
    }
    if (!value) return std::nullopt;
    if (typographicMinus) value = -*value;
    const bool negative = lettered ? last == lower(negativeLetter) : std::signbit(*value);
    return SignedDegrees{std::fabs(*value), negative};
}

}  // namespace

std::optional<SignedLatitude> parseSignedLatitude(std::string_view text)
{
    const std::optional<SignedDegrees> degrees = parseSignedDegrees(text, 'N', 'S');
    if (!degrees) return std::nullopt;
    return SignedLatitude{degrees->magnitude, degrees->negative ? Hemisphere::south : Hemisphere::north};
}

std::optional<double> parseLongitude(std::string_view text)
{
    const std::optional<SignedDegrees> degrees = parseSignedDegrees(text, 'E', 'W');
    if (!degrees || degrees->magnitude > kLargestLongitude) return std::nullopt;
    return degrees->negative ? -degrees->magnitude : degrees->magnitude;
}

}  // namespace tq
