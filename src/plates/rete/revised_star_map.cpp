#include "plates/rete/revised_star_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/layout.h"
#include "plates/print_sizes.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/star_map.h"
#include "plates/rete/upright_labels.h"

namespace tq {

namespace {

// A star's cross on the revised rete grows with the star's brightness, in
// length and in weight, so that the bright stars a newcomer looks for first
// stand out; the arms cross at the star, the point to set the rule on.
constexpr double kSymbolArmAtZero = 2.6;         // points: half-arm of a magnitude-0 star
constexpr double kSymbolArmPerMagnitude = 0.45;  // points the half-arm shrinks per magnitude
constexpr double kSymbolArmLeast = 0.8;          // points: the half-arm of the faintest stars
constexpr double kSymbolArmMost = 3.2;           // points: the half-arm of the brightest
constexpr double kBurstMagnitude = 1.5;          // a star this bright or brighter also has a diagonal cross
constexpr double kBurstShare = 0.6;              // the diagonal cross's half-arm, as a share of the upright one's

constexpr double kNameGap = 1.2;                  // points between the end of a cross's arm and its name
constexpr double kNameStep = 3;                   // points: each next round of places lies this much further out
constexpr int kNameRounds = 5;                    // rounds of eight places each
constexpr double kDiagonal = 0.7071067811865476;  // cos 45 degrees: the corner places
// The rete has room for a few hundred names; a catalogue that names
// thousands of stars would spend its time on names that find no place.
// Only the brightest this many are tried, the others are left out.
constexpr std::size_t kNamesTried = 2000;

struct Symbol {
    double arm;    // points: half the length of the upright and level arms
    double width;  // points: the pen
    bool burst;    // with a diagonal cross too
};

// The pens of the crosses, by brightness: the first row whose magnitude
// the star reaches; fainter stars are drawn in the secondary pen.
struct SymbolPen {
    double magnitude;  // this bright or brighter
    double width;      // points
};
constexpr std::array<SymbolPen, 3> kSymbolPens{{{0.5, 0.5}, {kBurstMagnitude, 0.4}, {2.5, kMainLineWidth}}};

// The cross of a star of `magnitude`: its half-arm shrinks steadily with the
// magnitude, its pen in steps of a tenth of a point.
Symbol symbolOf(double magnitude)
{
    const double arm =
        std::clamp(kSymbolArmAtZero - magnitude * kSymbolArmPerMagnitude, kSymbolArmLeast, kSymbolArmMost);
    double width = kSecondaryLineWidth;
    for (auto pen = kSymbolPens.rbegin(); pen != kSymbolPens.rend(); ++pen)
        if (magnitude <= pen->magnitude) width = pen->width;
    return {arm, width, magnitude <= kBurstMagnitude};
}

struct PendingName {
    Vec3 star;  // plate units
    double arm;
    std::string name;
    double magnitude;
    int record;
};

// Hands on the parts of the segment from a to b that lie outside the pivot
// hole (plate units), in the segment's own direction.
template <class Piece>
void outsideHole(Vec3 a, Vec3 b, Piece&& piece)
{
    const Vec3 d = vecAdd(b, vecScale(-1, a));
    const double qa = vecDot(d, d);
    const double qb = 2 * vecDot(a, d);
    const double qc = vecDot(a, a) - kPivotHoleRadius * kPivotHoleRadius;
    const double discriminant = qb * qb - 4 * qa * qc;
    if (qa == 0 || discriminant <= 0) {  // a point, or a line that misses the hole or touches it
        if (qc > 0) piece(a, b);
        return;
    }
    const double root = std::sqrt(discriminant);
    const double enter = (-qb - root) / (2 * qa);
    const double leave = (-qb + root) / (2 * qa);
    if (leave <= 0 || enter >= 1) {
        piece(a, b);
        return;
    }
    if (enter > 0) piece(a, vecAdd(a, vecScale(enter, d)));
    if (leave < 1) piece(vecAdd(a, vecScale(leave, d)), b);
}

std::string_view trimmed(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool withinHourRing(const TextBox& box)
{
    constexpr double limit = kReteHourRingInner * kPointsPerPlateUnit;
    for (const Vec3& corner : box.corners)
        if (!(vecDist(corner, transl) < limit)) return false;
    return true;
}

}  // namespace

namespace {

// A star inside the pivot hole (Polaris) has no direction of its own: its
// name stands beside the hole, centred on one of eight directions about the
// pivot, starting with the star's, and turned so that it reads upright there.
std::optional<NamePlace> findPlaceBesideTheHole(const FreePlaces& field, Vec3 star, std::string_view name)
{
    const TextBox flat = textBox(kRevisedStarLabelSize, {0, 0, 0}, 0, name);
    const double halfHeight = (flat.corners[3].y - flat.corners[0].y) / 2;
    const double direction = positionAngle(star);
    constexpr std::array<double, 8> kTurns{0, 45, -45, 90, -90, 135, -135, 180};  // degrees from the star's direction
    for (int round = 0; round < kNameRounds; ++round)
        for (const bool avoidFigures : {true, false}) {
            const double d = kPivotHoleRadius * kPointsPerPlateUnit + kNameGap + round * kNameStep + halfHeight;
            for (const double turn : kTurns) {
                const double psi = (direction + turn) / 180 * pi;
                const Vec3 centre = vecAdd(transl, Vec3{d * crCos(psi), d * crSin(psi), 0});
                const double angle = uprightAngle(direction + turn);
                const Vec3 start = centredStart(kRevisedStarLabelSize, centre, angle, name);
                const TextBox box = textBox(kRevisedStarLabelSize, start, angle, name);
                if (withinHourRing(box) && field.isFree(box, avoidFigures)) return NamePlace{start, angle, box};
            }
        }
    return std::nullopt;
}

}  // namespace

std::optional<NamePlace> findNamePlace(const FreePlaces& field, Vec3 star, double arm, std::string_view name)
{
    if (vecNorm(star) < kPivotHoleRadius) return findPlaceBesideTheHole(field, star, name);
    const double angle = uprightAngle(positionAngle(star));
    const double radians = angle / 180 * pi;
    const Vec3 along{crCos(radians), crSin(radians), 0};
    const Vec3 up{-along.y, along.x, 0};
    const TextBox flat = textBox(kRevisedStarLabelSize, {0, 0, 0}, 0, name);
    const double w = flat.corners[1].x;
    const double bottom = flat.corners[0].y;
    const double top = flat.corners[3].y;
    const double middle = (bottom + top) / 2;
    const Vec3 at = toPage(star);

    for (int round = 0; round < kNameRounds; ++round)
        for (const bool avoidFigures : {true, false}) {
            const double d = std::fabs(arm) * kPointsPerPlateUnit + kNameGap + round * kNameStep;
            const double c = d * kDiagonal;
            // Baseline starts, as (along, up) from the star: right, left,
            // above, below, then the corners.
            const std::array<std::array<double, 2>, 8> offsets{{{d, -middle},
                                                                {-d - w, -middle},
                                                                {-w / 2, d - bottom},
                                                                {-w / 2, -d - top},
                                                                {c, c - bottom},
                                                                {-c - w, c - bottom},
                                                                {c, -c - top},
                                                                {-c - w, -c - top}}};
            for (const auto& [x, y] : offsets) {
                const Vec3 start = vecAdd(at, vecAdd(vecScale(x, along), vecScale(y, up)));
                const TextBox box = textBox(kRevisedStarLabelSize, start, angle, name);
                if (withinHourRing(box) && field.isFree(box, avoidFigures)) return NamePlace{start, angle, box};
            }
        }
    return std::nullopt;
}

CatalogueReport drawRevisedStarMap(Canvas& page, std::string_view catalogue, double declinationSign, FreePlaces field)
{
    std::vector<PendingName> names;
    const auto drawLine = [&page, &field](Vec3 from, Vec3 to, LineKind kind, double width) {
        outsideHole(from, to, [&](Vec3 a, Vec3 b) {
            pdfLine(page, blue, width, toPage(a), toPage(b));
            field.addLine(toPage(a), toPage(b), kind);
        });
    };
    CatalogueReport report = readStarMap(
        catalogue, declinationSign,
        [&](const StarRecord& star, int number, std::optional<Vec3> previous) -> std::optional<Vec3> {
            const StarCross cross = starCross(star);
            const Vec3 ph = cross.point;
            const bool drawn = star.drawFlag > 0;
            const Symbol symbol = symbolOf(star.magnitude);
            // The arms' ends in plate units: level, upright, then the two diagonals.
            const double a = symbol.arm / kPointsPerPlateUnit;
            const double d = a * kBurstShare * kDiagonal;
            const std::array<std::array<Vec3, 2>, 4> arms{{{Vec3{ph.x - a, ph.y, 0}, Vec3{ph.x + a, ph.y, 0}},
                                                           {Vec3{ph.x, ph.y - a, 0}, Vec3{ph.x, ph.y + a, 0}},
                                                           {Vec3{ph.x - d, ph.y - d, 0}, Vec3{ph.x + d, ph.y + d, 0}},
                                                           {Vec3{ph.x - d, ph.y + d, 0}, Vec3{ph.x + d, ph.y - d, 0}}}};
            const std::size_t armCount = symbol.burst ? 4 : 2;
            bool fits = cross.fits;
            if (drawn)
                for (std::size_t k = 0; k < armCount; ++k)
                    for (const Vec3& end : arms[k]) fits = fits && withinPageRange(toPage(end));
            if (!fits) return std::nullopt;

            if (drawn) {
                for (std::size_t k = 0; k < armCount; ++k)
                    drawLine(arms[k][0], arms[k][1], LineKind::hard, symbol.width);
                const std::string_view name = trimmed(star.name);
                if (star.labelFlag > 0 && !name.empty())
                    names.push_back({ph, a, std::string(name), star.magnitude, number});
            }
            if (star.lineFlag > 0 && previous) drawLine(ph, *previous, LineKind::figure, kSecondaryLineWidth);
            return ph;
        });

    // The brightest stars choose first; equal magnitudes in catalogue order.
    std::stable_sort(names.begin(), names.end(),
                     [](const PendingName& a, const PendingName& b) { return a.magnitude < b.magnitude; });
    for (std::size_t k = 0; k < names.size(); ++k) {
        const PendingName& name = names[k];
        const std::optional<NamePlace> place =
            k < kNamesTried ? findNamePlace(field, name.star, name.arm, name.name) : std::nullopt;
        if (!place) {
            report.unplacedNames.push_back(name.record);
            continue;
        }
        pdfText(page, black, kRevisedStarLabelSize, place->start, place->angle, name.name);
        field.addBox(place->box);
    }
    std::sort(report.unplacedNames.begin(), report.unplacedNames.end());
    return report;
}

}  // namespace tq
