#include "cutting/kerf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// GCC reports an uninitialised variable inside the round join once it is
// inlined here; the library's own code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace tq {

namespace {

namespace bg = boost::geometry;

// Rings as the kit keeps them: counter-clockwise outer rings, clockwise
// holes, open (the first point not repeated).
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, false>;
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

void appendRing(const Ring& ring, Polygon::ring_type& out)
{
    out.reserve(ring.points.size());
    for (const Vec3& p : ring.points) out.push_back({p.x, p.y});
}

Ring toRing(const Polygon::ring_type& ring)
{
    Ring out;
    out.points.reserve(ring.size());
    for (const Point& p : ring) out.points.push_back({p.x(), p.y(), 0});
    return out;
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
        Polygon polygon;
        appendRing(piece.outer, polygon.outer());
        for (const Ring& hole : piece.holes) {
            polygon.inners().emplace_back();
            appendRing(hole, polygon.inners().back());
        }
        bg::correct(polygon);
        Polygons grown;
        bg::buffer(polygon, grown, by, side, join, end, circle);
        for (const Polygon& part : grown) {
            Piece result{toRing(part.outer()), {}};
            for (const auto& hole : part.inners()) result.holes.push_back(toRing(hole));
            offset.push_back(std::move(result));
        }
    }
    return offset;
}

}  // namespace tq
