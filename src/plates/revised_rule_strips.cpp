#include "plates/revised_rule_strips.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "math/elementary.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/part_outlines.h"
#include "plates/print_sizes.h"
#include "plates/revised_drawing.h"
#include "plates/revised_texts.h"
#include "plates/rule_strips.h"

namespace tq {
namespace {

constexpr double kHalfWidth = 0.2;                         // plate units: half width of the strip, the width of one arm
constexpr double kTip = kDiscEdge;                         // plate units: u of the two pointed ends
constexpr double kInnerFoot = 0.06;                        // plate units: u of the foot of each inner bevel
constexpr double kGap = kInnerFoot + kHalfWidth;           // plate units: u where the reading edge of each arm begins
constexpr double kBevelStart = kTip - kHalfWidth;          // plate units: u where a long edge turns into the tip bevel
constexpr std::array<double, 2> kStripCentres{-2.5, 2.5};  // plate units: v of the holes, bottom and top margin
constexpr int kHoleSegments = 96;
constexpr int kPinholeSegments = 16;

constexpr double kTickLength = 0.02;                    // plate units: a declination tick, across the arm
constexpr int kScaleLabelSize = kMinimumPrintTextSize;  // points
constexpr double kLabelGap = 1;                         // points between a tick and its number
constexpr int kVaneTextSize = kMinimumPrintTextSize;    // points
constexpr double kFoldDash = 0.01;                      // plate units: dashes of the fold line
// A cutter cuts a vane free along a slot of this width (0.8 mm) around its
// three cut sides, a closed outline it can follow; it stays open with the
// widest kerf the outlines are offset for (kMaxKerf).
constexpr double kVaneSlotWidth = 0.8 / 25.4 * 72 / kPointsPerPlateUnit;  // plate units

struct StripSegment {
    double u1, v1, u2, v2;
};

// The outline of the point-symmetric strip, as on the classic pages.
constexpr std::array<StripSegment, 8> kOutline{{
    {kGap, 0, kTip, 0},
    {-kGap, 0, -kTip, 0},
    {kBevelStart, kHalfWidth, kTip, 0},
    {-kBevelStart, -kHalfWidth, -kTip, 0},
    {kBevelStart, kHalfWidth, -kInnerFoot, kHalfWidth},
    {-kBevelStart, -kHalfWidth, kInnerFoot, -kHalfWidth},
    {-kGap, 0, -kInnerFoot, kHalfWidth},
    {kGap, 0, kInnerFoot, -kHalfWidth},
}};

// The plate point of the strip point (u, v) of a strip whose hole is at
// (0, c); `across` is +1 for the front's strips and -1 for the back's, which
// are the front's turned over (v -> -v), so that the two sheets glued back to
// back are cut through at once.
Vec3 stripPoint(double u, double v, double c, double across = 1) { return {u, across * v + c, 0}; }

constexpr double kBackAcross = -1;  // the back's strips, turned over across their reading edge

// The circle of declination d lies at tan(45 deg - d/2) = cos d / (1 + sin d)
// from the pole on the plates: laid off from the hole along the reading edge.
void drawDeclinationScale(Canvas& page, double c, Hemisphere hemisphere)
{
    for (int delta = 70; delta >= -30; delta -= 10) {
        const double d = delta / 180.0 * pi;
        const SinCos sc = crSinCos(d);
        const double u = sc.cos / (1 + sc.sin);
        const Vec3 top = stripPoint(u, kTickLength, c);
        plateLine(page, black, kSecondaryLineWidth, stripPoint(u, 0, c), top);
        const std::string number =
            hemisphere == Hemisphere::south ? southernDeclinationLabel(delta) : fmt::format("{}", delta);
        const Vec3 centre = vecAdd(toPage(top), Vec3{0, kLabelGap + 0.718 * kScaleLabelSize / 2, 0});
        drawPlacedText(page, centredOn(centre, 0, number, kScaleLabelSize), number, kScaleLabelSize);
    }
}

// The slot around a vane's three cut sides: a U of kVaneSlotWidth centred
// on them, open towards the fold (page points).
Ring vaneSlot(const Vane& vane, double c)
{
    const double h = kVaneSlotWidth / 2;
    const double f = vane.fold, e = vane.free, lo = kVaneLow, hi = kVaneHigh;
    const std::array<std::pair<double, double>, 8> corners{{{f, lo - h},
                                                            {e + h, lo - h},
                                                            {e + h, hi + h},
                                                            {f, hi + h},
                                                            {f, hi - h},
                                                            {e - h, hi - h},
                                                            {e - h, lo + h},
                                                            {f, lo + h}}};
    Ring slot;
    for (const auto& [u, v] : corners) slot.points.push_back(toPage(stripPoint(u, v, c, kBackAcross)));
    return slot;
}

void drawVane(Canvas& page, const Vane& vane, double c, const RevisedMaterTexts& words)
{
    const StrokeRoleScope guides(page, StrokeRole::cut);
    // Cut on three sides, folded on the fourth.
    plateLine(page, black, kCutLineWidth, stripPoint(vane.fold, kVaneLow, c, kBackAcross),
              stripPoint(vane.free, kVaneLow, c, kBackAcross));
    plateLine(page, black, kCutLineWidth, stripPoint(vane.free, kVaneLow, c, kBackAcross),
              stripPoint(vane.free, kVaneHigh, c, kBackAcross));
    plateLine(page, black, kCutLineWidth, stripPoint(vane.free, kVaneHigh, c, kBackAcross),
              stripPoint(vane.fold, kVaneHigh, c, kBackAcross));
    page.setRole(StrokeRole::score);
    plateDashedLine(page, black, kSecondaryLineWidth, stripPoint(vane.fold, kVaneLow, c, kBackAcross),
                    stripPoint(vane.fold, kVaneHigh, c, kBackAcross), kFoldDash);
    const double middle = (kVaneLow + kVaneHigh) / 2;
    const Vec3 pinhole = stripPoint(vane.fold + kVaneHoleHeight, middle, c, kBackAcross);
    page.setRole(StrokeRole::cut);
    plateCircle(page, black, kMainLineWidth, pinhole, kVaneHoleRadius, kPinholeSegments);
    page.setRole(StrokeRole::engrave);
    drawPiercePoint(page, pinhole, kVaneHoleRadius);
    // "fold" beside the fold line on the arm, reading up along it; the
    // vane's name beside the tab's free end, on the arm: the tab between the
    // fold and its pinhole is too short for a name at a printable size.
    const double size = kVaneTextSize;
    const Vec3 foldAt =
        vecAdd(toPage(stripPoint(vane.fold, middle, c, kBackAcross)), Vec3{-(1 + 0.718 * size / 2), 0, 0});
    drawPlacedText(page, centredOn(foldAt, 90, words.fold, kVaneTextSize), words.fold, kVaneTextSize);
    const Vec3 nameAt = vecAdd(toPage(stripPoint(vane.free, middle, c, kBackAcross)), Vec3{1 + 0.718 * size / 2, 0, 0});
    drawPlacedText(page, centredOn(nameAt, 90, words.vane, kVaneTextSize), words.vane, kVaneTextSize);
}

}  // namespace

void drawRevisedRuleStrips(Canvas& page, const PageInput& input, RuleStripFace face)
{
    const RevisedMaterTexts& words = revisedMaterTexts(input.options);
    for (const double c : kStripCentres) {
        page.setRole(StrokeRole::cut);
        plateCircle(page, black, kMainLineWidth, {0, c, 0}, kStripHoleRadius, kHoleSegments);
        page.setRole(StrokeRole::engrave);
        drawPiercePoint(page, {0, c, 0}, kStripHoleRadius);
        const double across = face == RuleStripFace::front ? 1 : kBackAcross;
        {
            const StrokeRoleScope guides(page, StrokeRole::cut);
            for (const StripSegment& s : kOutline)
                plateLine(page, black, kCutLineWidth, stripPoint(s.u1, s.v1, c, across),
                          stripPoint(s.u2, s.v2, c, across));
        }
        // The strip's outline is the classic one; the back's vanes are cut free
        // along slots, and their pinholes are holes of the strip.
        cutOutlineOf(page, [c, across, face] {
            std::vector<Ring> vaneHoles;
            if (face == RuleStripFace::back)
                for (const Vane& vane : kVanes) {
                    vaneHoles.push_back(vaneSlot(vane, c));
                    const Vec3 pinhole =
                        stripPoint(vane.fold + kVaneHoleHeight, (kVaneLow + kVaneHigh) / 2, c, kBackAcross);
                    vaneHoles.push_back(circleRing(toPage(pinhole), kVaneHoleRadius * kPointsPerPlateUnit));
                }
            return ruleStripPiece(c, across, std::move(vaneHoles));
        });
        if (face == RuleStripFace::front) {
            drawDeclinationScale(page, c, input.options.hemisphere);
        } else {
            for (const Vane& vane : kVanes) drawVane(page, vane, c, words);
        }
    }
}

}  // namespace tq
