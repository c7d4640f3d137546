/*
 * Clips each line a picture draws to its sheet and maps it onto the page. Lines of one colour and
 * pen that continue each other are joined into a chain, and the chain reaches the page only when
 * flush runs, as one segment from its first point to its last.
 */
#include "plates/guide/picture_canvas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tq {
namespace {

constexpr double kPictureLineWidth = 0.1;  // points: the thinnest line a picture draws

}  // namespace

void PictureCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    // Liang-Barsky: the part of the segment inside the sheet, if any.
    double t0 = 0, t1 = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, from.x}, {dx, sheet_.width - from.x}, {-dy, from.y}, {dy, sheet_.height - from.y}}};
    // For example, with from.x = -10 and to.x = 10, the left edge gives p = -20 and q = -10, so t0
    // = 0.5 and the part left of the sheet is cut off.
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return;
        } else if (p < 0) {
            t0 = std::max(t0, q / p);
        } else {
            t1 = std::min(t1, q / p);
        }
    }
    if (!(t0 <= t1)) return;
    const Vec3 a = mapped({from.x + t0 * dx, from.y + t0 * dy, 0});
    const Vec3 b = mapped({from.x + t1 * dx, from.y + t1 * dy, 0});
    // A width of 0.5 at scale 0.1 would give 0.05 points, which is raised to 0.1.
    const double pen = std::max(width * scale_, kPictureLineWidth);
    if (!chain_.empty() && sameVec(colour, colour_) && pen == width_ && chain_.size() < kMaxJoined) {
        if (sameVec(a, chain_.back()) && straightEnough(chain_.front(), b)) {
            chain_.push_back(b);
            return;
        }
        if (sameVec(b, chain_.front()) && straightEnough(a, chain_.back())) {
            chain_.insert(chain_.begin(), a);
            return;
        }
    }
    flush();
    colour_ = colour;
    width_ = pen;
    chain_ = {a, b};
}

void PictureCanvas::flush()
{
    if (!chain_.empty()) page_.line(colour_, width_, chain_.front(), chain_.back());
    chain_.clear();
}

bool PictureCanvas::straightEnough(Vec3 a, Vec3 b) const
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    for (const Vec3& p : chain_) {
        // When a equals b, the test segment has zero length and each point's distance is measured
        // to a.
        double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey > kTolerance * kTolerance) return false;
    }
    return true;
}

}  // namespace tq
