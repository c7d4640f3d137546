#include "app/letter_sheets.h"

#include <array>

#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "plates/scale_bar.h"

namespace tq {
namespace {

// The Letter sheet's middle, where the pivot goes: the disc and the rete move
// from the A4 sheet's middle by this much (8.5 points right, 25 down).
constexpr PaperSize kLetter = paperSize(Paper::letter);
constexpr Vec3 kToLetterMiddle{kLetter.width / 2 - transl.x, kLetter.height / 2 - transl.y, 0};

// The offset that moves the A4 page point `from` to the Letter page point `to`.
constexpr Vec3 moving(Vec3 from, Vec3 to) { return {to.x - from.x, to.y - from.y, 0}; }

// The rule strips are drawn as a pair, one below the mater disc and one above
// it, their centre lines at plate y -2.5 and +2.5: A4 page y 61 and 781. The
// pivot's height parts them.
constexpr PageRegion kBelowPivot{.yHigh = transl.y};
constexpr PageRegion kAbovePivot{.yLow = transl.y};
constexpr Vec3 kLowerStripCentre{transl.x, transl.y - 2.5 * kPointsPerPlateUnit, 0};
constexpr Vec3 kUpperStripCentre{transl.x, transl.y + 2.5 * kPointsPerPlateUnit, 0};

// The sheet of rules: four strips one above the other, centred across the
// sheet, two inches apart (each is 57.6 points across, so 86.4 points lie
// between two), the front's two with the declination scale at the top.
constexpr double kRulesSheetX = kLetter.width / 2;
constexpr std::array kRuleCentres{708.0, 564.0, 420.0, 276.0};  // Letter page y, top to bottom

// Where each sheet's scale bar stands: at the bottom left, clear of every
// piece and of the footer at (400, 20).
constexpr Vec3 kScaleBarAt{36, 48, 0};

// Section indices of the classic A4 pages (their lists end with the footer,
// which the Letter sheet draws itself).
namespace back {
constexpr std::size_t kPivot = 0, kCalendarCircles = 1, kCalendar = 2, kZodiacCircles = 3, kZodiac = 4, kRim = 5,
                      kShadowSquare = 6, kRuleStrips = 7, kLegend = 8;
}
namespace rete {
constexpr std::size_t kPivot = 0, kHourRing = 1, kEclipticRing = 2, kStars = 3;
}
namespace front {
constexpr std::size_t kPlate = 0, kRim = 1, kCaption = 2, kRuleStrips = 3;
}

// Section indices of the revised A4 pages. Their lists end with the page's
// own scale bar and the footer; the Letter sheet draws both itself, at its
// own places.
namespace revisedBack {
constexpr std::size_t kPivot = 0, kCalendar = 1, kZodiac = 2, kShadowSquare = 3, kLegend = 4, kRuleStrips = 5;
}
namespace revisedRete {
constexpr std::size_t kPivot = 0, kHourRing = 1, kEcliptic = 2, kStars = 3;
}
namespace revisedFront {
constexpr std::size_t kPlate = 0, kRuleStrips = 1;
}

constexpr std::array kClassicMaterBack{
    LetterPiece{"mater back", materBackSections, back::kPivot, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kCalendarCircles, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kCalendar, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kZodiacCircles, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kZodiac, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kRim, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kShadowSquare, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", materBackSections, back::kLegend, kWholePage, kToLetterMiddle},
};

constexpr std::array kClassicRete{
    LetterPiece{"rete", reteSections, rete::kPivot, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", reteSections, rete::kHourRing, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", reteSections, rete::kEclipticRing, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", reteSections, rete::kStars, kWholePage, kToLetterMiddle},
};

constexpr std::array kClassicMaterFront{
    LetterPiece{"mater front", materFrontSections, front::kPlate, kWholePage, kToLetterMiddle},
    LetterPiece{"mater front", materFrontSections, front::kRim, kWholePage, kToLetterMiddle},
    LetterPiece{"mater front", materFrontSections, front::kCaption, kWholePage, kToLetterMiddle},
};

constexpr std::array kClassicRules{
    LetterPiece{"front rule (lower)", materFrontSections, front::kRuleStrips, kBelowPivot,
                moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[0], 0})},
    LetterPiece{"front rule (upper)", materFrontSections, front::kRuleStrips, kAbovePivot,
                moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[1], 0})},
    LetterPiece{"back rule (lower)", materBackSections, back::kRuleStrips, kBelowPivot,
                moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[2], 0})},
    LetterPiece{"back rule (upper)", materBackSections, back::kRuleStrips, kAbovePivot,
                moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[3], 0})},
};

