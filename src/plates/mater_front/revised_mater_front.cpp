#include "plates/mater_front/revised_mater_front.h"
#include "plates/mater_front/plate_caption.h"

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
namespace {

constexpr int kCompassSize = 7;                       // points: compass points of the horizon
constexpr int kAltitudeSize = kMinimumPrintTextSize;  // points: almucantar numbers
constexpr int kAzimuthSize = kMinimumPrintTextSize;   // points: azimuth numbers
constexpr int kHourSize = kMinimumPrintTextSize;      // points: unequal hour numbers
constexpr int kTwilightSize = kMinimumPrintTextSize;  // points: twilight depths and their key
constexpr int kCaptionSize = 7;                       // points
constexpr int kCreditSize = kMinimumPrintTextSize;    // points
constexpr double kLabelGap = 1.2;                     // points between a line and a label set beside it
constexpr double kCapHeightOfSize = 0.718;            // of the font size: the height of digits
constexpr double kOutsideCapricorn = 0.045;           // plate units: centres of the numbers set round the plate
constexpr double kHourNumberClearance = 4;            // points about an unequal hour number set along its line
constexpr double kHourEndNearCapricorn = 0.1;         // plate units: an hour line ending this near is numbered outside

constexpr int kCircleSegments = 360;     // chords of a drawn circle: within 0.003 mm of the true circle
constexpr double kAltitudeStep = 3.6;    // degrees between the samples of an azimuth line
constexpr int kAzimuthLineSamples = 24;  // from the horizon to 82.8 degrees
constexpr double kAzimuthStep = 3.6;     // degrees between the samples of an almucantar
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

// Where the compass names are sought: along the vertical of the compass
// point, just below the horizon first (outside the sky, clear of the grid),
// then just above it.
constexpr std::array<double, 16> kCompassAltitudes{-2, -4, -6, -8, -10, -12, -15, -20,
                                                   2,  4,  6,  8,  10,  12,  15,  20};  // degrees

// Where the azimuth numbers are sought first: under the horizon, centred on
// their vertical carried on below it.
// Nearest the horizon, the first three below it and the first three samples
// above it (to 7.2 degrees) are tried before those farther away.
constexpr std::array<double, 6> kNumberAltitudes{-2.5, -3.5, -5, -7, -9, -12};  // degrees
constexpr std::size_t kNearNumberAltitudes = 3;
constexpr std::size_t kNearSamples = 3;
// No number goes above 61.2 degrees, where the verticals crowd towards the
// zenith and a number could not be told from its neighbours'.
constexpr std::size_t kNumberedSamples = 18;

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

struct Sample {
    Vec3 p;   // plate point
    bool ok;  // the projection has an image on the plate
};

struct Plate {
    PlateValues values;
    double capricorn;  // plate units: clip circle, the outer tropic
    double cancer;
};

Sample project(const Plate& plate, Vec3 sphere)
{
    const Vec3 q = projectFromPole(plate.values, sphere);
    // A sample on the pole itself is kept (the line is cut at the pivot
    // anyway); one without a usable image is not.
    if (testPoleAngle(plate.values, q) == Rejection::far) return {{}, false};
    return {rotateToPlate(plate.values, q), true};
}

double radiusOf(Vec3 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Whether a sample may carry a label: on the plate, clear of the pivot.
bool labelable(const Plate& plate, const Sample& s)
{
    if (!s.ok) return false;
    const double r = radiusOf(s.p);
    return r < plate.capricorn && r > kRevisedTextClearance;
}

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

Vec3 horizonPoint(double azimuthDegrees, double altitudeDegrees)
{
    const SinCos a = crSinCos(azimuthDegrees / 180 * pi);
    const SinCos h = crSinCos(altitudeDegrees / 180 * pi);
    return {a.cos * h.cos, a.sin * h.cos, h.sin};
}

// Places beside a sample: right of it, then left of it.
void besides(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size)
{
    const double half = textWidth(text, size) / 2 + kLabelGap;
    const Vec3 at = toPage(s.p);
    out.push_back(centredOn(vecAdd(at, Vec3{half, 0, 0}), 0, text, size));
    out.push_back(centredOn(vecAdd(at, Vec3{-half, 0, 0}), 0, text, size));
}

// Places beside a sample and above and below it, for a line that may run
// across the page rather than up it.
void around(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size)
{
    besides(out, s, text, size);
    const double half = kCapHeightOfSize * size / 2 + kLabelGap;
    const Vec3 at = toPage(s.p);
    out.push_back(centredOn(vecAdd(at, Vec3{0, half, 0}), 0, text, size));
    out.push_back(centredOn(vecAdd(at, Vec3{0, -half, 0}), 0, text, size));
}

// The azimuth of a vertical of the plate as it is read: degrees from north
// through east, 0 to 359. The plate is drawn in the northern horizon frame,
// whose angle g turns from the north point through west. A southern plate is
// its mirror image with the horizon point at g = 0 the south point.
int trueAzimuth(int g, Hemisphere hemisphere)
{
    return hemisphere == Hemisphere::south ? (180 + g) % 360 : (360 - g) % 360;
}
int frameAngle(int azimuth, Hemisphere hemisphere)
{
    return hemisphere == Hemisphere::south ? (azimuth + 180) % 360 : (360 - azimuth) % 360;
}

// The eight points of the compass, from north through east: the kit's
// cardinal letters and the revised words between them.
std::array<std::string_view, 8> compassNames(const PageInput& input)
{
    const CompassTexts& cardinal = kitTexts(textLanguage(input.options), Hemisphere::north).compass;  // N, W, S, E
    const auto& between = revisedMaterTexts(input.options).intercardinal;                             // NE, SE, SW, NW
    return {cardinal[0], between[0], cardinal[3], between[1], cardinal[2], between[2], cardinal[1], between[3]};
}

struct AzimuthLine {
    int degrees;  // the frame angle g
    std::vector<Sample> samples;
};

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
                layout.draw(page, placement, caption, size);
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
        layout.draw(page, {vecAdd(toPage({0, kCaptionBaseline, 0}), Vec3{-width / 2, 0, 0}), 0}, caption, kCaptionSize);
    }
    for (std::size_t i = 0; i < texts.credits.size() && i < kCreditCentres.size(); ++i)
        layout.draw(page, centredOn(toPage({0, kCreditCentres[i], 0}), 0, texts.credits[i], kCreditSize),
                    texts.credits[i], kCreditSize);
}

