/*
 * Builds the classic mater back page as ten drawing steps held in a fixed array, which
 * materBackSections hands out and drawMaterBack runs in array order. Each step is a lambda taking
 * the page and the page input. Steps that need words, such as month names, sign abbreviations and
 * the legend, look them up through kitTexts from input.options. Steps that cut put the cut stroke
 * role in force through a StrokeRoleScope.
 */
#include "plates/mater_back/mater_back.h"

#include <array>

#include "drawing/conventions.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_back/rings.h"
#include "plates/mater_back/shadow_square.h"
#include "plates/mater_back/sign_legend.h"
#include "plates/mater_back/zodiac_ring.h"
#include "plates/page_texts.h"
#include "plates/part_outlines.h"
#include "plates/rule_strips.h"

namespace tq {
namespace {

// The circles that bound the bands of each ring, from the inside out.
constexpr std::array kCalendarCircles{kCalendarInner, kDayNumberBand, kDayTickBand, kCalendarOuter};
// Five radii from the inside out, bounding the bands of the zodiac ring listed in rings.h.
constexpr std::array kZodiacCircles{kZodiacInner, kSignDegreeBand, kDegreeBandInner, kDegreeBandOuter, kZodiacOuter};

// The entries are drawn in this order, so the rings come before the ticks and the labels drawn
// over them.
constexpr std::array<Section, 10> kSections{
    [](Canvas& page, const PageInput&) {
        const StrokeRoleScope guides(page, StrokeRole::cut);
        drawPivotHole(page);
    },
    [](Canvas& page, const PageInput&) {
        // Four circles bound the three bands of the calendar ring: month names, day numbers and
        // day ticks.
        for (const double r : kCalendarCircles) drawRingCircle(page, r);
    },
    [](Canvas& page, const PageInput& input) {
        // The month names and the placement of the labels come from the same kit texts, so they
        // always match.
        const KitTexts& texts = kitTexts(input.options);
        drawCalendarRing(page, texts.months, texts.placement);
    },
    [](Canvas& page, const PageInput&) {
        for (const double r : kZodiacCircles) drawRingCircle(page, r);
    },
    [](Canvas& page, const PageInput& input) { drawZodiacRing(page, kitTexts(input.options).signAbbreviations); },
    // The outer edge of the zodiac ring is drawn once more over its ticks, then the rim.
    [](Canvas& page, const PageInput&) {
        drawRingCircle(page, kZodiacOuter);
        // The rim and the disc outline below are drawn under the cut role; the zodiac edge above
        // is drawn before it takes effect.
        const StrokeRoleScope guides(page, StrokeRole::cut);
        drawRingCircle(page, kDiscEdge);
        // The outline is the disc between the rim and the pivot hole.
        cutOutlineOf(page, [] { return discPiece(kDiscEdge, kPivotHoleRadius); });
    },
    [](Canvas& page, const PageInput&) { drawShadowSquare(page); },
    [](Canvas& page, const PageInput&) { drawRuleStrips(page, false); },
    [](Canvas& page, const PageInput& input) {
        drawSignLegend(page, kitTexts(input.options), input.options.hemisphere);
    },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Section> materBackSections() { return kSections; }

}  // namespace tq
