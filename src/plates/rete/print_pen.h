// A canvas that draws the lines of the kit's common hairline pen (penWidth)
// in a heavier pen, and everything else (cut lines, texts) as it comes: the
// revised rete draws its rings and scales through it, so that the shared
// drawing helpers keep their one pen and the printed lines their weight.
#pragma once

#include "drawing/canvas.h"
#include "drawing/conventions.h"

namespace tq {

class PrintPen final : public Canvas {
public:
    PrintPen(Canvas& to, double width) : to_(to), width_(width) {}
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override
    {
        to_.line(colour, width == penWidth ? width_ : width, from, to);
    }
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override
    {
        to_.text(colour, size, at, angle, text);
    }
    void setRole(StrokeRole role) override { to_.setRole(role); }
    void cutOutline(const Piece& piece) override { to_.cutOutline(piece); }
    bool takesOutlines() const override { return to_.takesOutlines(); }

private:
    Canvas& to_;
    double width_;  // points
};

}  // namespace tq
