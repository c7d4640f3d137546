#include "cutting/kerf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/boost_rings.h"

namespace tq {

namespace {

namespace bg = boost_rings::bg;

// Rings as the kit keeps them: counter-clockwise outer rings, clockwise
// holes, open (the first point not repeated).
using Polygon = bg::model::polygon<boost_rings::Point, false, false>;
using Polygons = bg::model::multi_polygon<Polygon>;

// How many points a full circle of the offset's radius gets, so that each
// chord of a rounded corner stays within kOutlineChordTolerance of its arc.
int pointsPerCircle(double distance)
{
    const double radius = std::abs(distance);
    if (radius <= kOutlineChordTolerance) return 8;
    const double step = 2 * std::acos(1 - kOutlineChordTolerance / radius);  // radians a chord may span
    return std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi / step)));
}

}  // namespace

std::vector<Piece> offsetPieces(const std::vector<Piece>& pieces, double distance)
{
    if (distance == 0) return pieces;
    const int points = pointsPerCircle(distance);
    const bg::strategy::buffer::distance_symmetric<double> by(distance);
    const bg::strategy::buffer::join_round join(points);
    const bg::strategy::buffer::end_round end(points);
    const bg::strategy::buffer::point_circle circle(points);
    const bg::strategy::buffer::side_straight side;
    std::vector<Piece> offset;
    for (const Piece& piece : pieces) {
        Polygons grown;
        bg::buffer(boost_rings::boostPolygon<Polygon>(piece), grown, by, side, join, end, circle);
        for (const Polygon& part : grown) offset.push_back(boost_rings::kitPiece(part));
    }
    return offset;
}

}  // namespace tq
