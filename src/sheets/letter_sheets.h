// The kit on US Letter paper.
//
// The pages are drawn for A4 (595 x 842 points) with the pivot at the sheet's
// middle. Letter (612 x 792 points) is wider and shorter: the mater disc and
// the rete fit it, but the two rule strips above and below the disc do not
// (from the bottom of the lower strip to the top of the upper one the A4
// page is 777.6 points tall), and a printer needs a margin. The scale stays
// the same (one plate unit is two inches), so the Letter pages are the A4
// drawings rearranged, never rescaled: each part of the kit goes to the
// Letter sheet its row names, moved by its row's offset (kit_parts.h). The
// rule strips of both mater pages go onto a sheet of their own, and every
// sheet carries a scale bar.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/shifted_canvas.h"
#include "plates/kit_options.h"
#include "plates/page_input.h"

namespace tq {

// Every line and text of a Letter sheet stays this far from the paper's
// edge, where printers cannot print: a quarter inch.
inline constexpr double kLetterMargin = 18;  // points

// Where each Letter sheet's scale bar stands: at the bottom left, clear of
// every part and of the footer at (400, 20).
inline constexpr Vec3 kLetterScaleBarAt{36, 48, 0};

// One piece of a Letter sheet: what one section of an A4 page draws within
// `region` (A4 page points, after the southern kit's mirror), moved by `offset`.
struct LetterPiece {
    std::string_view piece;                  // the part of the kit it belongs to: "mater back", "rete", ...
    std::span<const Section> (*sections)();  // the A4 page, as its list of sections
    std::size_t section;                     // the index of the section in that list
    PageRegion region;                       // the part of the section's drawing that is taken
    Vec3 offset;                             // points added to everything taken
};

// One Letter page: its pieces in drawing order, then its scale bar, then the footer.
struct LetterSheet {
    std::string_view stem;  // the page file it is written as
    std::vector<LetterPiece> pieces;
    Vec3 scaleBarAt = kLetterScaleBarAt;  // left end of the scale bar's baseline, Letter page points
};

// The Letter sheets of a kit with these options (its layout and rete style),
// in the order the kit writes them, whatever its paper.
std::vector<LetterSheet> letterSheets(const KitOptions& options);

// The Letter sheet written as the page `stem` for these options; none when
// the kit is not on Letter or the page is not rearranged (it lays itself out).
std::optional<LetterSheet> letterSheet(std::string_view stem, const KitOptions& options);

// Draws a sheet: each piece's section through a canvas that takes its region
// and moves it (the southern kit's pieces mirrored first, as on A4), then
// the scale bar and the footer, which are never mirrored.
void drawLetterSheet(Canvas& surface, const LetterSheet& sheet, const PageInput& input);

}  // namespace tq
