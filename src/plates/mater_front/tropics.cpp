#include <cmath>
#include <optional>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/mater_front/latitude_plate.h"

namespace tq {
namespace {

constexpr double kFirstTropic = -0.13;       // half-turns: declination -23.4 degrees, Capricorn
constexpr double kTropicStep = 0.13;         // half-turns: Capricorn, equator, Cancer
constexpr double kPastLastTropic = 0.14;     // half-turns: limit just past +23.4 degrees
constexpr double kHourAngleStep = 1.0 / 50;  // half-turns: 3.6 degrees between samples

// Fills the buffer with the parallel of declination delta, given in the
// equatorial frame (z to the north pole) and carried into the horizon frame.
std::size_t sampleParallel(PointBuffer& points, double delta, double colatitude)
{
    std::size_t count = 0;
    for (double A = 0; A <= 2.0; A = kHourAngleStep + A) {
        const Vec3 equatorial{crCos(A * pi) * crCos(delta * pi), crSin(A * pi) * crCos(delta * pi), crSin(delta * pi)};
        points[count++] = rotateY(equatorial, colatitude);
    }
    return count;
}

}  // namespace

// The three parallels do not depend on the latitude, but they go through the
// same projection as the rest of the plate. No clip test: the tropic of
// Capricorn lies just outside the clip circle and is drawn whole. Turned back
// about y alone, without the quarter turn of the plate frame, each circle
// starts on the plate's +x axis and runs counterclockwise.
void drawTropicsAndEquator(Canvas& page, const PlateValues& plate, PointBuffer& points)
{
    for (double delta = kFirstTropic; delta < kPastLastTropic; delta = delta + kTropicStep) {
        const std::size_t count = sampleParallel(points, delta, plate.colatitude);
        Polyline circle(page, black, SegmentOrder::oldFirst);
        std::optional<Vec3> ph;
        for (std::size_t k = 0; k < count; ++k) {
            const Vec3 q = projectFromPole(plate, points[k]);
            points[k] = q;
            if (testPoleAngle(plate, q) != Rejection::none) continue;
            points[k] = rotateY(q, plate.toPlateY);
            circle.add(points[k]);
            ph = points[k];
        }
        if (ph) drawTick(page, black, *ph, points[0]);
    }
}

}  // namespace tq
