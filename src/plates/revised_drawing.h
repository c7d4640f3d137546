// Drawing helpers of the revised pages: circles and segments in any pen
// width, segments kept out of the pivot hole, texts centred on a point and
// set upright where they are read, and a layout that keeps every text box
// clear of every other.
//
// Upright on a fixed ring: a text in the upper half of the disc is turned
// along the ring with its top outwards, one in the lower half is turned half
// a turn more, top towards the pivot, so that both read upright with the page
// held normally. A lone 6 or 9 is underlined, so that neither is taken for
// the other when the page is turned.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/text_box.h"
#include "geometry/vec3.h"

namespace tq {

// The plate point at radius r (plate units) in the direction `degrees`,
// counterclockwise from the plate's +x axis.
Vec3 polarPoint(double r, double degrees);

// A segment between two plate points, `width` points wide.
void plateLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to);

// A circle of `segments` equal chords about the plate point `centre`,
// counterclockwise from its rightmost point, closed.
void plateCircle(Canvas& page, Vec3 colour, double width, Vec3 centre, double r, int segments);

// The part of a segment (plate points) that lies between the circles of
// radius `inner` and `outer` about the pivot; nothing if none does.
void plateLineInAnnulus(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to, double inner, double outer);

// A dashed segment: dashes and gaps of `dash` plate units.
void plateDashedLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to, double dash);

// Where a text stands: its anchor (the start of its baseline, page points)
// and its turn (degrees counterclockwise).
struct TextPlacement {
    Vec3 anchor;
    double angle;
};

// The placement that centres the text's box (baseline to cap height) on the
// page point `centre`.
TextPlacement centredOn(Vec3 centre, double angle, std::string_view text, int size);

// The placement upright on a ring: centred on the plate point at radius r in
// the direction `degrees`, along the ring, top outwards in the upper half
// and towards the pivot in the lower half.
TextPlacement uprightOnRing(double r, double degrees, std::string_view text, int size);

// The text's box as drawn, its underline included.
TextBox placedBox(const TextPlacement& placement, std::string_view text, int size);

// Draws the text, black, with an underline under a lone 6 or 9.
void drawPlacedText(Canvas& page, const TextPlacement& placement, std::string_view text, int size);

// The scale bar of a revised page, under the disc and above the bottom rule
// strip (page points). A ruler reads from left to right on a southern
// (mirrored) page too: it is drawn on the surface beneath the mirror, in the
// same place.
inline constexpr Vec3 kRevisedScaleBarAt{24, 114, 0};
void drawRevisedScaleBar(Canvas& surface);

// Whether a text may be set across a drawn line.
enum class OverLines {
    avoided,  // no line registered with the layout may cross the text's box
    allowed,  // only other texts and reserved areas are kept clear
};

// The boxes of the texts already set on a page, the areas kept free and the
// lines that texts keep clear of.
class TextLayout {
public:
    // `margin` (points) keeps every box clear of the others; a text set by
    // the layout also keeps `sideGap` points more to either end of its line
    // of type, so that two texts side by side never read as one word.
    static constexpr double kMargin = 0.6;  // points
    explicit TextLayout(double margin = kMargin, double sideGap = 0) : margin_(margin), sideGap_(sideGap) {}

    // An area no text may cover (page points).
    void reserve(const TextBox& box);
    // The square about a page point, half `halfSide` points wide.
    void reserveSquare(Vec3 centre, double halfSide);
    // A drawn segment (page points) that texts placed with OverLines::avoided keep clear of.
    void avoid(Vec3 from, Vec3 to);

    bool fits(const TextBox& box, OverLines lines = OverLines::avoided) const;

    // Draws the text at its placement and reserves its box, whatever it covers.
    void draw(Canvas& page, const TextPlacement& placement, std::string_view text, int size);

    // Draws the text at the first placement whose box, grown by the margin,
    // covers no reserved area (and, unless allowed, is crossed by no avoided
    // line); returns false and draws nothing if none fits.
    bool place(Canvas& page, std::span<const TextPlacement> candidates, std::string_view text, int size,
               OverLines lines = OverLines::avoided);

    // Draws the text at the placement, of those clear of other texts and
    // reserved areas, that the fewest avoided lines cross (the first of
    // equals); returns false and draws nothing if none is clear.
    bool placeLeastCrossed(Canvas& page, std::span<const TextPlacement> candidates, std::string_view text, int size);

private:
    std::size_t crossings(const TextBox& roomy) const;

    struct Segment {
        Vec3 from, to;
        double left, bottom, right, top;  // its bounding box, page points
    };
    // The avoided lines are filed by the square cells of the page their
    // bounding boxes touch, so that a text is tested against its neighbours only.
    static constexpr double kCell = 16;  // points: the side of a cell
    static constexpr int kColumns = 48;  // cells across: 768 points, wider than any sheet
    static constexpr int kRows = 64;     // cells up: 1024 points
    static int cellIndex(double x, double y);
    // The box a set text keeps to itself: its own, lengthened by the side gap at both ends.
    TextBox withSideGaps(const TextBox& box) const;
    double margin_;
    double sideGap_;
    // A reserved box with the bounds of its corners (page points): boxes
    // whose bounds lie apart cannot overlap, which spares the exact test.
    struct Reserved {
        TextBox box;
        double left, bottom, right, top;
    };
    std::vector<Reserved> boxes_;
    std::vector<Segment> lines_;
    std::vector<std::vector<std::size_t>> cells_ = std::vector<std::vector<std::size_t>>(kColumns * kRows);
    mutable std::vector<std::size_t> seen_;  // the query that last tested each line
    mutable std::size_t query_ = 0;
};

// A canvas that draws onto a page and registers every line it draws with a
// layout, so that the texts set later keep clear of them.
class LinesAvoided final : public Canvas {
public:
    LinesAvoided(Canvas& page, TextLayout& layout) : page_(page), layout_(layout) {}
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;
    void setRole(StrokeRole role) override { page_.setRole(role); }
    void cutOutline(const Piece& piece) override { page_.cutOutline(piece); }
    bool takesOutlines() const override { return page_.takesOutlines(); }

private:
    Canvas& page_;
    TextLayout& layout_;
};

}  // namespace tq
