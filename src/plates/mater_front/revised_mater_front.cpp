#include "plates/mater_front/revised_mater_front.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/mater_front/revised_plate_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "astronomy/clock_correction.h"
#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/clock_texts.h"
#include "plates/cut_marks.h"
#include "plates/mater_front/plate_projection.h"
#include "plates/mater_front/sunrise_line.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/revised_disc_outline.h"
#include "plates/revised_drawing.h"
#include "plates/revised_rule_strips.h"
#include "plates/revised_texts.h"
#include "plates/sky.h"
#include "plates/solar_calendar.h"

namespace tq {

using namespace revised_plate;

namespace {

constexpr int kAltitudeSize = kMinimumPrintTextSize;  // points: almucantar numbers
constexpr int kHourSize = kMinimumPrintTextSize;      // points: unequal hour numbers
constexpr int kTwilightSize = kMinimumPrintTextSize;  // points: twilight depths and their key
constexpr int kCaptionSize = 7;                       // points
constexpr int kCreditSize = kMinimumPrintTextSize;    // points
// Two texts side by side on one line closer than a word space of the
// plate's largest type (7 points: 1.95 points) read as one word.
constexpr double kLabelSideGap = 2;  // points
// Either side of the caption a clear gap of an em of its type, so that no
// number set outside the plate's edge beside it reads as part of it: the
// numbers of the lines that come in under the caption stand beside their
// lines inside the edge instead.
constexpr double kCaptionClearance = 7;        // points
constexpr double kHourNumberClearance = 4;     // points about an unequal hour number set along its line
constexpr double kHourEndNearCapricorn = 0.1;  // plate units: an hour line ending this near is numbered outside

constexpr int kCircleSegments = 360;  // chords of a drawn circle: within 0.003 mm of the true circle
constexpr double kAzimuthStep = 3.6;  // degrees between the samples of an almucantar
constexpr int kAlmucantarSamples = 100;
constexpr int kHourLineSamples = 120;

// The almucantars below the horizon where twilight ends: the sun 6, 12 and
// 18 degrees down (civil, nautical and astronomical twilight), dashed.
constexpr std::array<int, 3> kTwilightDepths{6, 12, 18};  // degrees below the horizon
constexpr int kTwilightSamples = 720;                     // samples of a twilight circle, every half degree
constexpr double kTwilightDash = 0.025;                   // plate units (3.6 points): a dash, and the gap after it
// The key's two rows, centred under the plate between the tropic of
// Capricorn's hour numbers and the rim.
constexpr std::array<double, 2> kTwilightKeyCentres{-1.625, -1.685};  // plate units, below the pivot
// The clock formula's rows set up the side of the plate, where the key is
// under it: their centres' distances from the pivot, the first outermost.
constexpr std::array<double, 3> kClockFormulaColumns{1.66, 1.615, 1.57};                      // plate units
constexpr std::array<double, 7> kClockFormulaShifts{0, -0.15, 0.15, -0.3, 0.3, -0.45, 0.45};  // plate units up the page

// The rim, in plate units.
constexpr double kHourRingInner = 1.75;
constexpr double kQuarterTickEnd = 1.762;
constexpr double kHourBandOuter = 1.77;  // the hour and half-hour ticks end here, under the hour numbers
constexpr double kDegreeRingInner = 1.84;
constexpr double kOneDegreeTickEnd = 1.86;
constexpr double kFiveDegreeTickEnd = 1.9;
constexpr double kDegreeRingOuter = 1.93;
constexpr double kHourNumberRadius = 1.805;    // centre of the hour numbers, between 1.77 and 1.84
constexpr double kDegreeNumberRadius = 1.895;  // centre of the degree numbers, outside the one-degree ticks
constexpr int kHourNumberSize = 7;             // points
constexpr int kDegreeNumberSize = 7;           // points
constexpr int kHoursPerDay = 24;
constexpr int kNoonHour = 12;

// The caption and credits, above the plate between the tropic of Capricorn
// and the rim, where no line of the plate runs.
constexpr double kCaptionBaseline = 1.55;                           // plate units
constexpr std::array<double, 3> kCreditCentres{1.72, 1.675, 1.63};  // plate units, from the top down

void drawCurve(Canvas& page, Vec3 colour, double width, const std::vector<Sample>& samples, double outer)
{
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].ok && samples[i].ok)
            plateLineInAnnulus(page, colour, width, samples[i - 1].p, samples[i].p, kRevisedLineClearance, outer);
}

