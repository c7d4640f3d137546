#include "plates/mater_front/plate_projection.h"

#include <cmath>

#include "drawing/conventions.h"
#include "geometry/projection.h"
#include "math/elementary.h"
#include "plates/sky.h"

namespace tq {

PlateValues plateValues(double latitudeOverPi)
{
    const double phi = latitudeOverPi * pi;
    // The south pole is the sphere point of radius -1 at azimuth 0 and
    // altitude phi; the signs of its zero components follow from that form.
    const Vec3 pole{(crCos(0 * pi) * (-1)) * crCos(phi), (crSin(0 * pi) * (-1)) * crCos(phi), crSin(phi) * (-1)};
    const double colatitude = (0.5 - latitudeOverPi) * pi;
    return {latitudeOverPi, colatitude, pole, Vec3{0, 0, 0}, Vec3{0, 0, 0}, turnOf(-colatitude), turnOf(-kQuarterTurn)};
}

Vec3 projectFromPole(const PlateValues& plate, Vec3 P) { return projectStereo(plate.h_zp, plate.z_zp, P); }

Rejection testPoleAngle(const PlateValues& plate, Vec3 q)
{
    const Vec3 fromPole = vecScale(-1, plate.z_zp);
    const double alpha = vecAngle(vecAdd(fromPole, q), vecAdd(fromPole, plate.h_zp));
    // Written so that an undefined angle fails the test.
    if (!(alpha < kFarLimit)) return Rejection::far;
    if (!(alpha > kCentreLimit)) return Rejection::centre;
    return Rejection::none;
}

bool insideClipCircle(const PlateValues& plate, Vec3 q) { return vecDist(plate.zero, q) < rCapricorn; }

Projected projectOntoPlate(const PlateValues& plate, Vec3 P, bool clip)
{
    const Vec3 q = projectFromPole(plate, P);
    Rejection rejection = testPoleAngle(plate, q);
    if (rejection == Rejection::none && clip && !insideClipCircle(plate, q)) rejection = Rejection::clip;
    return {q, rejection};
}

Vec3 rotateToPlate(const PlateValues& plate, Vec3 q) { return rotateZ(rotateY(q, plate.toPlateY), plate.toPlateZ); }

}  // namespace tq
