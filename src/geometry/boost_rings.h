// The kit's outlines as Boost.Geometry's polygons and back, for the code that
// joins and offsets them (piece_union.cpp, cutting/kerf.cpp). Boost keeps a
// ring either closed (its first point repeated at the end) or open, as the
// polygon type says; the kit's rings are open (outline.h).
#pragma once

#include <cstddef>

// GCC reports uninitialised variables inside the library's union and round
// joins once they are inlined into the code that uses them; the library's
// own code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "geometry/outline.h"

namespace tq::boost_rings {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;

// Whether a Boost ring type repeats its first point at the end.
template <class BoostRing>
inline constexpr bool kClosed = bg::closure<BoostRing>::value == bg::closed;

// Appends a ring's points to `out`, closed if its type is.
template <class BoostRing>
void appendRing(const Ring& ring, BoostRing& out)
{
    out.reserve(out.size() + ring.points.size() + (kClosed<BoostRing> ? 1 : 0));
    for (const Vec3& p : ring.points) out.push_back({p.x, p.y});
    if (kClosed<BoostRing> && !ring.points.empty()) out.push_back({ring.points.front().x, ring.points.front().y});
}

// A Boost ring as the kit keeps it: open, z = 0.
template <class BoostRing>
Ring kitRing(const BoostRing& ring)
{
    const std::size_t n = kClosed<BoostRing> && !ring.empty() ? ring.size() - 1 : ring.size();
    Ring out;
    out.points.reserve(n);
    for (std::size_t k = 0; k < n; ++k) out.points.push_back({ring[k].x(), ring[k].y(), 0});
    return out;
}

// A piece as a Boost polygon, its rings turned the way the type wants.
template <class Polygon>
Polygon boostPolygon(const Piece& piece)
{
    Polygon polygon;
    appendRing(piece.outer, polygon.outer());
    for (const Ring& hole : piece.holes) {
        polygon.inners().emplace_back();
        appendRing(hole, polygon.inners().back());
    }
    bg::correct(polygon);
    return polygon;
}

// A Boost polygon as a piece.
template <class Polygon>
Piece kitPiece(const Polygon& polygon)
{
    Piece piece{kitRing(polygon.outer()), {}};
    for (const auto& hole : polygon.inners()) piece.holes.push_back(kitRing(hole));
    return piece;
}

}  // namespace tq::boost_rings
