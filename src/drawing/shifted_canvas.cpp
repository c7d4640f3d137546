#include "drawing/shifted_canvas.h"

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

}  // namespace tq
