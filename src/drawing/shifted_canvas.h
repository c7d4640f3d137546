// A canvas that takes part of a drawing and moves it: only the lines and
// texts that stand within a region of the page are passed on, each moved by
// one offset. A page laid out for one sheet is put on another sheet piece by
// piece this way, each piece drawn by its own code and moved as a whole, so
// it keeps its shape, its scale and the bytes of its texts. A part's cut
// outline belongs to the region that holds the middle of its outer ring's
// bounding box, and moves with the drawing.
#pragma once

#include <limits>

#include "drawing/canvas.h"

namespace tq {

// A half-open box of page points, [xLow, xHigh) by [yLow, yHigh). A line
// belongs to the region that holds its midpoint, a text to the one that holds
// its anchor, so regions that tile the page share every primitive out exactly once.
struct PageRegion {
    double xLow = -std::numeric_limits<double>::infinity();
    double yLow = -std::numeric_limits<double>::infinity();
    double xHigh = std::numeric_limits<double>::infinity();
    double yHigh = std::numeric_limits<double>::infinity();

    bool contains(Vec3 p) const { return xLow <= p.x && p.x < xHigh && yLow <= p.y && p.y < yHigh; }
};

inline constexpr PageRegion kWholePage{};

class ShiftedCanvas final : public Canvas {
public:
    // Passes on to `page` what is drawn within `region`, moved by `offset` (points).
    ShiftedCanvas(Canvas& page, PageRegion region, Vec3 offset) : page_(page), region_(region), offset_(offset) {}

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;
    void setRole(StrokeRole role) override { page_.setRole(role); }
    void cutOutline(const Piece& piece) override;
    bool takesOutlines() const override { return page_.takesOutlines(); }

private:
    Canvas& page_;
    PageRegion region_;
    Vec3 offset_;
};

}  // namespace tq
