#include "plates/rete/cutout_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {
namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, true>;  // outer counter-clockwise, closed
using MultiPolygon = bg::model::multi_polygon<Polygon>;

constexpr double kFullTurn = 2 * pi;
constexpr double kStarClearanceMm = 0.5;  // mm: a star this close to the rings lies on them, not in the open
constexpr double kPointerGapMm = 1.5;     // mm between two pointers, or a pointer and another star: room to cut
constexpr double kNamePadding = 1;        // points between a name and the edge of its pointer's body
constexpr double kBodyOverlap = 0.5;      // points a pointer's body runs on into the ring it joins
constexpr double kSmallestHoleMm2 = 9;    // mm^2: a smaller gap is too fiddly to cut and is left as material
constexpr double kSpokeTurnLimit = 25;    // degrees a spoke may turn from its colure to keep off the stars
constexpr double kDirectionStep = 5;      // degrees between the directions a pointer may take
constexpr double kRayLimit = 2000;        // points: beyond any ring
constexpr double kRayTolerance = 0.001;   // points: how close a ray comes to a ring before it counts as a hit
constexpr std::array kColures{0.0, 90.0, 180.0, 270.0};  // degrees: right ascension 0, 6, 12 and 18 hours

Point pt(Vec3 v) { return {v.x, v.y}; }

Vec3 unitAt(double degrees)
{
    const double a = degrees / 180 * pi;
    return {crCos(a), crSin(a), 0};
}

Vec3 along(Vec3 from, Vec3 direction, double distance) { return vecAdd(from, vecScale(distance, direction)); }

// A circle as a ring of points on it, fine enough that no chord strays more
// than the outline tolerance from the arc; counter-clockwise.
Polygon::ring_type circlePoints(Vec3 centre, double radius)
{
    const double step = 2 * crAcos(1 - kOutlineChordTolerance / radius);
    const int n = std::max(12, static_cast<int>(std::ceil(kFullTurn / step)));
    Polygon::ring_type points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k < n; ++k) {
        const double a = kFullTurn * k / n;
        points.push_back({centre.x + radius * crCos(a), centre.y + radius * crSin(a)});
    }
    points.push_back(points.front());
    return points;
}

Polygon annulus(Vec3 centre, double outer, double inner)
{
    Polygon polygon;
    polygon.outer() = circlePoints(centre, outer);
    Polygon::ring_type hole = circlePoints(centre, inner);
    std::reverse(hole.begin(), hole.end());
    polygon.inners().push_back(hole);
    return polygon;
}

Polygon fromRing(const Ring& ring)
{
    Polygon polygon;
    for (const Vec3& p : ring.points) polygon.outer().push_back(pt(p));
    polygon.outer().push_back(pt(ring.points.front()));
    bg::correct(polygon);
    return polygon;
}

// A bar of `width` about the segment from a to b.
Ring bar(Vec3 a, Vec3 b, double width)
{
    const Vec3 d = vecAdd(b, vecScale(-1, a));
    const Vec3 u = vecScale(1 / vecNorm(d), d);
    const Vec3 n{-u.y * width / 2, u.x * width / 2, 0};
    return {{vecAdd(a, vecScale(-1, n)), vecAdd(b, vecScale(-1, n)), vecAdd(b, n), vecAdd(a, n)}};
}

double segmentDistance(Vec3 p, Vec3 a, Vec3 b)
{
    const Vec3 d = vecAdd(b, vecScale(-1, a));
    const double t = std::clamp(vecDot(vecAdd(p, vecScale(-1, a)), d) / vecDot(d, d), 0.0, 1.0);
    return vecDist(p, along(a, d, t));
}

struct Spoke {
    Vec3 from, to;
};

// The rings and spokes, and the distance from a point to their material.
class Frame {
public:
    Frame(const CutoutFrame& f, std::vector<Spoke> spokes) : f_(f), spokes_(std::move(spokes)) {}

