/*
 * Draws plate geometry and places texts without overlap on the revised pages. Plate points (plate
 * units about the pivot) go through toPage before reaching the canvas; segments can be clipped to
 * the ring between two circles about the pivot or dashed, and texts are centred on a point, set
 * upright on a ring and underlined when they are a lone 6 or 9. TextLayout holds the reserved
 * boxes and, filed in a grid of page cells, the lines texts must avoid. Lines only count once
 * registered with avoid, which LinesAvoided does for each line drawn through it, so figures must
 * be drawn before the texts that keep clear of them.
 */
#include "plates/revised_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"
#include "math/elementary.h"
#include "plates/print_sizes.h"
#include "plates/scale_bar.h"

namespace tq {
namespace {

// Centring across the baseline uses the cap height only, so descenders are left out of the middle.
constexpr double kCapHeight = 0.718;        // of the font size: top of digits and capitals
constexpr double kUnderlineDrop = 0.15;     // of the font size: underline below the baseline
constexpr double kUnderlineBoxDrop = 0.25;  // of the font size: the underline's room in the text's box

// Only the exact one-character texts match: "16" or "69" get no underline.
bool underlined(std::string_view text) { return text == "6" || text == "9"; }

Vec3 along(double degrees)
{
    const SinCos a = crSinCos(degrees / 180 * pi);
    return {a.cos, a.sin, 0};
}

// Parameters t in [0, 1] where from + t (to - from) lies inside the circle of
// radius r about the origin: [low, high], empty when low >= high.
struct Span {
    double low, high;
};
// Solves |from + t(to - from)|² = r², that is a t² + b t + c = 0, and clamps the roots to the
// segment. Example: from (-2, 0), to (2, 0), r = 1 gives a = 16, b = -16, c = 3, root 8 and the
// span [0.25, 0.75].
Span insideCircle(Vec3 from, Vec3 to, double r)
{
    const Vec3 d{to.x - from.x, to.y - from.y, 0};
    const double a = d.x * d.x + d.y * d.y;
    const double b = 2 * (from.x * d.x + from.y * d.y);
    const double c = from.x * from.x + from.y * from.y - r * r;
    // A segment of zero length is a point: all of it or none is inside.
    if (a == 0) return c < 0 ? Span{0, 1} : Span{1, 0};
    const double disc = b * b - 4 * a * c;
    // A line that misses or only touches the circle leaves nothing inside; roots both beyond one
    // end clamp to low > high, also empty.
    if (disc <= 0) return {1, 0};
    const double root = std::sqrt(disc);
    return {std::max(0.0, (-b - root) / (2 * a)), std::min(1.0, (-b + root) / (2 * a))};
}

Vec3 at(Vec3 from, Vec3 to, double t) { return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), 0}; }

}  // namespace

Vec3 polarPoint(double r, double degrees)
{
    const Vec3 d = along(degrees);
    return {r * d.x, r * d.y, 0};
}

void plateLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to)
{
    pdfLine(page, colour, width, toPage(from), toPage(to));
}

// The last chord ends at the exact starting point rather than a recomputed one, so the circle
// closes without a rounding gap; zero segments draw nothing.
void plateCircle(Canvas& page, Vec3 colour, double width, Vec3 centre, double r, int segments)
{
    Vec3 previous = vecAdd(centre, Vec3{r, 0, 0});
    for (int i = 1; i <= segments; ++i) {
        const Vec3 next =
            i == segments ? vecAdd(centre, Vec3{r, 0, 0}) : vecAdd(centre, polarPoint(r, 360.0 * i / segments));
        plateLine(page, colour, width, previous, next);
        previous = next;
    }
}

// Both circles are about the origin, the pivot. The visible part is the span inside `outer`; the
// span inside `inner` is cut out of it, leaving up to two pieces.
void plateLineInAnnulus(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to, double inner, double outer)
{
    const Span visible = insideCircle(from, to, outer);
    if (!(visible.low < visible.high)) return;
    const Span hole = insideCircle(from, to, inner);
    // No hole span, or one that misses the visible span, leaves the visible span whole.
    if (!(hole.low < hole.high) || hole.high <= visible.low || visible.high <= hole.low) {
        plateLine(page, colour, width, at(from, to, visible.low), at(from, to, visible.high));
        return;
    }
    if (visible.low < hole.low) plateLine(page, colour, width, at(from, to, visible.low), at(from, to, hole.low));
    if (hole.high < visible.high) plateLine(page, colour, width, at(from, to, hole.high), at(from, to, visible.high));
}

// The dash is rounded to divide the length evenly: pieces are length/dash rounded, at least one,
// and the even pieces are drawn. Example: length 1, dash 0.3 gives 3 pieces, dashes over [0, 1/3]
// and [2/3, 1]; length 0.1 gives one solid piece.
void plateDashedLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to, double dash)
{
    const double length = vecDist(from, to);
    const int pieces = std::max(1, static_cast<int>(std::lround(length / dash)));
    for (int i = 0; i < pieces; i += 2)
        plateLine(page, colour, width, at(from, to, static_cast<double>(i) / pieces),
                  at(from, to, static_cast<double>(i + 1) / pieces));
}

