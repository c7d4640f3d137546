// The rete: the rotating star map of the astrolabe, with its 24-hour ring,
// the eccentric ecliptic ring and the stars of a catalogue.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "plates/page_input.h"

namespace tq {

// The sections of the page in drawing order, ending with the footer. The
// stars are read from input.catalogue as they are drawn (none: no stars),
// and what was read is reported to input.catalogueReport.
std::span<const Section> reteSections();

inline void drawRete(Canvas& page, const PageInput& input) { drawSections(page, reteSections(), input); }

}  // namespace tq
