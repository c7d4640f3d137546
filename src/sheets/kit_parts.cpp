#include "sheets/kit_parts.h"

#include <array>

#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "plates/mater_back/mater_back.h"
#include "plates/mater_back/revised_mater_back.h"
#include "plates/mater_front/mater_front.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/rete/cutout_rete.h"
#include "plates/rete/rete.h"
#include "plates/rete/revised_rete.h"

namespace tq {
namespace {

// Section indices of the classic A4 pages (their lists end with the footer,
// which every sheet but A4 draws itself).
namespace back {
constexpr std::size_t kPivot = 0, kCalendarCircles = 1, kCalendar = 2, kZodiacCircles = 3, kZodiac = 4, kRim = 5,
                      kShadowSquare = 6, kRuleStrips = 7, kLegend = 8;
}
namespace front {
constexpr std::size_t kPlate = 0, kRim = 1, kCaption = 2, kRuleStrips = 3;
}
// Section indices of the revised A4 pages. Their lists end with the page's
// own scale bar and the footer, which the other sheets draw at their own places.
namespace revisedBack {
constexpr std::size_t kPivot = 0, kCalendar = 1, kZodiac = 2, kShadowSquare = 3, kLegend = 4, kRuleStrips = 5;
}
namespace revisedFront {
constexpr std::size_t kPlate = 0, kRuleStrips = 1;
}
// The film rete of both layouts: the pivot, the hour ring, the ecliptic, the stars.
constexpr std::array<PartPiece, 4> kFilmRetePieces{{{0}, {1}, {2}, {3}}};
// The cut-out rete of both layouts: the piece (its scale bar and footer follow it on the page).
constexpr std::array<PartPiece, 1> kCutoutRetePieces{{{0}}};

// The rule strips are drawn as a pair on each mater page, one below the disc
// and one above it, their centre lines at plate y -2.5 and +2.5: A4 page y
// 61 and 781. The pivot's height parts them.
constexpr PageRegion kBelowPivot{.yHigh = transl.y};
constexpr PageRegion kAbovePivot{.yLow = transl.y};

constexpr std::array<PartPiece, 8> kClassicBackPieces{{{back::kPivot},
                                                       {back::kCalendarCircles},
                                                       {back::kCalendar},
                                                       {back::kZodiacCircles},
                                                       {back::kZodiac},
                                                       {back::kRim},
                                                       {back::kShadowSquare},
                                                       {back::kLegend}}};
// The revised back's disc edge is drawn by its zodiac section.
constexpr std::array<PartPiece, 5> kRevisedBackPieces{{{revisedBack::kPivot},
                                                       {revisedBack::kCalendar},
                                                       {revisedBack::kZodiac},
                                                       {revisedBack::kShadowSquare},
                                                       {revisedBack::kLegend}}};
constexpr std::array<PartPiece, 3> kClassicFrontPieces{{{front::kPlate}, {front::kRim}, {front::kCaption}}};
constexpr std::array<PartPiece, 1> kRevisedFrontPieces{{{revisedFront::kPlate}}};

constexpr std::array<PartPiece, 1> kClassicFrontLowerRule{{{front::kRuleStrips, kBelowPivot}}};
constexpr std::array<PartPiece, 1> kClassicFrontUpperRule{{{front::kRuleStrips, kAbovePivot}}};
constexpr std::array<PartPiece, 1> kClassicBackLowerRule{{{back::kRuleStrips, kBelowPivot}}};
constexpr std::array<PartPiece, 1> kClassicBackUpperRule{{{back::kRuleStrips, kAbovePivot}}};
constexpr std::array<PartPiece, 1> kRevisedFrontLowerRule{{{revisedFront::kRuleStrips, kBelowPivot}}};
constexpr std::array<PartPiece, 1> kRevisedFrontUpperRule{{{revisedFront::kRuleStrips, kAbovePivot}}};
constexpr std::array<PartPiece, 1> kRevisedBackLowerRule{{{revisedBack::kRuleStrips, kBelowPivot}}};
constexpr std::array<PartPiece, 1> kRevisedBackUpperRule{{{revisedBack::kRuleStrips, kAbovePivot}}};

constexpr std::array<PartDrawing, 2> kMaterBackDrawings{{
    {Layout::classic, std::nullopt, materBackSections, kClassicBackPieces},
    {Layout::revised, std::nullopt, revisedMaterBackSections, kRevisedBackPieces},
}};
// The cut-out rete draws the rings of the kit's layout itself.
constexpr std::array<PartDrawing, 3> kReteDrawings{{
    {std::nullopt, ReteStyle::cutout, reteCutoutSections, kCutoutRetePieces},
    {Layout::classic, ReteStyle::film, reteSections, kFilmRetePieces},
    {Layout::revised, ReteStyle::film, revisedReteSections, kFilmRetePieces},
}};
constexpr std::array<PartDrawing, 2> kMaterFrontDrawings{{
    {Layout::classic, std::nullopt, materFrontSections, kClassicFrontPieces},
    {Layout::revised, std::nullopt, revisedMaterFrontSections, kRevisedFrontPieces},
}};
constexpr std::array<PartDrawing, 2> kFrontLowerRuleDrawings{{
    {Layout::classic, std::nullopt, materFrontSections, kClassicFrontLowerRule},
    {Layout::revised, std::nullopt, revisedMaterFrontSections, kRevisedFrontLowerRule},
}};
constexpr std::array<PartDrawing, 2> kFrontUpperRuleDrawings{{
    {Layout::classic, std::nullopt, materFrontSections, kClassicFrontUpperRule},
    {Layout::revised, std::nullopt, revisedMaterFrontSections, kRevisedFrontUpperRule},
}};
constexpr std::array<PartDrawing, 2> kBackLowerRuleDrawings{{
    {Layout::classic, std::nullopt, materBackSections, kClassicBackLowerRule},
    {Layout::revised, std::nullopt, revisedMaterBackSections, kRevisedBackLowerRule},
}};
constexpr std::array<PartDrawing, 2> kBackUpperRuleDrawings{{
    {Layout::classic, std::nullopt, materBackSections, kClassicBackUpperRule},
    {Layout::revised, std::nullopt, revisedMaterBackSections, kRevisedBackUpperRule},
}};

// US Letter (612 x 792 points) is wider and shorter than A4: the disc and
// the rete move from the A4 sheet's middle to the Letter sheet's (8.5 points
// right, 25 down); the rule strips, which do not fit above and below the
// disc, go to a sheet of their own, one above the other, centred across the
// sheet, two inches apart (each is 57.6 points across, so 86.4 points lie
// between two), the front's two with the declination scale at the top.
constexpr PaperSize kLetter = paperSize(Paper::letter);
constexpr Vec3 kToLetterMiddle{kLetter.width / 2 - transl.x, kLetter.height / 2 - transl.y, 0};
constexpr Vec3 kLowerStripCentre{transl.x, transl.y - 2.5 * kPointsPerPlateUnit, 0};
constexpr Vec3 kUpperStripCentre{transl.x, transl.y + 2.5 * kPointsPerPlateUnit, 0};
constexpr double kRulesSheetX = kLetter.width / 2;
constexpr std::array kRuleCentres{708.0, 564.0, 420.0, 276.0};  // Letter page y, top to bottom

// The offset that moves the A4 page point `from` to the Letter page point `to`.
constexpr Vec3 moving(Vec3 from, Vec3 to) { return {to.x - from.x, to.y - from.y, 0}; }

constexpr std::array<KitPartRow, 7> kPartRows{{
    {"mater back", "tq_materb", "tq_materb", kToLetterMiddle, readsNothingElse, kMaterBackDrawings},
    {"rete", "tq_rete", "tq_rete", kToLetterMiddle, readsCatalogue, kReteDrawings},
    {"mater front", "tq_mater", "tq_mater", kToLetterMiddle, readsLatitude, kMaterFrontDrawings},
    {"front rule (lower)", "tq_mater", "tq_rules", moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[0], 0}),
     readsNothingElse, kFrontLowerRuleDrawings},
    {"front rule (upper)", "tq_mater", "tq_rules", moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[1], 0}),
     readsNothingElse, kFrontUpperRuleDrawings},
    {"back rule (lower)", "tq_materb", "tq_rules", moving(kLowerStripCentre, {kRulesSheetX, kRuleCentres[2], 0}),
     readsNothingElse, kBackLowerRuleDrawings},
    {"back rule (upper)", "tq_materb", "tq_rules", moving(kUpperStripCentre, {kRulesSheetX, kRuleCentres[3], 0}),
     readsNothingElse, kBackUpperRuleDrawings},
}};

