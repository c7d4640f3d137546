// Stereographic projection: every point of the sphere is joined by a straight
// line to a pole, and its image is where that line meets the plane through a
// plane point h perpendicular to the direction from h to the pole z.
//
// The standard pair of the kit is the plane of the celestial equator and the
// south celestial pole, zr_h = (0, 0, 0) and zr_z = (0, 0, -1): a point P maps
// to (P.x / (1 + P.z), P.y / (1 + P.z), 0), the north pole to the centre, the
// equator to the unit circle, declination d to radius tan(45 deg - d/2).
//
// There is no guard: a point in the plane through the pole parallel to the
// projection plane (the pole itself, or declination -90 with the standard
// pair) has no image, and the result is infinite or not-a-number.
#pragma once

#include "geometry/vec3.h"

namespace tq {

inline constexpr Vec3 zr_h{0, 0, 0};   // plane point: the equatorial plane z = 0
inline constexpr Vec3 zr_z{0, 0, -1};  // pole: the south celestial pole

Vec3 projectStereo(Vec3 h, Vec3 z, Vec3 P);

}  // namespace tq
