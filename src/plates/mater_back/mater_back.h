// The back of the mater: calendar ring, zodiac ring with the altitude scale,
// shadow square, two rule strips and the legend of the sign abbreviations.
// The same for every latitude.
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "plates/page_input.h"

namespace tq {

// The sections of the page in drawing order, ending with the footer.
std::span<const Section> materBackSections();

inline void drawMaterBack(Canvas& page, const PageInput& input) { drawSections(page, materBackSections(), input); }

}  // namespace tq
