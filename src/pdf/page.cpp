#include "pdf/page.h"

#include "geometry/angles.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "drawing/fixed_format.h"
#include "math/elementary.h"
#include "pdf/one_page_layout.h"

namespace tq {
using namespace pdf_layout;
namespace {

constexpr std::size_t kTypicalPageBytes = 512 * 1024;  // reserved at once: the largest page is about 410 KB
constexpr std::size_t kGrowth = 64 * 1024;             // zeroed at a time as the file grows into its memory


// Where the MediaBox stands in the head: a line of 26 bytes, the box
// right-aligned after its indentation ("   /MediaBox [0 0 595 842]" for A4),
// so that a sheet of four-digit sizes takes up to two of its three spaces
// (pdfDeclaresSheet).
constexpr std::size_t kMediaBoxLineOffset = kHead.find("   /MediaBox [0 0 595 842]");
constexpr std::size_t kMediaBoxLineBytes = 26;
static_assert(kMediaBoxLineOffset == 162);
static_assert(pdfDeclaresSheet(kA4Sheet) && pdfDeclaresSheet(kLetterSheet));

}  // namespace

namespace {

// Writes the pieces of a command one after another.
class ByteWriter {
public:
    explicit ByteWriter(char* out) : end_(out) {}

    // Constant pieces: the compiler turns these into a few stores.
    template <std::size_t N>
    ByteWriter& put(const char (&bytes)[N])
    {
        std::memcpy(end_, bytes, N - 1);
        end_ += N - 1;
        return *this;
    }
    // printf("%<Width>.<Decimals>f")
    template <int Width, int Decimals>
    ByteWriter& fixed(double value)
    {
        end_ = formatFixedInto<Decimals>(end_, value, Width);
        return *this;
    }
    ByteWriter& colour(Vec3 c) { return fixed<1, 2>(c.x).put(" ").fixed<1, 2>(c.y).put(" ").fixed<1, 2>(c.z); }
    char* end() const { return end_; }

private:
    char* end_;
};

// Memory the process has not touched yet costs a page fault per 4 KB page at
// its first write, which is expensive in a virtual machine; asking the kernel
// to map a whole range at once costs about half. Only a hint: without it the
// pages are faulted in one by one as before.
void prefaultForWriting(char* from, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    const auto first = reinterpret_cast<std::uintptr_t>(from) & ~(kPage - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(from) + size;
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)from;
    (void)size;
#endif
}

// The bits of a double (std::bit_cast is missing from some standard libraries
// this page is built with).
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameBits(double a, double b) { return bitsOf(a) == bitsOf(b); }

constexpr std::size_t kPenCopy = 32;  // a pen's bytes are copied in one piece of this size when they fit

}  // namespace

LinePen::LinePen(Vec3 colour, double width) : colour_(colour), width_(width)
{
    ByteWriter writer(bytes_.data());
    writer.put("q\n").colour(colour).put(" RG\n").fixed<1, 2>(width).put(" w [] 0 d\n");
    size_ = static_cast<std::size_t>(writer.end() - bytes_.data());
}

bool LinePen::drawsAs(Vec3 colour, double width) const
{
    return sameBits(colour.x, colour_.x) && sameBits(colour.y, colour_.y) && sameBits(colour.z, colour_.z) &&
           sameBits(width, width_);
}

char* putLineCommand(char* out, const LinePen& pen, Vec3 from, Vec3 to)
{
    const std::string_view start = pen.bytes();
    static_assert(LinePen::kMaxBytes >= kPenCopy);
    if (start.size() <= kPenCopy)
        std::memcpy(out, start.data(), kPenCopy);  // the pen's buffer holds at least kPenCopy bytes
    else
        std::memcpy(out, start.data(), start.size());
    ByteWriter w(out + start.size());
    w.fixed<6, 2>(from.x).put(" ").fixed<6, 2>(from.y).put(" m ");
    w.fixed<6, 2>(to.x).put(" ").fixed<6, 2>(to.y).put(" l S\nQ\n");
    return w.end();
}

char* putTextCommand(char* out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    const SinCos a = crSinCos(angle / 180 * pi);
    ByteWriter w(out);
    w.put("q\n").fixed<6, 3>(a.cos).put(" ").fixed<6, 3>(a.sin).put(" ");
    w.fixed<6, 3>(-a.sin).put(" ").fixed<6, 3>(a.cos).put(" ");
    w.fixed<6, 2>(at.x).put(" ").fixed<6, 2>(at.y).put(" cm\n/F1 ");
    w.fixed<2, 0>(static_cast<double>(size)).put(" Tf\n");
    w.colour(colour).put(" RG\nBT 0 0 Td (");
    // A literal string ends at an unbalanced parenthesis and a backslash starts
    // an escape, so these three bytes are escaped; every other byte of the
    // Windows-1252 text stands for itself.
    char* p = w.end();
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') *p++ = '\\';
        *p++ = c;
    }
    return ByteWriter(p).put(") Tj ET\nQ\n").end();
}

