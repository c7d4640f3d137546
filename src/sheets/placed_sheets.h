// The kit's parts placed on sheets of any size, at any instrument diameter.
//
// A4 and US Letter at the kit's own size are laid out by hand (the A4 pages
// and their rearrangement on Letter, letter_sheets.h). On any other sheet,
// or at any other diameter, the same parts (the rows of kit_parts.h, drawn
// for the kit's layout and rete style) are scaled about the page's origin by
// the instrument's scale and placed by the program: in rows from the top left
// of a sheet, each part where it first fits, a new sheet when none has
// room. Every part keeps a margin from the sheet's edges and a gap from the
// other parts, and the foot of each sheet is left to the scale bar and the
// footer.
//
// The scale reaches the drawing by the canvas only: the sections draw the
// A4 page in its own points and a PlacedCanvas multiplies every point by
// the scale (texts and line widths too, never below the print minimums). A
// section that must hold a length on paper (a minimum width in millimetres)
// reads the plate scale from its input: paperPointsPerPlateUnit(input).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/shifted_canvas.h"
#include "plates/kit_options.h"
#include "plates/page_input.h"
#include "sheets/kit_parts.h"
#include "sheets/letter_sheets.h"

namespace tq {

// Where the parts may stand on a sheet: every drawn line and text of a part
// stays `margin` from the left, right and top edges and above `footBand`
// from the bottom edge, and `gap` from every other part.
struct SheetArea {
    PaperSize sheet;  // points
    double margin;    // points
    double footBand;  // points: the band at the bottom of the sheet kept for the scale bar and the footer
    double gap;       // points
};

inline constexpr double kPlacedMargin = kLetterMargin;  // points: a quarter inch, as on Letter
inline constexpr double kPlacedFootBand = 72;           // points: the scale bar at (36, 48) and the footer at y 20
inline constexpr double kPlacedGap = 72 / 25.4 * 5;     // points: 5 mm between two parts, room for the scissors

// The box a part covers, in points, and where the placement put it: the
// sheet (counted from 0) and the box's lower left corner on it.
struct PartBox {
    double width;   // points
    double height;  // points
};
struct PartPlace {
    std::size_t sheet;
    double x;  // points: the left edge of the part's box on its sheet
    double y;  // points: the bottom edge of the part's box on its sheet
};

// Places boxes, in order, on as few sheets as this simple rule finds: rows
// from the top of the sheet down, each box in the first row of the first
// sheet where it fits, else in a new row below the last, else on a new
// sheet. None when a box does not fit a sheet even alone. The laser files
// place their parts' outlines with the same function.
std::optional<std::vector<PartPlace>> placeBoxes(std::span<const PartBox> boxes, const SheetArea& area);

// A part placed: the scale it is drawn at and the offset added after
// scaling, and its box on the sheet (points).
struct PlacedPart {
    KitPart part;
    std::size_t sheet;
    Vec3 offset;  // points: p on the A4 page goes to scale * p + offset
    double xLow, yLow, xHigh, yHigh;
};

// The kit's parts on sheets, or why they cannot be placed.
struct SheetPlan {
    double scale = 1;               // instrumentScale(options)
    std::vector<PlacedPart> parts;  // in the order of kitParts(options)
    std::size_t sheets = 0;         // how many sheets the parts take
    std::string problem;            // empty when the parts are placed; else for the user
    // When a part does not fit the sheet: the least sheet that holds every
    // part (points), and the smallest named paper that does ("" for none).
    double neededWidth = 0, neededHeight = 0;
    std::string_view neededPaper;
};

inline constexpr std::size_t kMaxPlacedSheets = 9;  // the sheets a kit may take: tq_sheet1 to tq_sheet9

SheetPlan planSheets(const KitOptions& options);

// The print minimums a placed part keeps at every scale.
PrintFloor placedPrintFloor();

// Draws the sheet `index` of the plan: each part on it through a canvas that
// scales and moves it (the southern kit's mirror first, as on A4), then the
// scale bar and the footer, which are never mirrored nor scaled.
void drawPlacedSheet(Canvas& surface, const SheetPlan& plan, std::size_t index, const PageInput& input);

}  // namespace tq
