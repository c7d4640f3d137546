#include "plates/rete/revised_rete.h"

#include <array>
#include <cstdint>
#include <utility>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/page_texts.h"
#include "plates/part_outlines.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/print_pen.h"
#include "plates/rete/rete_layout.h"
#include "plates/rete/revised_ecliptic.h"
#include "plates/rete/revised_star_map.h"
#include "plates/rete/upright_labels.h"
#include "plates/scale_bar.h"

namespace tq {

namespace {

constexpr double kQuarterHours = 96;          // ticks in a full turn: one per quarter hour
constexpr std::int64_t kQuartersPerHour = 4;  // every fourth tick is an hour
constexpr double kHoursPerTurn = 24;

// The page's area that names are laid out in, about the pivot (points):
// the whole rete and a little more.
constexpr double kObstacleReach = kReteHourRingOuter * kPointsPerPlateUnit + 10;

// A circle about the pivot drawn as a cut line: the polyline of the classic
// rete's circles, in the heavier pen.
void drawCutCircle(Canvas& page, double r)
{
    bool first = true;
    Vec3 hp{};
    for (double t = 0; t < 2.0; t = 1.0 / kReteCircleSteps + t) {
        const Vec3 ph{r * crCos(t * pi), r * crSin(t * pi), 0};
        if (!first) pdfLine(page, black, kCutLineWidth, toPage(ph), toPage(hp));
        first = false;
        hp = ph;
    }
}

// An hour number with its top away from the pivot, its baseline on the
// circle kRevisedHourBaseline; 6 and 9 get a line under them.
void drawHourNumber(Canvas& page, double hour, double theta)
{
    const LabelText label = formatFixed(hour, 1, 0);
    const std::string_view text = label.view();
    const TextBox flat = textBox(kRevisedHourLabelSize, {0, 0, 0}, 0, text);
    const double middle = (flat.corners[0].y + flat.corners[3].y) / 2 / kPointsPerPlateUnit;
    const double c = crCos(theta);
    const double s = crSin(theta);
    const double centreRadius = kRevisedHourBaseline + middle;
    drawUprightLabel(page, kRevisedHourLabelSize, {c * centreRadius, s * centreRadius, 0}, text);
    if (text == "6" || text == "9") {
        // Along the baseline, a quarter turn clockwise from the radius.
        const double halfWidth = flat.corners[1].x / 2 / kPointsPerPlateUnit;
        const Vec3 mid{c * kRevisedHourUnderline, s * kRevisedHourUnderline, 0};
        const Vec3 along{s, -c, 0};
        drawTick(page, black, vecAdd(mid, vecScale(-halfWidth, along)), vecAdd(mid, vecScale(halfWidth, along)));
    }
}

void drawPivot(Canvas& canvas)
{
    PrintPen page(canvas, kSecondaryLineWidth);
    drawPiercePoint(page, {0, 0, 0}, kPivotHoleRadius);
}

void drawRevisedEcliptic(Canvas& page, const PageInput& input)
{
    drawRevisedEclipticRing(page, kitTexts(input.options).signAbbreviations, declinationSign(input.options));
}

// The scale bar reads left to right on either hemisphere's page: on a
// mirrored page it is drawn on the surface beneath the mirror.
void drawReteScaleBar(Canvas& surface) { drawScaleBar(surface, kReteScaleBarAt, kPrintScaleBar); }

constexpr std::array<Section, 6> kSections{
    [](Canvas& page, const PageInput&) { drawPivot(page); },
    [](Canvas& page, const PageInput&) { drawRevisedHourRing(page); },
    [](Canvas& page, const PageInput& input) { drawRevisedEcliptic(page, input); },
    [](Canvas& page, const PageInput& input) {
        if (!input.catalogue) return;
        CatalogueReport report =
            drawRevisedStarMap(page, *input.catalogue, declinationSign(input.options), revisedReteObstacles(input));
        if (input.catalogueReport) *input.catalogueReport = std::move(report);
    },
    [](Canvas& page, const PageInput& input) { drawReteScaleBar(unmirroredSurface(page, input)); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

void drawRevisedHourRing(Canvas& canvas)
{
    // The ring's inner edge in the main pen, its ticks and marks in the secondary one.
    PrintPen ring(canvas, kMainLineWidth);
    PrintPen page(canvas, kSecondaryLineWidth);
    drawCircle(ring, black, kReteOrder, kReteHourRingInner, kReteCircleSteps);
    // t counts quarter hours as a double, 0 to 95; hour 0 is written 24.
    for (double t = 0; t < kQuarterHours; t = t + 1.0) {
        const double theta = ((t / kQuarterHours) * 2) * pi;
        const bool hour = static_cast<std::int64_t>(t) % kQuartersPerHour == 0;
        const double inner = hour ? kRevisedHourTickInner : kRevisedQuarterTickInner;
        drawTick(page, black, {crCos(theta) * inner, crSin(theta) * inner, 0},
                 {crCos(theta) * kReteHourRingOuter, crSin(theta) * kReteHourRingOuter, 0});
        if (hour) drawHourNumber(page, t == 0 ? kHoursPerTurn : t / kQuartersPerHour, theta);
    }
    const StrokeRoleScope guides(canvas, StrokeRole::cut);
    drawCutCircle(page, kReteHourRingOuter);
    cutOutlineOf(canvas, [] { return discPiece(kReteHourRingOuter, kPivotHoleRadius); });
}

FreePlaces revisedReteObstacles(const PageInput& input)
{
    FreePlaces field(transl, kObstacleReach);
    ObstacleRecorder recorder(field);
    drawPivot(recorder);
    // The hole itself, as a square around it: no name may cover it.
    constexpr double h = kPivotHoleRadius * kPointsPerPlateUnit;
    field.addBox(TextBox{{Vec3{transl.x - h, transl.y - h, 0}, Vec3{transl.x + h, transl.y - h, 0},
                          Vec3{transl.x + h, transl.y + h, 0}, Vec3{transl.x - h, transl.y + h, 0}}});
    drawRevisedHourRing(recorder);
    drawRevisedEcliptic(recorder, input);
    return field;
}

std::span<const Section> revisedReteSections() { return kSections; }

}  // namespace tq
