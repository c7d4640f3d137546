// A live thumbnail of the latitude plate: the very drawing calls of the mater
// front page, painted on the screen instead of written into the PDF.
#pragma once

#include "plates/kit_options.h"

#include <QRectF>
#include <QSize>
#include <QWidget>

class QPainter;
class QPaintEvent;

namespace tq {

inline constexpr double kPlatePreviewRadius =
    230;  // points around the pivot: the plate disc, down to the Capricorn circle and a margin
inline constexpr double kRevisedPreviewMargin = 4;  // points beyond the revised disc's cut line

// The part of the page the preview shows: the square around the pivot. The
// revised plate carries its rim and caption on the disc, so its window holds
// the whole disc.
QRectF platePreviewWindow(const KitOptions& options = {});

// Paints the latitude plate for `latitude` (degrees from the equator) into
// `target` (device pixels of `painter`): a paper-white disc with the plate on
// it, scaled to fit, drawn for the kit's options as the front page draws it
// (the classic or the revised plate; the southern plate is the mirror image of
// the northern; the texts are in the kit's language).
void paintLatitudePlate(QPainter& painter, const QRectF& target, double latitude, const KitOptions& options = {});

class PlatePreview final : public QWidget {
    Q_OBJECT

public:
    explicit PlatePreview(QWidget* parent = nullptr);

    double latitude() const { return latitude_; }
    // Shows the plate for another latitude (degrees).
    void setLatitude(double latitude);
    // Shows the plate for other options: another hemisphere, language, layout...
    void setKitOptions(const KitOptions& options);
    const KitOptions& kitOptions() const { return options_; }

    void setPreferredSize(QSize size) { preferredSize_ = size; }
    QSize sizeHint() const override { return preferredSize_; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double latitude_ = 0;
    KitOptions options_;
    QSize preferredSize_{128, 128};
};

}  // namespace tq
