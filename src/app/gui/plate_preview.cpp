#include "app/gui/plate_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "app/gui/painter_canvas.h"
#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "plates/layout.h"
#include "plates/mater_front/mater_front.h"
#include "plates/mater_front/revised_mater_front.h"
#include "plates/revised_disc_outline.h"

namespace tq {
namespace {

constexpr int kMinimumPreviewPixels = 64;    // below this the plate is only a smudge
constexpr double kPaperRimPoints = 0.5;      // points: the grey outline of the paper disc
constexpr double kDegreesPerHalfTurn = 180;  // the plate takes the latitude in half-turns

double previewRadius(const KitOptions& options)
{
    // The revised disc reaches furthest at the top of its hanging ring.
    return options.layout == Layout::revised
               ? (kThroneCentre + kThroneRadius) * kPointsPerPlateUnit + kRevisedPreviewMargin
               : kPlatePreviewRadius;
}

// The front page's section that draws the plate disc.
Section plateSection(const KitOptions& options)
{
    return options.layout == Layout::revised ? drawRevisedPlate : drawLatitudePlate;
}

}  // namespace

QRectF platePreviewWindow(const KitOptions& options)
{
    const double radius = previewRadius(options);
    return {transl.x - radius, transl.y - radius, 2 * radius, 2 * radius};
}

void paintLatitudePlate(QPainter& painter, const QRectF& target, double latitude, const KitOptions& options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(pageToDevice(platePreviewWindow(options), target), true);

    const double radius = previewRadius(options);
    painter.setPen(QPen(Qt::lightGray, kPaperRimPoints));
    painter.setBrush(Qt::white);  // the paper the plate is printed on
    painter.drawEllipse(QPointF(transl.x, transl.y), radius, radius);
    painter.setBrush(Qt::NoBrush);

    PainterCanvas canvas(painter);
    const PageInput input{.options = options, .latitudeOverPi = latitude / kDegreesPerHalfTurn};
    const Section plate[] = {plateSection(options)};
    drawForHemisphere(canvas, plate, input);
    painter.restore();
}

PlatePreview::PlatePreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlatePreview::setLatitude(double latitude)
{
    latitude_ = latitude;
    update();
}

void PlatePreview::setKitOptions(const KitOptions& options)
{
    options_ = options;
    update();
}

QSize PlatePreview::minimumSizeHint() const { return {kMinimumPreviewPixels, kMinimumPreviewPixels}; }

void PlatePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLatitudePlate(painter, QRectF(rect()), latitude_, options_);
}

}  // namespace tq
