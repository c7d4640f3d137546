// The stars of the rete: each catalogue record as a blue cross whose size
// grows with the star's brightness, optionally its name, and optionally a
// blue line to the star of the previous record, so that a catalogue can join
// its stars into figures.
//
// A star at right ascension ra and declination dec is projected from the
// south celestial pole onto the equatorial plane and turned so that it lies
// at the plate radius tan(45 deg - dec/2) in the direction ra degrees,
// counter-clockwise from the positive x axis, with the north pole at the
// pivot. Stars are not clipped to the rete: south of declination -28.2 they
// lie outside the hour ring. Far south the image grows without bound (and
// declination -90 has none), and a page can only carry coordinates within
// its range (withinPageRange): a star that would leave it is not drawn at all.
#pragma once

#include <istream>
#include <optional>
#include <vector>

#include "drawing/canvas.h"
#include "geometry/vec3.h"
#include "plates/rete/rete.h"
#include "plates/rete/star_catalogue.h"

namespace tq {

inline constexpr int kStarLabelSize = 5;  // points

// The plate point of a star (degrees in), with the residues of about 1e-16
// that the two rotations leave.
Vec3 starPlatePoint(double ra, double dec);

// Draws one record: the horizontal and the vertical arm of the cross and the
// name when drawFlag > 0 (the name when labelFlag > 0 too), then the joining
// line to `previous` when lineFlag > 0. `previous` is the plate point of the
// record before, none for the first record or when that one was not drawable.
// Returns this record's plate point, the next record's `previous`, or none
// when the record cannot be drawn inside the page's number range: then
// nothing is drawn for it.
std::optional<Vec3> drawStar(Canvas& page, const StarRecord& star, std::optional<Vec3> previous);

// Reads the catalogue record by record, drawing each as soon as it is read,
// up to its end or the first record that cannot be read.
// Every declination read is multiplied by declinationSign first (-1 for the
// southern rete, which is drawn with negated declinations and then mirrored).
CatalogueReport drawStarMap(Canvas& page, std::istream& catalogue, double declinationSign = 1.0);

}  // namespace tq
