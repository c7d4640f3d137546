#include <cmath>
#include <optional>

#include "drawing/conventions.h"
#include "geometry/projection.h"
#include "math/elementary.h"
#include "plates/mater_front/latitude_plate.h"

namespace tq {
namespace {

constexpr int kFirstLine = -5;             // line 11, on the east side
constexpr int kLastLine = 5;               // line 1, next to the sunset point
constexpr double kDeclinationStep = 0.01;  // rad between samples along a line
constexpr double kFarSide = -30;           // plate units: a projected z this low lies far beyond the plate
constexpr int kHourLabelSize = 7;          // points

}  // namespace

// The night of a parallel of declination d lasts 2 N0, N0 = pi/2 - asin(tan phi
// tan d) being the hour angle from the lower meridian to the setting point.
// Line k joins the points at the hour angle (k / 6) N0 on every parallel that
// rises, from the one that only touches the horizon at the north point (90
// degrees - phi) down to -90 degrees, so all eleven lines leave together from
// the north point and fan out below the horizon.
void drawUnequalHourLines(Canvas& page, const PlateValues& plate)
{
    const double co = plate.colatitude;
    // Taken once: they depend on the latitude only.
    const double sinLatitude = crSin(plate.latitudeOverPi * pi);
    const double sinCo = crSin(co);
    const Turn toHorizon = turnOf(co);
    for (int k = kFirstLine; k <= kLastLine; ++k) {
        Polyline line(page, black, SegmentOrder::oldFirst);
        std::optional<Vec3> textort;
        // The declination offset is accumulated by addition, so each line
        // takes the same count of samples: the steps of 0.01 that fit into
        // pi - phi, plus one.
        for (double d = 0; d <= (1.0 - plate.latitudeOverPi) * 1.0 * pi; d = d + kDeclinationStep) {
            // x / y is tan(phi) tan(co - d); its arcsine has no value where the
            // parallel never rises, and at the pole (co = 0) y is zero.
            const double x = sinLatitude * crSin(co - d);
            const double y = crCos(co - d) * sinCo;
            const double w = crAsin(x / y);
            const double H = (k / 6.0) * (kQuarterTurn - w);
            const double delta = co - d;
            // Equatorial frame: z to the north pole, x to the lower meridian,
            // y to the west point; turning it about y by the colatitude gives
            // the horizon frame.
            const Vec3 equatorial{crCos(H) * crCos(delta), crSin(H) * crCos(delta), crSin(delta)};
            Vec3 hp = projectFromPole(plate, rotateY(equatorial, toHorizon));
            // Written so that an undefined point fails: it is dropped without
            // lifting the pen.
            if (!(hp.z > kFarSide)) continue;
            if (!insideClipCircle(plate, hp)) {
                line.lift();
                continue;
            }
            hp = rotateToPlate(plate, hp);
            line.add(hp);
            textort = hp;
        }
        if (textort) drawLabel(page, kHourLabelSize, *textort, 0, formatFixed(6 - k, 3, 0).view());
    }
}

}  // namespace tq
