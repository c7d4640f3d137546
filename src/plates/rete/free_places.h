// Finding free places for texts on a crowded drawing: a record of what is
// already on the page (text boxes and lines, in page points) that tells
// whether a new text's box would touch any of it.
//
// Lines are of two kinds: lines a text must never sit on (scales, ring
// circles, ticks, star crosses, marks) and figure lines, which a text avoids
// when it can. The record keeps its items in a grid of square cells, so that
// a test looks only at the items near the box.
#pragma once

#include <vector>

#include "drawing/canvas.h"
#include "drawing/text_box.h"
#include "geometry/vec3.h"

namespace tq {

inline constexpr double kFreeTextMargin = 0.5;  // points kept between two texts
inline constexpr double kFreeLineMargin = 0.3;  // points kept between a text and a line

enum class LineKind {
    hard,    // never under a text
    figure,  // under a text only when there is no other place
};

class FreePlaces {
public:
    // The grid covers the square of half-side `reach` points about `centre`;
    // items beyond it are still tested (in the edge cells).
    FreePlaces(Vec3 centre, double reach);

    void addBox(const TextBox& box);
    void addLine(Vec3 from, Vec3 to, LineKind kind = LineKind::hard);

    // Whether `box` keeps its margins from every text and hard line so far,
    // and from every figure line too when `avoidFigures` is set.
    bool isFree(const TextBox& box, bool avoidFigures) const;

private:
    // The axis-aligned bounds of a shape, for a quick first test.
    struct Bounds {
        double x0, y0, x1, y1;
    };
    struct Item {
        TextBox shape;  // a line is the degenerate box from, to, to, from
        enum Kind { text, hardLine, figureLine } kind;
        Bounds bounds;
    };
    static Bounds boundsOf(const TextBox& shape);
    struct CellRange {
        int column0, column1, row0, row1;
    };
    struct Cell {
        std::vector<int> items;  // indices into items_
        int blocking = 0;        // texts and hard lines kept
        int figures = 0;         // figure lines kept
    };
    CellRange cellsOf(const Bounds& bounds) const;
    void insert(const TextBox& shape, Item::Kind kind);

    Vec3 origin_;
    int side_;  // cells per side
    std::vector<Item> items_;
    std::vector<Cell> cells_;
};

// A canvas that draws nothing but records every line (hard) and every text's
// box into a FreePlaces, so that texts placed later keep clear of them.
class ObstacleRecorder final : public Canvas {
public:
    explicit ObstacleRecorder(FreePlaces& field) : field_(field) {}
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

private:
    FreePlaces& field_;
};

}  // namespace tq
