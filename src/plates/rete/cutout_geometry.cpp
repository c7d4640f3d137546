#include "plates/rete/cutout_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>

#include "geometry/angles.h"
#include "geometry/piece_union.h"
#include "math/elementary.h"

namespace tq {
namespace {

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

Vec3 unitAt(double degrees)
{
    const double a = degrees / 180 * pi;
    return {crCos(a), crSin(a), 0};
}

Vec3 along(Vec3 from, Vec3 direction, double distance) { return vecAdd(from, vecScale(distance, direction)); }

// A circle as a ring of points on it, fine enough that no chord strays more
// than the outline tolerance from the arc; counter-clockwise.
Ring circleRing(Vec3 centre, double radius)
{
    const double step = 2 * crAcos(1 - kOutlineChordTolerance / radius);
    const int n = std::max(12, static_cast<int>(std::ceil(kFullTurn / step)));
    Ring ring;
    ring.points.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double a = kFullTurn * k / n;
        ring.points.push_back({centre.x + radius * crCos(a), centre.y + radius * crSin(a), 0});
    }
    return ring;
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

// Whether p lies inside the closed polygon (even-odd rule; its first point not repeated).
bool inside(Vec3 p, const std::vector<Vec3>& ring)
{
    bool in = false;
    for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
        const Vec3& a = ring[k];
        const Vec3& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double cross(Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool segmentsCross(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    return ((cross(a, b, c) > 0) != (cross(a, b, d) > 0)) && ((cross(c, d, a) > 0) != (cross(c, d, b) > 0));
}

// The distance from a point to a polygon's area: zero inside.
double pointDistance(Vec3 p, const std::vector<Vec3>& ring)
{
    if (inside(p, ring)) return 0;
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < ring.size(); ++k)
        d = std::min(d, segmentDistance(p, ring[k], ring[(k + 1) % ring.size()]));
    return d;
}

// The distance between two polygons' areas: zero where they meet.
double polygonDistance(const std::vector<Vec3>& a, const std::vector<Vec3>& b)
{
    if (inside(a.front(), b) || inside(b.front(), a)) return 0;
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec3 a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
            if (segmentsCross(a0, a1, b0, b1)) return 0;
            d = std::min({d, segmentDistance(a0, b0, b1), segmentDistance(a1, b0, b1), segmentDistance(b0, a0, a1),
                          segmentDistance(b1, a0, a1)});
        }
    return d;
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
void fillSmallHoles(Piece& piece, Vec3 pivot)
{
    const double least = kSmallestHoleMm2 * kPointsPerMm * kPointsPerMm;
    auto& holes = piece.holes;
    holes.erase(std::remove_if(
                    holes.begin(), holes.end(),
                    [&](const Ring& ring) { return std::fabs(ringArea(ring)) < least && !inside(pivot, ring.points); }),
                holes.end());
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

    // The parts, joined at the end in this order: rings, spokes, pointers.
    std::vector<Piece> parts{annulusPiece(f.pivot, f.outerRadius, f.outerRadius - f.outerWidth),
                             annulusPiece(f.eclipticCentre, f.eclipticRadius, f.eclipticRadius - f.eclipticWidth),
                             annulusPiece(f.pivot, f.hubRadius, f.holeRadius)};
    for (const Spoke& s : spokes) parts.push_back({bar(s.from, s.to, f.spokeWidth), {}});

    std::vector<std::vector<Vec3>> placed;
    std::vector<Vec3> tips;
    for (const std::size_t k : open) {
        if (layout.pointers.size() >= kMostPointers) break;
        const CutoutStar& star = stars[k];
        if (frame.distance(star.at) <= starClearance) continue;  // under a spoke
        const bool nearOther = std::any_of(placed.begin(), placed.end(),
                                           [&](const std::vector<Vec3>& p) { return pointDistance(star.at, p) < gap; });
        if (nearOther) continue;
        std::optional<Candidate> best;
        for (double a = 0; a < 360; a += kDirectionStep) {
            std::optional<Candidate> c = pointerTowards(frame, f, star, unitAt(a));
            if (!c || (best && c->length >= best->length)) continue;
            const std::vector<Vec3>& shape = c->outline.points;
            const bool clear =
                std::all_of(placed.begin(), placed.end(),
                            [&](const std::vector<Vec3>& p) { return polygonDistance(shape, p) >= gap; }) &&
                std::all_of(tips.begin(), tips.end(), [&](Vec3 t) { return pointDistance(t, shape) >= gap; });
            if (clear) best = std::move(c);
        }
        if (!best) continue;
        placed.push_back(best->outline.points);
        tips.push_back(star.at);
        parts.push_back({best->outline, {}});
        layout.pointers.push_back({k, star.at, best->outline, best->nameStart, best->nameAngle});
    }

    // The piece is the part that holds the pivot; anything else would fall out.
    std::vector<Piece> pieces = unitePieces(parts);
    layout.connected = pieces.size() == 1;
    const Vec3 inHub = along(f.pivot, {1, 0, 0}, (f.holeRadius + f.hubRadius) / 2);
    for (Piece& candidate : pieces) {
        const bool holdsHub = inside(inHub, candidate.outer.points) &&
                              std::none_of(candidate.holes.begin(), candidate.holes.end(),
                                           [&](const Ring& hole) { return inside(inHub, hole.points); });
        if (!holdsHub) continue;
        fillSmallHoles(candidate, f.pivot);
        layout.piece = std::move(candidate);
    }
    return layout;
}

Ring boxRing(const TextBox& box) { return {{box.corners.begin(), box.corners.end()}}; }

Piece annulusPiece(Vec3 centre, double outer, double inner)
{
    // The hole runs the other way round from the same first point.
    Ring hole = circleRing(centre, inner);
    std::reverse(hole.points.begin() + 1, hole.points.end());
    return {circleRing(centre, outer), {std::move(hole)}};
}

namespace {

// The crossings of the hatch lines with a piece's rings, line by line, in
// rotated coordinates: u along the lines, v = line * spacing across them.
using Crossings = std::map<long, std::vector<double>>;
constexpr double kHalfRoot = 0.7071067811865476;  // sqrt(1/2): the 45-degree turn

void scanRing(const Ring& ring, double spacing, Crossings& crossings)
{
    const std::size_t n = ring.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3& a = ring.points[k];
        const Vec3& b = ring.points[(k + 1) % n];
        const double ua = (a.x + a.y) * kHalfRoot, va = (a.x - a.y) * kHalfRoot;
        const double ub = (b.x + b.y) * kHalfRoot, vb = (b.x - b.y) * kHalfRoot;
        if (va == vb) continue;
        const double lo = std::min(va, vb), hi = std::max(va, vb);
        for (long line = static_cast<long>(std::ceil(lo / spacing)); line * spacing < hi; ++line) {
            const double v = line * spacing;
            crossings[line].push_back(ua + (ub - ua) * (v - va) / (vb - va));
        }
    }
}

Crossings scanPiece(const Piece& piece, double spacing)
{
    Crossings crossings;
    scanRing(piece.outer, spacing, crossings);
    for (const Ring& hole : piece.holes) scanRing(hole, spacing, crossings);
    for (auto& [line, us] : crossings) std::sort(us.begin(), us.end());
    return crossings;
}

}  // namespace

std::vector<HatchLine> hatchPiece(const Piece& piece, std::span<const Piece> keepClear, double spacing)
{
    const Crossings material = scanPiece(piece, spacing);
    std::vector<Crossings> clear;
    for (const Piece& c : keepClear) clear.push_back(scanPiece(c, spacing));
    std::vector<HatchLine> lines;
    for (const auto& [line, us] : material) {
        // The stretches inside the material, less those inside any piece to keep clear.
        std::vector<std::pair<double, double>> runs;
        for (std::size_t k = 0; k + 1 < us.size(); k += 2) runs.push_back({us[k], us[k + 1]});
        for (const Crossings& c : clear) {
            const auto found = c.find(line);
            if (found == c.end()) continue;
            const std::vector<double>& cut = found->second;
            for (std::size_t k = 0; k + 1 < cut.size(); k += 2) {
                std::vector<std::pair<double, double>> rest;
                for (const auto& [from, to] : runs) {
                    if (cut[k + 1] <= from || cut[k] >= to) {
                        rest.push_back({from, to});
                        continue;
                    }
                    if (from < cut[k]) rest.push_back({from, cut[k]});
                    if (cut[k + 1] < to) rest.push_back({cut[k + 1], to});
                }
                runs = std::move(rest);
            }
        }
        const double v = line * spacing;
        for (const auto& [from, to] : runs)
            lines.push_back(
                {{(from + v) * kHalfRoot, (from - v) * kHalfRoot, 0}, {(to + v) * kHalfRoot, (to - v) * kHalfRoot, 0}});
    }
    return lines;
}

}  // namespace tq
