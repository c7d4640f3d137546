// The guide's pictures of the kit's sheets.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/paper_size.h"

namespace tq {

// A canvas that draws a whole sheet at a small scale into a frame of the
// page: lines are clipped to the pictured sheet and scaled; texts, which
// would be smaller than a point, are left out.
//
// A sheet has thousands of short segments that, scaled down, are shorter
// than the pen is wide. Segments that continue one another (the end of one
// is the start of the next, or the other way round, with the same pen) are
// joined into one as long as no joined point is further than a hair from
// the joining segment, so a picture costs a fraction of its sheet's bytes.
class PictureCanvas final : public Canvas {
public:
    PictureCanvas(Canvas& page, Vec3 origin, double scale, PaperSize sheet)
        : page_(page), origin_(origin), scale_(scale), sheet_(sheet)
    {
    }

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;

    void text(Vec3, int, Vec3, double, std::string_view) override {}

    // Draws the segment still being joined.
    void flush();

private:
    static constexpr double kTolerance = 0.05;  // points on the page: how far a joined point may lie off
    static constexpr std::size_t kMaxJoined = 64;

    static bool sameVec(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    // Whether every point of the chain lies within the tolerance of the segment from a to b.
    bool straightEnough(Vec3 a, Vec3 b) const;

    Vec3 mapped(Vec3 p) const { return {origin_.x + scale_ * p.x, origin_.y + scale_ * p.y, 0}; }

    Canvas& page_;
    Vec3 origin_;
    double scale_;
    PaperSize sheet_;
    std::vector<Vec3> chain_;  // the points of the segment being joined, in drawing order
    Vec3 colour_{};
    double width_ = 0;
};

}  // namespace tq
