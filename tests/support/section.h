// One section of a page drawn alone on a page of its own, read back
// as the commands it wrote.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/page.h"
#include "support/pdf_support.h"

namespace tq::test {

struct Section {
    std::int64_t bytes = 0;       // what the section added to the stream length
    std::int64_t xrefGrowth = 0;  // what it added to the cross-reference offset
    std::string file;             // the whole page file
    std::vector<Block> blocks;    // its commands in stream order
};

inline int normalisedDegrees(int degrees) { return ((degrees % 360) + 360) % 360; }

template <class Draw>
Section drawSection(Draw&& draw)
{
    PdfPage page;
    const std::int64_t xrefBefore = page.xrefOffset();
    draw(page);
    Section section;
    section.bytes = page.streamLength();
    section.xrefGrowth = page.xrefOffset() - xrefBefore;
    section.file = std::move(page).finish();
    section.blocks = parseBlocks(contentStream(section.file));
    return section;
}

inline std::size_t countOf(const std::vector<Block>& blocks, Block::Kind kind)
{
    std::size_t n = 0;
    for (const Block& b : blocks) n += b.kind == kind;
    return n;
}

// Only the blocks of one kind, in stream order.
inline std::vector<Block> only(const std::vector<Block>& blocks, Block::Kind kind)
{
    std::vector<Block> out;
    for (const Block& b : blocks)
        if (b.kind == kind) out.push_back(b);
    return out;
}

// The numbers of a line block "x1 y1 m x2 y2 l S".
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
};
inline Segment segmentOf(const Block& line)
{
    Segment s;
    EXPECT_EQ(std::sscanf(line.geometry.c_str(), "%lf %lf m %lf %lf l S", &s.x1, &s.y1, &s.x2, &s.y2), 4)
        << line.geometry;
    return s;
}

// Where and how a text block stands, as printed: the anchor as its two
// number fields, the rotation in whole degrees from 0 to 359.
struct Placement {
    std::string x, y;
    int angle = 0;
};
inline Placement placementOf(const Block& text)
{
    std::istringstream fields(text.geometry);
    double c = 0, s = 0, minusS = 0, c2 = 0;
    Placement p;
    fields >> c >> s >> minusS >> c2 >> p.x >> p.y;
    p.angle = normalisedDegrees(static_cast<int>(std::lround(std::atan2(s, c) * 180 / 3.141592653589793)));
    return p;
}

// One expected command at a given place in a section's stream: a line by its
// printed geometry, or a text by its bytes, anchor and rotation.
struct Element {
    const char* what;
    std::size_t block;
    Block::Kind kind;
    const char* geometryOrText;
    const char* x;  // text only: the anchor as printed
    const char* y;
    int angle;  // text only: degrees
};

inline void expectElements(const std::vector<Block>& blocks, const std::vector<Element>& elements, int textSize)
{
    for (const Element& e : elements) {
        SCOPED_TRACE(e.what);
        ASSERT_LT(e.block, blocks.size());
        const Block& b = blocks[e.block];
        ASSERT_EQ(b.kind, e.kind);
        if (e.kind == Block::Kind::line) {
            EXPECT_EQ(b.geometry, e.geometryOrText);
            continue;
        }
        EXPECT_EQ(b.text, e.geometryOrText);
        EXPECT_EQ(b.size, textSize);
        const Placement p = placementOf(b);
        EXPECT_EQ(p.x, e.x);
        EXPECT_EQ(p.y, e.y);
        EXPECT_EQ(p.angle, normalisedDegrees(e.angle));
    }
}

}  // namespace tq::test
