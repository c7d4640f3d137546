// The southern kit for latitude -phi is, segment for segment, the mirror
// image about the vertical through the pivot of the northern kit for +phi
// drawn with every declination negated: the plate as it is (its grid is the
// same for both poles), the rete with each star at (ra, -dec), the mater back
// as it is. The rete's ecliptic ring, drawn with negated declinations, is the
// northern ring turned half a turn about the pivot. Texts are not mirrored and
// are left out of the comparison; compared is what the page prints, two
// decimals of a point.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/kit_pages.h"
#include "drawing/mirrored_canvas.h"
#include "plates/page_input.h"

namespace tq {
namespace {

struct Segment {
    Vec3 from, to;
};

// Records the segments a section draws.
class SegmentLog final : public Canvas {
public:
    void line(Vec3, double, Vec3 from, Vec3 to) override { segments.push_back({from, to}); }
    void text(Vec3, int, Vec3, double, std::string_view) override {}
    std::vector<Segment> segments;
};

constexpr double kPrintedDigit = 0.01 + 1e-9;  // points: the last digit a page prints

bool samePoint(Vec3 a, Vec3 b)
{
    return std::fabs(a.x - b.x) <= kPrintedDigit && std::fabs(a.y - b.y) <= kPrintedDigit;
}

std::string catalogueText(bool negated)
{
    std::ifstream in(std::string(TESSARINDOL_SOURCE_DIR) + "/data/stars_south.txt");
    std::ostringstream out;
    std::string flag, ra, dec, rest;
    while (in >> flag >> ra >> dec && std::getline(in, rest))
        out << flag << ' ' << ra << ' ' << (negated ? (dec[0] == '-' ? dec.substr(1) : "-" + dec) : dec) << rest
            << '\n';
    return out.str();
}

// The segments of each section of a page.
std::vector<std::vector<Segment>> sectionSegments(const KitPage& page, double latitude, Hemisphere hemisphere)
{
    const std::string stars = catalogueText(hemisphere == Hemisphere::north);
    PageInput input{.options = {.hemisphere = hemisphere}, .latitudeOverPi = latitude / 180, .catalogue = stars};
    std::vector<std::vector<Segment>> sections;
    for (const Section section : page.sections(input.options)) {
        SegmentLog log;
        if (hemisphere == Hemisphere::south) {
            MirroredCanvas mirrored(log);
            section(mirrored, input);
        } else {
            section(log, input);
        }
        sections.push_back(std::move(log.segments));
    }
    return sections;
}

Vec3 halfTurn(Vec3 p) { return {2 * kMirrorAxisX - p.x, 2 * 421.0 - p.y, 0}; }

// Every segment of `a` has its match in `b`, either way round.
bool sameSegmentSet(const std::vector<Segment>& a, const std::vector<Segment>& b)
{
    if (a.size() != b.size()) return false;
    std::vector<bool> used(b.size());
    for (const Segment& s : a) {
        bool found = false;
        for (std::size_t k = 0; k < b.size() && !found; ++k)
            if (!used[k] && ((samePoint(s.from, b[k].from) && samePoint(s.to, b[k].to)) ||
                             (samePoint(s.from, b[k].to) && samePoint(s.to, b[k].from))))
                used[k] = found = true;
        if (!found) return false;
    }
    return true;
}

TEST(Mirror, TheSouthernKitIsTheMirroredNorthernKitWithNegatedDeclinations)
{
    constexpr std::size_t kEclipticSection = 2;  // of the rete
    for (const double latitude : {0.1, 23.4, 33.9, 51.1, 66.6, 89.9}) {
        for (const KitPage& page : kitPages(KitOptions{})) {
            SCOPED_TRACE(std::string(page.stem) + " at " + std::to_string(latitude));
            const auto north = sectionSegments(page, latitude, Hemisphere::north);
            const auto south = sectionSegments(page, latitude, Hemisphere::south);
            ASSERT_EQ(north.size(), south.size());
            std::size_t segments = 0;
            for (std::size_t s = 0; s < north.size(); ++s) {
                segments += south[s].size();
                if (page.stem == "tq_rete" && s == kEclipticSection) {
                    std::vector<Segment> turned;
                    for (const Segment& n : north[s]) turned.push_back({halfTurn(n.from), halfTurn(n.to)});
                    EXPECT_TRUE(sameSegmentSet(turned, south[s])) << "ecliptic ring";
                    continue;
                }
                ASSERT_EQ(north[s].size(), south[s].size()) << "section " << s;
                for (std::size_t k = 0; k < north[s].size(); ++k) {
                    const Segment& n = north[s][k];
                    const Segment& m = south[s][k];
                    ASSERT_TRUE(samePoint(mirrorOnPage(n.from), m.from) && samePoint(mirrorOnPage(n.to), m.to))
                        << "section " << s << " segment " << k;
                }
            }
            EXPECT_GT(segments, 1000u);
        }
    }
}

}  // namespace
}  // namespace tq
