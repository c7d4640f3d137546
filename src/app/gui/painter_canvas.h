// The kit's drawing seam on a screen: the same line and text calls that make
// a PDF page, painted with a QPainter.
//
// The painter's world transform is expected to map page points (origin at the
// lower left corner of the sheet, y up) to the device, flipping y; the canvas
// undoes the flip for text so that letters stand upright.
#pragma once

#include <string_view>

#include <QPainter>
#include <QString>

#include "drawing/canvas.h"

namespace tq {

inline constexpr double kMinimumLinePixels = 0.7;  // device pixels: the 0.15-point pen would vanish on a thumbnail
inline constexpr int kReferenceFontPixels = 64;    // glyphs are laid out at this size, then scaled to the text size

// Windows-1252 bytes (the pages' WinAnsiEncoding) to Unicode. The codes that
// Windows-1252 leaves undefined show as a bullet, as PDF readers show them.
QString decodeWindows1252(std::string_view bytes);

// A transform that shows the page rectangle `pagePoints` (in page points, y up)
// in `target` (device pixels, y down), centred and scaled to fit, flipping y.
QTransform pageToDevice(const QRectF& pagePoints, const QRectF& target);

class PainterCanvas final : public Canvas {
public:
    // `painter` must outlive the canvas; its transform maps page points to the device.
    explicit PainterCanvas(QPainter& painter);

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

private:
    QPainter& painter_;
};

}  // namespace tq
