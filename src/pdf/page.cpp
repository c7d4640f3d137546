#include "pdf/page.h"

#include <cmath>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace tq {
namespace {

// Everything up to and including "stream\n". The offsets of objects 1 to 6
// (9, 86, 138, 304, 410, 479) are written as fixed text in the table below,
// so none of these bytes may change length.
constexpr std::string_view kHead =
    "%PDF-1.4\n"
    "1 0 obj\n"
    "<< /Title (Tessarindol) \n /Author (Quennick - Korvastelin) >>\n"
    "endobj\n"
    "2 0 obj\n"
    "<< /Type /Catalog\n"
    "   /Pages 3 0 R\n"
    ">>\n"
    "endobj\n"
    "3 0 obj\n"
    "<< /Type /Pages\n"
    "   /MediaBox [0 0 595 842]\n"
    "   /Resources\n"
    "   << /Font << /F1 4 0 R >>\n"
    "      /ProcSet [/PDF /Text]\n"
    "   >>\n"
    "   /Kids [5 0 R]\n"
    "   /Count 1\n"
    ">>\n"
    "endobj\n"
    "4 0 obj\n"
    "<< /Type /Font\n"
    "   /Subtype /Type1\n"
    "   /BaseFont /Helvetica\n"
    "   /Encoding /WinAnsiEncoding\n"
    ">>\n"
    "endobj\n"
    "5 0 obj\n"
    "<< /Type /Page\n"
    "   /Parent 3 0 R\n"
    "   /Contents 6 0 R\n"
    ">>\n"
    "endobj\n"
    "6 0 obj\n"
    "<< /Length 000000\n"
    ">>\n"
    "stream\n";

constexpr std::string_view kTail =
    "endstream\n"
    "endobj\n"
    "xref\n"
    "0 7\n"
    "0000000000 65535 f \n"
    "0000000009 00000 n \n"
    "0000000086 00000 n \n"
    "0000000138 00000 n \n"
    "0000000304 00000 n \n"
    "0000000410 00000 n \n"
    "0000000479 00000 n \n"
    "trailer\n"
    "<< /Size 7\n"
    "   /Info 1 0 R\n"
    "   /Root 2 0 R\n"
    ">>\n"
    "startxref\n";

constexpr double kPi = 3.141592653589793;
constexpr std::size_t kTypicalPageBytes = 512 * 1024;

static_assert(kHead.size() == 515);
static_assert(kHead.size() + 10 + 7 == kEmptyXrefOffset);

}  // namespace

std::size_t writeLineCommand(std::string& out, Vec3 colour, double width, Vec3 from, Vec3 to)
{
    const std::size_t before = out.size();
    fmt::format_to(
        std::back_inserter(out),
        FMT_COMPILE("q\n{:1.2f} {:1.2f} {:1.2f} RG\n{:1.2f} w [] 0 d\n{:6.2f} {:6.2f} m {:6.2f} {:6.2f} l S\nQ\n"),
        colour.x, colour.y, colour.z, width, from.x, from.y, to.x, to.y);
    return out.size() - before;
}

std::size_t writeTextCommand(std::string& out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    const std::size_t before = out.size();
    const double a = angle / 180 * kPi;
    fmt::format_to(std::back_inserter(out),
                   FMT_COMPILE("q\n{:6.3f} {:6.3f} {:6.3f} {:6.3f} {:6.2f} {:6.2f} cm\n/F1 {:2d} Tf\n"
                               "{:1.2f} {:1.2f} {:1.2f} RG\nBT 0 0 Td ("),
                   std::cos(a), std::sin(a), -std::sin(a), std::cos(a), at.x, at.y, size, colour.x, colour.y, colour.z);
    // A literal string ends at an unbalanced parenthesis and a backslash starts
    // an escape, so these three bytes are escaped; every other byte of the
    // Windows-1252 text stands for itself.
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.append(") Tj ET\nQ\n");
    return out.size() - before;
}

PdfPage::PdfPage()
{
    bytes_.reserve(kTypicalPageBytes);
    bytes_.append(kHead);
}

void PdfPage::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    const auto n = static_cast<std::int64_t>(writeLineCommand(bytes_, colour, width, from, to));
    streamLength_ += n;
    xrefOffset_ += n;
}

void PdfPage::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    const auto n = static_cast<std::int64_t>(writeTextCommand(bytes_, colour, size, at, angle, text));
    streamLength_ += n;
    xrefOffset_ += n;
}

std::string PdfPage::finish() &&
{
    bytes_.append(kTail);
    // "<< /Length %6d" replaces the first 17 bytes of the placeholder. A length
    // of seven digits or more does not fit the six-character field: the extra
    // digits are inserted, and the table behind them moves by as many bytes.
    constexpr std::size_t kFieldOffset = kLengthPlaceholderOffset + 11;
    const std::string field = fmt::format(FMT_COMPILE("{:6d}"), streamLength_);
    if (field.size() > 6) xrefOffset_ += static_cast<std::int64_t>(field.size() - 6);
    bytes_.replace(kFieldOffset, 6, field);
    fmt::format_to(std::back_inserter(bytes_), FMT_COMPILE("{}\n%%EOF"), xrefOffset_);
    return std::move(bytes_);
}

}  // namespace tq
