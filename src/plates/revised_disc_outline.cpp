#include "plates/revised_disc_outline.h"

#include <cmath>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/part_outlines.h"
#include "plates/print_sizes.h"
#include "plates/revised_drawing.h"

namespace tq {
namespace {

constexpr int kDiscSegments = 360;   // chords of the disc's edge, as many as of a full circle
constexpr int kThroneSegments = 48;  // chords of the ring's edge outside the disc
constexpr int kHoleSegments = 24;    // chords of the string hole

}  // namespace

// The two circles (the disc's edge, radius D about the pivot, and the ring's,
// radius R about (0, c)) meet at y = (D^2 - R^2 + c^2) / 2c, symmetric about
// the meridian. The disc's edge runs the long way round from the left
// meeting point to the right one, the ring's edge over the top back to the
// left one. Both arcs are sampled symmetrically, so that the outline's
// mirror image about the meridian is the outline itself.
void drawRevisedDiscOutline(Canvas& page)
{
    cutOutlineOf(page, [] { return revisedDiscPiece(); });
    const StrokeRoleScope guides(page, StrokeRole::cut);
    const double D = kDiscEdge;
    const double R = kThroneRadius;
    const double c = kThroneCentre;
    const double y = (D * D - R * R + c * c) / (2 * c);
    const double x = std::sqrt(D * D - y * y);
    const double discHalfGap = crAtan2(x, y) * 180 / pi;      // degrees from the top to either meeting point
    const double ringHalfArc = crAtan2(x, c - y) * 180 / pi;  // degrees from the ring's bottom to either

    Vec3 previous = polarPoint(D, 90 + discHalfGap);
    for (int k = 1; k <= kDiscSegments; ++k) {
        const double degrees = 90 + discHalfGap + (360 - 2 * discHalfGap) * k / kDiscSegments;
        const Vec3 next = polarPoint(D, degrees);
        plateLine(page, black, kCutLineWidth, previous, next);
        previous = next;
    }
    const Vec3 ringCentre{0, c, 0};
    for (int k = 1; k <= kThroneSegments; ++k) {
        const double degrees = -90 + ringHalfArc + (360 - 2 * ringHalfArc) * k / kThroneSegments;
        const Vec3 next = vecAdd(ringCentre, polarPoint(R, degrees));
        plateLine(page, black, kCutLineWidth, previous, next);
        previous = next;
    }
    plateCircle(page, black, kMainLineWidth, ringCentre, kThroneHoleRadius, kHoleSegments);
    page.setRole(StrokeRole::engrave);
    drawPiercePoint(page, ringCentre, kThroneHoleRadius);
}

// The same two arcs, in chords as short as the cutter's tolerance asks.
Piece revisedDiscPiece()
{
    const double D = kDiscEdge;
    const double R = kThroneRadius;
    const double c = kThroneCentre;
    const double y = (D * D - R * R + c * c) / (2 * c);
    const double x = std::sqrt(D * D - y * y);
    const double discHalfGap = crAtan2(x, y) * 180 / pi;
    const double ringHalfArc = crAtan2(x, c - y) * 180 / pi;
    // Chords of an arc of radius r (points) within the tolerance: each spans at most 2 acos(1 - tol / r).
    const auto chords = [](double degrees, double r) {
        const double most = 2 * crAcos(1 - kOutlineChordTolerance / r) * 180 / pi;
        return static_cast<int>(std::ceil(degrees / most));
    };
    Ring outer;
    const int discChords = chords(360 - 2 * discHalfGap, D * kPointsPerPlateUnit);
    for (int k = 0; k < discChords; ++k)
        outer.points.push_back(toPage(polarPoint(D, 90 + discHalfGap + (360 - 2 * discHalfGap) * k / discChords)));
    const Vec3 ringCentre{0, c, 0};
    const int ringChords = chords(360 - 2 * ringHalfArc, R * kPointsPerPlateUnit);
    for (int k = 0; k < ringChords; ++k)
        outer.points.push_back(
            toPage(vecAdd(ringCentre, polarPoint(R, -90 + ringHalfArc + (360 - 2 * ringHalfArc) * k / ringChords))));
    return orientedPiece(std::move(outer), {circleRing(toPage(ringCentre), kThroneHoleRadius * kPointsPerPlateUnit),
                                            circleRing(toPage({0, 0, 0}), kPivotHoleRadius * kPointsPerPlateUnit)});
}

}  // namespace tq