std::size_t writeLineCommand(std::string& out, Vec3 colour, double width, Vec3 from, Vec3 to)
{
    std::array<char, kMaxLineCommandBytes> command;
    const LinePen pen(colour, width);
    const auto size = static_cast<std::size_t>(putLineCommand(command.data(), pen, from, to) - command.data());
    out.append(command.data(), size);
    return size;
}

std::size_t writeTextCommand(std::string& out, Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    std::string command(maxTextCommandBytes(text.size()), '\0');
    const auto written =
        static_cast<std::size_t>(putTextCommand(command.data(), colour, size, at, angle, text) - command.data());
    out.append(command.data(), written);
    return written;
}

PdfPage::PdfPage(std::string storage, PaperSize sheet) : bytes_(std::move(storage)), pen_(Vec3{0, 0, 0}, 0)
{
    if (!pdfDeclaresSheet(sheet))
        throw std::invalid_argument(
            fmt::format("a PDF page cannot declare a sheet of {} x {} points: its width and "
                        "height must be whole numbers from 100 to 9999",
                        sheet.width, sheet.height));
    // The bytes of a previous file in `storage` are simply overwritten: only
    // memory beyond them has to be zeroed when the string grows.
    if (bytes_.capacity() < kTypicalPageBytes) bytes_.reserve(kTypicalPageBytes);
    char* head = room(kHead.size());
    std::memcpy(head, kHead.data(), kHead.size());
    // Formatted on the stack: a page allocates nothing but its buffer.
    std::array<char, kMediaBoxLineBytes> box{};
    const std::size_t size = fmt::format_to_n(box.data(), box.size(), FMT_COMPILE("/MediaBox [0 0 {} {}]"),
                                              static_cast<int>(sheet.width), static_cast<int>(sheet.height))
                                 .size;
    std::memset(head + kMediaBoxLineOffset, ' ', kMediaBoxLineBytes - size);
    std::memcpy(head + kMediaBoxLineOffset + kMediaBoxLineBytes - size, box.data(), size);
    used_ = kHead.size();
}

char* PdfPage::room(std::size_t bytes)
{
    if (bytes_.size() - used_ < bytes) {
        const std::size_t grown = std::max(used_ + bytes, bytes_.size() + kGrowth);
        if (grown <= bytes_.capacity()) prefaultForWriting(bytes_.data() + bytes_.size(), grown - bytes_.size());
        bytes_.resize(grown);
    }
    return bytes_.data() + used_;
}

void PdfPage::advance(const char* commandEnd)
{
    const auto n = commandEnd - (bytes_.data() + used_);
    used_ += static_cast<std::size_t>(n);
    streamLength_ += n;
    xrefOffset_ += n;
}

void PdfPage::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    if (!pen_.drawsAs(colour, width)) pen_ = LinePen(colour, width);
    advance(putLineCommand(room(kMaxLineCommandBytes), pen_, from, to));
}

void PdfPage::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    advance(putTextCommand(room(maxTextCommandBytes(text.size())), colour, size, at, angle, text));
}

std::string PdfPage::finish() &&
{
    bytes_.resize(used_);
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

std::string_view pdfPageContent(std::string_view file)
{
    // The length stands right-aligned in its six-character field, or longer
    // where it has more digits; the stream starts after "stream\n", that many
    // bytes later than in the head.
    const auto notPage = [] { return std::invalid_argument("not a one-page file of this writer"); };
    if (file.size() < kHead.size() + kAfterStream.size() || !file.starts_with(kVersionLine) ||
        file.substr(kLengthPlaceholderOffset, kLengthKey.size()) != kLengthKey)
        throw notPage();
    const std::size_t fieldEnd = file.find('\n', kLengthFieldOffset);
    if (fieldEnd == std::string_view::npos || fieldEnd < kLengthFieldOffset + kLengthFieldDigits) throw notPage();
    std::string_view field = file.substr(kLengthFieldOffset, fieldEnd - kLengthFieldOffset);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), length);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size()) throw notPage();
    const std::size_t start = kHead.size() + (fieldEnd - kLengthFieldOffset - kLengthFieldDigits);
    if (file.substr(start - 7, 7) != "stream\n" || start + length > file.size() ||
        file.substr(start + length, kAfterStream.size()) != kAfterStream)
        throw notPage();
    return file.substr(start, length);
}

}  // namespace tq
