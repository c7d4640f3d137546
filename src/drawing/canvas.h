// The drawing seam of the kit. Every page is drawn with two primitives only:
// a stroked straight segment and a rotated line of text, both in page points
// (origin at the lower left corner of the A4 sheet, x to the right, y up).
// The PDF page writes them as content-stream commands; a preview can paint
// the same calls on a screen.
#pragma once

#include <string_view>

#include "geometry/vec3.h"

namespace tq {

class Canvas {
public:
    // One segment from `from` to `to` in `colour` (RGB 0..1), `width` points wide.
    virtual void line(Vec3 colour, double width, Vec3 from, Vec3 to) = 0;
    // `text` (Windows-1252 bytes) with its baseline starting at `at`, in Helvetica
    // of `size` points, turned `angle` degrees counter-clockwise from the x axis.
    virtual void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    ~Canvas() = default;
};

inline void pdfLine(Canvas& page, Vec3 colour, double width, Vec3 from, Vec3 to) { page.line(colour, width, from, to); }

inline void pdfText(Canvas& page, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    page.text(colour, size, at, angle, text);
}

}  // namespace tq
