#include "drawing/mirrored_canvas.h"

#include "math/elementary.h"

#include "drawing/text_metrics.h"
#include "geometry/angles.h"

namespace tq {

void MirroredCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    page_.line(colour, width, mirrorOnPage(from), mirrorOnPage(to));
}

void MirroredCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    const double advance = textWidth(text, size);
    const double radians = angle / 180 * pi;
    const Vec3 end{at.x + advance * crCos(radians), at.y + advance * crSin(radians), at.z};
    page_.text(colour, size, mirrorOnPage(end), angle == 0 ? 0.0 : -angle, text);
}

}  // namespace tq
