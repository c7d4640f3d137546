// The drawing seam of the kit. Every page is drawn with two primitives only:
// a stroked straight segment and a rotated line of text, both in page points
// (origin at the lower left corner of the A4 sheet, x to the right, y up).
// The PDF page writes them as content-stream commands; a preview can paint
// the same calls on a screen.
//
// For a cutter the page says more: what each stroke is for (its role: drawn
// or engraved, cut along, or scored for a fold), and the closed outlines of
// the parts to be cut out. A printed page has no use for either, so both are
// ignored unless the surface is a cutter's.
#pragma once

#include <string_view>

#include "geometry/outline.h"
#include "geometry/vec3.h"

namespace tq {

// What a cutter does along a stroke.
enum class StrokeRole {
    engrave,  // the drawing: lines, scales, texts, marked on the surface
    cut,      // a guide line for scissors along a part's edge or hole; a cutter cuts the part's outline instead
    score,    // a fold line, cut part way through
};

class Canvas {
public:
    // One segment from `from` to `to` in `colour` (RGB 0..1), `width` points wide.
    virtual void line(Vec3 colour, double width, Vec3 from, Vec3 to) = 0;
    // `text` (Windows-1252 bytes) with its baseline starting at `at`, in Helvetica
    // of `size` points, turned `angle` degrees counter-clockwise from the x axis.
    virtual void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) = 0;

    // The role of the strokes drawn from now on (engrave until said otherwise).
    virtual void setRole(StrokeRole role) { static_cast<void>(role); }
    // The outline of a part to be cut out, in page points (outline.h).
    virtual void cutOutline(const Piece& piece) { static_cast<void>(piece); }
    // Whether the surface takes the parts' outlines: a page builds them only
    // for one that does (cutOutlineOf), so a printed page allocates nothing.
    virtual bool takesOutlines() const { return false; }

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    ~Canvas() = default;
};

// Strokes of one role while it lives, then engrave again.
class StrokeRoleScope {
public:
    StrokeRoleScope(Canvas& page, StrokeRole role) : page_(page) { page_.setRole(role); }
    ~StrokeRoleScope() { page_.setRole(StrokeRole::engrave); }
    StrokeRoleScope(const StrokeRoleScope&) = delete;
    StrokeRoleScope& operator=(const StrokeRoleScope&) = delete;

private:
    Canvas& page_;
};

// Hands the page the piece `make()` builds, if the page takes outlines.
template <class Make>
void cutOutlineOf(Canvas& page, Make&& make)
{
    if (page.takesOutlines()) page.cutOutline(make());
}

inline void pdfLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to) { page.line(colour, width, from, to); }

inline void pdfText(Canvas& page, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    page.text(colour, size, at, angle, text);
}

}  // namespace tq
