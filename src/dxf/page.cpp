/*
 * Writes a cutter drawing as ASCII DXF text into a reused string: first the header with units and
 * sheet extents, then the line-type and layer tables, then the entities in cutting order. Out
 * appends each group code and value as two lines. point, polyline and line build on group and
 * number, converting page points to millimetres.
 */
#include "dxf/page.h"

#include <array>
#include <span>
#include <string_view>

#include "drawing/fixed_format.h"
#include "drawing/glyph_outlines.h"

namespace tq {
namespace {


struct Layer {
    std::string_view name;
    int colour;  // AutoCAD Colour Index
};
constexpr Layer kCut{"CUT", 1};
constexpr Layer kEngrave{"ENGRAVE", 7};
constexpr Layer kScore{"SCORE", 5};
constexpr std::array<Layer, 3> kLayers{kCut, kEngrave, kScore};

class Out {
public:
    explicit Out(std::string& bytes) : bytes_(bytes) {}
    // One group: its code, right-aligned in three characters as AutoCAD writes it, and its value.
    Out& group(int code, std::string_view value)
    {
        std::array<char, kMaxFixedChars> digits;
        // The code takes width 3 here, while int values take width 6 below.
        const char* end = formatFixedInto<0>(digits.data(), code, 3);
        bytes_.append(digits.data(), static_cast<std::size_t>(end - digits.data()))
            .append("\n")
            .append(value)
            .append("\n");
        return *this;
    }
    Out& group(int code, int value)
    {
        std::array<char, kMaxFixedChars> digits;
        const char* end = formatFixedInto<0>(digits.data(), value, 6);
        return group(code, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
    Out& number(int code, double millimetres)
    {
        std::array<char, kMaxFixedChars> digits;
        const char* end = formatFixedInto<3>(digits.data(), millimetres, 1);
        return group(code, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
    Out& point(int code, Vec3 page)
    {
        // Example: 595 points become 595 × 25.4 / 72 ≈ 209.903 mm. z is always written as 0.
        return number(code, page.x * kMillimetresPerPoint)
            .number(code + 10, page.y * kMillimetresPerPoint)
            .number(code + 20, 0.0);
    }
    // A polyline of 2D vertices; closed joins the last vertex back to the first.
    Out& polyline(const Layer& layer, std::span<const Vec3> points, bool closed)
    {
        // Group 66 says vertices follow, group 70 carries the closed flag, and the zero point
        // fills the POLYLINE's own required location.
        group(0, "POLYLINE").group(8, layer.name).group(66, 1).group(70, closed ? 1 : 0).point(10, {});
        for (const Vec3& p : points) group(0, "VERTEX").group(8, layer.name).point(10, p);
        return group(0, "SEQEND").group(8, layer.name);
    }
    Out& line(const Layer& layer, Vec3 from, Vec3 to)
    {
        return group(0, "LINE").group(8, layer.name).point(10, from).point(11, to);
    }

private:
    std::string& bytes_;
};

void tables(Out& out)
{
    out.group(0, "SECTION").group(2, "TABLES");
    out.group(0, "TABLE").group(2, "LTYPE").group(70, 1);
    // This is the one line type that every layer refers to by group 6. Group 72 is its alignment
    // code 65 and group 73 its dash count 0.
    out.group(0, "LTYPE").group(2, "CONTINUOUS").group(70, 0).group(3, "Solid line").group(72, 65).group(73, 0);
    out.number(40, 0.0).group(0, "ENDTAB");
    // Group 70 of the table head gives the number of entries that follow, here the three layers.
    out.group(0, "TABLE").group(2, "LAYER").group(70, static_cast<int>(kLayers.size()));
    for (const Layer& layer : kLayers)
        out.group(0, "LAYER").group(2, layer.name).group(70, 0).group(62, layer.colour).group(6, "CONTINUOUS");
    out.group(0, "ENDTAB").group(0, "ENDSEC");
}

}  // namespace

std::string dxfDrawing(const CutterDrawing& drawing, PaperSize sheet, std::string storage)
{
    // Clearing keeps the buffer's capacity, so a string passed back in is reused.
    storage.clear();
    Out out(storage);
    out.group(0, "SECTION").group(2, "HEADER");
    out.group(9, "$ACADVER").group(1, "AC1009");
    out.group(9, "$INSUNITS").group(70, 4);
    // $EXTMIN and $EXTMAX go through point, so they are in millimetres with z 0, like the
    // entities.
    out.group(9, "$EXTMIN").point(10, {});
    out.group(9, "$EXTMAX").point(10, {sheet.width, sheet.height, 0});
    out.group(9, "$LIMMIN").number(10, 0.0).number(20, 0.0);
    out.group(9, "$LIMMAX")
        .number(10, sheet.width * kMillimetresPerPoint)
        .number(20, sheet.height * kMillimetresPerPoint);
    out.group(0, "ENDSEC");
    tables(out);
    out.group(0, "SECTION").group(2, "ENTITIES");
    // Engraving and scoring first, then the parts cut free, as the cutter should run them.
    for (const CutterPolyline& line : drawing.lines) {
        // Every line whose role is not score goes to ENGRAVE.
        const Layer& layer = line.role == StrokeRole::score ? kScore : kEngrave;
        // A two-point stroke becomes one LINE entity, shorter than a POLYLINE with its VERTEX and
        // SEQEND entities.
        if (line.points.size() == 2)
            out.line(layer, line.points[0], line.points[1]);
        else
            out.polyline(layer, line.points, false);
    }
    for (const CutterText& text : drawing.texts)
        for (const Ring& glyph : textOutlines(text.size, text.at, text.angle, text.text))
            out.polyline(kEngrave, glyph.points, true);
    for (const Piece& piece : drawing.pieces) {
        // Holes precede the outer ring, so each part's inner cuts come before the cut that frees
        // it. Rings of fewer than three points enclose nothing and are skipped.
        for (const Ring& hole : piece.holes)
            if (hole.points.size() >= 3) out.polyline(kCut, hole.points, true);
        if (piece.outer.points.size() >= 3) out.polyline(kCut, piece.outer.points, true);
    }
    out.group(0, "ENDSEC").group(0, "EOF");
    return storage;
}

}  // namespace tq
