// The preview module's stand-in for the union of outlines: the page's first
// preview must load quickly, and the union (Boost.Geometry) is the largest
// part of the cut-out rete's code. The preview module draws no cut-out rete
// (drawKitPreview leaves it to the whole module), so nothing here is called;
// should it be, it joins nothing.
#include "geometry/piece_union.h"

std::vector<tq::Piece> tq::unitePieces(std::span<const tq::Piece>) { return {}; }