bool drawsFor(const PartDrawing& drawing, const KitOptions& options)
{
    return (!drawing.layout || *drawing.layout == options.layout) && (!drawing.rete || *drawing.rete == options.rete);
}

// Every row has a drawing for every layout and rete style.
constexpr bool everyKitDrawn()
{
    for (const KitPartRow& row : kPartRows)
        for (const Layout layout : kLayouts)
            for (const ReteStyle rete : kReteStyles) {
                bool found = false;
                for (const PartDrawing& drawing : row.drawings)
                    found = found || ((!drawing.layout || *drawing.layout == layout) &&
                                      (!drawing.rete || *drawing.rete == rete));
                if (!found) return false;
            }
    return true;
}
static_assert(everyKitDrawn());

}  // namespace

std::span<const KitPartRow> kitPartRows() { return kPartRows; }

std::vector<KitPart> kitParts(const KitOptions& options)
{
    std::vector<KitPart> parts;
    for (const KitPartRow& row : kPartRows)
        for (const PartDrawing& drawing : row.drawings)
            if (drawsFor(drawing, options)) {
                parts.push_back({&row, drawing});
                break;
            }
    return parts;
}

// Read row by row, without a list of parts: a page is drawn without
// allocating anything but its buffer.
std::span<const Section> a4PageSections(std::string_view stem, const KitOptions& options)
{
    for (const KitPartRow& row : kPartRows) {
        if (row.a4Page != stem) continue;
        for (const PartDrawing& drawing : row.drawings)
            if (drawsFor(drawing, options)) return drawing.page();
    }
    return {};
}

// A southern page is the northern drawing seen in a mirror; what reads the
// same in both hemispheres is drawn on `surface` itself.
void drawForHemisphere(Canvas& surface, std::span<const Section> sections, const PageInput& input)
{
    PageInput onSurface = input;
    onSurface.unmirrored = &surface;
    if (input.options.hemisphere == Hemisphere::south) {
        MirroredCanvas mirrored(surface);
        drawSections(mirrored, sections, onSurface);
    } else {
        drawSections(surface, sections, onSurface);
    }
}

}  // namespace tq
