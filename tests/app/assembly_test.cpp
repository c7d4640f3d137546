// The revised mater pages as a builder puts them together: both sheets
// glued to the two faces of one card, the back sheet turned over about the
// vertical through the disc's centre, and every part cut through both
// layers at once. A cut outline of one sheet must then lie on the other's
// same outline or on its free card, never across one of its parts; and the
// disc's hanging ring is cut with the disc, on both faces alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/kit_pages.h"
#include "sheets/letter_sheets.h"
#include "drawing/conventions.h"
#include "drawing/text_box.h"
#include "plates/cut_marks.h"
#include "plates/revised_disc_outline.h"
#include "plates/revised_rule_strips.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

constexpr double kSame = 0.01;  // points: two points closer than this are one

struct Segment {
    Vec3 a, b;
};
using Loop = std::vector<Segment>;

// What one sheet gives the builder to cut: its closed outlines (the parts)
// and its open cuts (the vanes' tabs, cut inside a part).
struct Cuts {
    std::vector<Loop> loops;
    std::vector<Segment> open;
};

double distance(Vec3 p, Vec3 q) { return std::hypot(p.x - q.x, p.y - q.y); }

double distanceToSegment(Vec3 p, const Segment& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2, 0.0, 1.0);
    return distance(p, {s.a.x + t * dx, s.a.y + t * dy, 0});
}

// The cut lines of a page, chained end to end into closed outlines.
Cuts cutsOf(const test::RecordingCanvas& page)
{
    std::vector<Segment> pending;
    for (const auto& l : page.lines)
        if (l.width == kCutLineWidth) pending.push_back({l.from, l.to});
    Cuts cuts;
    while (!pending.empty()) {
        std::vector<Segment> chain{pending.back()};
        pending.pop_back();
        for (bool grown = true; grown && distance(chain.front().a, chain.back().b) > kSame;) {
            grown = false;
            for (auto s = pending.begin(); s != pending.end(); ++s) {
                Segment next = *s;
                if (distance(next.b, chain.back().b) < kSame) std::swap(next.a, next.b);
                if (distance(next.a, chain.back().b) < kSame) {
                    chain.push_back(next);
                    pending.erase(s);
                    grown = true;
                    break;
                }
            }
        }
        if (chain.size() > 2 && distance(chain.front().a, chain.back().b) < kSame)
            cuts.loops.push_back(std::move(chain));
        else
            cuts.open.insert(cuts.open.end(), chain.begin(), chain.end());
    }
    return cuts;
}

// Inside a closed outline: an odd number of its edges cross the ray to the right.
bool inside(Vec3 p, const Loop& loop)
{
    bool odd = false;
    for (const Segment& s : loop)
        if ((s.a.y > p.y) != (s.b.y > p.y) && p.x < s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x))
            odd = !odd;
    return odd;
}

bool onOutline(Vec3 p, const std::vector<Loop>& loops)
{
    for (const Loop& loop : loops)
        for (const Segment& s : loop)
            if (distanceToSegment(p, s) < kSame) return true;
    return false;
}

// The sheet turned over about the vertical x = axis.
Vec3 turned(Vec3 p, double axis) { return {2 * axis - p.x, p.y, 0}; }

Cuts turnedOver(const Cuts& cuts, double axis)
{
    Cuts t;
    for (const Loop& loop : cuts.loops) {
        Loop& m = t.loops.emplace_back();
        for (const Segment& s : loop) m.push_back({turned(s.a, axis), turned(s.b, axis)});
    }
    for (const Segment& s : cuts.open) t.open.push_back({turned(s.a, axis), turned(s.b, axis)});
    return t;
}

// Each outline of `upper`, cut through both layers, runs on an outline of
// `lower` or over its free card: no point of it falls inside a part of
// `lower` off that part's outline. Returns how many segments ran on an
// outline of `lower`.
std::size_t expectCutsClear(const Cuts& upper, const Cuts& lower)
{
    std::size_t shared = 0;
    for (const Loop& loop : upper.loops)
        for (const Segment& s : loop) {
            constexpr int kSamples = 16;
            bool onLower = true;
            for (int k = 0; k <= kSamples; ++k) {
                const double t = static_cast<double>(k) / kSamples;
                const Vec3 p{s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y), 0};
                if (onOutline(p, lower.loops)) continue;
                onLower = false;
                for (const Loop& part : lower.loops)
                    EXPECT_FALSE(inside(p, part)) << "a cut at (" << p.x << ", " << p.y << ") runs across a part";
            }
            shared += onLower;
        }
    return shared;
}

struct Sheets {
    test::RecordingCanvas back, front;
    double axis;  // page x of the disc's centre
};

Sheets materSheets(const KitOptions& options)
{
    Sheets sheets;
    const PageInput input{.options = options, .latitudeOverPi = 51.1 / 180};
    drawKitPage(sheets.back, kMaterBackPage, input);
    drawKitPage(sheets.front, kMaterFrontPage, input);
    sheets.axis = paperSize(options.paper).width / 2;
    return sheets;
}

struct Kit {
    const char* name;
    Paper paper;
    Hemisphere hemisphere;
    std::size_t strips;  // rule strips on each mater sheet
};
constexpr Kit kKits[] = {
    {"A4, north", Paper::a4, Hemisphere::north, 2},
    {"A4, south", Paper::a4, Hemisphere::south, 2},
    {"Letter, north", Paper::letter, Hemisphere::north, 0},  // the strips have a sheet of their own
    {"Letter, south", Paper::letter, Hemisphere::south, 0},
};

KitOptions revised(const Kit& kit)
{
    return {.hemisphere = kit.hemisphere, .paper = kit.paper, .layout = Layout::revised};
}

