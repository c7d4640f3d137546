#include "plates/rete/free_places.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

constexpr double kCellSize = 8;  // points

}  // namespace

FreePlaces::FreePlaces(Vec3 centre, double reach)
    : origin_{centre.x - reach, centre.y - reach, 0},
      side_(std::max(1, static_cast<int>(std::ceil(2 * reach / kCellSize)))),
      cells_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_))
{
}

FreePlaces::CellRange FreePlaces::cellsOf(const TextBox& shape) const
{
    double x0 = shape.corners[0].x, x1 = x0, y0 = shape.corners[0].y, y1 = y0;
    for (const Vec3& c : shape.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Beyond the grid everything falls into the edge cells; NaN into the first.
    const auto cell = [this](double v) {
        const double k = std::floor(v / kCellSize);
        if (!(k >= 0)) return 0;
        return k >= side_ - 1 ? side_ - 1 : static_cast<int>(k);
    };
    return {cell(x0 - origin_.x), cell(x1 - origin_.x), cell(y0 - origin_.y), cell(y1 - origin_.y)};
}

void FreePlaces::insert(Item item)
{
    const CellRange range = cellsOf(item.shape);
    const int index = static_cast<int>(items_.size());
    items_.push_back(item);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            cells_[static_cast<std::size_t>(row * side_ + column)].push_back(index);
}

void FreePlaces::addBox(const TextBox& box) { insert({box, Item::text}); }

void FreePlaces::addLine(Vec3 from, Vec3 to, LineKind kind)
{
    insert({TextBox{{from, to, to, from}}, kind == LineKind::figure ? Item::figureLine : Item::hardLine});
}

bool FreePlaces::isFree(const TextBox& box, bool avoidFigures) const
{
    const TextBox aroundTexts = grown(box, kFreeTextMargin);
    const TextBox aroundLines = grown(box, kFreeLineMargin);
    const CellRange range = cellsOf(aroundTexts);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            for (const int index : cells_[static_cast<std::size_t>(row * side_ + column)]) {
                const Item& item = items_[static_cast<std::size_t>(index)];
                switch (item.kind) {
                    case Item::text:
                        if (boxesOverlap(aroundTexts, item.shape)) return false;
                        break;
                    case Item::figureLine:
                        if (!avoidFigures) break;
                        [[fallthrough]];
                    case Item::hardLine:
                        if (segmentCrossesBox(item.shape.corners[0], item.shape.corners[1], aroundLines)) return false;
                        break;
                }
            }
    return true;
}

void ObstacleRecorder::line(Vec3, double, Vec3 from, Vec3 to) { field_.addLine(from, to); }

void ObstacleRecorder::text(Vec3, int size, Vec3 at, double angle, std::string_view text)
{
    field_.addBox(textBox(size, at, angle, text));
}

}  // namespace tq
