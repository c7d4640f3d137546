// A canvas that draws the mirror image of a page about the vertical line
// through the pivot (x -> 2 * 297.5 - x), for the southern kit: the sky seen
// from the south is the mirror image of the sky seen from the north with every
// declination negated, so one set of drawing code serves both hemispheres.
//
// Lines are mirrored point by point. Texts are not: a mirrored text would
// read backwards. Each text is set so that, read normally, it fills the box
// the mirrored text would fill: its baseline runs from the mirror of the
// original baseline's end to the mirror of its start, turned by the negated
// angle, so it keeps its side of the line it labels.
#pragma once

#include "drawing/canvas.h"

namespace tq {

inline constexpr double kMirrorAxisX = 297.5;  // page points: the vertical through the pivot

// The page point mirrored about the vertical through the pivot.
inline Vec3 mirrorOnPage(Vec3 p) { return {2 * kMirrorAxisX - p.x, p.y, p.z}; }

class MirroredCanvas final : public Canvas {
public:
    explicit MirroredCanvas(Canvas& page) : page_(page) {}

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;
    void setRole(StrokeRole role) override { page_.setRole(role); }
    // The mirror image of a piece, its rings turned back to their senses
    // (a mirror turns counter-clockwise into clockwise).
    void cutOutline(const Piece& piece) override;
    bool takesOutlines() const override { return page_.takesOutlines(); }

private:
    Canvas& page_;
};

}  // namespace tq
