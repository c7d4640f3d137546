#include "app/gui/app_icon.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>

namespace tq {
namespace {

constexpr std::array<int, 6> kIconSizes{16, 24, 32, 48, 64, 256};  // pixels, square

// The drawing is laid out on a 64-unit square and scaled to each size.
constexpr double kIconUnits = 64;
constexpr double kRimRadius = 27;         // units: outer edge of the mater
constexpr double kThroneRadius = 5;       // units: the ring at the top that the astrolabe hangs from
constexpr double kPlateRadius = 21;       // units: the engraved plate inside the rim
constexpr double kTickInner = 23.5;       // units: inner end of the rim's hour ticks
constexpr int kRimTicks = 24;             // one per hour
constexpr double kEclipticRadius = 12;    // units: the rete's ecliptic ring
constexpr double kEclipticOffset = -5.5;  // units: its centre lies off the pivot, towards the top
constexpr double kHorizonRadius = 15;     // units: a horizon circle on the plate
constexpr double kHorizonOffset = 7;      // units: its centre lies below the pivot
constexpr double kRuleAngle = -35;        // degrees: the rule across the face, turned clockwise
constexpr double kRuleHalfLength = 24;    // units
constexpr double kRuleHalfWidth = 2.2;    // units
constexpr double kPivotRadius = 2.2;      // units

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kIconUnits, size / kIconUnits);
    painter.translate(kIconUnits / 2, kIconUnits / 2 + 3);  // the throne needs room above the rim

    const QColor brassDark(110, 70, 20);
    const QColor brass(214, 167, 72);
    const QColor brassLight(245, 214, 140);
    const QColor plate(250, 244, 225);
    const QColor engraving(170, 40, 30);

    painter.setPen(QPen(brassDark, 2.5));
    painter.setBrush(brass);
    painter.drawEllipse(QPointF(0, -kRimRadius - kThroneRadius + 2), kThroneRadius, kThroneRadius);
    painter.drawEllipse(QPointF(0, 0), kRimRadius, kRimRadius);

    painter.setPen(QPen(brassDark, 1));
    for (int i = 0; i < kRimTicks; ++i) {
        const double a = 2 * std::numbers::pi * i / kRimTicks;  // radians
        painter.drawLine(QPointF(kTickInner * std::cos(a), kTickInner * std::sin(a)),
                         QPointF(kRimRadius * std::cos(a), kRimRadius * std::sin(a)));
    }

    painter.setPen(QPen(brassDark, 1.2));
    painter.setBrush(plate);
    painter.drawEllipse(QPointF(0, 0), kPlateRadius, kPlateRadius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(engraving, 1.4));
    painter.drawEllipse(QPointF(0, kHorizonOffset), kHorizonRadius, kHorizonRadius);
    painter.setPen(QPen(brassDark, 2.2));
    painter.drawEllipse(QPointF(0, kEclipticOffset), kEclipticRadius, kEclipticRadius);

    painter.rotate(kRuleAngle);
    painter.setPen(QPen(brassDark, 1));
    painter.setBrush(brassLight);
    painter.drawRect(QRectF(-kRuleHalfLength, -kRuleHalfWidth, 2 * kRuleHalfLength, 2 * kRuleHalfWidth));
    painter.setBrush(brassDark);
    painter.drawEllipse(QPointF(0, 0), kPivotRadius, kPivotRadius);
    return pixmap;
}

}  // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : kIconSizes) icon.addPixmap(drawIcon(size));
    return icon;
}

}  // namespace tq
