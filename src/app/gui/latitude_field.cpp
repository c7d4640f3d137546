#include "app/gui/latitude_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "app/latitude_text.h"

namespace tq {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

QString formatLatitudeField(double degrees) { return QString::number(degrees, 'g', kLatitudeFieldDigits); }

std::optional<double> parseLatitudeField(const QString& text)
{
    std::string bytes = text.toStdString();
    // One decimal separator at most, the point or the comma.
    if (std::count(bytes.begin(), bytes.end(), ',') + std::count(bytes.begin(), bytes.end(), '.') > 1)
        return std::nullopt;
    std::replace(bytes.begin(), bytes.end(), ',', '.');

    const char* first = bytes.data();
    const char* last = bytes.data() + bytes.size();
    while (first != last && isSpace(*first)) ++first;
    while (last != first && isSpace(last[-1])) --last;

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

    // Fixed or scientific notation, never hexadecimal, and nothing after it.
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<FieldLatitude> parseFieldLatitude(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<double> value = parseLatitudeField(text)) {
        std::optional<Hemisphere> hemisphere;
        if (std::signbit(*value))
            hemisphere = Hemisphere::south;
        else if (trimmed.startsWith(QLatin1Char('+')))
            hemisphere = Hemisphere::north;
        return FieldLatitude{std::fabs(*value), hemisphere};
    }
    const std::optional<SignedLatitude> read = parseSignedLatitude(trimmed.toStdString());
    if (!read) return std::nullopt;
    const bool named = read->hemisphere == Hemisphere::south || trimmed.endsWith(QLatin1Char('N')) ||
                       trimmed.endsWith(QLatin1Char('n'));
    return FieldLatitude{read->degrees, named ? std::optional<Hemisphere>(read->hemisphere) : std::nullopt};
}

}  // namespace tq
