#include "app/gui/painter_canvas.h"

#include "drawing/windows1252.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>

namespace tq {
namespace {

QColor toColour(Vec3 colour) { return QColor::fromRgbF(float(colour.x), float(colour.y), float(colour.z)); }

// The length in device pixels of one page point: the square root of the
// transform's area scale.
double devicePixelsPerPoint(const QTransform& transform) { return std::sqrt(std::abs(transform.determinant())); }

}  // namespace

QString decodeWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes)
        text.append(QChar(static_cast<char16_t>(fromWindows1252(static_cast<unsigned char>(c)))));
    return text;
}

QTransform pageToDevice(const QRectF& pagePoints, const QRectF& target)
{
    const double scale = std::min(target.width() / pagePoints.width(), target.height() / pagePoints.height());
    const QPointF centre = target.center();
    const QPointF pageCentre = pagePoints.center();
    // x' = centre.x + (x - pageCentre.x) * scale; y' = centre.y - (y - pageCentre.y) * scale
    return QTransform(scale, 0, 0, -scale, centre.x() - pageCentre.x() * scale, centre.y() + pageCentre.y() * scale);
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {}

void PainterCanvas::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    const double pixels = std::max(width * devicePixelsPerPoint(painter_.worldTransform()), kMinimumLinePixels);
    QPen pen(toColour(colour), pixels, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);  // the width is in device pixels, whatever the transform
    painter_.setPen(pen);
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterCanvas::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    // Helvetica where the desktop has it, else its sans serif stand-in.
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kReferenceFontPixels);

    painter_.save();
    painter_.translate(at.x, at.y);
    painter_.rotate(angle);  // counter-clockwise on the page, whose y axis points up
    const double scale = double(size) / kReferenceFontPixels;
    painter_.scale(scale, -scale);  // letters upright again: text is laid out with y down
    painter_.setFont(font);
    painter_.setPen(toColour(colour));
    painter_.drawText(QPointF(0, 0), decodeWindows1252(text));
    painter_.restore();
}

}  // namespace tq
