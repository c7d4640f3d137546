// A page for a laser cutter as an SVG 1.1 document in three layers, as
// drawing programs (Inkscape's layers) and laser software read them:
//
//   Engrave  the drawing: lines in black in their printed widths, texts in
//            black, as text in Helvetica or as filled glyph outlines
//   Score    fold lines in pure blue (#0000FF), hairlines
//   Cut      the parts' closed outlines in pure red (#FF0000), hairlines of
//            0.01 mm, unfilled; every subpath closed with Z
//
// Laser software takes a colour as an operation and a hairline as a vector
// cut; it runs the layers in the order they come, so engraving and scoring
// come before the parts are cut free and can shift. The document is the
// sheet at true size with a view box in millimetres (y down from the top
// edge), so lengths read in the file are lengths on the material.
#pragma once

#include <string>

#include "cutting/cutter_drawing.h"
#include "drawing/paper_size.h"

namespace tq {

inline constexpr double kHairline = 0.01;  // millimetres: the stroke laser software reads as "cut along"

struct LaserSvgChoices {
    bool textOutlines = false;  // texts as filled glyph outlines instead of <text>
};

// The document of a recorded page on `sheet` (points), built in `storage`.
std::string laserSvg(const CutterDrawing& drawing, PaperSize sheet, LaserSvgChoices choices, std::string storage = {});

}  // namespace tq