// Sets a label at the first candidate clear of texts and lines; failing
// that, when it must be shown, at the one clear of texts that the fewest
// lines cross.
void placeLabel(Canvas& page, TextLayout& layout, std::span<const TextPlacement> candidates, std::string_view text,
                int size, bool required)
{
    if (layout.place(page, candidates, text, size)) return;
    if (required) layout.placeLeastCrossed(page, candidates, text, size);
}

// A compass name at its point of the horizon: on the vertical of that
// azimuth just below the horizon, then above it, centred or beside it.
// Where the point lies off the plate, the name goes beside the vertical
// where it enters the plate, as the numbers of the verticals do.
void placeCompassName(Canvas& page, TextLayout& layout, const Plate& plate, const AzimuthLine* line, int g,
                      std::string_view name)
{
    std::vector<TextPlacement> candidates;
    for (const double altitude : kCompassAltitudes) {
        const Sample s = project(plate, horizonPoint(g, altitude));
        if (!labelable(plate, s)) continue;
        candidates.push_back(centredOn(toPage(s.p), 0, name, kCompassSize));
        besides(candidates, s, name, kCompassSize);
    }
    if (line)
        for (const Sample& s : line->samples)
            if (labelable(plate, s)) besides(candidates, s, name, kCompassSize);
    placeLabel(page, layout, candidates, name, kCompassSize, true);
}

