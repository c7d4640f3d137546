/*
 * Forwards drawing calls to a page canvas, keeping what lies in a region and moving it:
 * ShiftedCanvas by an offset, PlacedCanvas by scale then offset, with widths and sizes held above
 * a print floor. Cut outlines go through passOutline, which tests the middle of the outer ring's
 * box and moves every ring. BoundsCanvas only widens a box with each call.
 */
#include "drawing/shifted_canvas.h"

#include <algorithm>
#include <cmath>

#include "drawing/text_box.h"

namespace tq {

namespace {

// Hands `page` the piece moved by `move` when the middle of its outer
// ring's box lies in `region`: each part goes to the sheet its strokes go to.
template <class Move>
void passOutline(Canvas& page, const Piece& piece, const PageRegion& region, Move move)
{
    // A piece without outer points has no box and goes to no region.
    if (piece.outer.points.empty()) return;
    // Only the outer ring sets the box; z is dropped to 0 because the region test uses x and y
    // alone.
    Vec3 low = piece.outer.points.front(), high = low;
    for (const Vec3& p : piece.outer.points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
    }
    if (!region.contains({(low.x + high.x) / 2, (low.y + high.y) / 2, 0})) return;
    const auto moved = [&move](const Ring& ring) {
        Ring out;
        out.points.reserve(ring.points.size());
        for (const Vec3& p : ring.points) out.points.push_back(move(p));
        return out;
    };
    Piece out{moved(piece.outer), {}};
    for (const Ring& hole : piece.holes) out.holes.push_back(moved(hole));
    page.cutOutline(out);
}

}  // namespace

void ShiftedCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    // A line that crosses a region edge goes whole to the region of its midpoint and is never
    // split.
    const Vec3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
    if (region_.contains(middle)) page_.line(colour, width, vecAdd(from, offset_), vecAdd(to, offset_));
}

void ShiftedCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    if (region_.contains(at)) page_.text(colour, size, vecAdd(at, offset_), angle, text);
}

void ShiftedCanvas::cutOutline(const Piece& piece)
{
    passOutline(page_, piece, region_, [this](Vec3 p) { return vecAdd(p, offset_); });
}

double PlacedCanvas::lineWidth(double width) const
{
    // The floor is picked by the unscaled width. With mainLine 1 and secondaryLine 0.3, a 1.2 line
    // at scale 0.5 gives max(0.6, 1) = 1.
    const double floor = width >= floor_.mainLine ? floor_.mainLine : floor_.secondaryLine;
    return std::max(scale_ * width, floor);
}

int PlacedCanvas::textSize(int size) const
{
    // std::lround rounds halves away from zero: size 9 at scale 0.75 is 6.75, giving 7 unless the
    // floor is higher.
    return std::max(floor_.textSize, static_cast<int>(std::lround(scale_ * size)));
}

void PlacedCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    const Vec3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
    if (region_.contains(middle)) page_.line(colour, lineWidth(width), placed(from), placed(to));
}

void PlacedCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    if (region_.contains(at)) page_.text(colour, textSize(size), placed(at), angle, text);
}

void BoundsCanvas::take(double x, double y, double grow)
{
    // The fields start inverted at ±infinity, so the first call sets the box and empty() turns
    // false.
    xLow_ = std::min(xLow_, x - grow);
    yLow_ = std::min(yLow_, y - grow);
    xHigh_ = std::max(xHigh_, x + grow);
    yHigh_ = std::max(yHigh_, y + grow);
}

void BoundsCanvas::line(Vec3, double width, Vec3 from, Vec3 to)
{
    take(from.x, from.y, width / 2);
    take(to.x, to.y, width / 2);
}

void BoundsCanvas::text(Vec3, int size, Vec3 at, double angle, std::string_view text)
{
    for (const Vec3& corner : textBox(size, at, angle, text).corners) take(corner.x, corner.y, 0);
}

void PlacedCanvas::cutOutline(const Piece& piece)
{
    // A positive scale and a shift keep the rings' sense of turning.
    passOutline(page_, piece, region_, [this](Vec3 p) { return placed(p); });
}

}  // namespace tq
