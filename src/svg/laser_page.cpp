/*
 * Writes a cutter drawing as an SVG document measured in millimetres, with Engrave, Score and Cut
 * layers. laserSvg clears the given buffer, writes the header sized to the sheet, then the three
 * layers in that order, and returns the buffer. Out appends to that string and turns page points,
 * y up, into millimetres measured down from the sheet's top, which it takes from the sheet's
 * height when constructed. Engrave takes engrave lines and all texts, score takes score lines at a
 * hairline, and cut takes each piece's holes and outline.
 */
#include "svg/laser_page.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "drawing/fixed_format.h"
#include "drawing/glyph_outlines.h"
#include "geometry/angles.h"
#include "math/elementary.h"
#include "svg/xml_text.h"

namespace tq {
namespace {

// Sheets whose size is stated exactly in millimetres (the drawing's A4 is
// 595 x 842 points, the nearest whole points to 210 x 297 mm).
struct MetricSheet {
    PaperSize sheet;
    double width, height;  // millimetres
};
// head matches a sheet by its exact point size and then writes these millimetres, so A4 reads 210
// x 297 mm rather than 595 x 842 points converted.
constexpr std::array<MetricSheet, 2> kMetricSheets{{{kA4Sheet, 210, 297}, {kLetterSheet, 215.9, 279.4}}};

class Out {
public:
    // top is the sheet height in points; point() measures y down from it.
    Out(std::string& bytes, double top) : bytes_(bytes), top_(top) {}
    Out& put(std::string_view s)
    {
        bytes_.append(s);
        return *this;
    }
    // Writes the number alone into a stack buffer, with no unit; callers add "mm" where the SVG
    // attribute needs it.
    Out& mm(double value)
    {
        std::array<char, kMaxFixedChars> digits;
        const char* end = formatFixedInto<3>(digits.data(), value, 1);
        bytes_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return *this;
    }
    // A page point (points, y up) as millimetres from the sheet's top left corner.
    Out& point(Vec3 p) { return mm(p.x * kMillimetresPerPoint).put(" ").mm((top_ - p.y) * kMillimetresPerPoint); }
    Out& ring(const Ring& ring)
    {
        // A ring of fewer than three points encloses no area and writes nothing; otherwise M, then
        // L for each later point, then Z closes it.
        if (ring.points.size() < 3) return *this;  // no outline
        char command = 'M';
        for (const Vec3& p : ring.points) {
            bytes_.push_back(command);
            point(p);
            command = 'L';
        }
        return put("Z");
    }
    // A page byte as UTF-8, with XML's five special characters escaped.
    Out& character(unsigned char code)
    {
        std::array<char, kMaxXmlCharacterBytes> text;
        const char* end = writeXmlCharacter(text.data(), code);
        bytes_.append(text.data(), static_cast<std::size_t>(end - text.data()));
        return *this;
    }

private:
    std::string& bytes_;
    double top_;
};

void head(Out& out, PaperSize sheet)
{
    double width = sheet.width * kMillimetresPerPoint, height = sheet.height * kMillimetresPerPoint;
    for (const MetricSheet& metric : kMetricSheets)
        if (metric.sheet.width == sheet.width && metric.sheet.height == sheet.height) {
            width = metric.width;
            height = metric.height;
        }
    out.put(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\"");
    // The viewBox equals the width and height in millimetres, so one user unit is one millimetre,
    // the unit every coordinate is written in.
    out.mm(width).put("mm\" height=\"").mm(height).put("mm\" viewBox=\"0 0 ").mm(width).put(" ").mm(height);
    out.put("\">\n<title>Tessarindol</title>\n");
}

void engraveLayer(Out& out, const CutterDrawing& drawing, LaserSvgChoices choices)
{
    out.put(
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Engrave\" id=\"engrave\" fill=\"none\" "
        "stroke=\"#000000\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n");
    // Each engrave line is one open path, M then L with no Z, with its own stroke width turned
    // into millimetres.
    for (const CutterPolyline& line : drawing.lines) {
        if (line.role != StrokeRole::engrave) continue;
        out.put("<path stroke-width=\"").mm(line.width * kMillimetresPerPoint).put("\" d=\"");
        char command = 'M';
        for (const Vec3& p : line.points) {
            out.put(std::string_view(&command, 1)).point(p);
            command = 'L';
        }
        out.put("\"/>\n");
    }
    for (const CutterText& text : drawing.texts) {
        // As outlines a text becomes filled glyph rings, so the file needs no font; a text that
        // yields no glyphs is left out.
        if (choices.textOutlines) {
            const std::vector<Ring> glyphs = textOutlines(text.size, text.at, text.angle, text.text);
            if (glyphs.empty()) continue;
            out.put("<path fill=\"#000000\" stroke=\"none\" d=\"");
            for (const Ring& glyph : glyphs) out.ring(glyph);
            out.put("\"/>\n");
        } else {
            // With y down the page's turn (cos a, sin a, -sin a, cos a) is (cos a, -sin a, sin a, cos a).
            const SinCos a = crSinCos(text.angle / 180 * pi);
            // The matrix's translation is text.at through point(), so the text's anchor lands at
            // its y-down position.
            out.put("<text transform=\"matrix(").mm(a.cos).put(" ").mm(-a.sin).put(" ").mm(a.sin).put(" ");
            out.mm(a.cos).put(" ").point(text.at).put(")\" font-size=\"").mm(text.size * kMillimetresPerPoint);
            out.put(
                "\" font-family=\"Helvetica, Arial, 'Nimbus Sans', 'Liberation Sans', sans-serif\" "
                "fill=\"#000000\" stroke=\"none\">");
            for (const char c : text.text) out.character(static_cast<unsigned char>(c));
            out.put("</text>\n");
        }
    }
    out.put("</g>\n");
}

void scoreLayer(Out& out, const CutterDrawing& drawing)
{
    out.put(
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Score\" id=\"score\" fill=\"none\" stroke=\"#0000FF\" "
        "stroke-width=\"");
    // One hairline width is set on the group, not on each path.
    out.mm(kHairline).put("\">\n");
    for (const CutterPolyline& line : drawing.lines) {
        if (line.role != StrokeRole::score) continue;
        out.put("<path d=\"");
        char command = 'M';
        for (const Vec3& p : line.points) {
            out.put(std::string_view(&command, 1)).point(p);
            command = 'L';
        }
        out.put("\"/>\n");
    }
    out.put("</g>\n");
}

void cutLayer(Out& out, const CutterDrawing& drawing)
{
    out.put(
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Cut\" id=\"cut\" fill=\"none\" stroke=\"#FF0000\" "
        "stroke-width=\"");
    out.mm(kHairline).put("\">\n");
    // The holes first, then the outer edge: a part is cut free last.
    for (const Piece& piece : drawing.pieces) {
        // One path per piece carries its holes and its outer ring as subpaths.
        out.put("<path d=\"");
        for (const Ring& hole : piece.holes) out.ring(hole);
        out.ring(piece.outer).put("\"/>\n");
    }
    out.put("</g>\n");
}

}  // namespace

// Whatever storage held is discarded by clear(); the filled string is returned.
std::string laserSvg(const CutterDrawing& drawing, PaperSize sheet, LaserSvgChoices choices, std::string storage)
{
    storage.clear();
    Out out(storage, sheet.height);
    head(out, sheet);
    engraveLayer(out, drawing, choices);
    scoreLayer(out, drawing);
    cutLayer(out, drawing);
    out.put("</svg>\n");
    return storage;
}

}  // namespace tq
