#include "geometry/projection.h"

namespace tq {

// The line Q(l) = z + l (P - z) meets the plane n.(Q - h) = 0, n = z - h, at
// l = -|z - h|^2 / ((z - h).(P - z)). Both sums are expanded term by term in
// a fixed order so that the rounding, and with it the printed digits, never
// depend on how a compiler regroups them.
Vec3 projectStereo(Vec3 h, Vec3 z, Vec3 P)
{
    const Vec3 n = vecAdd(z, vecScale(-1, h));
    const double d = vecDot(n, h);
    double s = -d;
    s = s + z.x * z.x;
    s = s - z.x * h.x;
    s = s + z.y * z.y;
    s = s - z.y * h.y;
    s = s + z.z * z.z;
    s = s - z.z * h.z;
    const double numerator = -s;
    const double denominator = z.x * P.x - z.x * z.x - h.x * P.x + z.x * h.x + z.y * P.y - z.y * z.y - h.y * P.y +
                               z.y * h.y + z.z * P.z - z.z * z.z - h.z * P.z + z.z * h.z;
    const double lambda = numerator / denominator;
    return {(P.x - z.x) * lambda + z.x, (P.y - z.y) * lambda + z.y, (P.z - z.z) * lambda + z.z};
}

}  // namespace tq
