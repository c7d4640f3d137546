// The front of the mater in the revised layout: the latitude plate drawn for
// one obliquity (23.44 degrees, the tropics that the revised rete's ecliptic
// touches), the unequal hours of the night between the tropics, the rim with
// upright numbers, cut line and pierce point, the caption, the rule strips
// with their declination scale, and a scale bar.
//
// Every text of the plate is set by a layout that keeps its box clear of
// every other text box and of the pierce marks about the pivot; a label
// that finds no free place along its line is left out.
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "plates/layout.h"
#include "plates/page_input.h"

namespace tq {

// Plate lines stop this far from the pivot (plate units), where the pierce
// point's strokes begin; no text comes within kRevisedTextClearance.
inline constexpr double kRevisedLineClearance = 1.5 * kPivotHoleRadius;
inline constexpr double kRevisedTextClearance = 3 * kPivotHoleRadius;

// The plate and everything on the disc: grid, rim, caption, labels.
void drawRevisedPlate(Canvas& page, const PageInput& input);

// The sections of the page in drawing order: the disc, the pair of rule
// strips, the scale bar, the footer.
std::span<const Section> revisedMaterFrontSections();

}  // namespace tq
