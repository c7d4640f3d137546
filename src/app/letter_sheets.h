// The kit on US Letter paper.
//
// The pages are drawn for A4 (595 x 842 points) with the pivot at the sheet's
// middle. Letter (612 x 792 points) is wider and shorter: the mater disc and
// the rete fit it, but the two rule strips above and below the disc do not
// (from the bottom of the lower strip to the top of the upper one the A4
// page is 777.6 points tall), and a printer needs a margin. The scale stays
// the same (one plate unit is two inches), so the Letter pages are the A4
// drawings rearranged, never rescaled: each Letter sheet is a list of pieces,
// each piece a section of an A4 page (or the part of it within a region of
// the A4 page) moved by an offset. The rule strips of both mater pages go onto
// a sheet of their own, and every sheet carries a scale bar.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "drawing/shifted_canvas.h"
#include "plates/kit_options.h"
#include "plates/page_input.h"

namespace tq {

// Every line and text of a Letter sheet stays this far from the paper's
// edge, where printers cannot print: a quarter inch.
inline constexpr double kLetterMargin = 18;  // points

// One piece of a Letter sheet: what one section of an A4 page draws within
// `region` (A4 page points, after the southern kit's mirror), moved by `offset`.
struct LetterPiece {
    std::string_view piece;                  // the part of the kit it belongs to: "mater back", "rule strips", ...
    std::span<const Section> (*sections)();  // the A4 page, as its list of sections
    std::size_t section;                     // the index of the section in that list
    PageRegion region;                       // the part of the section's drawing that is taken
    Vec3 offset;                             // points added to everything taken
};

// One Letter page: its pieces in drawing order, then its scale bar, then the
// footer. A sheet whose pieces bring a scale bar of their own has none.
struct LetterSheet {
    std::string_view stem;                // the page file it is written as
    std::span<const LetterPiece> pieces;  // in drawing order
    std::optional<Vec3> scaleBarAt;       // left end of the scale bar's baseline, Letter page points
};

// The Letter sheets of a layout, in the order the kit writes them.
std::span<const LetterSheet> letterSheets(Layout layout);

// The Letter sheet written as the page `stem` for these options; none when
// the kit is on A4 or the page is not rearranged (it lays itself out).
const LetterSheet* letterSheet(std::string_view stem, const KitOptions& options);

// Draws a sheet: each piece's section through a canvas that takes its region
// and moves it (the southern kit's pieces mirrored first, as on A4), then
// the scale bar and the footer, which are never mirrored.
void drawLetterSheet(Canvas& surface, const LetterSheet& sheet, const PageInput& input);

}  // namespace tq
