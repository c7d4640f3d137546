#include "app/gui/painter_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>

namespace tq {
namespace {

constexpr char16_t kUndefinedCode = 0x2022;  // bullet: how PDF readers show the unused WinAnsi codes

// Windows-1252 0x80 to 0x9F; everything else is ISO 8859-1, whose codes are
// Unicode's first 256.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC,         kUndefinedCode, 0x201A, 0x0192, 0x201E, 0x2026,         0x2020, 0x2021,  // 0x80
    0x02C6,         0x2030,         0x0160, 0x2039, 0x0152, kUndefinedCode, 0x017D, kUndefinedCode,
    kUndefinedCode, 0x2018,         0x2019, 0x201C, 0x201D, 0x2022,         0x2013, 0x2014,  // 0x90
    0x02DC,         0x2122,         0x0161, 0x203A, 0x0153, kUndefinedCode, 0x017E, 0x0178,
};

constexpr unsigned char kDeleteCode = 0x7F;  // unused in WinAnsiEncoding too

QColor toColour(Vec3 colour) { return QColor::fromRgbF(float(colour.x), float(colour.y), float(colour.z)); }

// The length in device pixels of one page point: the square root of the
// transform's area scale.
double devicePixelsPerPoint(const QTransform& transform) { return std::sqrt(std::abs(transform.determinant())); }

}  // namespace

QString decodeWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code == kDeleteCode)
            text.append(QChar(kUndefinedCode));
        else if (code >= 0x80 && code <= 0x9F)
            text.append(QChar(kWindows1252High[code - 0x80]));
        else
            text.append(QChar(code));
    }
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
