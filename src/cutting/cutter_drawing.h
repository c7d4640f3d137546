// A page as a cutter takes it: the parts' closed outlines to cut, the
// drawing to engrave and the fold lines to score, recorded from the same
// drawing calls as the printed page, for the laser SVG and DXF writers.
//
// Strokes drawn in the cut role are the printed page's guide lines for
// scissors (an edge in heavier line, a hole as a circle of chords, a vane's
// three sides); a cutter cuts the parts' outlines instead (Canvas::cutOutline),
// so those strokes are left out. Strokes of one pen and role that join end
// to end become one polyline, whichever way round each segment was drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"

namespace tq {

struct CutterPolyline {
    StrokeRole role;           // engrave or score
    double width;              // points, as drawn
    std::vector<Vec3> points;  // page points, open
};

struct CutterText {
    int size;          // points
    Vec3 at;           // page point: the start of the baseline
    double angle;      // degrees counter-clockwise
    std::string text;  // Windows-1252 bytes
};

class CutterDrawing final : public Canvas {
public:
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;
    void setRole(StrokeRole role) override { role_ = role; }
    void cutOutline(const Piece& piece) override { pieces.push_back(piece); }
    bool takesOutlines() const override { return true; }

    std::vector<Piece> pieces;  // to cut: outer rings counter-clockwise, holes clockwise
    std::vector<CutterPolyline> lines;
    std::vector<CutterText> texts;

private:
    StrokeRole role_ = StrokeRole::engrave;
};

}  // namespace tq
