// The sunrise line of the revised plate: the almucantar the sun's centre
// stands on when almanacs say it rises or sets.
//
// An almanac's sunrise is the moment the sun's upper edge shows above a
// level horizon. The air bends the light of a body on the horizon upwards
// by about 34', so the edge shows while it is still that far below the
// geometric horizon, and the edge lies the sun's semi-diameter (16') above
// its centre: the centre is then 50' (kSunriseAltitude) below the horizon.
// The plate's horizon is the geometric one, where the sun's centre would
// rise without air; the dotted circle just outside it is the sun's centre
// at an almanac's sunrise and sunset, and the rete's sun set on it gives
// the almanac's times.
//
// On the plate, as every almucantar, it is a circle: it crosses the
// meridian at the points of declination 90 - phi - d (north of the zenith)
// and phi - d - 90 (south), for the depth d below the horizon, at plate
// radii tan((phi + d) / 2) below the pivot and tan((180 - phi + d) / 2)
// above it (stereographic projection from the south celestial pole, the
// equator the unit circle).
#pragma once

#include "drawing/canvas.h"

namespace tq {

// Draws the sunrise line of a plate for `latitudeOverPi` (the latitude in
// degrees over 180, the plate's own frame: a southern plate is mirrored by
// its page), dotted, clipped to the circle of radius `outer` (plate units)
// and kept out of the pivot hole.
void drawSunriseLine(Canvas& page, double latitudeOverPi, double outer);

}  // namespace tq