TEST(Assembly, GluedBackToBackEveryOutlineIsCutThroughBothSheets)
{
    for (const Kit& kit : kKits) {
        SCOPED_TRACE(kit.name);
        const Sheets sheets = materSheets(revised(kit));
        const Cuts back = cutsOf(sheets.back);
        const Cuts front = cutsOf(sheets.front);
        // The disc with its ring, and the strips.
        ASSERT_EQ(back.loops.size(), 1 + kit.strips);
        ASSERT_EQ(front.loops.size(), 1 + kit.strips);
        const Cuts backTurned = turnedOver(back, sheets.axis);
        // Both ways round: the back's outlines over the front, and the front's over the back.
        const std::size_t sharedOnFront = expectCutsClear(backTurned, front);
        const std::size_t sharedOnBack = expectCutsClear(front, backTurned);
        // One knife stroke cuts both layers: every outline lies on the other's.
        std::size_t backSegments = 0, frontSegments = 0;
        for (const Loop& loop : back.loops) backSegments += loop.size();
        for (const Loop& loop : front.loops) frontSegments += loop.size();
        EXPECT_EQ(sharedOnFront, backSegments);
        EXPECT_EQ(sharedOnBack, frontSegments);
    }
}

// The vanes' tabs are cut through both layers: on the front they fall on
// the strip's blank arm, where nothing is drawn or written.
TEST(Assembly, VaneTabsFallOnTheFrontStripsBlankArm)
{
    for (const Kit& kit : kKits) {
        if (kit.strips == 0) continue;
        SCOPED_TRACE(kit.name);
        const Sheets sheets = materSheets(revised(kit));
        const Cuts tabs = turnedOver(cutsOf(sheets.back), sheets.axis);
        ASSERT_EQ(tabs.open.size(), 2 * std::size(kVanes) * 3);  // two strips, two tabs each, three cuts a tab
        const Cuts front = cutsOf(sheets.front);
        for (const Segment& cut : tabs.open) {
            for (const Vec3 end : {cut.a, cut.b}) {
                bool onStrip = false;
                const Vec3 pivot{sheets.axis, paperSize(kit.paper).height / 2, 0};
                for (const Loop& part : front.loops) onStrip = onStrip || (inside(end, part) && !inside(pivot, part));
                EXPECT_TRUE(onStrip || onOutline(end, front.loops));
            }
            for (const auto& l : sheets.front.lines)
                if (l.width != kCutLineWidth) {
                    const Segment drawn{l.from, l.to};
                    EXPECT_GT(std::min(distanceToSegment(cut.a, drawn), distanceToSegment(cut.b, drawn)), 1.0)
                        << "a tab's cut runs through a line of the front";
                }
            for (const auto& t : sheets.front.texts)
                EXPECT_FALSE(segmentCrossesBox(cut.a, cut.b, textBox(t.size, t.at, t.angle, t.text)))
                    << "a tab's cut runs through '" << t.text << "'";
        }
    }
}

// The hanging ring: at the top of the disc on both sheets, one outline with
// the disc, its hole marked for piercing, clear of every text and within
// the printable sheet.
TEST(Assembly, TheDiscHangsFromARingAtItsTop)
{
    for (const Kit& kit : kKits) {
        SCOPED_TRACE(kit.name);
        const Sheets sheets = materSheets(revised(kit));
        const double pivotY = paperSize(kit.paper).height / 2;
        const Vec3 hole{sheets.axis, pivotY + kPointsPerPlateUnit * kThroneCentre, 0};
        const double ringTop = pivotY + kPointsPerPlateUnit * (kThroneCentre + kThroneRadius);
        for (const test::RecordingCanvas* page : {&sheets.back, &sheets.front}) {
            const Cuts cuts = cutsOf(*page);
            ASSERT_FALSE(cuts.loops.empty());
            // The disc is the outline around the pivot; it reaches the ring's top.
            const auto disc = std::find_if(cuts.loops.begin(), cuts.loops.end(), [&](const Loop& loop) {
                return inside({sheets.axis, pivotY, 0}, loop);
            });
            ASSERT_NE(disc, cuts.loops.end());
            double top = -1;
            for (const Segment& s : *disc) top = std::max({top, s.a.y, s.b.y});
            EXPECT_NEAR(top, ringTop, 0.01);
            EXPECT_TRUE(inside(hole, *disc));
            EXPECT_LT(ringTop, paperSize(kit.paper).height - 18);  // a quarter inch from the top edge
            // The pierce point: four strokes pointing at the hole's centre.
            std::size_t strokes = 0;
            for (const auto& l : page->lines) {
                const double a = distance(l.from, hole), b = distance(l.to, hole);
                const double r = kPointsPerPlateUnit * kThroneHoleRadius;
                strokes += l.width != kCutLineWidth && a > r && b > r && a < 3.01 * r && b < 3.01 * r &&
                           std::fabs(std::fabs(a - b) - distance(l.from, l.to)) < 1e-6;
            }
            EXPECT_EQ(strokes, 4u);
            // No text on the ring or across its edge.
            const Vec3 centre = hole;
            for (const auto& t : page->texts) {
                const TextBox box = textBox(t.size, t.at, t.angle, t.text);
                for (const Vec3& corner : box.corners)
                    EXPECT_TRUE(distance(corner, centre) > kPointsPerPlateUnit * kThroneRadius ||
                                distance(corner, {sheets.axis, pivotY, 0}) < kPointsPerPlateUnit * kDiscEdge)
                        << "'" << t.text << "' lies on the ring";
                for (const Segment& s : *disc) {
                    if (std::max(s.a.y, s.b.y) > pivotY + kPointsPerPlateUnit * kDiscEdge) {
                        EXPECT_FALSE(segmentCrossesBox(s.a, s.b, box)) << "'" << t.text << "' lies on the ring";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tq
