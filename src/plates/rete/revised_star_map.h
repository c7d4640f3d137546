// The stars of the revised rete: the catalogue drawn as on the classic rete
// (a blue cross per star, blue figure lines) with three differences: each
// cross's size and weight grow with its star's brightness (first-magnitude
// stars get a diagonal cross too), nothing is drawn inside the pivot hole
// (crosses and lines stop at its edge), and the names, in 6-point type, are
// laid out after all stars are drawn, brightest first, each in the first
// free place around its star.
//
// A name reads upright when its star stands at the top of the rete: its top
// points away from the pivot, along the star's direction. The places tried
// are, at a growing distance from the cross, to the right of the star, to
// the left, above it (outwards), below it, and at the four corners between;
// a place is free when the name's box keeps clear of every text, every line
// of the rings and marks, every star's cross and the pivot hole, and lies
// within the hour ring. At each distance the places are tried first off the
// figure lines too, then across them: a name close to its star reads better
// than one far away that crosses no line. A name with no free place is left
// out and counted in the report, and so are all names beyond the brightest
// 2000 (the rete has room for a few hundred).
#pragma once

#include <optional>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/text_box.h"
#include "plates/print_sizes.h"
#include "plates/rete/catalogue_report.h"
#include "plates/rete/free_places.h"

namespace tq {

inline constexpr int kRevisedStarLabelSize = kMinimumPrintTextSize;  // points: the star names

// A name's place: where its baseline starts (page points), its angle, its box.
struct NamePlace {
    Vec3 start;
    double angle;  // degrees
    TextBox box;
};

// The first free place for `name` beside the star at the plate point `star`
// whose cross has half-arms of `arm` plate units, or none.
std::optional<NamePlace> findNamePlace(const FreePlaces& field, Vec3 star, double arm, std::string_view name);

// Reads and draws the catalogue (declinations times declinationSign) and
// then its names, keeping them clear of what `field` holds (the rings) and
// of the stars and lines drawn here.
CatalogueReport drawRevisedStarMap(Canvas& page, std::string_view catalogue, double declinationSign, FreePlaces field);

}  // namespace tq
