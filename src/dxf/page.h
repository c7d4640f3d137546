// A page for cutters that take DXF rather than SVG: an ASCII DXF drawing of
// release 12 (AC1009), the oldest and most widely read, in millimetres with
// y up from the sheet's lower left corner.
//
// A DXF file is a list of pairs of lines: a group code (what the value is)
// and its value. The drawing has three layers, named and coloured as cutter
// software expects (colours are the AutoCAD Colour Index):
//
//   CUT      colour 1 (red): the parts' outlines, closed POLYLINEs (flag 1)
//   ENGRAVE  colour 7 (black on white, white on black): the drawing as LINEs
//            and open POLYLINEs, and the texts as their glyph outlines,
//            closed POLYLINEs, since every reader draws a polyline alike but
//            fonts of TEXT entities differ from program to program
//   SCORE    colour 5 (blue): fold lines
//
// Entities take their layer's colour (BYLAYER). Release 12 keeps no units of
// its own; the header's $INSUNITS (4: millimetres), which later releases
// define and readers of every age take, says the numbers are millimetres.
#pragma once

#include <string>

#include "cutting/cutter_drawing.h"
#include "drawing/paper_size.h"

namespace tq {

// The drawing of a recorded page on `sheet` (points), built in `storage`.
std::string dxfDrawing(const CutterDrawing& drawing, PaperSize sheet, std::string storage = {});

}  // namespace tq
