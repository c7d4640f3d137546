// Three-component vectors and the few operations the kit's geometry needs.
//
// One record serves for points on the unit sphere, points on a plate (plate
// units, origin at the pivot), points on the page (PDF points, origin at the
// lower left corner of the sheet, x to the right, y upwards), offsets and RGB
// colours (x, y, z = red, green, blue from 0 to 1).
//
// The pages are printed with two decimals and must come out identical on
// every build, so each formula below is evaluated in exactly the order it is
// written: products and sums left to right, no fused multiply-add.
//
// Angles are radians. A rotation turns a vector counter-clockwise about the
// positive axis, seen from the positive end of that axis towards the origin
// (right-handed). Sine and cosine of the angle are taken as they come, so a
// rotation by pi leaves residues of about 1e-16. Sines, cosines and arc
// cosines are the correctly rounded ones (math/elementary.h), the same bits on
// every machine.
//
// The functions are total: degenerate input (a zero-length vector in
// vecAngle, a = 0 in solveQuadratic) gives infinite or not-a-number results,
// which the callers test for.
#pragma once

#include <cmath>

#include "math/elementary.h"

namespace tq {

struct Vec3 {
    double x;
    double y;
    double z;
};

// The cosine and sine of a rotation angle, taken once for turning many
// vectors by the same angle; a rotation by a Turn gives bit for bit the
// result of the rotation by its angle.
struct Turn {
    double cos;
    double sin;
};

inline Turn turnOf(double angle)
{
    const SinCos v = crSinCos(angle);
    return {v.cos, v.sin};
}

// (k*v.x, k*v.y, k*v.z)
inline Vec3 vecScale(double k, Vec3 v) { return {k * v.x, k * v.y, k * v.z}; }
// (a.x + b.x, a.y + b.y, a.z + b.z)
inline Vec3 vecAdd(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
// a.x*b.x + a.y*b.y + a.z*b.z
inline double vecDot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// sqrt(v.x*v.x + v.y*v.y + v.z*v.z)
double vecNorm(Vec3 v);
// sqrt((a.x - b.x)^2 + (a.y - b.y)^2 + (a.z - b.z)^2), each square one rounded product
double vecDist(Vec3 a, Vec3 b);
// acos(vecDot(a, b) / (vecNorm(a) * vecNorm(b))); no clamping, no guard.
double vecAngle(Vec3 a, Vec3 b);

inline Vec3 rotateX(Vec3 v, Turn t) { return {v.x, t.cos * v.y - t.sin * v.z, t.sin * v.y + t.cos * v.z}; }
inline Vec3 rotateY(Vec3 v, Turn t) { return {t.cos * v.x + t.sin * v.z, v.y, (-v.x) * t.sin + t.cos * v.z}; }
inline Vec3 rotateZ(Vec3 v, Turn t) { return {t.cos * v.x - t.sin * v.y, t.sin * v.x + t.cos * v.y, v.z}; }

inline Vec3 rotateX(Vec3 v, double angle) { return rotateX(v, turnOf(angle)); }
inline Vec3 rotateY(Vec3 v, double angle) { return rotateY(v, turnOf(angle)); }
inline Vec3 rotateZ(Vec3 v, double angle) { return rotateZ(v, turnOf(angle)); }

// Real roots of a*x^2 + b*x + c = 0. With d = b*b - (4*a)*c > 0 stores
// x1 = (-b + sqrt(d)) / (2a) and x2 = (-b - sqrt(d)) / (2a) and returns true;
// otherwise (a double root included) returns false and leaves x1, x2 alone.
bool solveQuadratic(double a, double b, double c, double& x1, double& x2);

}  // namespace tq
