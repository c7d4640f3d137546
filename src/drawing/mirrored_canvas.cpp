/*
 * Forwards every call to the wrapped canvas after mirroring its page points about x = 297.5.
 */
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
    // The end of the original baseline: its advance measured along the text's angle.
    const Vec3 end{at.x + advance * crCos(radians), at.y + advance * crSin(radians), at.z};
    // The mirrored end becomes the new start; 0.0 avoids passing a negative zero angle.
    page_.text(colour, size, mirrorOnPage(end), angle == 0 ? 0.0 : -angle, text);
}

void MirroredCanvas::cutOutline(const Piece& piece)
{
    const auto mirrored = [](const Ring& ring) {
        Ring image;
        image.points.reserve(ring.points.size());
        // Points are taken in reverse so that each ring keeps its sense once mirrored.
        for (auto p = ring.points.rbegin(); p != ring.points.rend(); ++p) image.points.push_back(mirrorOnPage(*p));
        return image;
    };
    Piece image{mirrored(piece.outer), {}};
    for (const Ring& hole : piece.holes) image.holes.push_back(mirrored(hole));
    page_.cutOutline(image);
}

}  // namespace tq
