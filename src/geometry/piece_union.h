// The union of pieces: overlapping outlines joined into the pieces they make
// together, as a cutter would cut them.
#pragma once

#include <span>
#include <vector>

#include "geometry/outline.h"

namespace tq {

// Joins the parts one after another, in the order given, into the pieces
// they make together: each an outer ring counter-clockwise and its holes
// clockwise (rings as outline.h keeps them). A part's rings may be given in
// either direction; parts that do not touch stay separate pieces.
//
// The web page's preview module is linked without the union (it is the
// largest part of the cut-out rete's code); its stand-in returns no pieces,
// and that module leaves the drawings that need the union to the whole one.
std::vector<Piece> unitePieces(std::span<const Piece> parts);

}  // namespace tq
