// The revised mater pages drawn into a log of every call in order, and the
// checks both pages share: text boxes that must not overlap, nothing in a
// pivot hole, ring texts upright where they are read.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/kit_pages.h"
#include "drawing/text_box.h"
#include "geometry/vec3.h"

namespace tq::test {

struct Call {
    bool isText = false;
    double width = 0;   // line
    Vec3 from{}, to{};  // line
    Vec3 at{};          // text
    int size = 0;
    double angle = 0;
    std::string text;
    Vec3 colour{};
};

class OrderedLog final : public Canvas {
public:
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override
    {
        calls.push_back({false, width, from, to, {}, 0, 0, {}, colour});
    }
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view t) override
    {
        calls.push_back({true, 0, {}, {}, at, size, angle, std::string(t), colour});
    }
    std::vector<Call> texts() const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.isText) out.push_back(c);
        return out;
    }
    std::vector<Call> lines() const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (!c.isText) out.push_back(c);
        return out;
    }
    std::vector<Call> calls;
};

inline PageInput revisedInput(double latitude, Hemisphere hemisphere = Hemisphere::north)
{
    PageInput input;
    input.options.layout = Layout::revised;
    input.options.hemisphere = hemisphere;
    input.latitudeOverPi = latitude / 180;
    return input;
}

// The page as every surface gets it: mirrored for the south.
inline OrderedLog drawRevised(const KitPage& page, const PageInput& input)
{
    OrderedLog log;
    drawKitPage(log, page, input);
    return log;
}

inline TextBox boxOf(const Call& text) { return textBox(text.size, text.at, text.angle, text.text); }

inline Vec3 boxCentre(const TextBox& box)
{
    return {(box.corners[0].x + box.corners[2].x) / 2, (box.corners[0].y + box.corners[2].y) / 2, 0};
}

// Every pair of texts whose boxes share interior points.
inline std::vector<std::string> overlappingTexts(const std::vector<Call>& texts)
{
    std::vector<TextBox> boxes;
    for (const Call& t : texts) boxes.push_back(boxOf(t));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxesOverlap(boxes[i], boxes[j])) out.push_back("'" + texts[i].text + "' and '" + texts[j].text + "'");
    return out;
}

// The least distance from the point c to the segment from a to b.
inline double distanceToSegment(Vec3 c, Vec3 a, Vec3 b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y);
}

// The least distance from the point c to a text's box (0 if inside).
inline double distanceToBox(Vec3 c, const TextBox& box)
{
    bool inside = true;
    double least = 1e300;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 a = box.corners[i], b = box.corners[(i + 1) % 4];
        least = std::fmin(least, distanceToSegment(c, a, b));
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) inside = false;
    }
    return inside ? 0 : least;
}

// A text's "up": the direction from its baseline to its top.
inline Vec3 upOf(double angleDegrees)
{
    const double a = angleDegrees / 180 * 3.141592653589793;
    return {-std::sin(a), std::cos(a), 0};
}

// Nothing but the hole's own outline comes into the pivot hole, and no text
// comes onto the pierce marks around it.
inline void expectPivotClear(const OrderedLog& log, Vec3 pivot, double holeRadius)
{
    const double hole = 144 * holeRadius;
    const double marks = 3 * hole;
    for (const Call& c : log.calls) {
        if (c.isText) {
            EXPECT_GT(distanceToBox(pivot, boxOf(c)), marks) << "'" << c.text << "'";
            continue;
        }
        const bool outline = std::fabs(std::hypot(c.from.x - pivot.x, c.from.y - pivot.y) - hole) < 0.01 &&
                             std::fabs(std::hypot(c.to.x - pivot.x, c.to.y - pivot.y) - hole) < 0.01;
        const double least = distanceToSegment(pivot, c.from, c.to);
        if (outline) {
            EXPECT_GT(least, 0.98 * hole);  // a chord of the outline (16 chords or more)
        } else {
            EXPECT_GE(least, hole - 1e-9)
                << fmt::format("{:.2f} {:.2f} - {:.2f} {:.2f}", c.from.x, c.from.y, c.to.x, c.to.y);
        }
    }
}

// Where a page point lies in the sky of a plate of latitude phi (its
// magnitude; a southern page is the mirror image of the northern one about
// the pivot's vertical). The plate is the stereographic image from the
// south celestial pole on the equator's plane: radius r = tan((90 - d) / 2)
// for declination d, the upper meridian up the page, west to the right.
struct SkyPoint {
    double altitude;  // degrees
    double azimuth;   // degrees from north through east, 0 to 360, as the plate's hemisphere reads it
};
inline SkyPoint skyOf(Vec3 page, double phi, bool south)
{
    constexpr Vec3 kPivot{297.5, 421, 0};
    constexpr double kUnit = 144;  // points per plate unit
    const auto radians = [](double degrees) { return degrees * M_PI / 180; };
    const auto degrees = [](double radians) { return radians * 180 / M_PI; };
    const double x = (south ? -1 : 1) * (page.x - kPivot.x) / kUnit, y = (page.y - kPivot.y) / kUnit;
    const double r = std::hypot(x, y);
    const double d = radians(90) - 2 * std::atan(r);
    const double h = std::atan2(x, y);  // hour angle, westwards from the upper meridian
    const double p = radians(phi);
    const double altitude = std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h));
    double azimuth = degrees(
        std::atan2(-std::cos(d) * std::sin(h), std::sin(d) * std::cos(p) - std::cos(d) * std::sin(p) * std::cos(h)));
    // The southern plate is the northern one with north and south swapped
    // and mirrored, so that east stays east.
    if (south) azimuth = 180 - azimuth;
    return {degrees(altitude), std::fmod(azimuth + 720, 360)};
}

// The angle between two directions, in degrees, 0 to 180.
inline double angleBetween(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 720, 360));
    return std::fmin(d, 360 - d);
}

}  // namespace tq::test
