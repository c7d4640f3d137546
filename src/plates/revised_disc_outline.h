// The cut outline of the revised mater disc: the disc's edge with a hanging
// ring (the throne) at its top, cut as one piece. The astrolabe hangs from a
// string through the throne's hole, so that its meridian line is plumb while
// a star or the Sun is sighted. Front and back draw the same outline, and it
// is symmetric about the meridian, so the two faces glued back to back (the
// back turned over about the vertical through the pivot) agree.
#pragma once

#include "drawing/canvas.h"
#include "plates/layout.h"

namespace tq {

inline constexpr double kThroneCentre = kDiscEdge + 0.07;  // plate units: y of the centre of the ring and its hole
inline constexpr double kThroneRadius = 0.12;              // plate units: the ring's outer edge (17.3 points)
inline constexpr double kThroneHoleRadius = 0.03;          // plate units: the hole for the string (4.3 points)

// The disc's edge and the throne's edge as one closed cut line, and the
// throne's hole with its pierce point; for a cutter, the disc as one piece
// with the throne's hole and the pivot hole.
void drawRevisedDiscOutline(Canvas& page);

// The cut outline of the disc with its throne, the throne's hole and the
// pivot hole, in page points.
Piece revisedDiscPiece();

}  // namespace tq
