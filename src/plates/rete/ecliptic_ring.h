// The ecliptic ring of the rete.
//
// The ecliptic, the sun's yearly path, is a great circle inclined to the
// equator by the obliquity (23 degrees here). Projected from the south pole
// onto the equatorial plane it becomes a circle that is not centred on the
// pivot: it touches the tropic of Cancer at the top and the tropic of
// Capricorn at the bottom, so its centre lies at (0, -e) with
// e = (rCapricorn - rCancer) / 2 and its radius is (rCapricorn + rCancer) / 2.
// Since rCapricorn * rCancer = 1 it crosses the equator at the equinoxes (+-1, 0).
//
// The ring is graduated by equal angles about the pivot (by right ascension,
// not by ecliptic longitude): a tick per degree between an outer and an
// inner circle 0.1 plate units apart, the numbers 10 and 20 in every
// 30-degree division and the names of the twelve signs, Aries beginning at
// the vernal equinox on the positive x axis.
#pragma once

#include "drawing/canvas.h"
#include "plates/page_texts.h"

namespace tq {

inline constexpr double kEclipticRingWidth = 0.1;  // plate units between the outer and the inner circle

// The outer circle, the scale, the inner circle. A declination sign of -1
// draws the ring with every declination negated, as the southern rete needs
// before its mirror. The classic placement writes each sign name after its
// division's tick; the measured one writes the names after the scale, each
// centred in the inner half of the ring and set along it, for names of any
// length.
void drawEclipticRing(Canvas& page, const SignTexts& signAbbreviations, double declinationSign = 1.0,
                      TextFit placement = TextFit::classic);

// The 362 ticks, 24 numbers and 12 sign names alone.
void drawEclipticScale(Canvas& page, const SignTexts& signAbbreviations, double declinationSign = 1.0,
                       TextFit placement = TextFit::classic);

}  // namespace tq
