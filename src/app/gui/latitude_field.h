// The text of the latitude field and the number behind it.
//
// Both directions are independent of the desktop's locale: the decimal
// separator is always the point, whatever the user's language settings say.
#pragma once

#include <optional>

#include <QString>

namespace tq {

inline constexpr int kLatitudeFieldDigits = 15;  // significant digits shown: all that a double keeps exactly

// Member to field: up to 15 significant digits, no trailing zeros (51.1
// shows as "51.1", 90 as "90").
QString formatLatitudeField(double degrees);

// Field to member: the leading decimal number of the text, read with the point
// as separator; whatever follows it is ignored, so "47,5" reads as 47 and
// "12.5 Grad" as 12.5. White space before the number is skipped. A text that
// does not begin with a number gives nothing, and so does a number that a
// double cannot hold (1e999): "nan", "inf" and hexadecimal numbers are not
// numbers here.
std::optional<double> parseLatitudeField(const QString& text);

}  // namespace tq
