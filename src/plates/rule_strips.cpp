#include "plates/rule_strips.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "geometry/projection.h"
#include "math/elementary.h"
#include "plates/layout.h"
#include "plates/part_outlines.h"

namespace tq {
namespace {

// A strip is drawn in its own coordinates (u, v): u along the strip towards the
// right edge of the sheet, v across it towards the top, origin at the centre of
// the hole. The strip with its hole at the plate point (0, c) puts (u, v) at
// the plate point (u, v + c).
constexpr double kHalfWidth = 0.2;                 // plate units: half width of the strip, the width of one arm
constexpr double kHoleRadius = 0.05;               // plate units: the pivot hole in the middle part
constexpr double kHoleSteps = 96;                  // samples per half-turn of the hole
constexpr double kTip = kDiscEdge;                 // plate units: u of the two pointed ends, at the rim of the disc
constexpr double kInnerFoot = 0.06;                // plate units: u of the foot of each inner bevel on a long edge
constexpr double kGap = kInnerFoot + kHalfWidth;   // plate units: u where the reading edge of each arm begins
constexpr double kBevelStart = kTip - kHalfWidth;  // plate units: u where a long edge turns into the tip bevel
constexpr double kTickLength = 0.02;               // plate units: a declination tick, across the arm
constexpr double kFirstStripCentre = -2.5;         // plate units: v of the bottom strip's hole (page y 61)
constexpr double kStripSpacing = 5.0;              // plate units: from the bottom strip to the top one (page y 781)
constexpr double kStripCentreLimit = 5.1;          // plate units: strips are laid while their centre is below this

constexpr double kScaleDirection = 90;        // degrees: the sphere points of the scale lie above the +u axis
constexpr double kHighestDeclination = 70.0;  // degrees: the first tick of the scale
constexpr double kDeclinationStep = 10.0;     // degrees between ticks
constexpr double kDeclinationLimit = -31.0;   // degrees: the scale runs while above this, down to -30
constexpr int kScaleLabelSize = 5;            // points
constexpr double kScaleLabelAngle = 90;       // degrees: labels read upwards across the arm

struct StripSegment {
    double u1, v1, u2, v2;
};

// The outline of the point-symmetric strip: each arm has its reading edge on
// v = 0, the line through the hole centre, and the right arm lies above that
// line, the left arm below it. Every bevel runs at 45 degrees. Between
// u = -0.26 and u = 0.26 nothing is drawn on v = 0: there is the middle part.
constexpr std::array<StripSegment, 8> kOutline{{
    {kGap, 0, kTip, 0},                                    // reading edge of the right arm
    {-kGap, 0, -kTip, 0},                                  // reading edge of the left arm
    {kBevelStart, kHalfWidth, kTip, 0},                    // right tip bevel
    {-kBevelStart, -kHalfWidth, -kTip, 0},                 // left tip bevel
    {kBevelStart, kHalfWidth, -kInnerFoot, kHalfWidth},    // upper long edge
    {-kBevelStart, -kHalfWidth, kInnerFoot, -kHalfWidth},  // lower long edge
    {-kGap, 0, -kInnerFoot, kHalfWidth},                   // left inner bevel
    {kGap, 0, kInnerFoot, -kHalfWidth},                    // right inner bevel
}};

void drawHole(Canvas& page, double c)
{
    drawSampled(page, black, SegmentOrder::oldFirst, 0.0, 2.0, kHoleSteps, [c](double t) {
        return Vec3{kHoleRadius * crCos(t * pi), c + kHoleRadius * crSin(t * pi), 0};
    });
}

void drawOutline(Canvas& page, double c)
{
    for (const StripSegment& s : kOutline) drawTick(page, black, {s.u1, s.v1 + c, 0}, {s.u2, s.v2 + c, 0});
}

// On the plates the circle of declination d has the radius cos d / (1 + sin d)
// = tan(45 deg - d/2), its stereographic image from the south celestial pole:
// the equator falls at one plate unit. Laid off from the hole along the
// reading edge, the scale gives the declination of whatever the rule lies over.
// The sphere point is taken in the direction a = 90 deg, above the +u axis; its
// second component cos(a) cos(d) is a residue of about 1e-17, carried along.
void drawDeclinationScale(Canvas& page, double c, Hemisphere hemisphere)
{
    const double a = kScaleDirection / 180 * pi;
    for (double delta = kHighestDeclination; delta > kDeclinationLimit; delta -= kDeclinationStep) {
        const double d = delta / 180 * pi;
        const Vec3 P{crSin(a) * crCos(d), crCos(a) * crCos(d), crSin(d)};
        const Vec3 Q = projectStereo(zr_h, zr_z, P);
        const Vec3 textort{Q.x, Q.y + kTickLength + c, 0};
        drawTick(page, black, textort, {Q.x, Q.y + c, 0});
        if (hemisphere == Hemisphere::south && delta != 0)
            drawLabel(page, kScaleLabelSize, textort, kScaleLabelAngle,
                      southernDeclinationLabel(static_cast<int>(delta)));
        else
            drawLabel(page, kScaleLabelSize, textort, kScaleLabelAngle, formatFixed(delta, 2, 0).view());
    }
}

}  // namespace

Piece ruleStripPiece(double c, double across, std::vector<Ring> moreHoles)
{
    std::array<std::pair<Vec3, Vec3>, kOutline.size()> segments;
    for (std::size_t k = 0; k < kOutline.size(); ++k) {
        const StripSegment& s = kOutline[k];
        segments[k] = {toPage({s.u1, across * s.v1 + c, 0}), toPage({s.u2, across * s.v2 + c, 0})};
    }
    moreHoles.insert(moreHoles.begin(), circleRing(toPage({0, c, 0}), kHoleRadius * kPointsPerPlateUnit));
    return orientedPiece(chainedRing(segments), std::move(moreHoles));
}

std::string southernDeclinationLabel(int northern)
{
    return northern == 0 ? std::string("0") : fmt::format("{:+d}", -northern);
}

void drawRuleStrips(Canvas& page, bool withDeclinationScale, Hemisphere hemisphere)
{
    for (double c = kFirstStripCentre; c < kStripCentreLimit; c += kStripSpacing) {
        {
            const StrokeRoleScope guides(page, StrokeRole::cut);
            drawHole(page, c);
            drawOutline(page, c);
        }
        cutOutlineOf(page, [c] { return ruleStripPiece(c); });
        if (withDeclinationScale) drawDeclinationScale(page, c, hemisphere);
    }
}

}  // namespace tq
