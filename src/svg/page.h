// A page as a standalone SVG 1.1 document, drawn through the same canvas as
// the PDF page, for cutting plotters, laser cutters and drawing programs.
//
// The document is the sheet at true size (A4: width 210mm, height 297mm;
// US Letter: 215.9mm by 279.4mm; another sheet: its size in points) with a
// view box in points, so one plate unit stays two inches. The canvas works
// in PDF page points (origin at the lower left corner, y up); SVG's origin is
// the upper left corner with y down, so every y is written as H - y, H being
// the height of the PDF page (842 for A4, 792 for Letter), and text rotations
// change sign.
//
// Lines drawn one after another with the same pen go into one <path>, and
// segments that join end to end into one chain of its data ("M x y L x y L
// ..."), whichever way round each segment was drawn. Texts are <text> elements, the
// page bytes (Windows-1252) written as UTF-8 and XML-escaped. Numbers are
// written with the pages' exact formatter, coordinates to two decimals like
// the PDF page, so the two show the same picture.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/paper_size.h"

namespace tq {

class SvgPage final : public Canvas {
public:
    // A new page of the size of `sheet` built in `storage`, whose contents
    // are overwritten and whose memory is kept. Throws std::invalid_argument
    // for a sheet without a positive width and height.
    explicit SvgPage(std::string storage = {}, PaperSize sheet = kA4Sheet);

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

    // Closes the document and hands it over.
    std::string finish() &&;

private:
    char* room(std::size_t bytes);
    void advance(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }
    void closePath();

    std::string bytes_;
    std::size_t used_ = 0;
    double top_;                // points: y of the sheet's top edge
    bool pathOpen_ = false;     // a <path> is open, drawn with pen colour_ and width_
    std::size_t pathData_ = 0;  // where the open path's d attribute begins in bytes_
    Vec3 colour_{};
    double width_ = 0;
    bool pending_ = false;  // a segment that starts a subpath waits for the next one
    Vec3 pendingFrom_{}, pendingTo_{};
    Vec3 pathEnd_{};  // where the open path's chain ends now, in PDF page points
};

}  // namespace tq
