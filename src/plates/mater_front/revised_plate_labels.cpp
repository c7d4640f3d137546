#include "plates/mater_front/revised_plate_labels.h"

#include <cmath>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/text_box.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/print_sizes.h"

namespace tq::revised_plate {
namespace {

constexpr int kCompassSize = 7;                      // points: compass points of the horizon
constexpr int kAzimuthSize = kMinimumPrintTextSize;  // points: azimuth numbers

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
// Between the horizon and the first almucantar above it a number would be
// read as an altitude: no azimuth number is centred there on the plate
// (outside its edge, where the almucantars end, it may stand at any altitude).
constexpr double kFirstAlmucantar = 10;  // degrees
// Where a line comes in over the plate's edge, its label is sought outside
// the edge (turned this far round the pivot either way), then beside the
// line this many times kOutsideCapricorn inside the edge.
constexpr std::array<double, 5> kEdgeTurns{0, 1, -1, 2, -2};  // degrees
constexpr std::array<double, 3> kInsideEdge{1, 2, 3};

// The altitude (degrees) of the sky point at a plate point. The point at
// radius r stands for the declination d with tan((90 deg - d) / 2) = r, so
// sin d = (1 - r^2) / (1 + r^2) and cos d = 2r / (1 + r^2), in the hour
// angle H from the upper meridian (up the plate) with r cos H = y; then
// sin h = sin phi sin d + cos phi cos d cos H.
double altitudeAt(const Plate& plate, Vec3 p)
{
    const SinCos phi = crSinCos(plate.values.latitudeOverPi * pi);
    const double r2 = p.x * p.x + p.y * p.y;
    return crAsin((phi.sin * (1 - r2) + 2 * p.y * phi.cos) / (1 + r2)) * 180 / pi;
}

// The plate point at the centre of a placed text's box.
Vec3 plateCentre(const TextPlacement& placement, std::string_view text, int size)
{
    const TextBox box = placedBox(placement, text, size);
    const Vec3 centre{(box.corners[0].x + box.corners[2].x) / 2, (box.corners[0].y + box.corners[2].y) / 2, 0};
    return vecScale(1 / kPointsPerPlateUnit, Vec3{centre.x - transl.x, centre.y - transl.y, 0});
}

// Where a line comes in over the plate's edge: on the line carried on
// outwards kOutsideCapricorn beyond the tropic (`outside`), and beside the
// line just inside it (`inside`).
void atTheEdge(std::vector<TextPlacement>& outside, std::vector<TextPlacement>& inside, const Plate& plate,
               const AzimuthLine& line, std::string_view text, int size)
{
    for (std::size_t j = 1; j < line.samples.size(); ++j) {
        const Sample& out = line.samples[j - 1];
        if (!(out.ok && radiusOf(out.p) >= plate.capricorn && labelable(plate, line.samples[j]))) continue;
        // The chord from the sample inside to the one outside, followed
        // until it is kOutsideCapricorn beyond the tropic.
        const Vec3 in = line.samples[j].p;
        const Vec3 chord{out.p.x - in.x, out.p.y - in.y, 0};
        const double length = vecNorm(chord);
        const Vec3 step = vecScale(kOutsideCapricorn / 8 / length, chord);
        Vec3 at = in;
        Vec3 edge = in;  // the last step inside the tropic
        for (int k = 0; k < 64 && radiusOf(at) < plate.capricorn + kOutsideCapricorn; ++k) {
            if (radiusOf(at) < plate.capricorn) edge = at;
            at = vecAdd(at, step);
        }
        const double direction = crAtan2(at.y, at.x) * 180 / pi;
        for (const double turn : kEdgeTurns)
            outside.push_back(centredOn(toPage(polarPoint(radiusOf(at), direction + turn)), 0, text, size));
        const Vec3 inwards = vecScale(-kOutsideCapricorn / length, chord);
        for (const double times : kInsideEdge) {
            const Sample s{vecAdd(edge, vecScale(times, inwards)), true};
            if (labelable(plate, s)) around(inside, s, text, size);
        }
    }
}

}  // namespace

Sample project(const Plate& plate, Vec3 sphere)
{
    const Vec3 q = projectFromPole(plate.values, sphere);
    // A sample on the pole itself is kept (the line is cut at the pivot
    // anyway); one without a usable image is not.
    if (testPoleAngle(plate.values, q) == Rejection::far) return {{}, false};
    return {rotateToPlate(plate.values, q), true};
}

double radiusOf(Vec3 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

bool labelable(const Plate& plate, const Sample& s)
{
    if (!s.ok) return false;
    const double r = radiusOf(s.p);
    return r < plate.capricorn && r > kRevisedTextClearance;
}

Vec3 horizonPoint(double azimuthDegrees, double altitudeDegrees)
{
    const SinCos a = crSinCos(azimuthDegrees / 180 * pi);
    const SinCos h = crSinCos(altitudeDegrees / 180 * pi);
    return {a.cos * h.cos, a.sin * h.cos, h.sin};
}

AzimuthLine verticalAt(const Plate& plate, int g)
{
    AzimuthLine line{g, {}};
    for (int j = 0; j < kAzimuthLineSamples; ++j)
        line.samples.push_back(project(plate, horizonPoint(g, j * kAltitudeStep)));
    return line;
}

void besides(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size)
{
    const double half = textWidth(text, size) / 2 + kLabelGap;
    const Vec3 at = toPage(s.p);
    out.push_back(centredOn(vecAdd(at, Vec3{half, 0, 0}), 0, text, size));
    out.push_back(centredOn(vecAdd(at, Vec3{-half, 0, 0}), 0, text, size));
}

void around(std::vector<TextPlacement>& out, const Sample& s, std::string_view text, int size)
{
    besides(out, s, text, size);
    const double half = kCapHeightOfSize * size / 2 + kLabelGap;
    const Vec3 at = toPage(s.p);
    out.push_back(centredOn(vecAdd(at, Vec3{0, half, 0}), 0, text, size));
    out.push_back(centredOn(vecAdd(at, Vec3{0, -half, 0}), 0, text, size));
}

int trueAzimuth(int g, Hemisphere hemisphere)
{
    return hemisphere == Hemisphere::south ? (180 + g) % 360 : (360 - g) % 360;
}
int frameAngle(int azimuth, Hemisphere hemisphere)
{
    return hemisphere == Hemisphere::south ? (azimuth + 180) % 360 : (360 - azimuth) % 360;
}

void placeLabel(Canvas& page, TextLayout& layout, std::span<const TextPlacement> candidates, std::string_view text,
                int size, bool required)
{
    if (layout.place(page, candidates, text, size)) return;
    if (required) layout.placeLeastCrossed(page, candidates, text, size);
}

// A compass name at its point of the horizon: on the vertical of that
// azimuth just below the horizon, then above it, centred or beside it.
// Where the point lies off the plate, the name goes where the vertical
// (drawn or not: the points between the cardinal ones have none) comes in
// over the edge, or beside it further in, as the numbers of the verticals do.
void placeCompassNames(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<AzimuthLine>& lines,
                       const std::array<std::string_view, 8>& names, Hemisphere hemisphere)
{
    for (const int azimuth : {0, 90, 180, 270, 45, 135, 225, 315}) {
        const int g = frameAngle(azimuth, hemisphere);
        const std::string_view name = names[static_cast<std::size_t>(azimuth / 45)];
        const AzimuthLine line = g % 10 == 0 ? lines[static_cast<std::size_t>(g / 10)] : verticalAt(plate, g);
        std::vector<TextPlacement> candidates;
        for (const double altitude : kCompassAltitudes) {
            const Sample s = project(plate, horizonPoint(g, altitude));
            if (!labelable(plate, s)) continue;
            candidates.push_back(centredOn(toPage(s.p), 0, name, kCompassSize));
            besides(candidates, s, name, kCompassSize);
        }
        std::vector<TextPlacement> inside;
        atTheEdge(candidates, inside, plate, line, name, kCompassSize);
        candidates.insert(candidates.end(), inside.begin(), inside.end());
        for (const Sample& s : line.samples)
            if (labelable(plate, s)) besides(candidates, s, name, kCompassSize);
        placeLabel(page, layout, candidates, name, kCompassSize, true);
    }
}

// The azimuth numbers at the foot of their lines, from north through east:
// just below the horizon, on the line carried on, or beside the line as it
// rises from the horizon or enters the plate; never centred on the plate
// between the horizon and the first almucantar, where it reads as an altitude.
void placeAzimuthNumbers(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<AzimuthLine>& lines,
                         Hemisphere hemisphere)
{
    std::vector<TextPlacement> candidates;
    for (const AzimuthLine& line : lines) {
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
        std::vector<TextPlacement> inside;
        atTheEdge(candidates, inside, plate, line, number, kAzimuthSize);
        candidates.insert(candidates.end(), inside.begin(), inside.end());
        for (std::size_t j = kNearSamples; j < kNumberedSamples; ++j)
            if (labelable(plate, line.samples[j])) around(candidates, line.samples[j], number, kAzimuthSize);
        for (const double altitude : kNumberAltitudes) {
            const Sample s = project(plate, horizonPoint(line.degrees, altitude));
            if (labelable(plate, s)) besides(candidates, s, number, kAzimuthSize);
        }
        std::erase_if(candidates, [&](const TextPlacement& c) {
            const Vec3 centre = plateCentre(c, number, kAzimuthSize);
            const double altitude = altitudeAt(plate, centre);
            return radiusOf(centre) < plate.capricorn && altitude > 0 && altitude < kFirstAlmucantar;
        });
        placeLabel(page, layout, candidates, number, kAzimuthSize, true);
    }
}

void labelAtCardinals(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<Sample>& circle,
                      std::string_view text, int size, int reach)
{
    const int count = static_cast<int>(circle.size()) - 1;  // the last sample closes the circle
    std::vector<TextPlacement> candidates;
    for (int cardinal = 0; cardinal < count; cardinal += count / 4) {
        candidates.clear();
        for (int m = 0; m <= reach; ++m)
            for (const int side : {1, -1}) {
                if (m == 0 && side < 0) continue;
                const auto k = static_cast<std::size_t>((cardinal + side * m + count) % count);
                if (labelable(plate, circle[k])) besides(candidates, circle[k], text, size);
            }
        layout.place(page, candidates, text, size);
    }
}

// Each label stands just off its line on the deep side: its centre moved
// from the line along the vertical there, downwards in altitude, until its
// box (kLabelGap wider) clears the tangent. The verticals cross the
// almucantars at right angles on the plate as on the sky, so the label is
// the same distance from its line wherever it stands, north and south.
void labelTwilightLine(Canvas& page, TextLayout& layout, const Plate& plate, const std::vector<Sample>& circle,
                       int depth, int size)
{
    const int count = static_cast<int>(circle.size()) - 1;  // the last sample closes the circle
    const std::string text = fmt::format("-{}\xB0", depth);
    const double halfWidth = textWidth(text, size) / 2;
    const double halfHeight = kCapHeightOfSize * size / 2;
    std::vector<TextPlacement> candidates;
    for (const int cardinal : {count / 4, 3 * count / 4}) {  // west, then east
        candidates.clear();
        for (int m = 0; m <= count / 4; ++m)
            for (const int side : {1, -1}) {
                if (m == 0 && side < 0) continue;
                const int k = (cardinal + side * m + count) % count;
                const Sample& s = circle[static_cast<std::size_t>(k)];
                if (!labelable(plate, s)) continue;
                const Sample deeper = project(plate, horizonPoint(360.0 * k / count, -depth - 1));
                if (!deeper.ok) continue;
                const Vec3 down{deeper.p.x - s.p.x, deeper.p.y - s.p.y, 0};
                const double length = vecNorm(down);
                if (!(length > 0)) continue;
                const Vec3 n = vecScale(1 / length, down);
                const double reach = std::fabs(n.x) * halfWidth + std::fabs(n.y) * halfHeight + kLabelGap;
                candidates.push_back(centredOn(vecAdd(toPage(s.p), vecScale(reach, n)), 0, text, size));
            }
        layout.place(page, candidates, text, size);
    }
}

}  // namespace tq::revised_plate
