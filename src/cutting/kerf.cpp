#include "cutting/kerf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifndef TESSARINDOL_NO_CLIPPER
#include <polyclipping/clipper.hpp>
#endif

namespace tq {

#ifdef TESSARINDOL_NO_CLIPPER

std::vector<Piece> offsetPieces(const std::vector<Piece>& pieces, double distance)
{
    if (distance == 0) return pieces;
    throw std::logic_error("this build has no polygon library to offset outlines for a kerf");
}

#else

namespace {

constexpr double kGrid = 1e4;  // Clipper's integer units per point

ClipperLib::Path toPath(const Ring& ring)
{
    ClipperLib::Path path;
    path.reserve(ring.points.size());
    for (const Vec3& p : ring.points)
        path.push_back({static_cast<ClipperLib::cInt>(std::llround(p.x * kGrid)),
                        static_cast<ClipperLib::cInt>(std::llround(p.y * kGrid))});
    return path;
}

Ring toRing(const ClipperLib::Path& path)
{
    Ring ring;
    ring.points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        ring.points.push_back({static_cast<double>(p.X) / kGrid, static_cast<double>(p.Y) / kGrid, 0});
    return ring;
}

// An outer ring of the tree with its holes is a piece; an island inside a
// hole is a piece of its own.
void collect(const ClipperLib::PolyNode& node, std::vector<Piece>& pieces)
{
    for (const ClipperLib::PolyNode* outer : node.Childs) {
        Piece piece{toRing(outer->Contour), {}};
        if (!ClipperLib::Orientation(outer->Contour))
            std::reverse(piece.outer.points.begin(), piece.outer.points.end());
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            Ring ring = toRing(hole->Contour);
            if (ClipperLib::Orientation(hole->Contour)) std::reverse(ring.points.begin(), ring.points.end());
            piece.holes.push_back(std::move(ring));
            collect(*hole, pieces);
        }
        pieces.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<Piece> offsetPieces(const std::vector<Piece>& pieces, double distance)
{
    if (distance == 0) return pieces;
    std::vector<Piece> offset;
    for (const Piece& piece : pieces) {
        ClipperLib::ClipperOffset clipper;
        clipper.ArcTolerance = kOutlineChordTolerance * kGrid;
        clipper.AddPath(toPath(piece.outer), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        for (const Ring& hole : piece.holes)
            clipper.AddPath(toPath(hole), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::PolyTree tree;
        clipper.Execute(tree, distance * kGrid);
        collect(tree, offset);
    }
    return offset;
}

#endif

}  // namespace tq
