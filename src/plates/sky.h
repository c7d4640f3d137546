// The sky as the plates draw it.
//
// The obliquity of the ecliptic is taken as 23 degrees; the tropics are the
// stereographic images (from the south celestial pole onto the plane of the
// equator, whose image is the unit circle) of declination -23 and +23, from
// a = 67 degrees: sin(a) / (1 - cos(a)) and (1 - cos(a)) / sin(a). Their
// product is 1, as for any two parallels of opposite declination.
#pragma once

#include "geometry/angles.h"
#include "math/elementary.h"

namespace tq {

inline constexpr double kTropicAngle = 1.1693705988362009;  // rad, 67 / 180 * pi: 90 degrees less the obliquity
inline constexpr double rCapricorn = 1.510835193614901;     // plate units: radius of declination -23
inline constexpr double rCancer = 0.6618855611956915;       // plate units: radius of declination +23

// The revised layout draws the whole kit (tropics, ecliptic, the back's
// zodiac) for one obliquity, the mean obliquity of the ecliptic of our
// epoch to two decimals (23.4393 degrees at J2000.0), so that the ecliptic
// touches both tropics.
inline constexpr double kRevisedObliquityDegrees = 23.44;

// The plate radii of the two tropics for an obliquity, as above from
// a = 90 degrees less the obliquity.
struct TropicRadii {
    double capricorn;  // plate units: declination -obliquity, the outer tropic of a northern plate
    double cancer;     // plate units: declination +obliquity
};

inline TropicRadii tropicRadii(double obliquityDegrees)
{
    const double a = (90 - obliquityDegrees) / 180 * pi;
    const double s = crSin(a);
    const double c = crCos(a);
    return {s / (1 - c), (1 - c) / s};
}

}  // namespace tq
