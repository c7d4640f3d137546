// The geometry of the cut-out rete: one openwork piece of card (or wood,
// acrylic, brass) instead of a star map on film.
//
// The piece is built from parts that are each at least the minimum width
// across, so that their union is too:
//
// - the outer ring, whose outer edge is the tropic at the rete's rim (the
//   tropic of Capricorn on a northern rete);
// - the ecliptic ring, eccentric, touching the outer ring where the
//   ecliptic touches that tropic, so the two merge there;
// - the inner ring about the pivot, with the pivot hole in its middle;
// - four spokes from the inner ring to the outer ring, near the colures
//   (the directions of right ascension 0, 6, 12 and 18 hours), each turned a
//   few degrees where that keeps it off a star that gets a pointer; every
//   spoke crosses the ecliptic ring, so it joins all three rings;
// - a pointer for each star chosen: a tongue whose tip lies exactly on the
//   star, tapering from the body's width to a point over the tip region,
//   with a straight body that carries the star's name and runs to the
//   nearest ring or spoke in a free direction.
//
// Only a pointer's tip region, the last kTipRegionMm, is narrower than the
// minimum width: its width grows from nothing at the star to the minimum
// width at the end of that region, and on to the body's width.
//
// Everything is in page points of the drawing before the southern kit's
// mirror: a point of the plate at p lies at pivot + scale * p.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "drawing/text_box.h"
#include "geometry/outline.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kPointsPerMm = 72 / 25.4;  // points per millimetre
inline constexpr double kTipRegionMm = 2;          // mm: the end of a pointer that may be narrower than the minimum
inline constexpr std::size_t kMostPointers = 20;   // stars: more make the piece a thicket

// The rings, the spokes and the pivot, page points.
struct CutoutFrame {
    Vec3 pivot;             // page point of the pivot
    double outerRadius;     // the tropic at the rim: the outer ring's outer edge
    double outerWidth;      // the outer ring, inwards from its outer edge
    Vec3 eclipticCentre;    // page point
    double eclipticRadius;  // the ecliptic: the ecliptic ring's outer edge
    double eclipticWidth;   // the ecliptic ring, inwards from the ecliptic
    double holeRadius;      // the pivot hole
    double hubRadius;       // the inner ring's outer edge
    double spokeWidth;      // across each spoke
    double minWidth;        // no part narrower, but a pointer's tip region
    double tipRegion;       // the length of a pointer's tip that may be narrower
};

// A star that may get a pointer, with the box of its name.
struct CutoutStar {
    Vec3 at;            // page point
    double nameWidth;   // points: the name's advance
    double nameBottom;  // points below the baseline (negative) the name's box reaches
    double nameTop;     // points above the baseline
    std::string_view name;
};

// A star's pointer: its outline, and where its name stands on the body.
struct CutoutPointer {
    std::size_t star;  // the index into the stars handed in
    Vec3 tip;          // the star itself
    Ring outline;      // counter-clockwise
    Vec3 nameStart;    // page point where the name's baseline starts
    double nameAngle;  // degrees, counter-clockwise
};

struct CutoutLayout {
    Piece piece;                          // the whole rete, outer ring counter-clockwise, holes clockwise
    std::vector<CutoutPointer> pointers;  // in the order the stars were handed in
    std::vector<double> spokeAngles;      // degrees, counter-clockwise from the x axis
    bool connected = true;                // false if the parts did not join into one piece (a fault)
};

// Lays out the piece: the spokes, then a pointer for each star in the order
// given (brightest first) that has room for one, at most kMostPointers.
// Stars under the rings, too close to another pointer or without a free
// direction for a pointer that holds its name are passed over.
CutoutLayout layOutCutout(const CutoutFrame& frame, std::span<const CutoutStar> stars);

// Lines that hatch the piece's material at 45 degrees, `spacing` points
// apart, leaving out what lies in the pieces `keepClear` (names and scales
// to keep readable).
struct HatchLine {
    Vec3 from, to;
};
std::vector<HatchLine> hatchPiece(const Piece& piece, std::span<const Piece> keepClear, double spacing);

// The ring of a text's box, counter-clockwise.
Ring boxRing(const TextBox& box);

// An annulus as a piece: the circle `outer` about `centre`, with the circle `inner` as its hole.
Piece annulusPiece(Vec3 centre, double outer, double inner);

// The signed area of a ring (points squared): positive counter-clockwise.
double ringArea(const Ring& ring);

}  // namespace tq