    // The distance from p to the nearest material of the rings (and spokes),
    // zero on it. It is the true distance, so a ray may step that far.
    double distance(Vec3 p, bool withSpokes = true) const
    {
        const double r = vecDist(p, f_.pivot);
        double d = std::max(0.0, outerInner() - r);
        const double e = vecDist(p, f_.eclipticCentre);
        d = std::min(d, std::max({0.0, (f_.eclipticRadius - f_.eclipticWidth) - e, e - f_.eclipticRadius}));
        d = std::min(d, std::max(0.0, r - f_.hubRadius));
        if (withSpokes)
            for (const Spoke& s : spokes_)
                d = std::min(d, std::max(0.0, segmentDistance(p, s.from, s.to) - f_.spokeWidth / 2));
        return d;
    }

    // How far the ray from p in the unit direction u runs before it meets material.
    double hit(Vec3 p, Vec3 u) const
    {
        double t = 0;
        while (t < kRayLimit) {
            const double d = distance(along(p, u, t));
            if (d <= kRayTolerance) return t;
            t += d;
        }
        return kRayLimit;
    }

    double outerInner() const { return f_.outerRadius - f_.outerWidth; }

private:
    CutoutFrame f_;
    std::vector<Spoke> spokes_;
};

Spoke spokeAt(const CutoutFrame& f, double degrees)
{
    const Vec3 u = unitAt(degrees);
    const double start = (f.holeRadius + f.hubRadius) / 2;
    const double end = f.outerRadius - f.outerWidth / 2;
    return {along(f.pivot, u, start), along(f.pivot, u, end)};
}

// Each spoke as near its colure as it can stand while covering the fewest
// stars that may get pointers, the brighter (earlier) ones weighing more.
std::vector<double> chooseSpokes(const CutoutFrame& f, std::span<const Vec3> stars, double clearance)
{
    std::vector<double> angles;
    for (const double colure : kColures) {
        double chosen = colure;
        double least = std::numeric_limits<double>::infinity();
        for (double turn = 0; turn <= kSpokeTurnLimit; turn += 1)
            for (const double sign : {1.0, -1.0}) {
                const Spoke s = spokeAt(f, colure + sign * turn);
                double covered = 0;
                for (std::size_t k = 0; k < stars.size(); ++k)
                    if (segmentDistance(stars[k], s.from, s.to) <= f.spokeWidth / 2 + clearance)
                        covered += static_cast<double>(stars.size() - k);
                if (covered < least) {
                    least = covered;
                    chosen = colure + sign * turn;
                }
            }
        angles.push_back(chosen);
    }
    return angles;
}

// The pointer of a star in direction u, or none when the name finds no room
// on its body before the body meets the rings.
struct Candidate {
    Ring outline;
    Vec3 nameStart;
    double nameAngle;
    double length;
};

std::optional<Candidate> pointerTowards(const Frame& frame, const CutoutFrame& f, const CutoutStar& star, Vec3 u)
{
    const double nameHeight = star.nameTop - star.nameBottom;
    const double width = std::max(f.minWidth, nameHeight + 2 * kNamePadding);
    // The sides open at the slope that gives the minimum width at the end of the tip region.
    const double taper = f.tipRegion * width / f.minWidth;
    const Vec3 n{-u.y, u.x, 0};
    const double centre = frame.hit(star.at, u);
    const double left = frame.hit(vecAdd(star.at, vecScale(width / 2, n)), u);
    const double right = frame.hit(vecAdd(star.at, vecScale(-width / 2, n)), u);
    const double first = std::min({centre, left, right});
    const double last = std::max({centre, left, right});
    if (last >= kRayLimit) return std::nullopt;
    // The body must meet the ring nearly square, so that its end lies in the ring's material.
    if (last - first > f.minWidth / 2) return std::nullopt;
    const double nameFrom = taper + kNamePadding;
    const double nameTo = first - kNamePadding;
    if (nameTo - nameFrom < star.nameWidth) return std::nullopt;

    const double end = last + kBodyOverlap;
    const Vec3 s = star.at;
    Ring outline{{s, vecAdd(along(s, u, taper), vecScale(-width / 2, n)),
                  vecAdd(along(s, u, end), vecScale(-width / 2, n)), vecAdd(along(s, u, end), vecScale(width / 2, n)),
                  vecAdd(along(s, u, taper), vecScale(width / 2, n))}};

    // The name next to the taper, reading from left to right: along u when
    // u points rightwards, else from its far end back towards the star.
    double angle = crAtan2(u.y, u.x) / pi * 180;
    const double middle = (star.nameBottom + star.nameTop) / 2;
    Vec3 start;
    if (u.x > 1e-9 || (std::fabs(u.x) <= 1e-9 && u.y < 0)) {
        start = vecAdd(along(s, u, nameFrom), vecScale(-middle, n));
    } else {
        angle = angle + 180;
        start = vecAdd(along(s, u, nameFrom + star.nameWidth), vecScale(middle, n));
    }
    if (angle > 180) angle -= 360;
    return Candidate{std::move(outline), start, angle, end};
}

