// The text of the latitude field and the number behind it.
//
// Both directions are independent of the desktop's locale. The field shows
// the point as decimal separator and reads the point or the comma, since a
// German desktop invites the comma.
#pragma once

#include <optional>

#include <QString>

namespace tq {

inline constexpr int kLatitudeFieldDigits = 15;  // significant digits shown: all that a double keeps exactly

// Member to field: up to 15 significant digits, no trailing zeros (51.1
// shows as "51.1", 90 as "90").
QString formatLatitudeField(double degrees);

// Field to member: the whole text must be one decimal number, with the point
// or the comma as its separator ("47,5" and "47.5" are both 47.5); white space
// around it is allowed. Anything else gives nothing: text after the number
// ("12.3abc"), an empty field, two separators, a number that a double cannot
// hold (1e999), "nan", "inf" and hexadecimal numbers.
std::optional<double> parseLatitudeField(const QString& text);

}  // namespace tq