// A curve in dashes of equal length along the plate, dash and gap alike.
void drawDashedCurve(Canvas& page, Vec3 colour, double width, const std::vector<Sample>& samples, double outer)
{
    int piece = 0;       // dashes and gaps so far: even while the pen is down
    double inPiece = 0;  // plate units into the present piece
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (!samples[i - 1].ok || !samples[i].ok) continue;
        const Vec3 a = samples[i - 1].p, b = samples[i].p;
        const double length = vecDist(a, b);
        if (!(length > 0)) continue;
        const Vec3 along{b.x - a.x, b.y - a.y, 0};
        double done = 0;
        while (done < length) {
            const double step = std::fmin(length - done, kTwilightDash - inPiece);
            if (piece % 2 == 0) {
                const Vec3 from = vecAdd(a, vecScale(done / length, along));
                const Vec3 to = vecAdd(a, vecScale((done + step) / length, along));
                plateLineInAnnulus(page, colour, width, from, to, kRevisedLineClearance, outer);
            }
            done += step;
            inPiece += step;
            if (inPiece >= kTwilightDash * (1 - 1e-9)) {
                ++piece;
                inPiece = 0;
            }
        }
    }
}

// The eight points of the compass, from north through east: the kit's
// cardinal letters and the revised words between them.
std::array<std::string_view, 8> compassNames(const PageInput& input)
{
    const CompassTexts& cardinal = kitTexts(textLanguage(input.options), Hemisphere::north).compass;  // N, W, S, E
    const auto& between = revisedMaterTexts(input.options).intercardinal;                             // NE, SE, SW, NW
    return {cardinal[0], between[0], cardinal[3], between[1], cardinal[2], between[2], cardinal[1], between[3]};
}

struct HourLine {
    int number;  // 1 to 11
    std::vector<Sample> samples;
    bool reachesCapricorn;
};

