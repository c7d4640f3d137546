/*
 * Joins pieces by folding them one at a time into a Boost multi-polygon, each union taking the
 * previous result and the next corrected part, then turns every resulting polygon back into a kit
 * piece with open rings.
 */
#include "geometry/piece_union.h"

#include "geometry/boost_rings.h"

namespace tq {
namespace {

namespace bg = boost_rings::bg;
using Polygon = bg::model::polygon<boost_rings::Point, false, true>;  // outer counter-clockwise, closed
using MultiPolygon = bg::model::multi_polygon<Polygon>;

}  // namespace

std::vector<Piece> unitePieces(std::span<const Piece> parts)
{
    // Starts empty, so the first union yields the first part alone; with no parts, no pieces come
    // back.
    MultiPolygon united;
    for (const Piece& part : parts) {
        MultiPolygon joined;
        bg::union_(united, boost_rings::boostPolygon<Polygon>(part), joined);
        united = std::move(joined);
    }
    std::vector<Piece> pieces;
    pieces.reserve(united.size());
    for (const Polygon& polygon : united) pieces.push_back(boost_rings::kitPiece(polygon));
    return pieces;
}

}  // namespace tq
