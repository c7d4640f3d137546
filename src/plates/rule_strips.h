// The two rule (alidade) strips in the bottom and top margins of both mater
// pages; on the front each carries a declination scale on its reading edge.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "plates/kit_options.h"

namespace tq {

// The southern kit is the northern drawing in a mirror with every declination
// negated: its scale runs from -70 at the pole out to +30.
void drawRuleStrips(Canvas& page, bool withDeclinationScale, Hemisphere hemisphere = Hemisphere::north);

// The cut outline of a strip whose hole is at the plate point (0, c), turned
// over across its reading edge when `across` is -1, with its pivot hole and
// `moreHoles` (page points).
Piece ruleStripPiece(double c, double across = 1, std::vector<Ring> moreHoles = {});

// A declination of the southern scale, `northern` negated, with its sign:
// "-60", "0", "+10". A northern kit's scale writes no plus sign.
std::string southernDeclinationLabel(int northern);

}  // namespace tq
