#include "plates/mater_front/sunrise_line.h"

#include <cmath>

#include "astronomy/sun.h"
#include "geometry/angles.h"
#include "math/elementary.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/print_sizes.h"
#include "plates/revised_drawing.h"

namespace tq {
namespace {

constexpr double kDot = 0.006;        // plate units (0.9 points): a dot of the line
constexpr double kDotSpacing = 0.02;  // plate units (2.9 points) from one dot to the next

}  // namespace

void drawSunriseLine(Canvas& page, double latitudeOverPi, double outer)
{
    const double depth = -kSunriseAltitude / 180;  // half-turns below the horizon
    // The meridian points, the lower (north) one below the pivot.
    const double below = -std::tan((latitudeOverPi + depth) * pi / 2);
    const double above = std::tan((1 - latitudeOverPi + depth) * pi / 2);
    const double centre = (below + above) / 2;
    const double radius = (above - below) / 2;
    // Dots at equal steps of arc, as many as the circle holds whole.
    const double turn = 2 * pi;
    const int dots = static_cast<int>(std::floor(turn * radius / kDotSpacing));
    if (dots < 1) return;
    const double step = turn / dots;
    const double dotAngle = kDot / radius;
    double angle = 0;
    for (int i = 0; i < dots; ++i) {
        const SinCos from = crSinCos(angle);
        const SinCos to = crSinCos(angle + dotAngle);
        plateLineInAnnulus(page, kPrintRed, kMainLineWidth, {radius * from.cos, centre + radius * from.sin, 0},
                           {radius * to.cos, centre + radius * to.sin, 0}, kRevisedLineClearance, outer);
        angle += step;
    }
}

}  // namespace tq
