// Kerf compensation: a laser burns away a strip of material as wide as its
// kerf, centred on the path it follows, so a part cut along its own outline
// comes out smaller by half the kerf on every side and its holes larger.
// Cutting along outlines offset by half the kerf, outwards for a part's
// edge and inwards for its holes, gives parts of the drawn size.
#pragma once

#include <vector>

#include "geometry/outline.h"

namespace tq {

// The pieces grown by `distance` points: each outer ring moved outwards and
// each hole inwards by that much, corners rounded (the path the middle of the
// beam follows around a corner is an arc). Each piece is offset by itself, so
// parts that lie close never merge. A hole narrower than twice the distance
// closes and is left out. Computed with Boost.Geometry's buffer; arcs within
// the outlines' chord tolerance.
std::vector<Piece> offsetPieces(const std::vector<Piece>& pieces, double distance);

}  // namespace tq
