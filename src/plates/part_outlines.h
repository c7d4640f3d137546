// The outlines of the kit's parts as a cutter takes them: each part one
// closed outer ring with the rings of its holes (geometry/outline.h), in
// page points. A page hands them to its canvas (Canvas::cutOutline) beside
// the guide lines it draws for scissors; a printed page ignores them.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "geometry/outline.h"

namespace tq {

// A circle about the page point `centre` of `radius` points, counter-clockwise,
// its chords within kOutlineChordTolerance of the circle. The first point is
// at the circle's right (angle 0), so a circle's outline is symmetric about
// the horizontal through its centre.
Ring circleRing(Vec3 centre, double radius);

// Segments that join end to end (in any order, each either way round) as one
// closed ring; empty when they do not close into one.
Ring chainedRing(std::span<const std::pair<Vec3, Vec3>> segments);

// Twice the signed area of a ring (points squared): positive counter-clockwise.
double doubledArea(const Ring& ring);

// A piece whose outer ring runs counter-clockwise and whose holes run
// clockwise, whichever way round they were given.
Piece orientedPiece(Ring outer, std::vector<Ring> holes);

// A disc of `radius` plate units about the pivot with a hole of `holeRadius`.
Piece discPiece(double radius, double holeRadius);

}  // namespace tq
