#include "plates/mater_front/revised_mater_front.h"
#include "plates/mater_front/plate_caption.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/cut_marks.h"
#include "plates/mater_front/plate_projection.h"
#include "plates/page_texts.h"
#include "plates/revised_drawing.h"
#include "plates/revised_rule_strips.h"
#include "plates/sky.h"

namespace tq {
namespace {

constexpr int kCompassSize = 7;    // points
constexpr int kAltitudeSize = 5;   // points: almucantar numbers
constexpr int kAzimuthSize = 4;    // points: azimuth numbers
constexpr int kHourSize = 6;       // points: unequal hour numbers
constexpr int kCaptionSize = 7;    // points
constexpr int kCreditSize = 4;     // points
constexpr double kLabelGap = 1.2;  // points between a line and a label set beside it

constexpr int kCircleSegments = 360;     // chords of a drawn circle: within 0.003 mm of the true circle
constexpr double kAltitudeStep = 3.6;    // degrees between the samples of an azimuth line
constexpr int kAzimuthLineSamples = 24;  // from the horizon to 82.8 degrees
constexpr double kAzimuthStep = 3.6;     // degrees between the samples of an almucantar
constexpr int kAlmucantarSamples = 100;
constexpr int kHourLineSamples = 120;

// The rim, in plate units.
constexpr double kHourRingInner = 1.75;
constexpr double kQuarterTickEnd = 1.77;
constexpr double kDegreeRingInner = 1.84;
constexpr double kOneDegreeTickEnd = 1.86;
constexpr double kFiveDegreeTickEnd = 1.9;
constexpr double kDegreeRingOuter = 1.93;
constexpr double kHourNumberRadius = 1.805;    // centre of the hour numbers, between 1.77 and 1.84
constexpr double kDegreeNumberRadius = 1.895;  // centre of the degree numbers, outside the one-degree ticks
constexpr int kHourNumberSize = 5;
constexpr int kDegreeNumberSize = 7;

// The caption and credits, above the plate between the tropic of Capricorn
// and the rim, where no line of the plate runs.
constexpr double kCaptionBaseline = 1.55;                          // plate units
constexpr std::array<double, 3> kCreditCentres{1.67, 1.64, 1.61};  // plate units, from the top down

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

void drawCurve(Canvas& page, Vec3 colour, const std::vector<Sample>& samples, double outer)
{
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].ok && samples[i].ok)
            plateLineInAnnulus(page, colour, penWidth, samples[i - 1].p, samples[i].p, kRevisedLineClearance, outer);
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

struct AzimuthLine {
    int degrees;
    std::vector<Sample> samples;
};

std::string azimuthNumber(int g)
{
    // The angle between the line and the east-west line.
    int folded = g % 180;
    folded = folded <= 90 ? 90 - folded : folded - 90;
    return fmt::format("{}", folded);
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

void drawRim(Canvas& page, TextLayout& layout)
{
    plateCircle(page, black, penWidth, {0, 0, 0}, kPivotHoleRadius, 24);
    drawPiercePoint(page, {0, 0, 0}, kPivotHoleRadius);
    for (const double r : {kHourRingInner, kQuarterTickEnd, kDegreeRingInner, kDegreeRingOuter})
        plateCircle(page, black, penWidth, {0, 0, 0}, r, kCircleSegments);
    plateCircle(page, black, kCutLineWidth, {0, 0, 0}, kDiscEdge, kCircleSegments);

    for (int q = 0; q < 96; ++q) {
        const double degrees = q * 3.75;
        plateLine(page, black, penWidth, polarPoint(kHourRingInner, degrees), polarPoint(kQuarterTickEnd, degrees));
    }
    // Hours: 0 at the top, 0 to 11 clockwise down either half, 6 at the right and left.
    for (int h = 0; h < 24; ++h) {
        const double degrees = h * 15.0;
        plateLine(page, black, penWidth, polarPoint(kQuarterTickEnd, degrees), polarPoint(kDegreeRingInner, degrees));
        const std::string number = fmt::format("{}", (30 - h) % 12);
        const double offset =
            (textWidth(number, kHourNumberSize) / 2 + kLabelGap) / (kHourNumberRadius * kPointsPerPlateUnit) * 180 / pi;
        layout.draw(page, uprightOnRing(kHourNumberRadius, degrees - offset, number, kHourNumberSize), number,
                    kHourNumberSize);
    }
    // Degrees: 0 at the top, clockwise, 90 at the right.
    for (int g = 0; g < 360; ++g) {
        const double outer = g % 10 == 0 ? kDegreeRingOuter : g % 5 == 0 ? kFiveDegreeTickEnd : kOneDegreeTickEnd;
        plateLine(page, black, penWidth, polarPoint(kDegreeRingInner, g), polarPoint(outer, g));
        if (g % 10 != 0) continue;
        const std::string number = fmt::format("{}", (450 - g) % 360);
        const double offset = (textWidth(number, kDegreeNumberSize) / 2 + kLabelGap) /
                              (kDegreeNumberRadius * kPointsPerPlateUnit) * 180 / pi;
        layout.draw(page, uprightOnRing(kDegreeNumberRadius, g - offset, number, kDegreeNumberSize), number,
                    kDegreeNumberSize);
    }
}

void drawCaption(Canvas& page, TextLayout& layout, const PageInput& input)
{
    const KitTexts& texts = kitTexts(input.options);
    const std::string caption = fmt::format("{} {}", texts.latitudeCaption,
                                            latitudeValue(input.latitudeOverPi, texts, input.options.hemisphere));
    const double width = textWidth(caption, kCaptionSize);
    layout.draw(page, {vecAdd(toPage({0, kCaptionBaseline, 0}), Vec3{-width / 2, 0, 0}), 0}, caption, kCaptionSize);
    for (std::size_t i = 0; i < texts.credits.size() && i < kCreditCentres.size(); ++i)
        layout.draw(page, centredOn(toPage({0, kCreditCentres[i], 0}), 0, texts.credits[i], kCreditSize),
                    texts.credits[i], kCreditSize);
}

}  // namespace

void drawRevisedPlate(Canvas& page, const PageInput& input)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    const Plate plate{plateValues(input.latitudeOverPi), tropics.capricorn, tropics.cancer};
    const KitTexts& texts = kitTexts(input.options);

