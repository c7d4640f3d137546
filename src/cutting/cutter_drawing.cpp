#include "cutting/cutter_drawing.h"

#include <algorithm>

namespace tq {
namespace {

bool samePoint(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// A chain grows at its end. Its first segment may have been drawn from its
// far end (the pages draw some curves newest sample first): when the second
// segment joins the first one's start, the first is turned round.
void CutterDrawing::line(Vec3, double width, Vec3 from, Vec3 to)
{
    if (role_ == StrokeRole::cut) return;
    if (!lines.empty()) {
        CutterPolyline& chain = lines.back();
        if (chain.role == role_ && chain.width == width) {
            if (chain.points.size() == 2 && !samePoint(chain.points.back(), from) &&
                !samePoint(chain.points.back(), to) &&
                (samePoint(chain.points.front(), from) || samePoint(chain.points.front(), to)))
                std::swap(chain.points.front(), chain.points.back());
            if (samePoint(chain.points.back(), from)) {
                chain.points.push_back(to);
                return;
            }
            if (samePoint(chain.points.back(), to)) {
                chain.points.push_back(from);
                return;
            }
        }
    }
    lines.push_back({role_, width, {from, to}});
}

void CutterDrawing::text(Vec3, int size, Vec3 at, double angle, std::string_view text)
{
    texts.push_back({size, at, angle, std::string(text)});
}

}  // namespace tq
