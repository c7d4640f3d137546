// A scale bar: 10 cm and 4 inches side by side on one baseline, so that a
// user can check with a ruler that the printer did not scale the page (the
// parts of a kit fit together only at 100 %).
#pragma once

#include "drawing/canvas.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kPointsPerCentimetre = 72 / 2.54;
inline constexpr double kScaleBarCentimetres = 10;
inline constexpr double kScaleBarInches = 4;
inline constexpr double kScaleBarHeight = 9;  // points: the bar and its tallest tick, without the labels

// The bar's length on the page in points: the longer of its two scales (10 cm).
inline constexpr double kScaleBarLength = kScaleBarCentimetres * kPointsPerCentimetre;

// The pen and type of a bar: the classic pages' hairline and 5-point
// labels, or the revised pages' print sizes.
struct ScaleBarStyle {
    double lineWidth;  // points
    int labelSize;     // points
};
inline constexpr ScaleBarStyle kHairlineScaleBar{0.15, 5};
inline constexpr ScaleBarStyle kPrintScaleBar{0.2, 6};  // kSecondaryLineWidth, kMinimumPrintTextSize

// Draws the bar with its left end at the page point `at` (points, not plate
// units): the centimetre scale above the baseline, labelled "0" and "10 cm",
// the inch scale below it, labelled "4 in". It takes 9 points above and 9
// below `at`, plus the labels' size and 3 points on each side.
void drawScaleBar(Canvas& page, Vec3 at, const ScaleBarStyle& style = kHairlineScaleBar);

// The rectangle the bar drawn at `at` covers, its labels included (each
// label as tall as its type size): page points.
struct ScaleBarBox {
    double left, bottom, right, top;
};
ScaleBarBox scaleBarBox(Vec3 at, const ScaleBarStyle& style = kHairlineScaleBar);

}  // namespace tq
