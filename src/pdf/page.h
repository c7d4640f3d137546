// A one-page PDF 1.4 file, written byte by byte, on a sheet of the size it is
// given (A4, US Letter).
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

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/fixed_format.h"
#include "drawing/paper_size.h"

namespace tq {

inline constexpr std::int64_t kEmptyXrefOffset = 532;         // bytes before `xref` with an empty stream
inline constexpr std::size_t kLengthPlaceholderOffset = 487;  // "<< /Length 000000\n"

// The start of a line command, which depends only on the pen: "q", the colour
// with RG and the width with w and a solid dash. Nearly every line of a page
// is drawn with the pen of the line before, so the page keeps these bytes and
// copies them instead of formatting four numbers again.
class LinePen {
public:
    static constexpr std::size_t kMaxBytes = 4 * kMaxFixedChars + 32;

    LinePen(Vec3 colour, double width);

    // Whether colour and width are these very numbers (bit for bit: 0 and -0
    // print differently).
    bool drawsAs(Vec3 colour, double width) const;
    std::string_view bytes() const { return {bytes_.data(), size_}; }

private:
    Vec3 colour_;
    double width_;
    std::array<char, kMaxBytes> bytes_{};
    std::size_t size_ = 0;
};

// The most bytes one command can take: every number at its longest, the text
// with every byte escaped.
inline constexpr std::size_t kMaxLineCommandBytes = LinePen::kMaxBytes + 4 * kMaxFixedChars + 32;
constexpr std::size_t maxTextCommandBytes(std::size_t textSize) { return 10 * kMaxFixedChars + 64 + 2 * textSize; }

// Write one command at `out`, which must have room for the most bytes it can
// take (and may be used up to there as scratch space); return its end.
//
// A line: q, colour RG, width w [] 0 d, m/l/S, Q; 70 bytes for in-range values.
char* putLineCommand(char* out, const LinePen& pen, Vec3 from, Vec3 to);
// A text: q, rotation and origin cm, /F1 size Tf, colour RG, BT (text) Tj ET,
// Q, with `(`, `)` and `\` escaped; 96 bytes plus the text when nothing
// needs escaping.
char* putTextCommand(char* out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text);

// The same commands appended to a string; they return the bytes written.
std::size_t writeLineCommand(std::string& out, Vec3 colour, double width, Vec3 from, Vec3 to);
std::size_t writeTextCommand(std::string& out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text);

// Whether a page can declare `sheet` as its size: its width and height are
// whole numbers of points from 100 to 9999 (139 inches), written in a fixed
// place of the head. The line that holds them keeps its length whatever the
// sheet: sizes of four digits take the place of its indentation, so that
// every offset of the file stays. A4 and US Letter are written as always.
constexpr bool pdfDeclaresSheet(PaperSize sheet)
{
    const auto wholePoints = [](double points) {
        return points >= 100 && points <= 9999 && points == static_cast<int>(points);
    };
    return wholePoints(sheet.width) && wholePoints(sheet.height);
}

class PdfPage final : public Canvas {
public:
    // A new page of the size of `sheet` built in `storage`, whose contents
    // are overwritten and whose memory is kept. Throws std::invalid_argument
    // for a sheet it cannot declare (pdfDeclaresSheet).
    explicit PdfPage(std::string storage = {}, PaperSize sheet = kA4Sheet);

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

    std::int64_t streamLength() const { return streamLength_; }
    std::int64_t xrefOffset() const { return xrefOffset_; }

    // Writes the tail, patches the stream length and hands over the file.
    std::string finish() &&;

private:
    // Commands are written straight into bytes_, past the `used_` bytes of
    // the file so far; the rest of bytes_ is room for the next command.
    char* room(std::size_t bytes);
    void advance(const char* commandEnd);

    std::string bytes_;
    std::size_t used_ = 0;
    LinePen pen_;  // the pen of the last line drawn
    std::int64_t streamLength_ = 0;
    std::int64_t xrefOffset_ = kEmptyXrefOffset;
};

// The content stream of a file that PdfPage::finish wrote: the page's
// drawing commands, without the file around them. Throws
// std::invalid_argument for bytes that are not such a file.
std::string_view pdfPageContent(std::string_view file);

}  // namespace tq
