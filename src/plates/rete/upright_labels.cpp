#include "plates/rete/upright_labels.h"

#include "drawing/conventions.h"
#include "math/elementary.h"

namespace tq {

double positionAngle(Vec3 p) { return crAtan2(p.y, p.x) / pi * 180; }

Vec3 centredStart(int size, Vec3 centre, double angle, std::string_view text)
{
    // The box of the text set flat from the origin gives its extent along
    // the baseline and across it.
    const TextBox flat = textBox(size, {0, 0, 0}, 0, text);
    const double halfWidth = flat.corners[1].x / 2;
    const double middle = (flat.corners[0].y + flat.corners[3].y) / 2;
    const double radians = angle / 180 * pi;
    const Vec3 along{crCos(radians), crSin(radians), 0};
    const Vec3 up{-along.y, along.x, 0};
    return vecAdd(centre, vecAdd(vecScale(-halfWidth, along), vecScale(-middle, up)));
}

TextBox drawUprightLabel(Canvas& page, int size, Vec3 centre, std::string_view text)
{
    const double angle = uprightAngle(positionAngle(centre));
    const Vec3 start = centredStart(size, toPage(centre), angle, text);
    pdfText(page, black, size, start, angle, text);
    return textBox(size, start, angle, text);
}

}  // namespace tq
