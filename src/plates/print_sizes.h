// What the revised pages must keep to survive a school printer: an office
// laser at 100 %, often monochrome, often a little faint. Texts below 6
// points and hairlines of 0.15 point vanish or break up there; colours are
// printed as greys, so a light red line is as faint as a light grey one.
#pragma once

#include "geometry/vec3.h"
#include "plates/cut_marks.h"

namespace tq {

inline constexpr int kMinimumPrintTextSize = 6;     // points: no text on a revised page is smaller
inline constexpr double kMainLineWidth = 0.3;       // points: rings, horizon, tropics, equator, meridian, ecliptic
inline constexpr double kSecondaryLineWidth = 0.2;  // points: grid lines between the main ones, ticks, figures

// Colours that stay distinct in grey: each is dark enough to print as a
// clear mid or dark grey (luminance at most about 0.45).
inline constexpr Vec3 kPrintRed{0.75, 0, 0};     // a red that prints as a mid grey, not a pale one
inline constexpr Vec3 kPrintBlue{0, 0.2, 0.8};   // a blue that prints as a dark grey

}  // namespace tq
