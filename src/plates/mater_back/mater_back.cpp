#include "plates/mater_back/mater_back.h"

#include <array>

#include "drawing/conventions.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_back/rings.h"
#include "plates/mater_back/shadow_square.h"
#include "plates/mater_back/sign_legend.h"
#include "plates/mater_back/zodiac_ring.h"
#include "plates/rule_strips.h"

namespace tq {
namespace {

// The circles that bound the bands of each ring, from the inside out.
constexpr std::array kCalendarCircles{kCalendarInner, kDayNumberBand, kDayTickBand, kCalendarOuter};
constexpr std::array kZodiacCircles{kZodiacInner, kSignDegreeBand, kDegreeBandInner, kDegreeBandOuter, kZodiacOuter};

}  // namespace

void drawMaterBack(Canvas& page, std::string_view footerText)
{
    drawPivotHole(page);
    for (const double r : kCalendarCircles) drawRingCircle(page, r);
    drawCalendarRing(page);
    for (const double r : kZodiacCircles) drawRingCircle(page, r);
    drawZodiacRing(page);
    // The outer edge of the zodiac ring is drawn once more over its ticks, then the rim.
    drawRingCircle(page, kZodiacOuter);
    drawRingCircle(page, kDiscEdge);
    drawShadowSquare(page);
    drawRuleStrips(page, false);
    drawSignLegend(page);
    drawFooter(page, footerText);
}

}  // namespace tq
