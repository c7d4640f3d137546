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

// The least a scaled drawing keeps on paper, whatever its scale: a text
// smaller, or a line thinner, does not survive printing.
struct PrintFloor {
    int textSize;          // points: the smallest text
    double mainLine;       // points: the thinnest of the lines drawn at least this wide at full size
    double secondaryLine;  // points: the thinnest of every other line
};

// A canvas that takes part of a drawing, scales it about the page's origin
// and moves it: p -> scale * p + offset. Lines are drawn `scale` times as
// wide, texts `scale` times as large (to the nearest whole point), so the
// part keeps its proportions and its texts the room they were set in; but
// never below the floor, so that a small instrument still prints.
class PlacedCanvas final : public Canvas {
public:
    PlacedCanvas(Canvas& page, PageRegion region, double scale, Vec3 offset, PrintFloor floor)
        : page_(page), region_(region), scale_(scale), offset_(offset), floor_(floor)
    {
    }

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;
    // A cutter's roles and the outlines of the parts in the region, placed
    // as the strokes are.
    void setRole(StrokeRole role) override { page_.setRole(role); }
    void cutOutline(const Piece& piece) override;
    bool takesOutlines() const override { return page_.takesOutlines(); }

    // The width and the size the page receives for those drawn.
    double lineWidth(double width) const;
    int textSize(int size) const;

private:
    Vec3 placed(Vec3 p) const { return vecAdd(vecScale(scale_, p), offset_); }

    Canvas& page_;
    PageRegion region_;
    double scale_;
    Vec3 offset_;
    PrintFloor floor_;
};

// A canvas that draws nothing and keeps the box of what would have been
// drawn: every line's ends grown by half its width, every text's box.
class BoundsCanvas final : public Canvas {
public:
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

    bool empty() const { return xLow_ > xHigh_; }
    double xLow() const { return xLow_; }
    double yLow() const { return yLow_; }
    double xHigh() const { return xHigh_; }
    double yHigh() const { return yHigh_; }

private:
    void take(double x, double y, double grow);

    double xLow_ = std::numeric_limits<double>::infinity();
    double yLow_ = std::numeric_limits<double>::infinity();
    double xHigh_ = -std::numeric_limits<double>::infinity();
    double yHigh_ = -std::numeric_limits<double>::infinity();
};

}  // namespace tq
