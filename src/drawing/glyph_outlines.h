// Text as outlines: the glyphs of the pages' Helvetica as closed polygons,
// for cutters that engrave shapes and know no fonts.
//
// The outlines are those of Nimbus Sans, the metric-compatible Helvetica of
// the URW base 35 fonts, read once by tools/make_glyph_outlines.py into a
// table (curves flattened into chords within a thousandth of the font size).
// A text is laid out with the kit's own advance widths (text_metrics.h), so
// a text set in outlines covers exactly the box the same text set in the
// font covers, and nothing on the page moves.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/outline.h"

namespace tq {

struct GlyphPoint {
    std::int16_t x, y;  // thousandths of the font size, x along the baseline, y up
};
struct GlyphContour {
    std::uint32_t first;  // index of its first point
    std::uint32_t count;  // its points; the last is joined back to the first
};
struct GlyphEntry {
    std::uint32_t firstContour;
    std::uint16_t contours;
    std::uint16_t advance;  // thousandths of the font size; 0 where the font has no glyph
};
struct GlyphTable {
    const GlyphPoint* points;
    const GlyphContour* contours;
    const GlyphEntry* glyphs;  // 256 entries, by Windows-1252 byte
};

// The generated table (glyph_outline_table.cpp).
GlyphTable glyphTable();

// The closed contours of `text` (Windows-1252 bytes) in Helvetica of `size`
// points with its baseline starting at the page point `at`, turned `angle`
// degrees counter-clockwise, as Canvas::text sets it. Each glyph's outer
// contours run one way and its counters (the inside of o, a, e) the other,
// as the font draws them; filled by the non-zero rule they show the text.
std::vector<Ring> textOutlines(int size, Vec3 at, double angle, std::string_view text);

}  // namespace tq
