#include "pdf/document.h"

#include <iterator>
#include <stdexcept>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "pdf/one_page_layout.h"
#include "pdf/page.h"

namespace tq {
namespace {

using namespace pdf_layout;

constexpr int kFirstPageObject = 5;  // objects 1 to 4 are the info, catalogue, page tree and font

// The info, the catalogue and the page tree start where the one-page head has them.
constexpr std::size_t kHeadObjectOffsets[] = {kBeforeKids.find("1 0 obj\n"), kBeforeKids.find("2 0 obj\n"),
                                              kBeforeKids.find("3 0 obj\n")};

std::string mediaBoxSize(PaperSize sheet)
{
    return fmt::format(FMT_COMPILE("{:3d} {:3d}"), static_cast<int>(sheet.width), static_cast<int>(sheet.height));
}

}  // namespace

PdfDocument::PdfDocument(PaperSize sheet)
{
    // The document's page tree declares the sheet in the seven bytes the
    // one-page files of A4 and Letter have for it: three digits each way.
    const bool threeDigits = pdfDeclaresSheet(sheet) && sheet.width <= 999 && sheet.height <= 999;
    if (!threeDigits)
        throw std::invalid_argument(fmt::format(
            "a PDF document cannot declare a sheet of {} x {} points: its width and height must be whole numbers "
            "from 100 to 999",
            sheet.width, sheet.height));
    sheetBytes_ = mediaBoxSize(sheet);
}

void PdfDocument::addPage(std::string_view onePageFile)
{
    const std::string_view content = pdfPageContent(onePageFile);
    if (onePageFile.substr(kMediaBoxSizeOffset, kMediaBoxSizeBytes) != sheetBytes_)
        throw std::invalid_argument(
            fmt::format("a page of a sheet of [0 0 {}] does not belong in a document of [0 0 {}]",
                        onePageFile.substr(kMediaBoxSizeOffset, kMediaBoxSizeBytes), sheetBytes_));
    // The page object and its stream as the one-page file writes objects 5
    // and 6, with this page's numbers.
    const int page = kFirstPageObject + static_cast<int>(objectOffsets_.size());
    objectOffsets_.push_back(pages_.size());
    fmt::format_to(std::back_inserter(pages_),
                   FMT_COMPILE("{} 0 obj\n<< /Type /Page\n   /Parent 3 0 R\n   /Contents {} 0 R\n>>\nendobj\n"), page,
                   page + 1);
    objectOffsets_.push_back(pages_.size());
    fmt::format_to(std::back_inserter(pages_), FMT_COMPILE("{} 0 obj\n{}{:6d}\n>>\nstream\n"), page + 1, kLengthKey,
                   content.size());
    pages_.append(content);
    pages_.append(kAfterStream);
}

std::string PdfDocument::finish() &&
{
    if (objectOffsets_.empty()) throw std::logic_error("a PDF document needs at least one page");
    // Room for the whole file at once: the head, the pages, and for each
    // object its cross-reference entry and its " 5 0 R" in the list of pages.
    constexpr std::size_t kBytesPerObject = 20 + 8;    // "0000000009 00000 n \n", " 5 0 R"
    constexpr std::size_t kTreeAndTrailerBytes = 256;  // the rest of the page tree and the trailer, at most
    std::string file;
    file.reserve(kBeforeKids.size() + kFontObject.size() + pages_.size() +
                 (objectOffsets_.size() + kFirstPageObject) * kBytesPerObject + kTreeAndTrailerBytes);
    file.append(kBeforeKids);
    file.replace(kMediaBoxSizeOffset, kMediaBoxSizeBytes, sheetBytes_);
    const auto out = std::back_inserter(file);
    file.append(kKidsKey);
    for (std::size_t k = 0; k < pageCount(); ++k)
        fmt::format_to(out, FMT_COMPILE("{}{} 0 R"), k == 0 ? "" : " ", kFirstPageObject + 2 * static_cast<int>(k));
    fmt::format_to(out, FMT_COMPILE("]\n   /Count {}\n>>\nendobj\n"), pageCount());

    // Objects 1 to 4 stand at the offsets of the one-page head, which the
    // document's head keeps up to the page tree's list of pages.
    const std::size_t fontOffset = file.size();
    file.append(kFontObject);
    const std::size_t pagesOffset = file.size();
    file.append(pages_);

    const std::size_t xrefOffset = file.size();
    const std::size_t objects = kFirstPageObject + objectOffsets_.size();  // with the free object 0
    fmt::format_to(out, FMT_COMPILE("xref\n0 {}\n0000000000 65535 f \n"), objects);
    for (const std::size_t offset : kHeadObjectOffsets) fmt::format_to(out, FMT_COMPILE("{:010d} 00000 n \n"), offset);
    fmt::format_to(out, FMT_COMPILE("{:010d} 00000 n \n"), fontOffset);
    for (const std::size_t offset : objectOffsets_)
        fmt::format_to(out, FMT_COMPILE("{:010d} 00000 n \n"), pagesOffset + offset);
    fmt::format_to(out, FMT_COMPILE("trailer\n<< /Size {}\n   /Info 1 0 R\n   /Root 2 0 R\n>>\nstartxref\n{}\n%%EOF"),
                   objects, xrefOffset);
    return file;
}

}  // namespace tq
