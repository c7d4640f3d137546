// The ecliptic ring of the revised rete.
//
// The ecliptic is drawn for the obliquity of the revised kit
// (kRevisedObliquityDegrees), from the same tropic radii as the revised
// plate, so that it touches the tropic of Cancer and the tropic of Capricorn.
// It is graduated by ecliptic longitude: a point of longitude lambda on the
// sphere is (cos l, cos e sin l, sin e sin l) in equatorial coordinates,
// and its image from the south pole is (x, y) / (1 + z) - where the sun
// stands on that day. The ticks run from the ecliptic (the outer circle)
// towards the ring's centre, square to the ring; a tick every degree,
// longer at 5 and 10 degrees, right across the ring at the start of each
// sign; the numbers 5 and 25 and the sign's name at its middle, 15 degrees
// into it, all with their tops away from the ring's centre (square to the
// ring, like the ticks; at the top of the rete, away from the pivot).
#pragma once

#include "drawing/canvas.h"
#include "geometry/vec3.h"
#include "plates/page_texts.h"
#include "plates/print_sizes.h"

namespace tq {

inline constexpr int kRevisedEclipticLabelSize = kMinimumPrintTextSize;  // points

// The plate point of ecliptic longitude `longitudeDegrees` on the revised
// ecliptic (its outer circle); a declination sign of -1 gives the point of
// the ecliptic with every declination negated, as the southern rete draws it
// before its mirror.
Vec3 revisedEclipticPoint(double longitudeDegrees, double declinationSign = 1.0);

// The ring's centre (0, -e) and its radius, the ecliptic's circle.
Vec3 revisedEclipticCentre(double declinationSign = 1.0);
double revisedEclipticRadius();

// The outer circle, the scale with its labels, the inner circle.
void drawRevisedEclipticRing(Canvas& page, const SignTexts& signAbbreviations, double declinationSign = 1.0);

}  // namespace tq
