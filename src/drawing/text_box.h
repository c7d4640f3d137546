// The box a text covers on the page, for laying texts out so that none
// covers another or a line. A box is the text's advance (Helvetica widths)
// by its height, from the descent of the letters that go below the baseline
// to the cap height (higher for capitals with an accent), turned with the
// text about its anchor.
#pragma once

#include <array>
#include <string_view>

#include "geometry/vec3.h"

namespace tq {

struct TextBox {
    std::array<Vec3, 4> corners;  // page points, counter-clockwise from the baseline's start
};

// The box of `text` (Windows-1252 bytes) set in Helvetica of `size` points
// with its baseline starting at `at` and turned `angle` degrees
// counter-clockwise, as a canvas draws it.
TextBox textBox(double size, Vec3 at, double angle, std::string_view text);

// The same box grown by `margin` points on every side.
TextBox grown(const TextBox& box, double margin);

// Whether two boxes share any point of their interiors (touching edges do not count).
bool boxesOverlap(const TextBox& a, const TextBox& b);

// Whether the segment from `from` to `to` passes through the interior of the box.
bool segmentCrossesBox(Vec3 from, Vec3 to, const TextBox& box);

}  // namespace tq