// The unequal hours of the night between the tropics: line k of the night
// (k = 1 at sunset to 11) joins, on every parallel that sets, the point
// (6 - k)/6 of the half-night arc N0 away from the lower meridian, N0 =
// 90 deg - asin(tan phi tan d). It runs from the tropic of Cancer (or, where
// Cancer never sets, from the north point of the horizon, whose night is
// nil) out to the tropic of Capricorn (or to the parallel that only touches
// the horizon at the south point, where Capricorn never rises).
std::vector<HourLine> hourLines(const Plate& plate, double epsilon)
{
    std::vector<HourLine> lines;
    const double phi = plate.values.latitudeOverPi * 180;
    if (phi >= 90 - 1e-9) return lines;  // at the pole the night has no hours
    const double first = std::fmin(epsilon, 90 - phi);
    const double last = std::fmax(-epsilon, -(90 - phi));
    const SinCos latitude = crSinCos(phi / 180 * pi);
    for (int k = -5; k <= 5; ++k) {
        HourLine line{6 - k, {}, last == -epsilon};
        for (int i = 0; i <= kHourLineSamples; ++i) {
            const double delta = i == kHourLineSamples ? last : first + (last - first) * i / kHourLineSamples;
            const SinCos d = crSinCos(delta / 180 * pi);
            double ratio = latitude.sin * d.sin / (latitude.cos * d.cos);
            ratio = std::fmax(-1.0, std::fmin(1.0, ratio));  // the end parallels touch the horizon
            const double halfNight = kQuarterTurn - crAsin(ratio);
            const SinCos hour = crSinCos(k / 6.0 * halfNight);
            const double r = d.cos / (1 + d.sin);
            line.samples.push_back({{r * hour.sin, -r * hour.cos, 0}, true});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The rim: a 24-hour scale read as a clock, and the degree scale. The rule
// laid over the sun's place points to the hour: the sun crosses the upper
// meridian (the top of the plate) at 12, the lower one at midnight, written
// 24 as on the rete's hour ring; it rises on the eastern side, so the hours
// run clockwise on a northern plate (the mirror turns them on a southern
// one, where the sun rises on the right).
void drawRim(Canvas& page, TextLayout& layout)
{
    page.setRole(StrokeRole::cut);
    plateCircle(page, black, kSecondaryLineWidth, {0, 0, 0}, kPivotHoleRadius, 24);
    page.setRole(StrokeRole::engrave);
    drawPiercePoint(page, {0, 0, 0}, kPivotHoleRadius);
    for (const double r : {kHourRingInner, kHourBandOuter, kDegreeRingInner, kDegreeRingOuter})
        plateCircle(page, black, kMainLineWidth, {0, 0, 0}, r, kCircleSegments);
    drawRevisedDiscOutline(page);

    for (int q = 0; q < 4 * kHoursPerDay; ++q) {
        const double degrees = q * 3.75;
        const bool hour = q % 4 == 0;
        plateLine(page, black, hour ? kMainLineWidth : kSecondaryLineWidth, polarPoint(kHourRingInner, degrees),
                  polarPoint(q % 2 == 0 ? kHourBandOuter : kQuarterTickEnd, degrees));
    }
    // Hour h of the plate's angle (h * 15 degrees counterclockwise from the
    // right) is the time 18 - h: 18 at the right, 12 at the top.
    for (int h = 0; h < kHoursPerDay; ++h) {
        const double degrees = h * 15.0;
        const int time = (kHoursPerDay + kNoonHour + 6 - h) % kHoursPerDay;
        const std::string number = fmt::format("{}", time == 0 ? kHoursPerDay : time);
        layout.draw(page, uprightOnRing(kHourNumberRadius, degrees, number, kHourNumberSize), number, kHourNumberSize);
    }
    // Degrees: 0 at the top, clockwise, 90 at the right.
    for (int g = 0; g < 360; ++g) {
        const double outer = g % 10 == 0 ? kDegreeRingOuter : g % 5 == 0 ? kFiveDegreeTickEnd : kOneDegreeTickEnd;
        plateLine(page, black, kSecondaryLineWidth, polarPoint(kDegreeRingInner, g), polarPoint(outer, g));
        if (g % 10 != 0) continue;
        const std::string number = fmt::format("{}", (450 - g) % 360);
        const double offset = (textWidth(number, kDegreeNumberSize) / 2 + kLabelGap) /
                              (kDegreeNumberRadius * kPointsPerPlateUnit) * 180 / pi;
        layout.draw(page, uprightOnRing(kDegreeNumberRadius, g - offset, number, kDegreeNumberSize), number,
                    kDegreeNumberSize);
    }
}

// Sets the caption and keeps the gap round it free.
void setCaption(Canvas& page, TextLayout& layout, const TextPlacement& placement, std::string_view caption, int size)
{
    layout.draw(page, placement, caption, size);
    TextBox clear = placedBox(placement, caption, size);  // upright: corners from the baseline's start, anticlockwise
    for (const std::size_t corner : {0u, 3u}) clear.corners[corner].x -= kCaptionClearance;
    for (const std::size_t corner : {1u, 2u}) clear.corners[corner].x += kCaptionClearance;
    layout.reserve(clear);
}

// The caption of a kit with a place: its name, the plate's latitude and the
// place's longitude ("Berlin · 52.5° N 13.4° E"), in the caption's size or the
// smallest, the name shortened with an ellipsis when even that is too wide
// for the room between the tropic of Capricorn and the rim.
void drawPlaceCaption(Canvas& page, TextLayout& layout, const PageInput& input, double longitude)
{
    const KitTexts& texts = kitTexts(input.options);
    const std::string coordinates =
        fmt::format("{} {}", latitudeValue(input.latitudeOverPi, texts, input.options.hemisphere),
                    longitudeValue(longitude, texts));
    const std::string& name = input.options.place.name;
    const auto at = [](std::string_view text, int size) {
        return TextPlacement{vecAdd(toPage({0, kCaptionBaseline, 0}), Vec3{-textWidth(text, size) / 2, 0, 0}), 0};
    };
    for (std::size_t keep = name.size();; --keep) {
        std::string caption = coordinates;
        if (!name.empty() && keep > 0)
            caption = fmt::format("{}{} \xB7 {}", name.substr(0, keep), keep < name.size() ? "\x85" : "", coordinates);
        for (const int size : {kCaptionSize, kMinimumPrintTextSize}) {
            const TextPlacement placement = at(caption, size);
            if (layout.fits(placedBox(placement, caption, size)) || (keep == 0 && size == kMinimumPrintTextSize)) {
                setCaption(page, layout, placement, caption, size);
                return;
            }
        }
        if (keep == 0) return;
    }
}

// The clock time by the hour rim: the longitude correction to the zone's
// standard time, and a note where the zone keeps summer time; under the
// plate, or failing that up the left or the right side of the rim.
void drawClockFormula(Canvas& page, TextLayout& layout, const PageInput& input, double longitude)
{
    const RevisedMaterTexts& words = revisedMaterTexts(input.options);
    const KitTexts& texts = kitTexts(input.options);
    const StandardTime standard =
        input.zone ? standardTime(*input.zone, exampleYear(input.options.year)) : StandardTime{};
    const double correction = longitudeCorrection(longitude, standard.offsetMinutes);
    std::string minutes(formatFixed(std::fabs(correction), 1, 1).view());
    std::replace(minutes.begin(), minutes.end(), '.', texts.decimalSeparator);
    minutes = fmt::format("{} {}", correction < 0 && minutes != "0.0" && minutes != "0,0" ? '-' : '+', minutes);
    std::string formula(words.clockFormula);
    const auto put = [&formula](std::string_view key, const std::string& value) {
        const std::size_t at = formula.find(key);
        if (at != std::string::npos) formula.replace(at, key.size(), value);
    };
    put("{min}", minutes);
    put("{lon}", longitudeValue(longitude, texts));
    put("{zone}", offsetName(standard.offsetMinutes));
    // One row, or broken before the parenthesis; the summer-time note under it.
    std::vector<std::vector<std::string>> arrangements{{formula}};
    if (const std::size_t open = formula.find(" ("); open != std::string::npos)
        arrangements.push_back({formula.substr(0, open), formula.substr(open + 1)});
    if (standard.summerTime)
        for (std::vector<std::string>& rows : arrangements) rows.emplace_back(words.summerTime);

    constexpr int size = kMinimumPrintTextSize;
    const auto tryBlock = [&](const std::vector<std::string>& rows, const std::vector<TextPlacement>& block) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!layout.fits(placedBox(block[i], rows[i], size))) return false;
        for (std::size_t i = 0; i < rows.size(); ++i) layout.draw(page, block[i], rows[i], size);
        return true;
    };
    // Under the plate, in the rows of the twilight key.
    const std::vector<std::string>& single = arrangements.front();
    if (single.size() <= kTwilightKeyCentres.size()) {
        std::vector<TextPlacement> block;
        for (std::size_t i = 0; i < single.size(); ++i)
            block.push_back(centredOn(toPage({0, kTwilightKeyCentres[i], 0}), 0, single[i], size));
        if (tryBlock(single, block)) return;
    }
    // Up the left side or down the right one, the first row outermost, at
    // the horizontal diameter or moved along the rim.
    for (const std::vector<std::string>& rows : arrangements)
        for (const double shift : kClockFormulaShifts)
            for (const double side : {-1.0, 1.0}) {
                std::vector<TextPlacement> block;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    block.push_back(
                        centredOn(toPage({side * kClockFormulaColumns[i], shift, 0}), side * -90, rows[i], size));
                if (tryBlock(rows, block)) return;
            }
}

void drawCaption(Canvas& page, TextLayout& layout, const PageInput& input)
{
    const KitTexts& texts = kitTexts(input.options);
    if (const std::optional<double> longitude = input.options.place.longitude) {
        drawPlaceCaption(page, layout, input, *longitude);
    } else {
        const std::string caption = fmt::format("{} {}", texts.latitudeCaption,
                                                latitudeValue(input.latitudeOverPi, texts, input.options.hemisphere));
        const double width = textWidth(caption, kCaptionSize);
        setCaption(page, layout, {vecAdd(toPage({0, kCaptionBaseline, 0}), Vec3{-width / 2, 0, 0}), 0}, caption,
                   kCaptionSize);
    }
    for (std::size_t i = 0; i < texts.credits.size() && i < kCreditCentres.size(); ++i)
        layout.draw(page, centredOn(toPage({0, kCreditCentres[i], 0}), 0, texts.credits[i], kCreditSize),
                    texts.credits[i], kCreditSize);
}

// The key of the twilight lines under the plate, both rows or none.
void drawTwilightKey(Canvas& page, TextLayout& layout, const PageInput& input)
{
    const auto& rows = revisedMaterTexts(input.options).twilightKey;
    std::array<TextPlacement, 2> placements{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        placements[i] = centredOn(toPage({0, kTwilightKeyCentres[i], 0}), 0, rows[i], kTwilightSize);
        if (!layout.fits(placedBox(placements[i], rows[i], kTwilightSize))) return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) layout.draw(page, placements[i], rows[i], kTwilightSize);
}

}  // namespace

