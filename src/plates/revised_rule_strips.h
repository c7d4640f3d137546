// The rule (alidade) strips of the revised mater pages: the same two
// point-symmetric strips in the bottom and top margins as on the classic
// pages, their outlines drawn as cut lines and their holes as pierce points.
// On the front each carries the declination scale, its numbers upright above
// their ticks; on the back each gets two fold-up sighting vanes with
// pinholes on its right arm, so that the rule can be aimed at a star or
// (letting the sunlight through the front pinhole fall on the back one) at
// the Sun, and the altitude read where its edge crosses the altitude scale.
//
// The back's strips are the front's turned over across their reading edge:
// with the two sheets glued back to back (the back turned over about the
// vertical through the pivot) each back strip lies on a front strip, and one
// cut through both gives a strip with the declination scale on one face and
// the vanes on the other, the vanes' tabs on the front's blank arm.
#pragma once

#include "drawing/canvas.h"
#include "plates/page_input.h"

namespace tq {

enum class RuleStripFace { back, front };

// Both strips of one page: one section, so that a page layout can move the pair.
void drawRevisedRuleStrips(Canvas& page, const PageInput& input, RuleStripFace face);

// The vanes of a strip, in strip coordinates (u along the strip, v across
// it, from the hole centre): each is a tab cut on three sides out of the
// right arm and folded up along its fourth side, across the strip; its
// pinhole stands kVaneHoleHeight above the strip once folded, and the two
// pinholes lie on one line parallel to the reading edge.
struct Vane {
    double fold;  // u of the fold line
    double free;  // u of the free end, cut
};
inline constexpr Vane kVanes[] = {{0.45, 0.70}, {1.40, 1.65}};
inline constexpr double kVaneLow = 0.05;         // v of the tab's side nearer the reading edge
inline constexpr double kVaneHigh = 0.16;        // v of its other side
inline constexpr double kVaneHoleHeight = 0.12;  // u from the fold line to the pinhole
inline constexpr double kVaneHoleRadius = 0.008;
inline constexpr double kStripHoleRadius = 0.05;  // the strip's pivot hole

}  // namespace tq
