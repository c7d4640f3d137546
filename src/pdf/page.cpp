#include "pdf/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "pdf/fixed_format.h"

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

namespace {

// One command, put together on the stack and appended to the page at once.
class Command {
public:
    Command& put(std::string_view bytes)
    {
        end_ = std::copy(bytes.begin(), bytes.end(), end_);
        return *this;
    }
    Command& fixed(double value, int width, int decimals)
    {
        end_ = formatFixedInto(end_, value, width, decimals);
        return *this;
    }
    Command& colour(Vec3 c) { return fixed(c.x, 1, 2).put(" ").fixed(c.y, 1, 2).put(" ").fixed(c.z, 1, 2); }
    std::size_t appendTo(std::string& out) const
    {
        const auto size = static_cast<std::size_t>(end_ - bytes_.data());
        out.append(bytes_.data(), size);
        return size;
    }

private:
    static constexpr std::size_t kMaxNumbers = 10;  // the most numbers one command holds
    static constexpr std::size_t kMaxFixedText = 64;
    std::array<char, kMaxNumbers * kMaxFixedChars + kMaxFixedText> bytes_;
    char* end_ = bytes_.data();
};

}  // namespace

std::size_t writeLineCommand(std::string& out, Vec3 colour, double width, Vec3 from, Vec3 to)
{
    Command command;
    command.put("q\n").colour(colour).put(" RG\n").fixed(width, 1, 2).put(" w [] 0 d\n");
    command.fixed(from.x, 6, 2).put(" ").fixed(from.y, 6, 2).put(" m ");
    command.fixed(to.x, 6, 2).put(" ").fixed(to.y, 6, 2).put(" l S\nQ\n");
    return command.appendTo(out);
}

std::size_t writeTextCommand(std::string& out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    const double a = angle / 180 * kPi;
    Command command;
    command.put("q\n").fixed(std::cos(a), 6, 3).put(" ").fixed(std::sin(a), 6, 3).put(" ");
    command.fixed(-std::sin(a), 6, 3).put(" ").fixed(std::cos(a), 6, 3).put(" ");
    command.fixed(at.x, 6, 2)
        .put(" ")
        .fixed(at.y, 6, 2)
        .put(" cm\n/F1 ")
        .fixed(static_cast<double>(size), 2, 0)
        .put(" Tf\n");
    command.colour(colour).put(" RG\nBT 0 0 Td (");
    std::size_t written = command.appendTo(out);
    // A literal string ends at an unbalanced parenthesis and a backslash starts
    // an escape, so these three bytes are escaped; every other byte of the
    // Windows-1252 text stands for itself.
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out.push_back('\\');
            ++written;
        }
        out.push_back(c);
    }
    out.append(") Tj ET\nQ\n");
    return written + text.size() + 10;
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
