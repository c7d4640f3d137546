// The cut-out rete: the rete as one openwork piece to cut from card, wood,
// acrylic or brass, in place of the star map on film.
//
// The piece (cutout_geometry.h) has an outer ring at the tropic of the
// rete's rim, the ecliptic ring with its scale, an inner ring about the
// pivot, four spokes that join them, and a pointer for each of the
// brighter named stars of the catalogue, its tip on the star and its name
// on its body. The page draws the piece's outline as the line to cut along,
// hatches the material lightly so that the builder sees what to keep, and
// draws the ecliptic's scale and sign names and the stars' names on it.
//
// The rings are those of the kit's layout: the classic ecliptic and
// tropic of Capricorn for an obliquity of 23 degrees, the revised ones for
// the revised kit's obliquity, so that the rete fits the plate it turns on.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "geometry/outline.h"
#include "plates/page_input.h"

namespace tq {

// The sections of the cut-out rete's page in drawing order: the piece (its
// hatching, scales, names and outline), the scale bar, the footer.
std::span<const Section> reteCutoutSections();

// A star's pointer as the page shows it.
struct ReteCutoutPointer {
    std::string name;  // the star's name as the catalogue gives it (Windows-1252)
    Vec3 tip;          // page point: the star itself
};

// The cut-out rete of a page input, in page points of the A4 rete page (the
// pivot at the middle of the sheet), after the southern kit's mirror: the
// piece (outer ring counter-clockwise, holes clockwise) and its pointers.
// The catalogue is read from where its stream stands.
struct ReteCutout {
    Piece piece;
    std::vector<ReteCutoutPointer> pointers;
    bool connected = true;  // whether all the parts joined into one piece
};
ReteCutout reteCutout(const PageInput& input);

// The piece alone: what a cutter cuts along.
inline Piece reteCutoutPiece(const PageInput& input) { return reteCutout(input).piece; }

// Draws the outline of a piece (page points, on a surface that is not
// mirrored) as the line to cut along: every ring closed, in the cut pen.
void drawCutOutline(Canvas& page, const Piece& piece);

}  // namespace tq