void drawRevisedPlate(Canvas& page, const PageInput& input)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    const Plate plate{plateValues(input.latitudeOverPi), tropics.capricorn, tropics.cancer};
    const Hemisphere hemisphere = input.options.hemisphere;
    TextLayout layout(TextLayout::kMargin, kLabelSideGap);
    LinesAvoided grid(page, layout);  // every line of the plate and rim, kept clear by the labels

    // Lines first, each kind painted over the one before; the texts last, over all of them.
    std::vector<AzimuthLine> azimuthLines;
    for (int g = 0; g < 360; g += 10) {
        AzimuthLine line = verticalAt(plate, g);
        const bool meridian = g % 180 == 0;
        drawCurve(grid, kPrintRed, meridian ? kMainLineWidth : kSecondaryLineWidth, line.samples, plate.capricorn);
        azimuthLines.push_back(std::move(line));
    }
    std::vector<std::vector<Sample>> almucantars;
    for (int h = 0; h <= 80; h += 10) {
        std::vector<Sample> circle;
        for (int k = 0; k <= kAlmucantarSamples; ++k)
            circle.push_back(project(plate, horizonPoint(k % kAlmucantarSamples * kAzimuthStep, h)));
        drawCurve(grid, kPrintRed, kMainLineWidth, circle, plate.capricorn);
        almucantars.push_back(std::move(circle));
    }
    drawSunriseLine(grid, input.latitudeOverPi, plate.capricorn);
    std::vector<std::vector<Sample>> twilight;
    if (input.options.twilight)
        for (const int depth : kTwilightDepths) {
            std::vector<Sample> circle;
            for (int k = 0; k <= kTwilightSamples; ++k)
                circle.push_back(
                    project(plate, horizonPoint(360.0 * (k % kTwilightSamples) / kTwilightSamples, -depth)));
            drawDashedCurve(grid, kPrintBlue, kSecondaryLineWidth, circle, plate.capricorn);
            twilight.push_back(std::move(circle));
        }
    const std::vector<HourLine> hours = hourLines(plate, kRevisedObliquityDegrees);
    for (const HourLine& line : hours)
        drawCurve(grid, black, kSecondaryLineWidth, line.samples, plate.capricorn + 1e-9);
    for (const double r : {plate.capricorn, 1.0, plate.cancer})
        plateCircle(grid, black, kMainLineWidth, {0, 0, 0}, r, kCircleSegments);

    layout.reserveSquare(transl, kRevisedTextClearance * kPointsPerPlateUnit);
    drawRim(grid, layout);
    drawCaption(page, layout, input);

    // The eight compass points at the horizon, then the azimuth numbers.
    placeCompassNames(page, layout, plate, azimuthLines, compassNames(input), hemisphere);
    placeAzimuthNumbers(page, layout, plate, azimuthLines, hemisphere);
    // The altitudes 10 to 70 at the four cardinal points, or near them.
    for (std::size_t c = 1; c + 1 < almucantars.size(); ++c)
        labelAtCardinals(page, layout, plate, almucantars[c], fmt::format("{}", c * 10), kAltitudeSize, 6);
    // The depths of the twilight lines, and their key.
    for (std::size_t i = 0; i < twilight.size(); ++i)
        labelTwilightLine(page, layout, plate, twilight[i], kTwilightDepths[i], kTwilightSize);
    if (input.options.twilight) drawTwilightKey(page, layout, input);
    if (const std::optional<double> longitude = input.options.place.longitude)
        drawClockFormula(page, layout, input, *longitude);
    // The hour numbers just outside the tropic of Capricorn, or at the line's end.
    std::vector<TextPlacement> candidates;
    for (const HourLine& line : hours) {
        const std::string number = fmt::format("{}", line.number);
        candidates.clear();
        const Vec3 end = line.samples.back().p;
        if (line.reachesCapricorn || radiusOf(end) > plate.capricorn - kHourEndNearCapricorn) {
            const double direction = crAtan2(end.y, end.x) * 180 / pi;
            for (const double turn : {0.0, 2.0, -2.0, 4.0, -4.0})
                candidates.push_back(centredOn(
                    toPage(polarPoint(plate.capricorn + kOutsideCapricorn, direction + turn)), 0, number, kHourSize));
        }
        // Along the line, only where the number stands well apart from the
        // other labels: near the pole the lines crowd against the horizon,
        // and a number there would read as part of its neighbours.
        for (auto s = line.samples.rbegin(); s != line.samples.rend(); ++s) {
            if (!labelable(plate, *s)) continue;
            std::vector<TextPlacement> beside;
            besides(beside, *s, number, kHourSize);
            for (const TextPlacement& b : beside)
                if (layout.fits(grown(placedBox(b, number, kHourSize), kHourNumberClearance))) candidates.push_back(b);
        }
        layout.place(page, candidates, number, kHourSize);
    }
}

namespace {

constexpr std::array<Section, 4> kSections{
    drawRevisedPlate,
    [](Canvas& page, const PageInput& input) { drawRevisedRuleStrips(page, input, RuleStripFace::front); },
    [](Canvas& page, const PageInput& input) { drawRevisedScaleBar(unmirroredSurface(page, input)); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> revisedMaterFrontSections() { return kSections; }

}  // namespace tq
