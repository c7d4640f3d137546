// The rete of the revised layout: the same sky as the classic rete, drawn
// so that a newcomer reads it right.
//
// - The pivot is a pierce point: nothing is drawn inside its hole, and no
//   star, line or name of the catalogue either.
// - The hour ring's numbers read upright at the top of the rete, with their
//   tops away from the pivot; 6 and 9 are underlined, so that a number read
//   upside down is not taken for the other.
// - The ecliptic is drawn for the obliquity of the whole revised kit, so it
//   touches the plate's tropics, and graduated by ecliptic longitude, with
//   the sign names at the middle of each sign.
// - Star names are placed beside their stars where they cover no other
//   text, no scale, no tick and no star; a name that finds no free place is
//   left out and reported.
// - Every text is at least 6 points and every line at least the secondary
//   print pen (rings and the ecliptic in the main one), so that the rete
//   survives an office printer; a star's cross grows in size and weight
//   with its brightness, and first-magnitude stars carry a second, diagonal
//   cross.
// - The outline to cut along is drawn heavier, and a scale bar lets the
//   builder check that the page was printed at 100 %.
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "plates/page_input.h"
#include "plates/print_sizes.h"
#include "plates/rete/free_places.h"

namespace tq {

// Hour ring, in plate units about the pivot. The inner and outer circles are
// those of the classic rete (1.59, 1.67).
inline constexpr double kRevisedHourBaseline = 1.6035;               // baselines of the hour numbers
inline constexpr double kRevisedHourUnderline = 1.5970;              // the line under 6 and 9
inline constexpr double kRevisedHourTickInner = 1.640;               // inner end of the hour ticks
inline constexpr double kRevisedQuarterTickInner = 1.653;            // inner end of the quarter-hour ticks
inline constexpr int kRevisedHourLabelSize = kMinimumPrintTextSize;  // points

// The page point of the scale bar's left end: the lower left corner of the
// sheet, clear of the rete, the footer and the edge.
inline constexpr Vec3 kReteScaleBarAt{40, 60, 0};

// The sections of the revised rete in drawing order, ending with the footer.
std::span<const Section> revisedReteSections();

// The circle 1.59, the 96 ticks and the 24 upright numbers, the outer circle
// 1.67 as the cut line.
void drawRevisedHourRing(Canvas& page);

// What a name on the revised rete must keep clear of before any star is
// drawn: the pierce point and its hole, the hour ring and the ecliptic ring
// as the page draws them (before any mirror).
FreePlaces revisedReteObstacles(const PageInput& input);

}  // namespace tq
