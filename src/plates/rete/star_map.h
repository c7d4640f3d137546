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

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/conventions.h"
#include "geometry/vec3.h"
#include "plates/rete/rete.h"
#include "plates/rete/star_catalogue.h"

namespace tq {

inline constexpr int kStarLabelSize = 5;  // points

inline constexpr double kCrossArmAtZero = 0.01;         // plate units: half-arm of a magnitude-0 star's cross
inline constexpr double kCrossArmPerMagnitude = 0.002;  // plate units the half-arm shrinks per magnitude

// The half-arm of a star's cross (plate units): negative for stars fainter
// than magnitude 5, which draws the same cross from the other end.
inline double crossArm(double magnitude) { return kCrossArmAtZero - magnitude * kCrossArmPerMagnitude; }

// The plate point of a star (degrees in), with the residues of about 1e-16
// that the two rotations leave.
Vec3 starPlatePoint(double ra, double dec);

// A star's place and its cross: the ends of the horizontal arm, then of the
// vertical arm. `fits` says whether the page can print it: the star's point,
// and for a drawn star every end of its cross, within the page's range.
struct StarCross {
    Vec3 point;
    std::array<Vec3, 4> arms;
    bool fits;
};
StarCross starCross(const StarRecord& star);

// Whether the record's cross fits the page at the pivot, where the page has
// most room around it: a cross that does not is too large for any place.
bool crossFitsAtPivot(const StarRecord& star);

// The declinations (degrees, of the northern rete: the southern one is its
// mirror) at which the page's edge cuts the star map: the page is an
// off-centre rectangle about the pivot, so a star falls outside it south of
// `nearest` at some right ascensions (that of the nearest edge) and south of
// `farthest` at all.
struct PageEdge {
    double nearest;
    double farthest;
};
PageEdge pageEdgeDeclinations();

// Draws one record: the horizontal and the vertical arm of the cross and the
// name when drawFlag > 0 (the name when labelFlag > 0 too), then the joining
// line to `previous` when lineFlag > 0. `previous` is the plate point of the
// record before, none for the first record or when that one was not drawable.
// Returns this record's plate point, the next record's `previous`, or none
// when the record cannot be drawn inside the page's number range: then
// nothing is drawn for it.
std::optional<Vec3> drawStar(Canvas& page, const StarRecord& star, std::optional<Vec3> previous);

// Reads the catalogue (its whole bytes) record by record, drawing each as
// soon as it is read, up to its end or the first record that cannot be read.
// Every declination read is multiplied by declinationSign first (-1 for the
// southern rete, which is drawn with negated declinations and then mirrored).
CatalogueReport drawStarMap(Canvas& page, std::string_view catalogue, double declinationSign = 1.0);

// The reading loop of a star map: reads the catalogue record by record up to
// its end or the first record that cannot be read, multiplies each
// declination by declinationSign and hands every record with its six numbers
// to draw(record, number, previous) (number counting from 1), which draws it and returns its plate point, or
// none when it cannot be drawn (then it is counted as skipped, and as
// oversized when its cross would not fit the page even at the pivot). `previous` is the
// point draw returned for the record before.
template <class Draw>
CatalogueReport readStarMap(std::string_view catalogue, double declinationSign, Draw&& draw)
{
    CatalogueReport report;
    CatalogueCursor in{catalogue};
    StarRecord record;
    std::optional<Vec3> previous;
    for (int number = 1; in.good(); ++number) {
        const RecordRead read = readStarRecord(in, record);
        if (read == RecordRead::endOfCatalogue) break;
        if (!hasSixNumbers(read)) {
            report.stoppedAtRecord = number;
            report.stopReason = read;
            break;
        }
        ++report.recordsRead;
        record.dec = declinationSign * record.dec;
        previous = draw(record, number, previous);
        if (!previous) {
            report.skippedRecords.push_back(number);
            if (!crossFitsAtPivot(record)) report.oversizedRecords.push_back(number);
        }
        if (read != RecordRead::complete) {
            report.stoppedAtRecord = number;
            report.stopReason = read;
        }
    }
    return report;
}

}  // namespace tq
