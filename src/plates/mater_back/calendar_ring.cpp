#include "plates/mater_back/calendar_ring.h"

#include <cmath>
#include <cstddef>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/mater_back/rings.h"

namespace tq {
namespace {

constexpr double kFiveDayTickInner = 1.43;  // plate units: the 5th, 15th and 25th reach into the day-number band
constexpr double kMonthNameRadius = 1.305;  // plate units: baseline start of a month name, in 1.29..1.37
constexpr double kDayNumberRadius = 1.385;  // plate units: baseline start of a day number, in 1.37..1.45
constexpr int kMonthNameLead = 3;           // days: a month name is anchored this long before its trigger
constexpr double kDayNumberScale = 92;      // days per quarter turn on which every day number is placed
constexpr double kLabelTurn = 93;           // degrees: a label at anchor index k is turned B + k - 93
constexpr int kLabelSize = 7;               // points

constexpr std::array<double, 3> kDayNumberValues{10.0, 20.0, 30.0};  // printed "10", "20", "30"

// Inner end of tick i; every tick starts on the outer edge of the ring.
double tickInnerRadius(const CalendarQuarter& q, int i)
{
    if (q.fiveDayTicks.contains(i)) return kFiveDayTickInner;
    if (q.tenDayTicks.contains(i)) return kDayNumberBand;
    if (q.monthTicks.contains(i)) return kCalendarInner;
    return kDayTickBand;
}

// A label anchored at index k of a quarter spaced `scale` days to the quarter
// turn. Since a day is close to a degree, the rotation is about the anchor's
// direction less 93 degrees: the text reads clockwise along the ring, upright
// seen from outside the disc.
void drawCalendarLabel(Canvas& page, const CalendarQuarter& q, int k, double scale, double r, std::string_view text)
{
    const double angle = k / scale * 0.5 * pi + q.baseAngle;
    const Vec3 textort{r * crCos(angle), r * crSin(angle), 0};
    drawLabel(page, kLabelSize, textort, q.baseDegrees + k - kLabelTurn, text);
}

// The direction of tick i of a quarter, evaluated as (i / L) * 0.5 * pi + B.
double tickAngle(const CalendarQuarter& q, int i) { return static_cast<double>(i) / q.days * 0.5 * pi + q.baseAngle; }

// Month names of any length, each centred between the month ticks that close
// its month and the month before, on a chord of the band 1.29..1.37: read
// clockwise along the ring, tops outwards, as the classic names. A month is
// some 30 degrees (98 points at this radius), twice the longest name; the
// chord of a name 50 points long rises 1.7 points above the circle at its
// ends, which the band takes with the accents of capitals and the cedilla.
void drawCentredMonthNames(Canvas& page, const MonthTexts& months)
{
    std::array<double, 12> monthEnd{};  // radians: the month tick of each month's last day
    for (const CalendarQuarter& q : kCalendarQuarters)
        for (std::size_t n = 0; n < q.monthNames.size(); ++n)
            monthEnd[static_cast<std::size_t>(q.monthNames[n].month - 1)] = tickAngle(q, *(q.monthTicks.begin() + n));
    for (std::size_t month = 0; month < months.size(); ++month) {
        const double start = monthEnd[(month + 11) % 12];
        double end = monthEnd[month];
        if (end < start) end += 2 * pi;  // March runs on past 360 degrees
        const double middle = (start + end) / 2;
        const double halfWidth = textWidth(months[month], kLabelSize) / kPointsPerPlateUnit / 2;  // plate units
        // The baseline runs clockwise, perpendicular to the middle's radius.
        const Vec3 along{crSin(middle), -crCos(middle), 0};
        const Vec3 centre{kMonthNameRadius * crCos(middle), kMonthNameRadius * crSin(middle), 0};
        drawLabel(page, kLabelSize, vecAdd(centre, vecScale(-halfWidth, along)), middle / pi * 180 - 90, months[month]);
    }
}

void drawCalendarQuarter(Canvas& page, const CalendarQuarter& q, const MonthTexts& months, TextFit placement)
{
    for (int i = 0; i <= q.days; ++i) {
        // The day's direction, evaluated as (i / L) * 0.5 * pi + B.
        const double a = static_cast<double>(i) / q.days * 0.5 * pi + q.baseAngle;
        const double rr = tickInnerRadius(q, i);
        const Vec3 hp{kCalendarOuter * crCos(a), kCalendarOuter * crSin(a), 0};
        const Vec3 ph{rr * crCos(a), rr * crSin(a), 0};
        drawTick(page, black, hp, ph);

        for (const MonthName& name : q.monthNames)
            if (placement == TextFit::classic && name.trigger == i)
                drawCalendarLabel(page, q, i - kMonthNameLead, q.days, kMonthNameRadius,
                                  months[static_cast<std::size_t>(name.month - 1)]);
        for (std::size_t n = 0; n < kDayNumberValues.size(); ++n) {
            if (!q.dayNumbers[n].contains(i)) continue;
            drawCalendarLabel(page, q, i - q.dayNumberShift, kDayNumberScale, kDayNumberRadius,
                              formatFixed(kDayNumberValues[n], 2, 0).view());
        }
    }
}

}  // namespace

void drawCalendarRing(Canvas& page, const MonthTexts& months, TextFit placement)
{
    for (const CalendarQuarter& q : kCalendarQuarters) drawCalendarQuarter(page, q, months, placement);
    if (placement == TextFit::measured) drawCentredMonthNames(page, months);
}

}  // namespace tq
