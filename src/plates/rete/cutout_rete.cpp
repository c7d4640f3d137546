#include "plates/rete/cutout_rete.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "drawing/text_box.h"
#include "plates/cut_marks.h"
#include "plates/layout.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"
#include "plates/rete/cutout_geometry.h"
#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/print_pen.h"
#include "plates/rete/revised_ecliptic.h"
#include "plates/rete/revised_rete.h"
#include "plates/rete/star_map.h"
#include "plates/scale_bar.h"
#include "plates/sky.h"

namespace tq {
namespace {

// The parts' widths where the minimum width asks for no more, plate units.
constexpr double kOuterRingWidth = 0.05;  // 2.5 mm at the kit's scale
constexpr double kHubWidth = 0.06;        // from the pivot hole's edge to the inner ring's edge: 3 mm
constexpr double kSpokeWidth = 0.045;     // 2.3 mm

constexpr Vec3 kHatchGrey{0.62, 0.62, 0.62};  // light enough to read the names over, dark enough to see
constexpr double kHatchWidth = 0.2;           // points
constexpr double kHatchSpacing = 2.5;         // points between hatch lines
constexpr double kNameClearance = 0.8;        // points of the hatching left out around a name

// How each layout draws its cut-out rete: the rings of its own obliquity
// and its own ecliptic scale.
struct CutoutStyle {
    TropicRadii (*tropics)();
    void (*drawEcliptic)(Canvas& page, const PageInput& input);
    int nameSize;      // points
    bool piercePoint;  // the pivot marked by strokes around its hole
};

constexpr std::array<std::pair<Layout, CutoutStyle>, 2> kCutoutStyles{{
    {Layout::classic,
     {[] {
          return TropicRadii{rCapricorn, rCancer};
      },
      [](Canvas& page, const PageInput& input) {
          const KitTexts& texts = kitTexts(input.options);
          drawEclipticRing(page, texts.signAbbreviations, declinationSign(input.options), texts.placement);
      },
      kMinimumPrintTextSize, false}},
    {Layout::revised,
     {[] { return tropicRadii(kRevisedObliquityDegrees); },
      [](Canvas& page, const PageInput& input) {
          drawRevisedEclipticRing(page, kitTexts(input.options).signAbbreviations, declinationSign(input.options));
      },
      kMinimumPrintTextSize, true}},
}};

const CutoutStyle& styleOf(Layout layout)
{
    for (const auto& [l, style] : kCutoutStyles)
        if (l == layout) return style;
    return kCutoutStyles.front().second;
}

// Points per plate unit: the scale the page is drawn at.
double cutoutScale(const PageInput&) { return kPointsPerPlateUnit; }

CutoutFrame frameOf(const PageInput& input)
{
    const double s = cutoutScale(input);
    // A millimetre of the finished piece on this page: a kit of another
    // diameter is this page scaled, and the minimum widths hold on the card.
    const double perMm = kPointsPerMm / instrumentScale(input.options);
    const double least = input.options.minWidthMm * perMm;
    const TropicRadii tropics = styleOf(input.options.layout).tropics();
    const double sign = declinationSign(input.options);
    const double hole = kPivotHoleRadius * s;
    return {
        .pivot = transl,
        .outerRadius = tropics.capricorn * s,
        .outerWidth = std::max(kOuterRingWidth * s, least),
        .eclipticCentre = vecAdd(transl, Vec3{0, -(sign * ((tropics.capricorn - tropics.cancer) / 2)) * s, 0}),
        .eclipticRadius = (tropics.capricorn + tropics.cancer) / 2 * s,
        .eclipticWidth = std::max(kEclipticRingWidth * s, least),
        .holeRadius = hole,
        .hubRadius = hole + std::max(kHubWidth * s, least),
        .spokeWidth = std::max(kSpokeWidth * s, least),
        .minWidth = least,
        .tipRegion = kTipRegionMm * perMm,
    };
}

std::string_view trimmed(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

struct NamedStar {
    Vec3 at;  // page point, before the mirror
    double magnitude;
    std::string name;
};

// The cut-out rete before the southern mirror, with the stars it was laid out from.
struct Drawn {
    std::vector<NamedStar> stars;
    CutoutLayout layout;
    CutoutFrame frame;
};

Drawn layOut(const PageInput& input)
{
    Drawn drawn{.frame = frameOf(input)};
    const double s = cutoutScale(input);
    if (input.catalogue) {
        CatalogueReport report =
            readStarMap(*input.catalogue, declinationSign(input.options),
                        [&](const StarRecord& star, int, std::optional<Vec3>) -> std::optional<Vec3> {
                            const StarCross cross = starCross(star);
                            if (!cross.fits) return std::nullopt;
                            const std::string_view name = trimmed(star.name);
                            if (star.drawFlag > 0 && star.labelFlag > 0 && !name.empty())
                                drawn.stars.push_back(
                                    {vecAdd(vecScale(s, cross.point), transl), star.magnitude, std::string(name)});
                            return cross.point;
                        });
        if (input.catalogueReport) *input.catalogueReport = std::move(report);
    }
    std::stable_sort(drawn.stars.begin(), drawn.stars.end(),
                     [](const NamedStar& a, const NamedStar& b) { return a.magnitude < b.magnitude; });
    const int size = styleOf(input.options.layout).nameSize;
    std::vector<CutoutStar> candidates;
    for (const NamedStar& star : drawn.stars) {
        const TextBox flat = textBox(size, {0, 0, 0}, 0, star.name);
        candidates.push_back({star.at, flat.corners[1].x, flat.corners[0].y, flat.corners[3].y, star.name});
    }
    drawn.layout = layOutCutout(drawn.frame, candidates);
    return drawn;
}

// The page point as the page shows it: mirrored on a southern kit.
Vec3 onPage(Vec3 p, const PageInput& input)
{
    return input.options.hemisphere == Hemisphere::south ? mirrorOnPage(p) : p;
}

Ring ringOnPage(const Ring& ring, const PageInput& input)
{
    Ring out;
    for (const Vec3& p : ring.points) out.points.push_back(onPage(p, input));
    // A mirror turns a counter-clockwise ring clockwise: turn it back.
    if (input.options.hemisphere == Hemisphere::south) std::reverse(out.points.begin(), out.points.end());
    return out;
}

Piece pieceOnPage(const Piece& piece, const PageInput& input)
{
    Piece out{ringOnPage(piece.outer, input), {}};
    for (const Ring& hole : piece.holes) out.holes.push_back(ringOnPage(hole, input));
    return out;
}

void drawCutout(Canvas& page, const PageInput& input)
{
    const Drawn drawn = layOut(input);
    const CutoutStyle& style = styleOf(input.options.layout);

    std::vector<Piece> keepClear;
    for (const CutoutPointer& pointer : drawn.layout.pointers) {
        const std::string& name = drawn.stars[pointer.star].name;
        keepClear.push_back(
            {boxRing(grown(textBox(style.nameSize, pointer.nameStart, pointer.nameAngle, name), kNameClearance)), {}});
    }
    // The ecliptic ring carries its scale: it is left unhatched.
    const CutoutFrame& f = drawn.frame;
    keepClear.push_back(annulusPiece(f.eclipticCentre, f.eclipticRadius, f.eclipticRadius - f.eclipticWidth));
    if (!drawn.layout.piece.outer.points.empty()) {
        // The hatch shows a hand with scissors what to keep, as the cut line
        // shows where to cut: a cutter's file leaves both out.
        const StrokeRoleScope guides(page, StrokeRole::cut);
        for (const HatchLine& line : hatchPiece(drawn.layout.piece, keepClear, kHatchSpacing))
            pdfLine(page, kHatchGrey, kHatchWidth, line.from, line.to);
    }

    style.drawEcliptic(page, input);
    for (const CutoutPointer& pointer : drawn.layout.pointers)
        pdfText(page, black, style.nameSize, pointer.nameStart, pointer.nameAngle, drawn.stars[pointer.star].name);
    if (style.piercePoint) {
        PrintPen pen(page, kSecondaryLineWidth);
        drawPiercePoint(pen, {0, 0, 0}, kPivotHoleRadius);
    }
    drawCutOutline(unmirroredSurface(page, input), pieceOnPage(drawn.layout.piece, input));
}

// The scale bar reads left to right on either hemisphere's page.
void drawCutoutScaleBar(Canvas& surface) { drawScaleBar(surface, kReteScaleBarAt, kPrintScaleBar); }

constexpr std::array<Section, 3> kSections{
    [](Canvas& page, const PageInput& input) { drawCutout(page, input); },
    [](Canvas& page, const PageInput& input) { drawCutoutScaleBar(unmirroredSurface(page, input)); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> reteCutoutSections() { return kSections; }

ReteCutout reteCutout(const PageInput& input)
{
    const Drawn drawn = layOut(input);
    ReteCutout cutout{pieceOnPage(drawn.layout.piece, input), {}, drawn.layout.connected};
    for (const CutoutPointer& pointer : drawn.layout.pointers)
        cutout.pointers.push_back({drawn.stars[pointer.star].name, onPage(pointer.tip, input)});
    return cutout;
}

void drawCutOutline(Canvas& page, const Piece& piece)
{
    const auto ring = [&page](const Ring& r) {
        for (std::size_t k = 0; k < r.points.size(); ++k)
            pdfLine(page, black, kCutLineWidth, r.points[k], r.points[(k + 1) % r.points.size()]);
    };
    if (piece.outer.points.empty()) return;
    const StrokeRoleScope guides(page, StrokeRole::cut);
    ring(piece.outer);
    for (const Ring& hole : piece.holes) ring(hole);
    cutOutlineOf(page, [&piece] { return piece; });
}

}  // namespace tq
