// A one-page A4 PDF 1.4 file, written byte by byte.
//
// The file is five fixed objects (info, catalogue, page tree with the font
// resource, the Helvetica font with WinAnsiEncoding, the page), one plain
// content stream (object 6) and a cross-reference table whose entries are
// fixed numbers. Only two numbers depend on the drawing: the stream length,
// patched into a six-digit placeholder at byte 487, and the offset of the
// cross-reference table after `startxref`. Both come from two counters that
// every command advances by the bytes it wrote:
//
//   xrefOffset = 532 + streamLength
//
// 532 is the fixed head up to "stream\n" (515 bytes) plus "endstream\n" and
// "endobj\n" after the content.
//
// Every number of a command has a fixed field width ("%6.2f" for coordinates,
// "%1.2f" for colours and widths, "%6.3f" for the rotation, "%2d" for the font
// size), so a line command is always 70 bytes and a text command 96 bytes plus
// its text as long as coordinates stay within -99.99..999.99. Outside that
// range the counters still follow the bytes actually written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pdf/canvas.h"

namespace tq {

inline constexpr std::int64_t kEmptyXrefOffset = 532;         // bytes before `xref` with an empty stream
inline constexpr std::size_t kLengthPlaceholderOffset = 487;  // "<< /Length 000000\n"

// Appends one line command: q, colour RG, width w [] 0 d, m/l/S, Q.
// Returns the bytes written (70 for in-range values).
std::size_t writeLineCommand(std::string& out, Vec3 colour, double width, Vec3 from, Vec3 to);
// Appends one text command: q, rotation and origin cm, /F1 size Tf, colour RG,
// BT (text) Tj ET, Q. `(`, `)` and `\` are escaped. Returns the bytes written
// (96 + text length when nothing needs escaping).
std::size_t writeTextCommand(std::string& out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text);

class PdfPage final : public Canvas {
public:
    PdfPage();

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

    std::int64_t streamLength() const { return streamLength_; }
    std::int64_t xrefOffset() const { return xrefOffset_; }

    // Writes the tail, patches the stream length and hands over the file.
    std::string finish() &&;

private:
    std::string bytes_;
    std::int64_t streamLength_ = 0;
    std::int64_t xrefOffset_ = kEmptyXrefOffset;
};

}  // namespace tq
