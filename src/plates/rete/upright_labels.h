// Texts on a part that turns about the pivot, set so that they read upright
// where they are read: a text's top points away from the pivot, so a label
// that stands at the top of the turning part (a star or an hour on the
// meridian) reads like a line of print, and one at the bottom is upside down
// only while it is there.
#pragma once

#include <string_view>

#include "drawing/canvas.h"
#include "drawing/text_box.h"
#include "geometry/vec3.h"

namespace tq {

// Degrees, counter-clockwise from the x axis: the direction from the pivot
// to the plate point p.
double positionAngle(Vec3 p);

// The text angle (degrees) of a text whose top points away from the pivot
// in the direction positionAngleDegrees: a quarter turn less.
inline double uprightAngle(double positionAngleDegrees) { return positionAngleDegrees - 90; }

// Where a text starts (page points) so that the middle of its box (its
// advance by its cap height and descent) lies on the page point `centre`.
Vec3 centredStart(int size, Vec3 centre, double angle, std::string_view text);

// A black text with the middle of its box on the plate point `centre` and
// its top pointing away from the pivot. Returns its box.
TextBox drawUprightLabel(Canvas& page, int size, Vec3 centre, std::string_view text);

}  // namespace tq
