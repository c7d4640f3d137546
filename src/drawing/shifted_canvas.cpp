#include "drawing/shifted_canvas.h"

#include <algorithm>

namespace tq {

void ShiftedCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    const Vec3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
    if (region_.contains(middle)) page_.line(colour, width, vecAdd(from, offset_), vecAdd(to, offset_));
}

void ShiftedCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    if (region_.contains(at)) page_.text(colour, size, vecAdd(at, offset_), angle, text);
}

void ShiftedCanvas::cutOutline(const Piece& piece)
{
    if (piece.outer.points.empty()) return;
    Vec3 low = piece.outer.points.front(), high = low;
    for (const Vec3& p : piece.outer.points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
    }
    if (!region_.contains({(low.x + high.x) / 2, (low.y + high.y) / 2, 0})) return;
    const auto moved = [this](const Ring& ring) {
        Ring shifted;
        shifted.points.reserve(ring.points.size());
        for (const Vec3& p : ring.points) shifted.points.push_back(vecAdd(p, offset_));
        return shifted;
    };
    Piece shifted{moved(piece.outer), {}};
    for (const Ring& hole : piece.holes) shifted.holes.push_back(moved(hole));
    page_.cutOutline(shifted);
}

}  // namespace tq
