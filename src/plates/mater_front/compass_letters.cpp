#include "plates/mater_front/compass_letters.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "plates/layout.h"
#include "plates/sky.h"

namespace tq {
namespace {

constexpr int kLetterSize = 4;         // points, as the azimuth numbers
constexpr double kCapHeight = 0.718;   // of the font size: the top of a capital
constexpr double kLetterMargin = 0.4;  // points kept free around a letter's box
constexpr double kClipMargin = 1.0;    // points inside the plate's clip circle
// Distances from the named point to the nearest edge of the letter's box, in
// points, tried in this order, each all round the point.
constexpr std::array<double, 9> kDistances{0.6, 1.2, 2.0, 3.0, 4.5, 6.0, 8.0, 10.5, 13.5};
// Sides of the point, as the signs of x and y: above right first (where the
// classic letter stands), then the other corners, then straight above,
// below and beside.
constexpr std::array<std::array<int, 2>, 8> kSides{
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// Whether an upright box stays out of the pivot hole, which the rim draws
// after the plate: its nearest point to the pivot is outside the hole.
bool clearOfPivotHole(const TextBox& box, Vec3 pivot)
{
    double left = box.corners[0].x, right = left, bottom = box.corners[0].y, top = bottom;
    for (const Vec3& c : box.corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    const double dx = std::max({left - pivot.x, 0.0, pivot.x - right});
    const double dy = std::max({bottom - pivot.y, 0.0, pivot.y - top});
    return dx * dx + dy * dy > (kPivotHoleRadius * kPointsPerPlateUnit) * (kPivotHoleRadius * kPointsPerPlateUnit);
}

bool isFree(const TextBox& box, const KeepingCanvas& plate)
{
    const TextBox kept = grown(box, kLetterMargin);
    const Vec3 pivot = toPage({0, 0, 0});
    const double clip = rCapricorn * kPointsPerPlateUnit - kClipMargin;
    for (const Vec3& corner : kept.corners)
        if (vecDist(corner, pivot) > clip) return false;
    if (!clearOfPivotHole(kept, pivot)) return false;
    for (const KeepingCanvas::Segment& s : plate.segments())
        if (segmentCrossesBox(s.from, s.to, kept)) return false;
    return std::none_of(plate.boxes().begin(), plate.boxes().end(),
                        [&](const TextBox& other) { return boxesOverlap(kept, other); });
}

}  // namespace

void KeepingCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    segments_.push_back({from, to});
    page_.line(colour, width, from, to);
}

void KeepingCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    boxes_.push_back(textBox(size, at, angle, text));
    page_.text(colour, size, at, angle, text);
}

void drawCompassLetters(Canvas& page, const CompassPoints& named, const CompassTexts& compass,
                        const KeepingCanvas& plate)
{
    for (std::size_t k = 0; k < named.size(); ++k) {
        if (!named[k]) continue;
        const Vec3 point = toPage(*named[k]);
        const double width = textWidth(compass[k], kLetterSize);
        const double height = kCapHeight * kLetterSize;
        Vec3 at = point;  // the classic place, if nothing else is free
        bool placed = false;
        for (const double d : kDistances) {
            for (const auto& side : kSides) {
                const double x = side[0] > 0 ? point.x + d : side[0] < 0 ? point.x - d - width : point.x - width / 2;
                const double y = side[1] > 0 ? point.y + d : side[1] < 0 ? point.y - d - height : point.y - height / 2;
                const Vec3 candidate{x, y, 0};
                if (isFree(textBox(kLetterSize, candidate, 0, compass[k]), plate)) {
                    at = candidate;
                    placed = true;
                    break;
                }
            }
            if (placed) break;
        }
        pdfText(page, black, kLetterSize, at, 0, compass[k]);
    }
}

}  // namespace tq