    // Lines first, each kind painted over the one before; the texts last, over all of them.
    std::vector<AzimuthLine> azimuthLines;
    for (int g = 0; g < 360; g += 10) {
        AzimuthLine line{g, {}};
        for (int j = 0; j < kAzimuthLineSamples; ++j)
            line.samples.push_back(project(plate, horizonPoint(g, j * kAltitudeStep)));
        drawCurve(page, redh, line.samples, plate.capricorn);
        azimuthLines.push_back(std::move(line));
    }
    std::vector<std::vector<Sample>> almucantars;
    for (int h = 0; h <= 80; h += 10) {
        std::vector<Sample> circle;
        for (int k = 0; k <= kAlmucantarSamples; ++k)
            circle.push_back(project(plate, horizonPoint(k % kAlmucantarSamples * kAzimuthStep, h)));
        drawCurve(page, red, circle, plate.capricorn);
        almucantars.push_back(std::move(circle));
    }
    const std::vector<HourLine> hours = hourLines(plate, kRevisedObliquityDegrees);
    for (const HourLine& line : hours) drawCurve(page, black, line.samples, plate.capricorn + 1e-9);
    for (const double r : {plate.capricorn, 1.0, plate.cancer})
        plateCircle(page, black, penWidth, {0, 0, 0}, r, kCircleSegments);

    TextLayout layout;
    layout.reserveSquare(transl, kRevisedTextClearance * kPointsPerPlateUnit);
    drawRim(page, layout);
    drawCaption(page, layout, input);

    std::vector<TextPlacement> candidates;
    // The compass letters at the foot of their lines, beside the line.
    for (const AzimuthLine& line : azimuthLines) {
        if (line.degrees % 90 != 0) continue;
        const std::string_view letter = texts.compass[static_cast<std::size_t>(line.degrees / 90)];
        candidates.clear();
        for (const Sample& s : line.samples)
            if (labelable(plate, s)) besides(candidates, s, letter, kCompassSize);
        layout.place(page, candidates, letter, kCompassSize);
    }
    // The altitudes 10 to 70 at the four cardinal points, or near them.
    for (std::size_t c = 1; c + 1 < almucantars.size(); ++c) {
        const std::string number = fmt::format("{}", c * 10);
        for (int cardinal = 0; cardinal < kAlmucantarSamples; cardinal += kAlmucantarSamples / 4) {
            candidates.clear();
            for (int m = 0; m <= 6; ++m)
                for (const int side : {1, -1}) {
                    if (m == 0 && side < 0) continue;
                    const int k = (cardinal + side * m + kAlmucantarSamples) % kAlmucantarSamples;
                    if (labelable(plate, almucantars[c][static_cast<std::size_t>(k)]))
                        besides(candidates, almucantars[c][static_cast<std::size_t>(k)], number, kAltitudeSize);
                }
            layout.place(page, candidates, number, kAltitudeSize);
        }
    }
    // The hour numbers just outside the tropic of Capricorn, or at the line's end.
    for (const HourLine& line : hours) {
        const std::string number = fmt::format("{}", line.number);
        candidates.clear();
        const Vec3 end = line.samples.back().p;
        if (line.reachesCapricorn) {
            const double direction = crAtan2(end.y, end.x) * 180 / pi;
            for (const double turn : {0.0, 2.0, -2.0, 4.0, -4.0})
                candidates.push_back(
                    centredOn(toPage(polarPoint(plate.capricorn + 0.045, direction + turn)), 0, number, kHourSize));
        }
        for (auto s = line.samples.rbegin(); s != line.samples.rend(); ++s)
            if (labelable(plate, *s)) besides(candidates, *s, number, kHourSize);
        layout.place(page, candidates, number, kHourSize);
    }
    // The azimuth numbers at the foot of their lines.
    for (const AzimuthLine& line : azimuthLines) {
        if (line.degrees % 90 == 0) continue;
        const std::string number = azimuthNumber(line.degrees);
        candidates.clear();
        for (const Sample& s : line.samples)
            if (labelable(plate, s)) besides(candidates, s, number, kAzimuthSize);
        if (candidates.size() > 8) candidates.resize(8);
        layout.place(page, candidates, number, kAzimuthSize);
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
