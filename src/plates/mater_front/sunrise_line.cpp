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
    // The meridian points, the lower (north) one below the pivot; within
    // the depth of the equator the other lies below the pivot too, far
    // off, and the circle is nearly a straight line across the plate.
    const double below = -std::tan((latitudeOverPi + depth) * pi / 2);
    const double above = std::tan((1 - latitudeOverPi + depth) * pi / 2);
    const double centre = (below + above) / 2;  // height of the circle's centre above the pivot
    const double radius = std::fabs(above - below) / 2;
    // The arc on the plate, about the circle's point nearest the pivot: a
    // point an angle t from it lies sqrt(r^2 + c^2 - 2 r |c| cos t) from
    // the pivot, within `outer` while cos t is at least `least`.
    double halfArc = pi;
    if (centre != 0) {
        const double least = (radius * radius + centre * centre - outer * outer) / (2 * radius * std::fabs(centre));
        halfArc = crAcos(std::fmax(-1.0, std::fmin(1.0, least)));
    }
    const double nearest = centre > 0 ? -pi / 2 : pi / 2;  // angle of the nearest point, from the circle's +x
    // Dots at equal steps of arc, one on the meridian and the others in
    // pairs either side of it, as many as the arc holds.
    const double step = kDotSpacing / radius;
    const int pairs = static_cast<int>(std::floor(halfArc / step));
    const double halfDot = kDot / radius / 2;
    double angle = nearest - pairs * step;
    for (int i = -pairs; i <= pairs; ++i) {
        const SinCos from = crSinCos(angle - halfDot);
        const SinCos to = crSinCos(angle + halfDot);
        plateLineInAnnulus(page, kPrintRed, kMainLineWidth, {radius * from.cos, centre + radius * from.sin, 0},
                           {radius * to.cos, centre + radius * to.sin, 0}, kRevisedLineClearance, outer);
        angle += step;
    }
}

}  // namespace tq
