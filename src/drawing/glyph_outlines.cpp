#include "drawing/glyph_outlines.h"

#include "drawing/text_metrics.h"
#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {

std::vector<Ring> textOutlines(int size, Vec3 at, double angle, std::string_view text)
{
    const GlyphTable table = glyphTable();
    const SinCos turn = crSinCos(angle / 180 * pi);
    const double scale = size / 1000.0;  // points per thousandth of the font size
    std::vector<Ring> rings;
    double pen = 0;  // points along the baseline from `at`
    for (std::size_t k = 0; k < text.size(); ++k) {
        const GlyphEntry& glyph = table.glyphs[static_cast<unsigned char>(text[k])];
        for (std::uint32_t c = 0; c < glyph.contours; ++c) {
            const GlyphContour& contour = table.contours[glyph.firstContour + c];
            Ring ring;
            ring.points.reserve(contour.count);
            for (std::uint32_t p = 0; p < contour.count; ++p) {
                const GlyphPoint& g = table.points[contour.first + p];
                const double x = pen + g.x * scale;
                const double y = g.y * scale;
                ring.points.push_back({at.x + x * turn.cos - y * turn.sin, at.y + x * turn.sin + y * turn.cos, 0});
            }
            rings.push_back(std::move(ring));
        }
        // The kit's own advance, so that the outlines fill the text's box.
        pen += textWidth(text.substr(k, 1), size);
    }
    return rings;
}

}  // namespace tq
