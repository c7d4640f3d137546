// The plate projection of the mater front.
//
// Every grid line of the latitude plate is a curve on the celestial sphere,
// sampled in the observer's horizon frame: x towards the north point of the
// horizon, y towards the west point, z to the zenith, on the unit sphere. The
// direction of azimuth A (from north through west) and altitude h is
// (cos A cos h, sin A cos h, sin h); the celestial north pole is
// (cos phi, 0, sin phi) for the latitude phi.
//
// A sample is projected stereographically from the celestial south pole onto
// the plane of the celestial equator, tested, and turned into the plate frame:
// the north pole at the plate centre, +x towards the projected west point,
// +y towards the zenith. On the page that puts the north point of the horizon
// below the centre, west to the right and east to the left. Landmarks: the
// north point at (0, -tan(phi/2)), the zenith at (0, tan(45 deg - phi/2)), the
// west and east points at (1, 0) and (-1, 0) on the unit circle of the equator.
//
// Angles of the plate loops are held in half-turns: a parameter u stands for
// u * pi radians, and the latitude arrives as latitudeOverPi, the latitude in
// degrees divided by 180.
#pragma once

#include <array>
#include <cstddef>

#include "geometry/angles.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kFarLimit = 1.427996660722633;  // rad (81.82 deg) at the pole: plate radius about 6.955
inline constexpr double kCentreLimit = 0.001;           // rad at the pole: plate radius about 0.001

// The values every plate operation shares; they depend on the latitude alone.
struct PlateValues {
    double latitudeOverPi;  // latitude in half-turns (degrees / 180)
    double colatitude;      // rad, (0.5 - latitudeOverPi) * pi
    Vec3 z_zp;              // projection pole: the celestial south pole in the horizon frame
    Vec3 h_zp;              // plane point: the plane of the celestial equator passes through the observer
    Vec3 zero;              // the plate centre, for distances
    Turn toPlateY;          // rotation about y by minus the colatitude (see rotateToPlate)
    Turn toPlateZ;          // rotation about z by minus a quarter turn
};

PlateValues plateValues(double latitudeOverPi);

// The samples of one grid line at a time: sphere points first, then, entry by
// entry, their projections and, where accepted, their plate points.
inline constexpr std::size_t kPointBufferSize = 2 * 50 + 1;  // entries: a full turn in steps of 1/50 half-turn
using PointBuffer = std::array<Vec3, kPointBufferSize>;

// Why a projected sample is not drawn.
enum class Rejection {
    none,    // accepted
    far,     // beyond the far limit, or no image at all (the sample is the pole)
    centre,  // on the plate centre, within the centre limit
    clip,    // outside the clip circle of radius rCapricorn
};

struct Projected {
    Vec3 q;               // the projected point, in the equatorial plane, not yet turned into the plate frame
    Rejection rejection;  // the first test that rejected it
};

// Projects the sphere point P from the south pole onto the equatorial plane.
Vec3 projectFromPole(const PlateValues& plate, Vec3 P);

// The far and centre tests on a projected point q, judged by the angle that q
// subtends at the pole against the plate centre: the pole lies one unit from
// the plane, so the tangent of that angle is q's plate radius. A sample that
// coincides with the pole has no image and an undefined angle, which fails
// both comparisons and so counts as far.
Rejection testPoleAngle(const PlateValues& plate, Vec3 q);

// The clip test: q's plate radius must stay below rCapricorn; an undefined
// radius is outside too.
bool insideClipCircle(const PlateValues& plate, Vec3 q);

// Projection with the far and centre tests, and the clip test if asked for.
Projected projectOntoPlate(const PlateValues& plate, Vec3 P, bool clip);

// Turns a projected point into the plate frame: the rotation about y by minus
// the colatitude brings the equatorial plane into z = 0 (the pole onto -z),
// the quarter turn about z brings the north point from +x to -y.
Vec3 rotateToPlate(const PlateValues& plate, Vec3 q);

}  // namespace tq
