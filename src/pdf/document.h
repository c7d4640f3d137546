// A PDF 1.4 document of several pages, written byte by byte from the pages
// that PdfPage writes, on one sheet size.
//
// The document is the one-page file grown: the same version line, info and
// catalogue; one page tree that declares the sheet and the Helvetica font
// once for every page (pages inherit both); the font object; then for each
// page a page object and its content stream, the very bytes of the one-page
// file's stream (pdfPageContent), so that every page shows and reads as its
// one-page file does. Objects are numbered in that order: 1 info, 2
// catalogue, 3 page tree, 4 font, then 5 + 2k the page k (from 0) and 6 + 2k
// its content. The cross-reference table follows, with the offsets counted
// as the bytes are written, and the same trailer. A document of one page is
// its one-page file, byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/paper_size.h"

namespace tq {

class PdfDocument {
public:
    // A document of pages of the size of `sheet`. Throws
    // std::invalid_argument for a sheet a page cannot declare
    // (pdfDeclaresSheet).
    explicit PdfDocument(PaperSize sheet);

    // Adds the page of a file PdfPage wrote, on this document's sheet; throws
    // std::invalid_argument for any other bytes or another sheet.
    void addPage(std::string_view onePageFile);

    std::size_t pageCount() const { return objectOffsets_.size() / 2; }

    // The whole file; a document needs at least one page (std::logic_error).
    std::string finish() &&;

private:
    std::string sheetBytes_;                  // the MediaBox's "595 842"
    std::string pages_;                       // the page objects and their contents, from object 5 on
    std::vector<std::size_t> objectOffsets_;  // of objects 5 on, in pages_
};

}  // namespace tq
