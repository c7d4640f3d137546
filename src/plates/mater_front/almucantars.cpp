#include <cmath>
#include <optional>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/mater_front/latitude_plate.h"

namespace tq {
namespace {

constexpr double kAlmucantarStep = 0.5 / 9;  // half-turns: 10 degrees of altitude between circles
constexpr double kAzimuthStep = 1.0 / 50;    // half-turns: 3.6 degrees of azimuth between samples
constexpr double kLastNumbered = 0.4;        // half-turns: circles below 72 degrees carry numbers
constexpr int kAltitudeLabelSize = 4;        // points

// Fills the buffer with the circle of altitude h, from the north point through
// west. 100 additions of 1/50 give 2.0000000000000013, so the loop, though it
// runs while A <= 2, takes exactly 100 samples and never repeats the first.
std::size_t sampleAlmucantar(PointBuffer& points, double h)
{
    std::size_t count = 0;
    const SinCos altitude = crSinCos(h * pi);
    for (double A = 0; A <= 2.0; A = kAzimuthStep + A) {
        const SinCos azimuth = crSinCos(A * pi);
        points[count++] = {azimuth.cos * altitude.cos, azimuth.sin * altitude.cos, altitude.sin};
    }
    return count;
}

// True at the north, west, south and east points: the truncated azimuth in
// degrees is a multiple of 90 exactly at the samples 0, 25, 50 and 75.
bool atCardinalPoint(double A)
{
    const int g = static_cast<int>(A * 180);
    return g == 0 || g == 90 || g == 180 || g == 270;
}

}  // namespace

void drawAlmucantars(Canvas& page, const PlateValues& plate, PointBuffer& points)
{
    for (double h = 0; h < 0.5; h = kAlmucantarStep + h) {
        const std::size_t count = sampleAlmucantar(points, h);
        const bool numbered = 0 < h && h < kLastNumbered;
        // Samples beyond the far limit or on the centre are skipped with the
        // pen down; leaving the clip circle lifts it, so no chord is drawn
        // across the part of the circle outside the plate.
        Polyline circle(page, red, SegmentOrder::oldFirst);
        std::optional<Vec3> ph;
        double A = 0;
        for (std::size_t k = 0; k < count; ++k, A = kAzimuthStep + A) {
            const Projected p = projectOntoPlate(plate, points[k], true);
            points[k] = p.q;
            if (p.rejection == Rejection::clip) circle.lift();
            if (p.rejection != Rejection::none) continue;
            points[k] = rotateToPlate(plate, p.q);
            circle.add(points[k]);
            if (numbered && atCardinalPoint(A))
                drawLabel(page, kAltitudeLabelSize, points[k], 0, formatFixed(h * 180, 3, 0).view());
            ph = points[k];
        }
        // The circle is closed back to its first sample. Where that sample
        // was rejected (a circle through the celestial pole, whose first
        // sample lies on the plate centre), the buffer still holds its
        // projection, within 0.001 plate units of the centre, and the closing
        // segment ends there.
        if (ph) drawTick(page, red, *ph, points[0]);
    }
}

}  // namespace tq
