#include "plates/rete/free_places.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

constexpr double kCellSize = 8;  // points
// Items of one kind a cell keeps before it counts as full. No cell of the
// bundled catalogues' retes comes to it: their names stand where they stand
// without the limit.
constexpr int kCellCapacity = 48;

}  // namespace

FreePlaces::FreePlaces(Vec3 centre, double reach)
    : origin_{centre.x - reach, centre.y - reach, 0},
      side_(std::max(1, static_cast<int>(std::ceil(2 * reach / kCellSize)))),
      cells_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_))
{
}

FreePlaces::Bounds FreePlaces::boundsOf(const TextBox& shape)
{
    Bounds b{shape.corners[0].x, shape.corners[0].y, shape.corners[0].x, shape.corners[0].y};
    for (const Vec3& c : shape.corners) {
        b.x0 = std::min(b.x0, c.x);
        b.x1 = std::max(b.x1, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

FreePlaces::CellRange FreePlaces::cellsOf(const Bounds& b) const
{
    // Beyond the grid everything falls into the edge cells; NaN into the first.
    const auto cell = [this](double v) {
        const double k = std::floor(v / kCellSize);
        if (!(k >= 0)) return 0;
        return k >= side_ - 1 ? side_ - 1 : static_cast<int>(k);
    };
    return {cell(b.x0 - origin_.x), cell(b.x1 - origin_.x), cell(b.y0 - origin_.y), cell(b.y1 - origin_.y)};
}

void FreePlaces::insert(const TextBox& shape, Item::Kind kind)
{
    const Item item{shape, kind, boundsOf(shape)};
    const CellRange range = cellsOf(item.bounds);
    const int index = static_cast<int>(items_.size());
    bool kept = false;
    const auto add = [this, index, kind, &kept](int row, int column) {
        Cell& cell = cells_[static_cast<std::size_t>(row * side_ + column)];
        int& count = kind == Item::figureLine ? cell.figures : cell.blocking;
        if (count >= kCellCapacity) return;  // full: the item is not needed there
        ++count;
        cell.items.push_back(index);
        kept = true;
    };
    // Kept only if some cell took it.
    const auto keep = [this, &item, &kept] {
        if (kept) items_.push_back(item);
    };
    if (kind == Item::text || range.column0 == range.column1) {
        for (int row = range.row0; row <= range.row1; ++row)
            for (int column = range.column0; column <= range.column1; ++column) add(row, column);
        keep();
        return;
    }
    // A line goes into the cells it passes through: in each column of its
    // bounds, the rows between its heights at the column's two edges.
    const Vec3 a = shape.corners[0];
    const Vec3 b = shape.corners[1];
    const double slope = (b.y - a.y) / (b.x - a.x);
    for (int column = range.column0; column <= range.column1; ++column) {
        const double left = std::max(item.bounds.x0, origin_.x + column * kCellSize);
        const double right = std::min(item.bounds.x1, origin_.x + (column + 1) * kCellSize);
        // The edge columns also take what lies beyond the grid.
        const double x0 = column == range.column0 ? item.bounds.x0 : left;
        const double x1 = column == range.column1 ? item.bounds.x1 : right;
        const double y0 = a.y + (x0 - a.x) * slope;
        const double y1 = a.y + (x1 - a.x) * slope;
        const CellRange rows = cellsOf({x0, std::min(y0, y1), x1, std::max(y0, y1)});
        // A row more on each side: the heights are rounded.
        for (int row = std::max(0, rows.row0 - 1); row <= std::min(side_ - 1, rows.row1 + 1); ++row) add(row, column);
    }
    keep();
}

void FreePlaces::addBox(const TextBox& box) { insert(box, Item::text); }

void FreePlaces::addLine(Vec3 from, Vec3 to, LineKind kind)
{
    insert(TextBox{{from, to, to, from}}, kind == LineKind::figure ? Item::figureLine : Item::hardLine);
}

bool FreePlaces::isFree(const TextBox& box, bool avoidFigures) const
{
    const TextBox aroundTexts = grown(box, kFreeTextMargin);
    const TextBox aroundLines = grown(box, kFreeLineMargin);
    const Bounds near = boundsOf(aroundTexts);  // holds aroundLines too
    const CellRange range = cellsOf(near);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column) {
            const Cell& cell = cells_[static_cast<std::size_t>(row * side_ + column)];
            if (cell.blocking >= kCellCapacity || (avoidFigures && cell.figures >= kCellCapacity)) return false;
            for (const int index : cell.items) {
                const Item& item = items_[static_cast<std::size_t>(index)];
                // Apart on either axis: apart (the exact tests below count touching as apart too).
                if (item.bounds.x0 >= near.x1 || near.x0 >= item.bounds.x1 || item.bounds.y0 >= near.y1 ||
                    near.y0 >= item.bounds.y1)
                    continue;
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
        }
    return true;
}

void ObstacleRecorder::line(Vec3, double, Vec3 from, Vec3 to) { field_.addLine(from, to); }

void ObstacleRecorder::text(Vec3, int size, Vec3 at, double angle, std::string_view text)
{
    field_.addBox(textBox(size, at, angle, text));
}

}  // namespace tq
