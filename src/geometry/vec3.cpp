#include "geometry/vec3.h"

#include <cmath>

namespace tq {

Vec3 vecScale(double k, Vec3 v) { return {k * v.x, k * v.y, k * v.z}; }

Vec3 vecAdd(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

double vecDot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double vecNorm(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double vecDist(Vec3 a, Vec3 b)
{
    return std::sqrt(std::pow(a.x - b.x, 2.0) + std::pow(a.y - b.y, 2.0) + std::pow(a.z - b.z, 2.0));
}

double vecAngle(Vec3 a, Vec3 b) { return std::acos(vecDot(a, b) / (vecNorm(a) * vecNorm(b))); }

Vec3 rotateX(Vec3 v, double angle)
{
    return {v.x, std::cos(angle) * v.y - std::sin(angle) * v.z, std::sin(angle) * v.y + std::cos(angle) * v.z};
}

Vec3 rotateY(Vec3 v, double angle)
{
    return {std::cos(angle) * v.x + std::sin(angle) * v.z, v.y, (-v.x) * std::sin(angle) + std::cos(angle) * v.z};
}

Vec3 rotateZ(Vec3 v, double angle)
{
    return {std::cos(angle) * v.x - std::sin(angle) * v.y, std::sin(angle) * v.x + std::cos(angle) * v.y, v.z};
}

bool solveQuadratic(double a, double b, double c, double& x1, double& x2)
{
    const double d = b * b - (4 * a) * c;
    if (!(d > 0)) return false;
    x1 = ((-1 * b) + std::sqrt(d)) / (2 * a);
    x2 = ((-1 * b) - std::sqrt(d)) / (2 * a);
    return true;
}

}  // namespace tq
