// One section of the mater back drawn alone on a page of its own, read back
// as the commands it wrote.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pdf/page.h"
#include "support/pdf_support.h"

namespace tq::test {

struct Section {
    std::int64_t bytes = 0;       // what the section added to the stream length
    std::int64_t xrefGrowth = 0;  // what it added to the cross-reference offset
    std::string file;             // the whole page file
    std::vector<Block> blocks;    // its commands in stream order
};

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

}  // namespace tq::test
