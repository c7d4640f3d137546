#include "plates/mater_back/shadow_square.h"

#include <array>

#include "drawing/conventions.h"

namespace tq {
namespace {

constexpr double kOuterSize = 0.87;      // plate units: side of each square, the outer end of every tick
constexpr double kShortTickEnd = 0.8;    // plate units: second outline, inner end of the short ticks
constexpr double kLongTickEnd = 0.73;    // plate units: third outline, inner end of the long ticks
constexpr double kLabelBaseline = 0.72;  // plate units: labels stand just inside the third outline
constexpr int kLabelSize = 7;            // points

constexpr std::array<double, 3> kOutlineSizes{kOuterSize, kShortTickEnd, kLongTickEnd};  // drawn in this order

// The outline of size s, as multiples of s: the common top edge through the
// pivot, the right edge, the bottom edge, the left edge.
struct UnitSegment {
    double x1, y1, x2, y2;
};
constexpr std::array<UnitSegment, 4> kOutline{{{1, 0, -1, 0}, {1, 0, 1, -1}, {-1, -1, 1, -1}, {-1, -1, -1, 0}}};

enum class Along { x, y };

// One graduated edge. Division i of n stands on the ray from the pivot: its
// tick runs from size 0.87 to size L (0.8, or 0.73 for a long tick), and the
// point of size s is the coordinate i * (runSign * s) / n along the edge and
// sideSign * s across it. Multiplying by a sign and swapping two factors are
// exact, so this is bit for bit i * 0.87 / 10, i * (-0.87) / 12, (-L) * i / 12
// and so on, evaluated left to right as the pages have always been drawn.
struct GraduatedEdge {
    int divisions;           // equal parts of the edge
    int longEvery;           // a long tick at every multiple of this division number
    Along along;             // the coordinate that runs along the edge
    double sideSign;         // the edge lies at sideSign * size
    double runSign;          // the divisions run towards runSign * size
    int lastLabel;           // labels at the long ticks 0 < i <= lastLabel (none if 0), numbered i / longEvery
    double labelShift = 0;   // plate units added to the along coordinate of a label anchor
    double labelAngle = 0;   // degrees
    double cornerAngle = 0;  // degrees, the label at division n, on the diagonal
};

// Right square: tenths, long ticks at 0, 5 and 10.
constexpr GraduatedEdge kRightBottom{
    .divisions = 10, .longEvery = 5, .along = Along::x, .sideSign = -1, .runSign = 1, .lastLabel = 0};
constexpr GraduatedEdge kRightSide{
    .divisions = 10, .longEvery = 5, .along = Along::y, .sideSign = 1, .runSign = -1, .lastLabel = 0};
// Left square: twelfths, numbered 1 to 5 at every second division; the corner
// "6" comes from the side edge only, on the diagonal. Bottom labels start 0.03
// left of their tick, side labels 0.05 above it and read downwards.
constexpr GraduatedEdge kLeftBottom{.divisions = 12,
                                    .longEvery = 2,
                                    .along = Along::x,
                                    .sideSign = -1,
                                    .runSign = -1,
                                    .lastLabel = 10,
                                    .labelShift = -0.03,
                                    .labelAngle = 0,
                                    .cornerAngle = 0};
constexpr GraduatedEdge kLeftSide{.divisions = 12,
                                  .longEvery = 2,
                                  .along = Along::y,
                                  .sideSign = -1,
                                  .runSign = -1,
                                  .lastLabel = 12,
                                  .labelShift = 0.05,
                                  .labelAngle = -90,
                                  .cornerAngle = -45};

// The right square is numbered only at the middle of its two edges.
struct FixedLabel {
    double x, y;   // plate units
    double angle;  // degrees
};
constexpr double kRightSquareMiddle = 5;  // the middle division of ten
constexpr std::array<FixedLabel, 2> kRightSquareLabels{{{0.355, -0.72, 0}, {0.72, -0.365, 90}}};

Vec3 edgePoint(const GraduatedEdge& edge, double alongCoordinate, double acrossCoordinate)
{
    return edge.along == Along::x ? Vec3{alongCoordinate, acrossCoordinate, 0}
                                  : Vec3{acrossCoordinate, alongCoordinate, 0};
}

void drawGraduatedEdge(Canvas& page, const GraduatedEdge& edge)
{
    const double n = edge.divisions;
    for (int i = 0; i <= edge.divisions; ++i) {
        const bool isLong = i % edge.longEvery == 0;
        const double L = isLong ? kLongTickEnd : kShortTickEnd;
        drawTick(page, black, edgePoint(edge, i * (edge.runSign * kOuterSize) / n, edge.sideSign * kOuterSize),
                 edgePoint(edge, i * (edge.runSign * L) / n, edge.sideSign * L));
        if (!isLong || i == 0 || i > edge.lastLabel) continue;
        const Vec3 textort =
            edgePoint(edge, i * (edge.runSign * kLongTickEnd) / n + edge.labelShift, edge.sideSign * kLabelBaseline);
        const double angle = i == edge.divisions ? edge.cornerAngle : edge.labelAngle;
        drawLabel(page, kLabelSize, textort, angle, formatFixed(i / edge.longEvery, 1, 0).view());
    }
}

}  // namespace

void drawShadowSquare(Canvas& page)
{
    drawTick(page, black, {0, -kOuterSize, 0}, {0, 0, 0});  // the line between the squares
    for (const double s : kOutlineSizes)
        for (const UnitSegment& u : kOutline) drawTick(page, black, {u.x1 * s, u.y1 * s, 0}, {u.x2 * s, u.y2 * s, 0});

    drawGraduatedEdge(page, kRightBottom);
    drawGraduatedEdge(page, kRightSide);
    for (const FixedLabel& label : kRightSquareLabels)
        drawLabel(page, kLabelSize, {label.x, label.y, 0}, label.angle, formatFixed(kRightSquareMiddle, 1, 0).view());

    drawGraduatedEdge(page, kLeftBottom);
    drawGraduatedEdge(page, kLeftSide);
}

}  // namespace tq
