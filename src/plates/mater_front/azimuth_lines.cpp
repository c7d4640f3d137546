#include <cmath>
#include <string_view>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/mater_front/latitude_plate.h"

namespace tq {
namespace {

constexpr double kAzimuthStep = 0.5 / 9;              // half-turns: 10 degrees between lines
constexpr double kAltitudeStep = 1.0 / 50;            // half-turns: 3.6 degrees between samples
constexpr double kTopAltitude = 0.47999998927116394;  // half-turns: 0.48 in single precision, 86.4 degrees
constexpr int kAzimuthLabelSize = 4;                  // points

// Fills the buffer with the samples of the azimuth line a, from the horizon
// upwards. The altitude is accumulated by addition against 0.48 in single
// precision: 24 additions give 0.48000000000000015, so the samples end at
// 0.46 (82.8 degrees) and the line stops short of the zenith.
std::size_t sampleAzimuthLine(PointBuffer& points, double a)
{
    std::size_t count = 0;
    const SinCos azimuth = crSinCos(a * pi);
    for (double t = 0; t <= kTopAltitude; t = kAltitudeStep + t) {
        const SinCos altitude = crSinCos(t * pi);
        points[count++] = {azimuth.cos * altitude.cos, azimuth.sin * altitude.cos, altitude.sin};
    }
    return count;
}

// The label of the line of azimuth g degrees: a compass letter on the four
// cardinal lines, elsewhere the angle between the line and the east-west line.
void drawAzimuthLabel(Canvas& page, int g, Vec3 textort, const CompassTexts& compass, CompassPoints* namedPoints)
{
    if (g % 90 == 0 && g >= 0 && g < 360) {
        if (namedPoints)
            (*namedPoints)[static_cast<std::size_t>(g / 90)] = textort;
        else
            drawLabel(page, kAzimuthLabelSize, textort, 0, compass[static_cast<std::size_t>(g / 90)]);
    }
    if (g < 90) g = 90 - g;
    if (90 <= g && g <= 180) g = g - 90;
    if (180 < g && g < 270) g = 270 - g;
    if (g >= 270) g = g - 270;
    if (g % 90 != 0) drawLabel(page, kAzimuthLabelSize, textort, 0, formatFixed(g, 3, 0).view());
}

}  // namespace

void drawAzimuthLines(Canvas& page, const PlateValues& plate, PointBuffer& points, const CompassTexts& compass,
                      CompassPoints* namedPoints)
{
    for (double a = 0; a < 2.0; a = kAzimuthStep + a) {
        const std::size_t count = sampleAzimuthLine(points, a);
        // A rejected sample never lifts the pen: a line that starts outside
        // the clip circle begins at its first sample inside, and a sample
        // dropped on the way (the celestial pole) is bridged by one segment.
        Polyline line(page, redh, SegmentOrder::oldFirst);
        bool labelled = false;
        for (std::size_t k = 0; k < count; ++k) {
            const Projected p = projectOntoPlate(plate, points[k], true);
            points[k] = p.q;
            if (p.rejection != Rejection::none) continue;
            points[k] = rotateToPlate(plate, p.q);
            if (!labelled) {
                labelled = true;
                drawAzimuthLabel(page, static_cast<int>(a * 180), points[k], compass, namedPoints);
            }
            line.add(points[k]);
        }
    }
}

}  // namespace tq
