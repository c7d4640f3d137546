// Drawing one section of the rete onto a page of its own and reading the
// commands back.
#pragma once

#include <string>
#include <vector>

#include "pdf/page.h"
#include "support/pdf_support.h"

namespace tq::test {

struct DrawnPage {
    std::string file;           // the whole PDF
    std::vector<Block> blocks;  // its drawing commands in order
};

template <class Draw>
DrawnPage drawOnPage(Draw&& draw)
{
    PdfPage page;
    draw(page);
    DrawnPage drawn;
    drawn.file = std::move(page).finish();
    drawn.blocks = parseBlocks(contentStream(drawn.file));
    return drawn;
}

inline std::vector<Block> ofKind(const std::vector<Block>& blocks, Block::Kind kind)
{
    std::vector<Block> selected;
    for (const Block& block : blocks)
        if (block.kind == kind) selected.push_back(block);
    return selected;
}

}  // namespace tq::test
