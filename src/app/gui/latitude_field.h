// The text of the latitude field and the number behind it.
//
// Both directions are independent of the desktop's locale. The field shows
// the point as decimal separator and reads the point or the comma, since a
// German desktop invites the comma.
#pragma once

#include <optional>

#include <QString>

#include "plates/kit_options.h"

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

// A field's latitude with the hemisphere it names, if it names one.
struct FieldLatitude {
    double degrees;                        // from the equator, 0 or more
    std::optional<Hemisphere> hemisphere;  // south for a negative number or S; north for + or N; else none
};

// The field's text as parseLatitudeField reads it, or else as the command
// line reads a latitude ("33.9S", "51.1° N", "−33.9"): the magnitude, and the
// hemisphere that a sign or a letter chooses.
std::optional<FieldLatitude> parseFieldLatitude(const QString& text);

}  // namespace tq
