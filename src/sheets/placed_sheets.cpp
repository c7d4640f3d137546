/*
 * Measures each part of a kit at the instrument's scale, packs the measured boxes onto sheets, and
 * draws those sheets. planSheets draws every part into a BoundsCanvas to get its box, padded by
 * kMeasurePad, passes the boxes to placeBoxes, and turns each place into an offset that moves the
 * part's measured lower left corner into its box. When a box fits no sheet or the parts take more
 * than kMaxPlacedSheets, the plan carries a problem text instead of parts. drawPlacedSheet draws
 * through the same drawPart used for measuring, so each part lands in the box measured for it.
 */
#include "sheets/placed_sheets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "plates/print_sizes.h"
#include "plates/scale_bar.h"

namespace tq {
namespace {

// Where each placed sheet's scale bar stands: at the bottom left, as on Letter.
constexpr Vec3 kPlacedScaleBarAt{36, 48, 0};

// The latitudes (in half-turns) the parts are measured at: a part's box is
// the union of its boxes there, so that the placement is the same for every
// latitude of a kit.
constexpr std::array kMeasuredLatitudes{0.0, 0.25, 0.5};
// Padding both sides adds 2 points to each box's width and height; planSheets takes it off again
// for the box it records.
constexpr double kMeasurePad = 1;  // points: added around every measured box

// A row of boxes hanging from its top edge; its height is that of its first box, and a later box
// joins only if it is no taller, so a row never grows.
struct Row {
    double top;     // points: the row's top edge
    double height;  // points: its tallest box
    double xNext;   // points: where the next box of the row starts
};

double toMillimetres(double points) { return points * kMillimetresPerPoint; }

// The smallest named paper, upright, whose area holds a box of this width
// and height; empty when none does.
std::string_view smallestNamedPaper(double width, double height)
{
    // Only upright sizes are checked: a paper is skipped when either side is short, and of those
    // left the least area wins, a tie keeping the earlier paper.
    std::string_view best;
    double bestArea = 0;
    for (const Paper paper : {kPapers[0], kPapers[1], kSheetPapers[0], kSheetPapers[1], kSheetPapers[2]}) {
        const PaperSize size = paperSize(paper);
        if (size.width < width || size.height < height) continue;
        if (best.empty() || size.width * size.height < bestArea) {
            best = paperName(paper);
            bestArea = size.width * size.height;
        }
    }
    return best;
}

}  // namespace

// First fit by rows. On A4 (595 x 842) with margin 18 and foot band 72: xMin 18, xMax 577, yTop
// 824, yBottom 72. A 300 x 200 box opens sheet 0 at (18, 624), xNext 332.2 with the 14.2 gap; a
// 250 x 150 box overruns 577 in that row, so it opens a row at top 609.8 and stands at (18,
// 459.8).
std::optional<std::vector<PartPlace>> placeBoxes(std::span<const PartBox> boxes, const SheetArea& area)
{
    const double xMin = area.margin;
    const double xMax = area.sheet.width - area.margin;
    const double yTop = area.sheet.height - area.margin;
    const double yBottom = area.footBand;
    std::vector<std::vector<Row>> sheets;
    std::vector<PartPlace> places;
    for (const PartBox& box : boxes) {
        // One box too large for the usable area fails the whole placement, even after earlier
        // boxes were placed.
        if (box.width > xMax - xMin || box.height > yTop - yBottom) return std::nullopt;
        bool placed = false;
        for (std::size_t s = 0; s < sheets.size() && !placed; ++s) {
            for (Row& row : sheets[s]) {
                // Every row of a sheet is tried before a new row is opened below its lowest one;
                // sheets are tried in order.
                if (row.xNext + box.width <= xMax && box.height <= row.height) {
                    places.push_back({s, row.xNext, row.top - box.height});
                    row.xNext += box.width + area.gap;
                    placed = true;
                    break;
                }
            }
            if (placed) break;
            // A new row starts below the lowest row by that row's height and the gap.
            const double top = sheets[s].empty() ? yTop : sheets[s].back().top - sheets[s].back().height - area.gap;
            if (top - box.height >= yBottom) {
                sheets[s].push_back({top, box.height, xMin + box.width + area.gap});
                places.push_back({s, xMin, top - box.height});
                placed = true;
            }
        }
        // A new sheet always holds the box, since the size check above has passed.
        if (!placed) {
            sheets.push_back({Row{yTop, box.height, xMin + box.width + area.gap}});
            places.push_back({sheets.size() - 1, xMin, yTop - box.height});
        }
    }
    return places;
}

PrintFloor placedPrintFloor() { return {kMinimumPrintTextSize, kMainLineWidth, kSecondaryLineWidth}; }

namespace {

// Each piece gets its own PlacedCanvas, which keeps only the piece's region and takes p to scale *
// p + offset; planSheets measures with a zero offset and drawPlacedSheet draws with the placed
// one.
void drawPart(Canvas& surface, const KitPart& part, double scale, Vec3 offset, const PageInput& input)
{
    for (const PartPiece& piece : part.drawing.pieces) {
        PlacedCanvas placed(surface, piece.region, scale, offset, placedPrintFloor());
        drawForHemisphere(placed, part.drawing.page().subspan(piece.section, 1), input);
    }
}

}  // namespace

SheetPlan planSheets(const KitOptions& options)
{
    SheetPlan plan;
    plan.scale = instrumentScale(options);
    const std::vector<KitPart> parts = kitParts(options);
    std::vector<PartBox> boxes;
    std::vector<BoundsCanvas> bounds(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // A part that reads the latitude is drawn into one BoundsCanvas at 0, 0.25 and 0.5
        // half-turns, so its box is the union of the three; any other part is drawn once, at 0.
        for (const double latitude : kMeasuredLatitudes) {
            const PageInput input{.options = options, .latitudeOverPi = latitude};
            drawPart(bounds[k], parts[k], plan.scale, {0, 0, 0}, input);
            if (!(parts[k].row->reads & readsLatitude)) break;  // drawn the same at every latitude
        }
        boxes.push_back({bounds[k].xHigh() - bounds[k].xLow() + 2 * kMeasurePad,
                         bounds[k].yHigh() - bounds[k].yLow() + 2 * kMeasurePad});
    }
    const SheetArea area{sheetSize(options), kPlacedMargin, kPlacedFootBand, kPlacedGap};
    const std::optional<std::vector<PartPlace>> places = placeBoxes(boxes, area);
    // Width needs both margins, height the top margin and the foot band, each the maximum over all
    // parts; the part named is the one overshooting the sheet most in either direction, which is
    // positive for any part placeBoxes rejects.
    if (!places) {
        // The part that does not fit, and the least sheet that holds it.
        std::size_t largest = 0;
        double needWidth = 0, needHeight = 0, worst = 0;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const double width = boxes[k].width + 2 * area.margin;
            const double height = boxes[k].height + area.margin + area.footBand;
            const double over = std::max(width - area.sheet.width, height - area.sheet.height);
            if (over > worst) {
                worst = over;
                largest = k;
            }
            needWidth = std::max(needWidth, width);
            needHeight = std::max(needHeight, height);
        }
        const std::string_view named = smallestNamedPaper(needWidth, needHeight);
        plan.neededWidth = needWidth;
        plan.neededHeight = needHeight;
        plan.neededPaper = named;
        plan.problem = fmt::format(
            "the {} of a {:.0f} mm instrument ({:.0f} x {:.0f} mm) does not fit on {} paper with its margins; "
            "the parts need a sheet of at least {:.0f} x {:.0f} mm{}",
            parts[largest].name(), kKitDiameter * plan.scale, std::ceil(toMillimetres(boxes[largest].width)),
            std::ceil(toMillimetres(boxes[largest].height)), paperTitle(options), std::ceil(toMillimetres(needWidth)),
            std::ceil(toMillimetres(needHeight)),
            named.empty() ? std::string(" (larger than every named paper: give it as WIDTHxHEIGHT)")
                          : fmt::format(" (the smallest named paper that holds them: {})", named));
        return plan;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const PartPlace& place = (*places)[k];
        // The padded box's corner is moved in by the pad, and the offset brings the drawing's
        // measured lower left there: bounds xLow 40 placed at x 18 gives xLow 19 and offset x -21.
        const double xLow = place.x + kMeasurePad, yLow = place.y + kMeasurePad;
        const Vec3 offset{xLow - bounds[k].xLow(), yLow - bounds[k].yLow(), 0};
        plan.parts.push_back({parts[k], place.sheet, offset, xLow, yLow, xLow + boxes[k].width - 2 * kMeasurePad,
                              yLow + boxes[k].height - 2 * kMeasurePad});
        // The sheet count is the highest sheet index used plus one.
        plan.sheets = std::max(plan.sheets, place.sheet + 1);
    }
    if (plan.sheets > kMaxPlacedSheets) {
        plan.problem = fmt::format(
            "the parts of a {:.0f} mm instrument take {} sheets of {} paper, more than {}; "
            "choose a larger paper",
            kKitDiameter * plan.scale, plan.sheets, paperTitle(options), kMaxPlacedSheets);
        // Parts and sheet count are cleared, so a caller finds nothing to draw, only the problem.
        plan.parts.clear();
        plan.sheets = 0;
    }
    return plan;
}

// Every part of the plan is scanned for each sheet index drawn.
void drawPlacedSheet(Canvas& surface, const SheetPlan& plan, std::size_t index, const PageInput& input)
{
    for (const PlacedPart& placed : plan.parts)
        if (placed.sheet == index) drawPart(surface, placed.part, plan.scale, placed.offset, input);
    drawScaleBar(surface, kPlacedScaleBarAt, kPrintScaleBar);
    drawFooter(surface, input.footerText);
}

}  // namespace tq
