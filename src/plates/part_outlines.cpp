/*
 * Approximates circles as polygons within a chord tolerance, chains loose segments into closed
 * rings, and orients rings by the sign of their shoelace area. orientedPiece relies on doubledArea
 * to make outer rings counter-clockwise and holes clockwise, and discPiece joins circleRing and
 * orientedPiece for the pivot disc.
 */
#include "plates/part_outlines.h"

#include <algorithm>
#include <cmath>

#include "drawing/conventions.h"
#include "math/elementary.h"

namespace tq {

// A chord of n sides on a circle of radius r strays r (1 - cos(pi / n)) from
// it; the least n that keeps this within the tolerance.
Ring circleRing(Vec3 centre, double radius)
{
    const double halfAngle = crAcos(1 - kOutlineChordTolerance / radius);
    // At least eight sides, so a very small circle still keeps a round shape.
    const int sides = std::max(8, static_cast<int>(std::ceil(pi / halfAngle)));
    Ring ring;
    ring.points.reserve(static_cast<std::size_t>(sides));
    for (int k = 0; k < sides; ++k) {
        const SinCos a = crSinCos(2 * pi * k / sides);
        ring.points.push_back({centre.x + radius * a.cos, centre.y + radius * a.sin, 0});
    }
    return ring;
}

Ring chainedRing(std::span<const std::pair<Vec3, Vec3>> segments)
{
    const auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; };
    if (segments.empty()) return {};
    std::vector<bool> used(segments.size(), false);
    Ring ring{{segments[0].first}};
    Vec3 end = segments[0].second;
    used[0] = true;
    for (std::size_t joined = 1; joined < segments.size(); ++joined) {
        bool found = false;
        // Each step scans all unused segments for one touching the current end at either point, so
        // reversed segments are accepted.
        for (std::size_t k = 0; k < segments.size() && !found; ++k) {
            if (used[k]) continue;
            const auto& [a, b] = segments[k];
            if (!same(a, end) && !same(b, end)) continue;
            ring.points.push_back(end);
            end = same(a, end) ? b : a;
            used[k] = found = true;
        }
        // No segment continues the chain: a gap or stray segment yields an empty ring.
        if (!found) return {};
    }
    // Every segment joined, but the chain must also end where it began.
    if (!same(end, ring.points.front())) return {};
    return ring;
}

double doubledArea(const Ring& ring)
{
    double sum = 0;
    const std::size_t n = ring.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The modulo wraps the last point to the first, closing the ring.
        const Vec3 a = ring.points[k], b = ring.points[(k + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

Piece orientedPiece(Ring outer, std::vector<Ring> holes)
{
    // A zero-area ring is left as given.
    if (doubledArea(outer) < 0) std::reverse(outer.points.begin(), outer.points.end());
    for (Ring& hole : holes)
        if (doubledArea(hole) > 0) std::reverse(hole.points.begin(), hole.points.end());
    return {std::move(outer), std::move(holes)};
}

Piece discPiece(double radius, double holeRadius)
{
    // Radii are given in plate units and converted to page points about the pivot's page position.
    const Vec3 pivot = toPage({0, 0, 0});
    return orientedPiece(circleRing(pivot, radius * kPointsPerPlateUnit),
                         {circleRing(pivot, holeRadius * kPointsPerPlateUnit)});
}

}  // namespace tq