// Fills the holes too small to cut, but the pivot's.
void fillSmallHoles(Polygon& polygon, Vec3 pivot)
{
    const double least = kSmallestHoleMm2 * kPointsPerMm * kPointsPerMm;
    auto& inners = polygon.inners();
    inners.erase(std::remove_if(inners.begin(), inners.end(),
                                [&](const Polygon::ring_type& ring) {
                                    if (std::fabs(bg::area(ring)) >= least) return false;
                                    Polygon probe;
                                    probe.outer().assign(ring.rbegin(), ring.rend());
                                    return !bg::within(pt(pivot), probe);
                                }),
                 inners.end());
}

Ring toRing(const Polygon::ring_type& ring)
{
    Ring out;
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) out.points.push_back({ring[k].x(), ring[k].y(), 0});
    return out;
}

}  // namespace

double ringArea(const Ring& ring)
{
    double sum = 0;
    const std::size_t n = ring.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3& a = ring.points[k];
        const Vec3& b = ring.points[(k + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

CutoutLayout layOutCutout(const CutoutFrame& f, std::span<const CutoutStar> stars)
{
    const Frame rings(f, {});
    const double starClearance = kStarClearanceMm * kPointsPerMm;
    const double gap = kPointerGapMm * kPointsPerMm;

    // The stars in the open, between the rings.
    std::vector<std::size_t> open;
    std::vector<Vec3> openPoints;
    for (std::size_t k = 0; k < stars.size(); ++k)
        if (rings.distance(stars[k].at, false) > starClearance && vecDist(stars[k].at, f.pivot) < rings.outerInner()) {
            open.push_back(k);
            if (openPoints.size() < kMostPointers) openPoints.push_back(stars[k].at);
        }

    CutoutLayout layout;
    layout.spokeAngles = chooseSpokes(f, openPoints, starClearance);
    std::vector<Spoke> spokes;
    for (const double a : layout.spokeAngles) spokes.push_back(spokeAt(f, a));
    const Frame frame(f, spokes);

    MultiPolygon piece;
    const auto add = [&piece](const Polygon& part) {
        MultiPolygon joined;
        bg::union_(piece, part, joined);
        piece = std::move(joined);
    };
    add(annulus(f.pivot, f.outerRadius, f.outerRadius - f.outerWidth));
    add(annulus(f.eclipticCentre, f.eclipticRadius, f.eclipticRadius - f.eclipticWidth));
    add(annulus(f.pivot, f.hubRadius, f.holeRadius));
    for (const Spoke& s : spokes) add(fromRing(bar(s.from, s.to, f.spokeWidth)));

    std::vector<Polygon> placed;
    std::vector<Vec3> tips;
    for (const std::size_t k : open) {
        if (layout.pointers.size() >= kMostPointers) break;
        const CutoutStar& star = stars[k];
        if (frame.distance(star.at) <= starClearance) continue;  // under a spoke
        const bool nearOther = std::any_of(placed.begin(), placed.end(),
                                           [&](const Polygon& p) { return bg::distance(pt(star.at), p) < gap; });
        if (nearOther) continue;
        std::optional<Candidate> best;
        for (double a = 0; a < 360; a += kDirectionStep) {
            std::optional<Candidate> c = pointerTowards(frame, f, star, unitAt(a));
            if (!c || (best && c->length >= best->length)) continue;
            const Polygon shape = fromRing(c->outline);
            const bool clear =
                std::all_of(placed.begin(), placed.end(),
                            [&](const Polygon& p) { return bg::distance(shape, p) >= gap; }) &&
                std::all_of(tips.begin(), tips.end(), [&](Vec3 t) { return bg::distance(pt(t), shape) >= gap; });
            if (clear) best = std::move(c);
        }
        if (!best) continue;
        const Polygon shape = fromRing(best->outline);
        placed.push_back(shape);
        tips.push_back(star.at);
        add(shape);
        layout.pointers.push_back({k, star.at, best->outline, best->nameStart, best->nameAngle});
    }

    // The piece is the part that holds the pivot; anything else would fall out.
    layout.connected = piece.size() == 1;
    auto main = std::find_if(piece.begin(), piece.end(), [&](const Polygon& p) {
        return bg::distance(pt(along(f.pivot, {1, 0, 0}, (f.holeRadius + f.hubRadius) / 2)), p) == 0;
    });
    if (main == piece.end()) return layout;
    fillSmallHoles(*main, f.pivot);
    layout.piece.outer = toRing(main->outer());
    for (const auto& inner : main->inners()) layout.piece.holes.push_back(toRing(inner));
    return layout;
}

Ring boxRing(const TextBox& box) { return {{box.corners.begin(), box.corners.end()}}; }

Piece annulusPiece(Vec3 centre, double outer, double inner)
{
    const Polygon p = annulus(centre, outer, inner);
    return {toRing(p.outer()), {toRing(p.inners().front())}};
}

namespace {

Polygon polygonOf(const Piece& piece)
{
    Polygon polygon;
    const auto ringOf = [](const Ring& ring) {
        Polygon::ring_type out;
        for (const Vec3& p : ring.points) out.push_back(pt(p));
        out.push_back(pt(ring.points.front()));
        return out;
    };
    polygon.outer() = ringOf(piece.outer);
    for (const Ring& hole : piece.holes) polygon.inners().push_back(ringOf(hole));
    bg::correct(polygon);
    return polygon;
}

}  // namespace

std::vector<HatchLine> hatchPiece(const Piece& piece, std::span<const Piece> keepClear, double spacing)
{
    MultiPolygon region{polygonOf(piece)};
    for (const Piece& clear : keepClear) {
        MultiPolygon rest;
        bg::difference(region, polygonOf(clear), rest);
        region = std::move(rest);
    }

    // Rotated coordinates: u along the hatch lines, v across them.
    const double h = std::sqrt(0.5);
    std::map<long, std::vector<double>> crossings;
    const auto scanRing = [&](const Polygon::ring_type& ring) {
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            const double ua = (ring[k].x() + ring[k].y()) * h, va = (ring[k].x() - ring[k].y()) * h;
            const double ub = (ring[k + 1].x() + ring[k + 1].y()) * h, vb = (ring[k + 1].x() - ring[k + 1].y()) * h;
            if (va == vb) continue;
            const double lo = std::min(va, vb), hi = std::max(va, vb);
            for (long line = static_cast<long>(std::ceil(lo / spacing)); line * spacing < hi; ++line) {
                const double v = line * spacing;
                crossings[line].push_back(ua + (ub - ua) * (v - va) / (vb - va));
            }
        }
    };
    for (const Polygon& p : region) {
        scanRing(p.outer());
        for (const auto& inner : p.inners()) scanRing(inner);
    }
    std::vector<HatchLine> lines;
    for (auto& [line, us] : crossings) {
        std::sort(us.begin(), us.end());
        const double v = line * spacing;
        for (std::size_t k = 0; k + 1 < us.size(); k += 2)
            lines.push_back({{(us[k] + v) * h, (us[k] - v) * h, 0}, {(us[k + 1] + v) * h, (us[k + 1] - v) * h, 0}});
    }
    return lines;
}

}  // namespace tq