constexpr std::array kClassicSheets{
    LetterSheet{"tq_materb", kClassicMaterBack, kScaleBarAt},
    LetterSheet{"tq_rete", kClassicRete, kScaleBarAt},
    LetterSheet{"tq_mater", kClassicMaterFront, kScaleBarAt},
    LetterSheet{"tq_rules", kClassicRules, kScaleBarAt},
};

// The revised pages: the disc (the zodiac section draws the disc's edge)
// and the rete in the middle of the sheet, the strips with their sighting
// vanes (back) and declination scale (front) on the sheet of rules, in the
// same places as the classic strips: the vanes lie within the strip's
// outline, so a revised strip takes no more room than a classic one.
constexpr std::array kRevisedMaterBack{
    LetterPiece{"mater back", revisedMaterBackSections, revisedBack::kPivot, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", revisedMaterBackSections, revisedBack::kCalendar, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", revisedMaterBackSections, revisedBack::kZodiac, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", revisedMaterBackSections, revisedBack::kShadowSquare, kWholePage, kToLetterMiddle},
    LetterPiece{"mater back", revisedMaterBackSections, revisedBack::kLegend, kWholePage, kToLetterMiddle},
};

constexpr std::array kRevisedRete{
    LetterPiece{"rete", revisedReteSections, revisedRete::kPivot, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", revisedReteSections, revisedRete::kHourRing, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", revisedReteSections, revisedRete::kEcliptic, kWholePage, kToLetterMiddle},
    LetterPiece{"rete", revisedReteSections, revisedRete::kStars, kWholePage, kToLetterMiddle},
};

constexpr std::array kRevisedMaterFront{
    LetterPiece{"mater front", revisedMaterFrontSections, revisedFront::kPlate, kWholePage, kToLetterMiddle},
};

constexpr std::array kRevisedRules{
    LetterPiece{"front rule (lower)", revisedMaterFrontSections, revisedFront::kRuleStrips, kBelowPivot,
                moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[0], 0})},
    LetterPiece{"front rule (upper)", revisedMaterFrontSections, revisedFront::kRuleStrips, kAbovePivot,
                moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[1], 0})},
    LetterPiece{"back rule (lower)", revisedMaterBackSections, revisedBack::kRuleStrips, kBelowPivot,
                moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[2], 0})},
    LetterPiece{"back rule (upper)", revisedMaterBackSections, revisedBack::kRuleStrips, kAbovePivot,
                moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[3], 0})},
};

constexpr std::array kRevisedSheets{
    LetterSheet{"tq_materb", kRevisedMaterBack, kScaleBarAt},
    LetterSheet{"tq_rete", kRevisedRete, kScaleBarAt},
    LetterSheet{"tq_mater", kRevisedMaterFront, kScaleBarAt},
    LetterSheet{"tq_rules", kRevisedRules, kScaleBarAt},
};

// The cut-out rete of either layout: the piece in the middle of the sheet;
// the sheet draws the scale bar and the footer itself.
constexpr std::size_t kCutoutPiece = 0;
constexpr std::array kCutoutRete{
    LetterPiece{"rete", reteCutoutSections, kCutoutPiece, kWholePage, kToLetterMiddle},
};
constexpr LetterSheet kCutoutReteSheet{"tq_rete", kCutoutRete, kScaleBarAt};

}  // namespace

// Each layout has its own table of sheets, since its pages have their own
// lists of sections.
std::span<const LetterSheet> letterSheets(Layout layout)
{
    switch (layout) {
        case Layout::classic:
            return kClassicSheets;
        case Layout::revised:
            return kRevisedSheets;
    }
    return kClassicSheets;
}

const LetterSheet* letterSheet(std::string_view stem, const KitOptions& options)
{
    if (options.paper != Paper::letter || placedOnSheets(options)) return nullptr;
    if (options.rete == ReteStyle::cutout && stem == kCutoutReteSheet.stem) return &kCutoutReteSheet;
    for (const LetterSheet& sheet : letterSheets(options.layout))
        if (sheet.stem == stem) return &sheet;
    return nullptr;
}

void drawLetterSheet(Canvas& surface, const LetterSheet& sheet, const PageInput& input)
{
    for (const LetterPiece& piece : sheet.pieces) {
        ShiftedCanvas moved(surface, piece.region, piece.offset);
        drawForHemisphere(moved, piece.sections().subspan(piece.section, 1), input);
    }
    if (sheet.scaleBarAt)
        drawScaleBar(surface, *sheet.scaleBarAt,
                     input.options.layout == Layout::revised ? kPrintScaleBar : kHairlineScaleBar);
    drawFooter(surface, input.footerText);
}

}  // namespace tq
