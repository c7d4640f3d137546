/*
 * Draws a ruler bar of centimetres above and inches below one baseline, and computes the rectangle
 * it covers so that a layout can reserve room for it. The two functions share the tick and gap
 * constants and the label placement, so scaleBarBox matches exactly what drawScaleBar puts on the
 * page.
 */
#include "plates/scale_bar.h"

#include <algorithm>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "plates/print_sizes.h"

namespace tq {

// The header writes the styles as literals; these checks fail the build if they drift from the
// drawing conventions.
static_assert(kPrintScaleBar.lineWidth == kSecondaryLineWidth && kPrintScaleBar.labelSize == kMinimumPrintTextSize);
static_assert(kHairlineScaleBar.lineWidth == penWidth);

namespace {

constexpr double kMajorTick = 6;  // points: the whole centimetres and inches that are labelled
constexpr double kMinorTick = 3;  // points: the others
constexpr double kLabelGap = 1;   // points between a tick and the label beside it
constexpr std::string_view kCentimetreLabel = "10 cm";
constexpr std::string_view kInchLabel = "4 in";

Vec3 shifted(Vec3 at, double dx, double dy) { return {at.x + dx, at.y + dy, at.z}; }

}  // namespace

void drawScaleBar(Canvas& page, Vec3 at, const ScaleBarStyle& style)
{
    const int labelSize = style.labelSize;
    const double inchLength = kScaleBarInches * kPointsPerInch;
    pdfLine(page, black, style.lineWidth, at, shifted(at, kScaleBarLength, 0));

    // Centimetres above the baseline, every half centimetre, the whole ones longer.
    for (int halfCm = 0; halfCm <= 2 * kScaleBarCentimetres; ++halfCm) {
        // Steps of 0.5 cm are about 14.17 points; halfCm runs 0..20, giving 21 ticks, of which the
        // even ones are 6 points tall.
        const double x = halfCm * 0.5 * kPointsPerCentimetre;
        const double tick = halfCm % 2 == 0 ? kMajorTick : kMinorTick;
        pdfLine(page, black, style.lineWidth, shifted(at, x, 0), shifted(at, x, tick));
    }
    pdfText(page, black, labelSize, shifted(at, kLabelGap, kMajorTick + kLabelGap), 0, "0");
    pdfText(page, black, labelSize, shifted(at, kScaleBarLength + kLabelGap, kMajorTick + kLabelGap), 0,
            kCentimetreLabel);

    // Inches below it, every quarter inch.
    for (int quarter = 0; quarter <= 4 * kScaleBarInches; ++quarter) {
        const double x = quarter * 0.25 * kPointsPerInch;
        // quarter runs 0..16 over 4 inches, so every fourth tick (0, 72, 144, 216, 288 points) is
        // a major one.
        const double tick = quarter % 4 == 0 ? kMajorTick : kMinorTick;
        pdfLine(page, black, style.lineWidth, shifted(at, x, 0), shifted(at, x, -tick));
    }
    // The baseline sits labelSize below the tick ends, so type labelSize tall ends where the inch
    // ticks end.
    pdfText(page, black, labelSize, shifted(at, kLabelGap, -kMajorTick - labelSize), 0, "0");
    pdfText(page, black, labelSize, shifted(at, inchLength + kLabelGap, -kMajorTick - labelSize), 0, kInchLabel);
}

ScaleBarBox scaleBarBox(Vec3 at, const ScaleBarStyle& style)
{
    const int labelSize = style.labelSize;
    const double inchLength = kScaleBarInches * kPointsPerInch;
    // Each scale's end label starts just past that scale's own length, so the right edge is
    // whichever label ends further out.
    const double right = std::max(at.x + kScaleBarLength + kLabelGap + textWidth(kCentimetreLabel, labelSize),
                                  at.x + inchLength + kLabelGap + textWidth(kInchLabel, labelSize));
    // The bottom is the inch labels' baseline, and the top adds labelSize above the centimetre
    // labels' baseline.
    return {at.x, at.y - kMajorTick - labelSize, right, at.y + kMajorTick + kLabelGap + labelSize};
}

}  // namespace tq
