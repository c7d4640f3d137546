/*
 * The vector functions kept out of line and the quadratic solver, each formula evaluated in its
 * written order.
 */
#include "geometry/vec3.h"

#include <cmath>

#include "math/elementary.h"

namespace tq {

double vecNorm(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double vecDist(Vec3 a, Vec3 b) { return std::sqrt(crSquare(a.x - b.x) + crSquare(a.y - b.y) + crSquare(a.z - b.z)); }

double vecAngle(Vec3 a, Vec3 b) { return crAcos(vecDot(a, b) / (vecNorm(a) * vecNorm(b))); }

bool solveQuadratic(double a, double b, double c, double& x1, double& x2)
{
    const double d = b * b - (4 * a) * c;
    // The negated test also rejects a NaN discriminant, so x1 and x2 stay untouched then too.
    if (!(d > 0)) return false;
    x1 = ((-1 * b) + std::sqrt(d)) / (2 * a);
    x2 = ((-1 * b) - std::sqrt(d)) / (2 * a);
    return true;
}

}  // namespace tq
