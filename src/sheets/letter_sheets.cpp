/*
 * Gathers the kit's parts onto US Letter sheets and draws them. letterSheets walks kitParts in row
 * order, grouping each part's pieces under its row's Letter stem with the row's offset.
 * letterSheet returns one sheet only for Letter kits that placement does not lay out, and
 * drawLetterSheet draws each piece alone, then the scale bar and footer.
 */
#include "sheets/letter_sheets.h"

#include "drawing/conventions.h"
#include "plates/scale_bar.h"
#include "sheets/kit_parts.h"

namespace tq {

std::vector<LetterSheet> letterSheets(const KitOptions& options)
{
    std::vector<LetterSheet> sheets;
    for (const KitPart& part : kitParts(options)) {
        // A sheet stands where its first part stands in the rows.
        LetterSheet* sheet = nullptr;
        for (LetterSheet& earlier : sheets)
            if (earlier.stem == part.row->letterPage) sheet = &earlier;
        // A sheet is made at the first part that names its stem, so sheets come in the order the
        // rows first name them: tq_materb, tq_rete, tq_mater, tq_rules.
        if (!sheet) sheet = &sheets.emplace_back(LetterSheet{part.row->letterPage, {}});
        for (const PartPiece& piece : part.drawing.pieces)
            sheet->pieces.push_back(
                {part.name(), part.drawing.page, piece.section, piece.region, part.row->letterOffset});
    }
    return sheets;
}

std::optional<LetterSheet> letterSheet(std::string_view stem, const KitOptions& options)
{
    if (options.paper != Paper::letter || placedOnSheets(options)) return std::nullopt;
    for (LetterSheet& sheet : letterSheets(options))
        if (sheet.stem == stem) return std::move(sheet);
    return std::nullopt;
}

void drawLetterSheet(Canvas& surface, const LetterSheet& sheet, const PageInput& input)
{
    for (const LetterPiece& piece : sheet.pieces) {
        ShiftedCanvas moved(surface, piece.region, piece.offset);
        // subspan(section, 1) hands over that one section only, so the page's other sections never
        // reach this sheet.
        drawForHemisphere(moved, piece.sections().subspan(piece.section, 1), input);
    }
    drawScaleBar(surface, sheet.scaleBarAt,
                 input.options.layout == Layout::revised ? kPrintScaleBar : kHairlineScaleBar);
    drawFooter(surface, input.footerText);
}

}  // namespace tq