// Labels a circle of the plate (samples round it, the first at the north
// point) near its four cardinal points, or every `cardinalStep`th of them
// from `firstCardinal` (0 north, 1 west, ...), within `reach` samples;
// beside the circle, or also above and below it (`everySide`).
void labelAtCardinals(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<Sample>& circle,
                      std::string_view text, int size, int reach, int firstCardinal = 0, int cardinalStep = 1,
                      bool everySide = false)
{
    const int count = static_cast<int>(circle.size()) - 1;  // the last sample closes the circle
    std::vector<TextPlacement> candidates;
    for (int cardinal = firstCardinal * count / 4; cardinal < count; cardinal += cardinalStep * count / 4) {
        candidates.clear();
        for (int m = 0; m <= reach; ++m)
            for (const int side : {1, -1}) {
                if (m == 0 && side < 0) continue;
                const auto k = static_cast<std::size_t>((cardinal + side * m + count) % count);
                if (!labelable(plate, circle[k])) continue;
                if (everySide)
                    around(candidates, circle[k], text, size);
                else
                    besides(candidates, circle[k], text, size);
            }
        layout.place(page, candidates, text, size);
    }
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
    TextLayout layout;
    LinesAvoided grid(page, layout);  // every line of the plate and rim, kept clear by the labels

    // Lines first, each kind painted over the one before; the texts last, over all of them.
    std::vector<AzimuthLine> azimuthLines;
    for (int g = 0; g < 360; g += 10) {
        AzimuthLine line{g, {}};
        for (int j = 0; j < kAzimuthLineSamples; ++j)
            line.samples.push_back(project(plate, horizonPoint(g, j * kAltitudeStep)));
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

    // The eight compass points at the horizon, the cardinal ones first.
    const std::array<std::string_view, 8> compass = compassNames(input);
    for (const int azimuth : {0, 90, 180, 270, 45, 135, 225, 315}) {
        const int g = frameAngle(azimuth, hemisphere);
        const AzimuthLine* line = g % 10 == 0 ? &azimuthLines[static_cast<std::size_t>(g / 10)] : nullptr;
        placeCompassName(page, layout, plate, line, g, compass[static_cast<std::size_t>(azimuth / 45)]);
    }

    std::vector<TextPlacement> candidates;
    // The azimuth numbers at the foot of their lines, from north through
    // east: just below the horizon, on the line carried on, or beside the
    // line as it rises from the horizon or enters the plate.
    for (const AzimuthLine& line : azimuthLines) {
        if (line.degrees % 90 == 0) continue;
        const std::string number = fmt::format("{}", trueAzimuth(line.degrees, hemisphere));
        candidates.clear();
        const auto centredBelow = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                const Sample s = project(plate, horizonPoint(line.degrees, kNumberAltitudes[i]));
                if (labelable(plate, s)) candidates.push_back(centredOn(toPage(s.p), 0, number, kAzimuthSize));
            }
        };
        centredBelow(0, kNearNumberAltitudes);
        for (std::size_t j = 0; j < kNearSamples; ++j)
            if (labelable(plate, line.samples[j])) around(candidates, line.samples[j], number, kAzimuthSize);
        centredBelow(kNearNumberAltitudes, kNumberAltitudes.size());
        // A line that comes in over the plate's edge is numbered outside
        // the edge, where it comes in.
        for (std::size_t j = 1; j < line.samples.size(); ++j) {
            const Sample& outside = line.samples[j - 1];
            if (!(outside.ok && radiusOf(outside.p) >= plate.capricorn && labelable(plate, line.samples[j]))) continue;
            // On the line carried on outwards past the edge: the chord from
            // the sample inside to the one outside, followed until it is
            // kOutsideCapricorn beyond the tropic.
            const Vec3 inside = line.samples[j].p;
            const Vec3 chord{outside.p.x - inside.x, outside.p.y - inside.y, 0};
            const double length = vecNorm(chord);
            const Vec3 step = vecScale(kOutsideCapricorn / 8 / length, chord);
            Vec3 at = inside;
            for (int k = 0; k < 64 && radiusOf(at) < plate.capricorn + kOutsideCapricorn; ++k) at = vecAdd(at, step);
            const double direction = crAtan2(at.y, at.x) * 180 / pi;
            for (const double turn : {0.0, 1.0, -1.0, 2.0, -2.0})
                candidates.push_back(
                    centredOn(toPage(polarPoint(radiusOf(at), direction + turn)), 0, number, kAzimuthSize));
        }
        for (std::size_t j = kNearSamples; j < kNumberedSamples; ++j)
            if (labelable(plate, line.samples[j])) around(candidates, line.samples[j], number, kAzimuthSize);
        for (const double altitude : kNumberAltitudes) {
            const Sample s = project(plate, horizonPoint(line.degrees, altitude));
            if (labelable(plate, s)) besides(candidates, s, number, kAzimuthSize);
        }
        placeLabel(page, layout, candidates, number, kAzimuthSize, true);
    }
    // The altitudes 10 to 70 at the four cardinal points, or near them.
    for (std::size_t c = 1; c + 1 < almucantars.size(); ++c)
        labelAtCardinals(page, layout, plate, almucantars[c], fmt::format("{}", c * 10), kAltitudeSize, 6);
    // The depths of the twilight lines, and their key.
    for (std::size_t i = 0; i < twilight.size(); ++i)
        labelAtCardinals(page, layout, plate, twilight[i], fmt::format("-{}\xB0", kTwilightDepths[i]), kTwilightSize,
                         kTwilightSamples / 4, 1, 2, true);  // once in the east, once in the west
    if (input.options.twilight) drawTwilightKey(page, layout, input);
    if (const std::optional<double> longitude = input.options.place.longitude)
        drawClockFormula(page, layout, input, *longitude);
    // The hour numbers just outside the tropic of Capricorn, or at the line's end.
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
