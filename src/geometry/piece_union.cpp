#include "geometry/piece_union.h"

// GCC reports an uninitialised variable inside the union's rescaling once
// it is inlined here; the library's own code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/union.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace tq {
namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, true>;  // outer counter-clockwise, closed
using MultiPolygon = bg::model::multi_polygon<Polygon>;

// A ring closed as the library keeps it: the first point repeated at the end.
Polygon::ring_type closedRing(const Ring& ring)
{
    Polygon::ring_type points;
    points.reserve(ring.points.size() + 1);
    for (const Vec3& p : ring.points) points.push_back({p.x, p.y});
    points.push_back({ring.points.front().x, ring.points.front().y});
    return points;
}

Ring openRing(const Polygon::ring_type& ring)
{
    Ring out;
    out.points.reserve(ring.size());
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) out.points.push_back({ring[k].x(), ring[k].y(), 0});
    return out;
}

}  // namespace

std::vector<Piece> unitePieces(std::span<const Piece> parts)
{
    MultiPolygon united;
    for (const Piece& part : parts) {
        Polygon polygon;
        polygon.outer() = closedRing(part.outer);
        for (const Ring& hole : part.holes) polygon.inners().push_back(closedRing(hole));
        bg::correct(polygon);
        MultiPolygon joined;
        bg::union_(united, polygon, joined);
        united = std::move(joined);
    }
    std::vector<Piece> pieces;
    pieces.reserve(united.size());
    for (const Polygon& polygon : united) {
        Piece& piece = pieces.emplace_back(Piece{openRing(polygon.outer()), {}});
        for (const auto& hole : polygon.inners()) piece.holes.push_back(openRing(hole));
    }
    return pieces;
}

}  // namespace tq
