#include "plates/mater_back/revised_mater_back.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "astronomy/solar_calendar.h"
#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_back/rings.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/revised_disc_outline.h"
#include "plates/revised_drawing.h"
#include "plates/revised_rule_strips.h"
#include "plates/revised_texts.h"
#include "plates/sky.h"

namespace tq {
namespace {

constexpr int kCircleSegments = 360;
constexpr double kLabelGap = 1.2;  // points between a tick and the number beside it

// Calendar ring.
constexpr double kFiveDayTickInner = 1.43;
constexpr double kMonthNameRadius = 1.33;  // centre of the month names, between 1.29 and 1.37
constexpr double kDayNumberRadius = 1.40;  // centre of the day numbers, inside the five-day ticks
constexpr int kCalendarTextSize = 7;

// Clock-correction ring, between the calendar (1.5) and the zodiac (1.64).
constexpr double kCorrectionTick = 1.52;           // plate units: end of a whole minute's tick
constexpr double kCorrectionLongTick = 1.545;      // end of a tick numbered
constexpr double kCorrectionNumberRadius = 1.578;  // centre of the numbers
constexpr int kCorrectionTextSize = kMinimumPrintTextSize;
constexpr double kCorrectionKeyRow = 14.5;  // legend rows from the legend's heading to the key's first baseline

// Zodiac ring.
constexpr double kFiveDegreeInner = 1.78;
constexpr double kFiveDegreeOuter = 1.87;
constexpr double kSignNameRadius = 1.68;    // centre of the sign names, between 1.64 and 1.72
constexpr double kSignDegreeRadius = 1.75;  // centre of the sign degrees, inside the five-degree ticks
constexpr double kAltitudeRadius = 1.9;     // centre of the altitude numbers, outside the five-degree ticks
constexpr int kZodiacTextSize = 7;

// Shadow square.
constexpr double kSquareOuter = 0.87;
constexpr double kSquareShort = 0.8;
constexpr double kSquareLong = 0.73;
constexpr int kSquareNumberSize = kMinimumPrintTextSize;
constexpr int kSquareNameSize = kMinimumPrintTextSize;
constexpr double kSquareNameGap = 2;  // points between the square and its names

// Legend.
constexpr int kLegendSize = 6;
constexpr double kLegendRow = 8;        // points between baselines
constexpr double kLegendColumnGap = 6;  // points
constexpr double kLegendTop = 561;      // page points: baseline of the heading

// Degrees a text centred beside a tick is turned from it, clockwise.
double besideTick(std::string_view text, int size, double r)
{
    return (textWidth(text, size) / 2 + kLabelGap) / (r * kPointsPerPlateUnit) * 180 / pi;
}

void drawRingText(Canvas& page, double r, double degrees, std::string_view text, int size)
{
    drawPlacedText(page, uprightOnRing(r, degrees, text, size), text, size);
}

// A text centred on a page point, horizontal or reading upwards.
void drawCentred(Canvas& page, Vec3 centre, double angle, std::string_view text, int size)
{
    drawPlacedText(page, centredOn(centre, angle, text, size), text, size);
}

constexpr double kCapHeight = 0.718;

void drawPivot(Canvas& page)
{
    page.setRole(StrokeRole::cut);
    plateCircle(page, black, penWidth, {0, 0, 0}, kPivotHoleRadius, 24);
    page.setRole(StrokeRole::engrave);
    drawPiercePoint(page, {0, 0, 0}, kPivotHoleRadius);
}

// The calendar ring: each day's tick at the end of the day, where the Sun's
// apparent longitude then stands on the zodiac ring, so that the space
// before a tick is its day and a date lies on the radius of the Sun's place.
void drawCalendar(Canvas& page, const MonthTexts& months, std::optional<int> year)
{
    for (const double r : {kCalendarInner, kDayNumberBand, kDayTickBand, kCalendarOuter})
        plateCircle(page, black, kMainLineWidth, {0, 0, 0}, r, kCircleSegments);
    const std::vector<SolarCalendarDay> days = solarCalendar(year);
    double monthStart = days.back().longitude;  // the end of the last day of December
    for (std::size_t i = 0; i < days.size(); ++i) {
        const SolarCalendarDay& date = days[i];
        const bool last = i + 1 == days.size() || days[i + 1].month != date.month;
        double inner = kDayTickBand;
        if (date.day % 5 == 0) inner = kFiveDayTickInner;
        if (date.day % 10 == 0) inner = kDayNumberBand;
        if (last) inner = kCalendarInner;
        const double degrees = date.longitude;
        plateLine(page, black, last ? kMainLineWidth : kSecondaryLineWidth, polarPoint(kCalendarOuter, degrees),
                  polarPoint(inner, degrees));
        if (date.day % 10 == 0) {
            const std::string number = fmt::format("{}", date.day);
            drawRingText(page, kDayNumberRadius, degrees - besideTick(number, kCalendarTextSize, kDayNumberRadius),
                         number, kCalendarTextSize);
        }
        if (last) {
            // The month's name at the middle of its span, from the last day of the month before.
            double span = degrees - monthStart;
            if (span < 0) span += 360;
            drawRingText(page, kMonthNameRadius, monthStart + span / 2,
                         months[static_cast<std::size_t>(date.month - 1)], kCalendarTextSize);
            monthStart = degrees;
        }
    }
}

// The clock-correction ring in the free band between the calendar and the
// zodiac: from the calendar's outer edge, a tick where the correction passes
// each whole minute, a longer one numbered every 5 minutes and at its four
// turning points, numbered with their values. The alidade laid through a
// date crosses the ring between two ticks; the correction is read between
// them. Its key goes under the legend.
void drawCorrectionRing(Canvas& page, const KitTexts& texts, const RevisedMaterTexts& words, std::optional<int> year)
{
    for (const CorrectionMark& mark : clockCorrectionMarks(year)) {
        const bool numbered = mark.turning || std::fmod(mark.minutes, 5) == 0;
        plateLine(page, black, numbered ? kMainLineWidth : kSecondaryLineWidth,
                  polarPoint(kCalendarOuter, mark.longitude),
                  polarPoint(numbered ? kCorrectionLongTick : kCorrectionTick, mark.longitude));
        if (!numbered) continue;
        std::string number = mark.turning        ? fmt::format("{:+.1f}", mark.minutes)
                             : mark.minutes == 0 ? fmt::format("{}", 0)
                                                 : fmt::format("{:+.0f}", mark.minutes);
        std::replace(number.begin(), number.end(), '.', texts.decimalSeparator);
        drawRingText(page, kCorrectionNumberRadius, mark.longitude, number, kCorrectionTextSize);
    }
    for (std::size_t i = 0; i < words.correctionKey.size(); ++i)
        drawCentred(page,
                    {kMirrorAxisX,
                     kLegendTop - kLegendRow * (kCorrectionKeyRow + static_cast<double>(i)) +
                         kCapHeight * kCorrectionTextSize / 2,
                     0},
                    0, words.correctionKey[i], kCorrectionTextSize);
}

// The angle between the direction t and the horizontal diameter: 0 at 0 and
// 180 degrees, 90 at 90 and 270.
int altitudeOf(int t)
{
    const int a = t % 180;
    return a <= 90 ? a : 180 - a;
}

void drawZodiac(Canvas& page, const SignTexts& signs)
{
    for (const double r : {kZodiacInner, kSignDegreeBand, kDegreeBandInner, kDegreeBandOuter, kZodiacOuter})
        plateCircle(page, black, kMainLineWidth, {0, 0, 0}, r, kCircleSegments);
    for (int t = 0; t < 360; ++t) {
        double inner = kDegreeBandInner;
        double outer = kDegreeBandOuter;
        if (t % 5 == 0) inner = kFiveDegreeInner, outer = kFiveDegreeOuter;
        if (t % 10 == 0) inner = kSignDegreeBand, outer = kZodiacOuter;
        if (t % 30 == 0) inner = kZodiacInner;
        // The signs' boundaries as main lines, the graduation finer.
        plateLine(page, black, t % 30 == 0 ? kMainLineWidth : kSecondaryLineWidth, polarPoint(inner, t),
                  polarPoint(outer, t));
        if (t % 10 == 0) {
            const std::string altitude = fmt::format("{}", altitudeOf(t));
            drawRingText(page, kAltitudeRadius, t - besideTick(altitude, kZodiacTextSize, kAltitudeRadius), altitude,
                         kZodiacTextSize);
            // The degree of the sign that ends at or runs through the tick: 10, 20, 30.
            const std::string degree = fmt::format("{}", t % 30 == 0 ? 30 : t % 30);
            drawRingText(page, kSignDegreeRadius, t - besideTick(degree, kZodiacTextSize, kSignDegreeRadius), degree,
                         kZodiacTextSize);
        }
        if (t % 30 == 15)
            drawRingText(page, kSignNameRadius, t, signs[static_cast<std::size_t>(t / 30)], kZodiacTextSize);
    }
    drawRevisedDiscOutline(page);
}

// The shadow square below the pivot: two squares whose common top corner is
// the pivot. The rule laid on the sight line to the top of an object crosses
// the bottom edge at the umbra recta (the shadow of an upright pole on the
// ground, in parts of the pole's height: 12 cot h, or 10 cot h) or a side
// edge at the umbra versa (the shadow of a pole set into a wall: 12 tan h).
void drawShadowSquare(Canvas& page, const RevisedMaterTexts& words)
{
    // The common top edge and the line between the squares stop at the pivot hole.
    // The outer square, its top edge and middle line are read against the
    // rule: main lines; the bands of the graduation inside, finer.
    plateLine(page, black, kMainLineWidth, {kSquareOuter, 0, 0}, {kPivotHoleRadius, 0, 0});
    plateLine(page, black, kMainLineWidth, {-kPivotHoleRadius, 0, 0}, {-kSquareOuter, 0, 0});
    plateLine(page, black, kMainLineWidth, {0, -kSquareOuter, 0}, {0, -kPivotHoleRadius, 0});
    for (const double s : {kSquareOuter, kSquareShort, kSquareLong}) {
        const double width = s == kSquareOuter ? kMainLineWidth : kSecondaryLineWidth;
        plateLine(page, black, width, {s, 0, 0}, {s, -s, 0});
        plateLine(page, black, width, {-s, -s, 0}, {s, -s, 0});
        plateLine(page, black, width, {-s, -s, 0}, {-s, 0, 0});
    }
    const double cap = kCapHeight * kSquareNumberSize;
    for (const double side : {1.0, -1.0}) {
        const int n = side > 0 ? 10 : 12;  // tenths on the right, twelfths on the left
        const int longEvery = side > 0 ? 5 : 2;
        for (int i = 1; i <= n; ++i) {
            const bool isLong = i % longEvery == 0;
            const double L = isLong ? kSquareLong : kSquareShort;
            const double f = static_cast<double>(i) / n;
            // Bottom edge, from the middle line outwards; side edge, from the top edge downwards.
            plateLine(page, black, kSecondaryLineWidth, {side * f * kSquareOuter, -kSquareOuter, 0},
                      {side * f * L, -L, 0});
            plateLine(page, black, kSecondaryLineWidth, {side * kSquareOuter, -f * kSquareOuter, 0},
                      {side * L, -f * L, 0});
            if (!isLong) continue;
            const std::string number = fmt::format("{}", i);
            const double half = textWidth(number, kSquareNumberSize) / 2;
            if (i == n) {
                // The corner, on the diagonal inside it.
                drawCentred(page,
                            vecAdd(toPage({side * kSquareLong, -kSquareLong, 0}),
                                   Vec3{-side * (half + kLabelGap), cap / 2 + kLabelGap, 0}),
                            0, number, kSquareNumberSize);
                continue;
            }
            drawCentred(page,
                        vecAdd(toPage({side * f * kSquareLong, -kSquareLong, 0}), Vec3{0, cap / 2 + kLabelGap, 0}), 0,
                        number, kSquareNumberSize);
            drawCentred(
                page, vecAdd(toPage({side * kSquareLong, -f * kSquareLong, 0}), Vec3{-side * (half + kLabelGap), 0, 0}),
                0, number, kSquareNumberSize);
        }
        // The names of the two scales outside the square: under the bottom
        // edge, and up along the side edge.
        const double nameCap = kCapHeight * kSquareNameSize;
        drawCentred(
            page,
            vecAdd(toPage({side * kSquareOuter / 2, -kSquareOuter, 0}), Vec3{0, -(kSquareNameGap + nameCap / 2), 0}), 0,
            words.umbraRecta, kSquareNameSize);
        drawCentred(page,
                    vecAdd(toPage({side * kSquareOuter, -kSquareOuter / 2, 0}),
                           Vec3{side * (kSquareNameGap + nameCap / 2), 0, 0}),
                    90, words.umbraVersa, kSquareNameSize);
    }
}

double signedDegrees(double value) { return value == 0 ? 0 : value; }

// The legend of the signs in the upper half of the inner disc: abbreviation,
// Latin name, name in the kit's language and the Sun's declination at the
// middle of the sign, centred on the meridian. On a southern (mirrored) page
// each text is set where the mirror puts it back in reading order.
void drawLegend(Canvas& page, const KitTexts& texts, const RevisedMaterTexts& words, Hemisphere hemisphere)
{
    std::array<std::array<std::string, 4>, 12> cells;
    for (std::size_t s = 0; s < 12; ++s) {
        const double declination = signedDegrees(std::round(sunDeclination(30.0 * s + 15) * 10) / 10);
        std::string number = fmt::format("{:+.1f}\xB0", declination);
        std::replace(number.begin(), number.end(), '.', texts.decimalSeparator);  // "+5,9" where the kit writes commas
        cells[s] = {std::string(texts.signAbbreviations[s]), std::string(texts.latinSignNames[s]),
                    std::string(texts.localSignNames[s]), number};
    }
    std::array<double, 4> widths{};
    for (const auto& row : cells)
        for (std::size_t c = 0; c < 4; ++c) widths[c] = std::max(widths[c], textWidth(row[c], kLegendSize));
    double total = kLegendColumnGap * 3;
    for (const double w : widths) total += w;
    std::array<double, 4> lefts{};
    lefts[0] = kMirrorAxisX - total / 2;
    for (std::size_t c = 1; c < 4; ++c) lefts[c] = lefts[c - 1] + widths[c - 1] + kLegendColumnGap;

    const auto put = [&](double left, double baseline, std::string_view text) {
        double x = left;
        if (hemisphere == Hemisphere::south) x = 2 * kMirrorAxisX - left - textWidth(text, kLegendSize);
        pdfText(page, black, kLegendSize, {x, baseline, 0}, 0, text);
    };
    // The heading ends where the declination column ends.
    const double right = lefts[3] + widths[3];
    put(right - textWidth(words.sunDeclination, kLegendSize), kLegendTop, words.sunDeclination);
    for (std::size_t s = 0; s < 12; ++s) {
        const double baseline = kLegendTop - kLegendRow * static_cast<double>(s + 1);
        for (std::size_t c = 0; c < 4; ++c) {
            // Numbers are set flush right, names flush left.
            const double left = c == 3 ? right - textWidth(cells[s][c], kLegendSize) : lefts[c];
            put(left, baseline, cells[s][c]);
        }
    }
}

constexpr std::array<Section, 8> kSections{
    [](Canvas& page, const PageInput&) { drawPivot(page); },
    [](Canvas& page, const PageInput& input) {
        drawCalendar(page, kitTexts(input.options).months, input.options.year);
        // The clock correction belongs with the longitude correction of the
        // front: both are drawn for a kit with a place.
        if (input.options.place.longitude)
            drawCorrectionRing(page, kitTexts(input.options), revisedMaterTexts(input.options), input.options.year);
    },
    [](Canvas& page, const PageInput& input) { drawZodiac(page, kitTexts(input.options).signAbbreviations); },
    [](Canvas& page, const PageInput& input) { drawShadowSquare(page, revisedMaterTexts(input.options)); },
    [](Canvas& page, const PageInput& input) {
        drawLegend(page, kitTexts(input.options), revisedMaterTexts(input.options), input.options.hemisphere);
    },
    [](Canvas& page, const PageInput& input) { drawRevisedRuleStrips(page, input, RuleStripFace::back); },
    [](Canvas& page, const PageInput& input) { drawRevisedScaleBar(unmirroredSurface(page, input)); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

double sunDeclination(double longitude)
{
    return crAsin(crSin(kRevisedObliquityDegrees / 180 * pi) * crSin(longitude / 180 * pi)) * 180 / pi;
}

std::span<const Section> revisedMaterBackSections() { return kSections; }

}  // namespace tq
