#include "plates/rete/star_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/conventions.h"
#include "geometry/projection.h"
#include "math/elementary.h"

namespace tq {
namespace {

constexpr double kNameTurn = 90;  // degrees from the star's radius: names run across it

}  // namespace

Vec3 starPlatePoint(double ra, double dec)
{
    const double alpha = (ra / 180) * pi;
    const double delta = (dec / 180) * pi;
    Vec3 ph{crSin(alpha) * crCos(delta), crCos(alpha) * crCos(delta), crSin(delta)};
    ph = projectStereo(zr_h, zr_z, ph);
    // The direction above has ra running clockwise from +y; a half-turn about
    // x mirrors it and a quarter turn about z brings ra = 0 to +x.
    ph = rotateX(ph, pi);
    ph = rotateZ(ph, kQuarterTurn);
    return ph;
}

StarCross starCross(const StarRecord& star)
{
    const Vec3 ph = starPlatePoint(star.ra, star.dec);
    const double s = crossArm(star.magnitude);
    const Vec3 sizex{s, 0, 0};
    const Vec3 sizey{0, s, 0};
    // Ends of the horizontal arm, then of the vertical arm. A star fainter
    // than magnitude 5 has a negative s: the same cross, written from the other end.
    const std::array<Vec3, 4> arms{vecAdd(ph, vecScale(-1, sizex)), vecAdd(ph, sizex), vecAdd(ph, vecScale(-1, sizey)),
                                   vecAdd(ph, sizey)};

    bool fits = withinPageRange(toPage(ph));
    if (star.drawFlag > 0)
        for (const Vec3& end : arms) fits = fits && withinPageRange(toPage(end));
    return {ph, arms, fits};
}

bool crossFitsAtPivot(const StarRecord& star)
{
    StarRecord atPivot = star;
    atPivot.dec = 90;
    return starCross(atPivot).fits;
}

PageEdge pageEdgeDeclinations()
{
    PageEdge edge{-90, 90};
    // Every whole degree of right ascension; at each, the parallel where the
    // star's point leaves the page, halving the interval to 0.01 degree.
    for (int ra = 0; ra < 360; ++ra) {
        double inside = 90;
        double outside = -90;
        while (inside - outside > 0.01) {
            const double middle = (inside + outside) / 2;
            (withinPageRange(toPage(starPlatePoint(ra, middle))) ? inside : outside) = middle;
        }
        edge.nearest = std::max(edge.nearest, inside);
        edge.farthest = std::min(edge.farthest, inside);
    }
    return edge;
}

std::optional<Vec3> drawStar(Canvas& page, const StarRecord& star, std::optional<Vec3> previous)
{
    const auto [ph, arms, fits] = starCross(star);
    if (!fits) return std::nullopt;

    if (star.drawFlag > 0) {
        drawTick(page, blue, arms[0], arms[1]);
        drawTick(page, blue, arms[2], arms[3]);
        if (star.labelFlag > 0) drawLabel(page, kStarLabelSize, ph, star.ra + kNameTurn, star.name);
    }
    // The line is drawn whether or not either star has its cross: a record
    // with drawFlag 0 can still be a corner of a figure.
    if (star.lineFlag > 0 && previous) drawTick(page, blue, ph, *previous);
    return ph;
}

CatalogueReport drawStarMap(Canvas& page, std::string_view catalogue, double declinationSign)
{
    return readStarMap(catalogue, declinationSign,
                       [&page](const StarRecord& record, int, std::optional<Vec3> previous) {
                           return drawStar(page, record, previous);
                       });
}

}  // namespace tq