TextPlacement centredOn(Vec3 centre, double angle, std::string_view text, int size)
{
    const Vec3 d = along(angle);
    // A quarter turn counter-clockwise from the baseline, towards the top of the letters.
    const Vec3 up{-d.y, d.x, 0};
    const double halfWidth = textWidth(text, size) / 2;
    const double halfHeight = kCapHeight * size / 2;
    return {{centre.x - halfWidth * d.x - halfHeight * up.x, centre.y - halfWidth * d.y - halfHeight * up.y, 0}, angle};
}

TextPlacement uprightOnRing(double r, double degrees, std::string_view text, int size)
{
    // Points on the horizontal diameter (0 and 180 degrees) count as the upper half; the small
    // tolerance keeps sin(180°) rounding from flipping them. At 90 degrees the angle is 0; at 270
    // it is 360, also level, but with its top towards the pivot.
    const bool lowerHalf = crSin(degrees / 180 * pi) < -1e-9;
    return centredOn(toPage(polarPoint(r, degrees)), lowerHalf ? degrees + 90 : degrees - 90, text, size);
}

TextBox placedBox(const TextPlacement& placement, std::string_view text, int size)
{
    TextBox box = textBox(size, placement.anchor, placement.angle, text);
    // The text box is taken to start with the two corners on its baseline, as withSideGaps also
    // assumes.
    if (underlined(text)) {
        // The underline hangs below the baseline: widen the box downwards.
        const Vec3 d = along(placement.angle);
        // A quarter turn clockwise from the baseline, a quarter of the size below it: more than
        // the underline's drop of 0.15, so the line stays inside the box.
        const Vec3 drop{d.y * kUnderlineBoxDrop * size, -d.x * kUnderlineBoxDrop * size, 0};
        box.corners[0] = vecAdd(placement.anchor, drop);
        box.corners[1] = vecAdd(box.corners[1], drop);
    }
    return box;
}

void drawPlacedText(Canvas& page, const TextPlacement& placement, std::string_view text, int size)
{
    pdfText(page, black, size, placement.anchor, placement.angle, text);
    if (!underlined(text)) return;
    const Vec3 d = along(placement.angle);
    const Vec3 drop{d.y * kUnderlineDrop * size, -d.x * kUnderlineDrop * size, 0};
    const double width = textWidth(text, size);
    const Vec3 start = vecAdd(placement.anchor, drop);
    pdfLine(page, black, kSecondaryLineWidth, start, vecAdd(start, vecScale(width, d)));
}

void drawRevisedScaleBar(Canvas& surface) { drawScaleBar(surface, kRevisedScaleBarAt, kPrintScaleBar); }

namespace {

// The bounds of a box's corners: left, bottom, right, top (page points).
std::array<double, 4> boxBounds(const TextBox& box)
{
    std::array<double, 4> b{box.corners[0].x, box.corners[0].y, box.corners[0].x, box.corners[0].y};
    for (const Vec3& c : box.corners) {
        b[0] = std::min(b[0], c.x);
        b[1] = std::min(b[1], c.y);
        b[2] = std::max(b[2], c.x);
        b[3] = std::max(b[3], c.y);
    }
    return b;
}

// Points by which two boxes' bounds must lie apart to be taken as apart
// without the exact test: far above the rounding of page coordinates, so
// that the exact test, which finds every pair apart by more, is never
// overruled.
constexpr double kBoundsClearance = 1e-3;

}  // namespace

void TextLayout::reserve(const TextBox& box)
{
    const auto [left, bottom, right, top] = boxBounds(box);
    boxes_.push_back({box, left, bottom, right, top});
}

void TextLayout::reserveSquare(Vec3 centre, double halfSide)
{
    reserve({{Vec3{centre.x - halfSide, centre.y - halfSide, 0}, Vec3{centre.x + halfSide, centre.y - halfSide, 0},
              Vec3{centre.x + halfSide, centre.y + halfSide, 0}, Vec3{centre.x - halfSide, centre.y + halfSide, 0}}});
}

// Coordinates off the grid, negative ones included, clamp into the edge cells, so nothing is lost,
// only tested more often. Example: x = 40 falls in column 2.
int TextLayout::cellIndex(double x, double y)
{
    const int column = std::clamp(static_cast<int>(std::floor(x / kCell)), 0, kColumns - 1);
    const int row = std::clamp(static_cast<int>(std::floor(y / kCell)), 0, kRows - 1);
    return row * kColumns + column;
}

