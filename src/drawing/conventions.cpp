/*
 * Maps plate-unit elements onto page points and hands them to a Canvas. Ticks and polylines become
 * pen-width segments, circles are sampled through the same Polyline, and labels and the footer
 * become texts. A Polyline keeps its previous sample, so each new point draws one segment whose
 * end order follows SegmentOrder.
 */
#include "drawing/conventions.h"

#include <cmath>

#include "drawing/text_metrics.h"
#include "math/elementary.h"

namespace tq {

void drawTick(Canvas& page, Vec3 colour, Vec3 from, Vec3 to)
{
    pdfLine(page, colour, penWidth, toPage(from), toPage(to));
}

void Polyline::add(Vec3 ph)
{
    // The first point of a run only becomes hp_; no segment is drawn.
    if (first_) {
        first_ = false;
    } else if (order_ == SegmentOrder::oldFirst) {
        drawTick(page_, colour_, hp_, ph);
    } else {
        drawTick(page_, colour_, ph, hp_);
    }
    hp_ = ph;
}

void drawCircle(Canvas& page, Vec3 colour, SegmentOrder order, double r, double n, double limit)
{
    drawSampled(page, colour, order, 0.0, limit, n, [r](double t) {
        // t counts half-turns, so t * pi is the angle in radians; the default limit 2.0 runs once
        // round.
        const SinCos a = crSinCos(t * pi);
        return Vec3{r * a.cos, r * a.sin, 0};
    });
}

LabelText formatFixed(double value, int width, int decimals)
{
    LabelText text;
    // The length is the end the formatter returns minus the buffer's start.
    text.size_ =
        static_cast<std::size_t>(formatFixedInto(text.bytes_.data(), value, width, decimals) - text.bytes_.data());
    return text;
}

void drawLabel(Canvas& page, int size, Vec3 textort, double angle, std::string_view text)
{
    pdfText(page, black, size, toPage(textort), angle, text);
}

void drawFooter(Canvas& page, std::string_view footerText)
{
    pdfText(page, black, kFooterSize, kFooterAnchor, 0, footerText);
}

double sheetFooterRoom(double sheetWidth) { return sheetWidth - kFooterAnchor.x; }

// The footer starts at x = 400, so its mirror ends at 2 * axis - 400: with axis 297.5 that leaves
// 195 points to the left edge.
double mirroredFooterRoom(double mirrorAxisX) { return 2 * mirrorAxisX - kFooterAnchor.x; }

std::size_t footerCharactersFitting(std::string_view footerText, double room)
{
    // The advance of each first part, summed as textWidth sums it: in
    // thousandths of the size (a character's own advance at size 1000 is its
    // width in thousandths), scaled at the end.
    double thousandths = 0;
    std::size_t n = 0;
    for (; n < footerText.size(); ++n) {
        thousandths += textWidth(footerText.substr(n, 1), 1000);
        // The loop stops at the first character that overflows, so n counts only those that fit;
        // an empty text gives 0.
        if (thousandths * kFooterSize / 1000 > room) break;
    }
    return n;
}

}  // namespace tq
