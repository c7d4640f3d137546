#include "app/gui/latitude_field.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tq {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

QString formatLatitudeField(double degrees) { return QString::number(degrees, 'g', kLatitudeFieldDigits); }

std::optional<double> parseLatitudeField(const QString& text)
{
    const std::string bytes = text.toStdString();
    const char* first = bytes.data();
    const char* const last = bytes.data() + bytes.size();
    while (first != last && isSpace(*first)) ++first;

    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // A number starts with a digit, or with a point followed by a digit. This
    // also keeps out what from_chars would otherwise accept: "inf", "nan" and
    // a second sign.
    const bool startsNumber =
        first != last && (isDigit(*first) || (*first == '.' && last - first > 1 && isDigit(first[1])));
    if (!startsNumber) return std::nullopt;

    // Fixed or scientific notation, never hexadecimal, never the locale's separator.
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace tq
