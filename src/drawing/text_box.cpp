#include "drawing/text_box.h"

#include <algorithm>

#include "drawing/text_metrics.h"
#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {

namespace {

// Helvetica's vertical metrics, in thousandths of the font size.
constexpr double kCapHeight = 0.718;      // top of H, of digits, and of the tallest lower-case letters
constexpr double kAccentedCapTop = 0.93;  // top of the accent over a capital (À to Ý)
constexpr double kDescent = 0.207;        // bottom of g, j, p, q, y and of brackets

bool descends(unsigned char c)
{
    constexpr std::string_view kDescending = "gjpqyQ,;()[]{}|/@$_";
    return kDescending.find(static_cast<char>(c)) != std::string_view::npos || c == 0xE7 || c == 0xC7 || c == 0xFD ||
           c == 0xFF;
}

bool accentedCapital(unsigned char c) { return c >= 0xC0 && c <= 0xDD && c != 0xD7; }

struct Interval {
    double low, high;
};

Interval projected(const TextBox& box, Vec3 axis)
{
    Interval out{vecDot(box.corners[0], axis), vecDot(box.corners[0], axis)};
    for (const Vec3& corner : box.corners) {
        const double d = vecDot(corner, axis);
        out.low = std::min(out.low, d);
        out.high = std::max(out.high, d);
    }
    return out;
}

// Directions of the box's edges: its baseline and its upright.
std::array<Vec3, 2> edgeAxes(const TextBox& box)
{
    const Vec3 along = vecAdd(box.corners[1], vecScale(-1, box.corners[0]));
    const Vec3 up = vecAdd(box.corners[3], vecScale(-1, box.corners[0]));
    return {Vec3{-along.y, along.x, 0}, Vec3{-up.y, up.x, 0}};
}

bool separated(Interval a, Interval b) { return a.high <= b.low || b.high <= a.low; }

}  // namespace

TextBox textBox(double size, Vec3 at, double angle, std::string_view text)
{
    double bottom = 0;
    double top = kCapHeight;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (descends(c)) bottom = -kDescent;
        if (accentedCapital(c)) top = kAccentedCapTop;
    }
    const double width = textWidth(text, size);
    const double radians = angle / 180 * pi;
    const Vec3 along{crCos(radians), crSin(radians), 0};  // the same bits on every machine
    const Vec3 up{-along.y, along.x, 0};
    const auto corner = [&](double x, double y) {
        return vecAdd(at, vecAdd(vecScale(x, along), vecScale(y * size, up)));
    };
    return {{corner(0, bottom), corner(width, bottom), corner(width, top), corner(0, top)}};
}

TextBox grown(const TextBox& box, double margin)
{
    const Vec3 along = vecAdd(box.corners[1], vecScale(-1, box.corners[0]));
    const Vec3 up = vecAdd(box.corners[3], vecScale(-1, box.corners[0]));
    const double alongLength = vecNorm(along);
    const double upLength = vecNorm(up);
    const Vec3 a = alongLength > 0 ? vecScale(margin / alongLength, along) : Vec3{margin, 0, 0};
    const Vec3 u = upLength > 0 ? vecScale(margin / upLength, up) : Vec3{0, margin, 0};
    const Vec3 minusA = vecScale(-1, a);
    const Vec3 minusU = vecScale(-1, u);
    return {{vecAdd(box.corners[0], vecAdd(minusA, minusU)), vecAdd(box.corners[1], vecAdd(a, minusU)),
             vecAdd(box.corners[2], vecAdd(a, u)), vecAdd(box.corners[3], vecAdd(minusA, u))}};
}

bool boxesOverlap(const TextBox& a, const TextBox& b)
{
    for (const TextBox* box : {&a, &b})
        for (const Vec3& axis : edgeAxes(*box))
            if (separated(projected(a, axis), projected(b, axis))) return false;
    return true;
}

bool segmentCrossesBox(Vec3 from, Vec3 to, const TextBox& box)
{
    // A segment is a degenerate box: separate it from the box on the box's
    // two axes and on the segment's normal.
    const TextBox segment{{from, to, to, from}};
    std::array<Vec3, 3> axes{};
    const auto [first, second] = edgeAxes(box);
    axes[0] = first;
    axes[1] = second;
    axes[2] = Vec3{-(to.y - from.y), to.x - from.x, 0};
    for (const Vec3& axis : axes) {
        if (vecNorm(axis) == 0) continue;
        if (separated(projected(segment, axis), projected(box, axis))) return false;
    }
    return true;
}

}  // namespace tq