void TextLayout::avoid(Vec3 from, Vec3 to)
{
    const Segment s{
        from, to, std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
    const std::size_t index = lines_.size();
    lines_.push_back(s);
    // seen_ grows in step with lines_, so a line's index addresses both.
    seen_.push_back(0);
    // A cell index encodes row * kColumns + column, so the rectangle of cells is rebuilt from the
    // two corner cells by division and remainder.
    const int first = cellIndex(s.left, s.bottom), last = cellIndex(s.right, s.top);
    for (int row = first / kColumns; row <= last / kColumns; ++row)
        for (int column = first % kColumns; column <= last % kColumns; ++column)
            cells_[static_cast<std::size_t>(row * kColumns + column)].push_back(index);
}

std::size_t TextLayout::crossings(const TextBox& roomy) const
{
    const auto [left, bottom, right, top] = boxBounds(roomy);
    // Each call gets a new query number, so a line filed in several cells is tested once per call
    // without clearing seen_.
    ++query_;
    std::size_t count = 0;
    const int first = cellIndex(left, bottom), last = cellIndex(right, top);
    for (int row = first / kColumns; row <= last / kColumns; ++row)
        for (int column = first % kColumns; column <= last % kColumns; ++column)
            for (const std::size_t i : cells_[static_cast<std::size_t>(row * kColumns + column)]) {
                if (seen_[i] == query_) continue;
                seen_[i] = query_;
                const Segment& s = lines_[i];
                // The cheap bounds test runs first; only a segment whose bounds meet the box's
                // gets the exact crossing test.
                if (s.right >= left && s.left <= right && s.top >= bottom && s.bottom <= top &&
                    segmentCrossesBox(s.from, s.to, roomy))
                    ++count;
            }
    return count;
}

bool TextLayout::fits(const TextBox& box, OverLines lines) const
{
    // The margin is added to the tested box only; reserved boxes are stored ungrown, so two texts
    // end up at least one margin apart.
    const TextBox roomy = grown(box, margin_);
    const std::array<double, 4> b = boxBounds(roomy);  // left, bottom, right, top
    const auto overlaps = [&](const Reserved& r) {
        const bool apart = r.right + kBoundsClearance < b[0] || b[2] + kBoundsClearance < r.left ||
                           r.top + kBoundsClearance < b[1] || b[3] + kBoundsClearance < r.bottom;
        return !apart && boxesOverlap(roomy, r.box);
    };
    if (std::any_of(boxes_.begin(), boxes_.end(), overlaps)) return false;
    // Lines are checked only after every reserved box passes.
    return lines == OverLines::allowed || crossings(roomy) == 0;
}

bool TextLayout::placeLeastCrossed(Canvas& page, std::span<const TextPlacement> candidates, std::string_view text,
                                   int size)
{
    const TextPlacement* best = nullptr;
    std::size_t fewest = 0;
    for (const TextPlacement& candidate : candidates) {
        const TextBox box = placedBox(candidate, text, size);
        // Candidates must clear texts and reserved areas; lines are counted, not forbidden.
        if (!fits(box, OverLines::allowed)) continue;
        const std::size_t crossed = crossings(grown(box, margin_));
        // Strictly fewer crossings is needed to replace the best, so the first of equals wins;
        // zero cannot be beaten, so the search stops there.
        if (best && crossed >= fewest) continue;
        best = &candidate;
        fewest = crossed;
        if (fewest == 0) break;
    }
    if (!best) return false;
    draw(page, *best, text, size);
    return true;
}

// The first two corners give the direction of the baseline; the start corners move back and the
// end corners forward by sideGap_. Without a positive gap, or for a box of zero length, the box is
// returned as it is.
TextBox TextLayout::withSideGaps(const TextBox& box) const
{
    const Vec3 along{box.corners[1].x - box.corners[0].x, box.corners[1].y - box.corners[0].y, 0};
    const double length = vecNorm(along);
    if (!(sideGap_ > 0 && length > 0)) return box;
    const Vec3 gap = vecScale(sideGap_ / length, along);
    const Vec3 back = vecScale(-1, gap);
    return {{vecAdd(box.corners[0], back), vecAdd(box.corners[1], gap), vecAdd(box.corners[2], gap),
             vecAdd(box.corners[3], back)}};
}

void TextLayout::draw(Canvas& page, const TextPlacement& placement, std::string_view text, int size)
{
    drawPlacedText(page, placement, text, size);
    // No fit test: the box is reserved even if it overlaps others.
    reserve(withSideGaps(placedBox(placement, text, size)));
}

bool TextLayout::place(Canvas& page, std::span<const TextPlacement> candidates, std::string_view text, int size,
                       OverLines lines)
{
    for (const TextPlacement& candidate : candidates) {
        const TextBox box = placedBox(candidate, text, size);
        // The fit test uses the box without side gaps, but the reserved box has them, so the gap
        // only pushes texts placed later.
        if (!fits(box, lines)) continue;
        drawPlacedText(page, candidate, text, size);
        reserve(withSideGaps(box));
        return true;
    }
    return false;
}

void LinesAvoided::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    page_.line(colour, width, from, to);
    // The line is drawn first, then registered with the same coordinates the canvas got.
    layout_.avoid(from, to);
}

void LinesAvoided::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    // Texts drawn through this canvas are neither reserved nor avoided by the layout.
    page_.text(colour, size, at, angle, text);
}

}  // namespace tq
