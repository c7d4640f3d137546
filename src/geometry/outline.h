// Outlines of pieces to be cut: closed polygons in page points.
//
// A ring is a closed polygon, its last point joined back to its first (the
// first point is not repeated). A piece is one outer ring, counter-clockwise
// (positive area, x to the right and y up), and the rings of its holes,
// clockwise. Curves are given as polygons fine enough for the cutter: a
// chord stays within kOutlineChordTolerance of the true curve.
#pragma once

#include <vector>

#include "geometry/vec3.h"

namespace tq {

inline constexpr double kOutlineChordTolerance = 0.01;  // points: how far a chord of a curved outline may stray

struct Ring {
    std::vector<Vec3> points;  // page points, z = 0
};

struct Piece {
    Ring outer;               // counter-clockwise
    std::vector<Ring> holes;  // clockwise
};

}  // namespace tq
