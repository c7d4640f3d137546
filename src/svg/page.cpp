#include "svg/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "drawing/fixed_format.h"
#include "geometry/angles.h"
#include "math/elementary.h"
#include "svg/xml_text.h"

namespace tq {
namespace {

// The document's head: the sheet's size on paper and the view box in points
// stand between its opening and its rest.
constexpr std::string_view kHeadOpening =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" ";
constexpr std::string_view kHeadRest =
    ">\n"
    "<title>Tessarindol</title>\n"
    "<g fill=\"none\" font-family=\"Helvetica, Arial, 'Nimbus Sans', 'Liberation Sans', sans-serif\">\n";

// The sheets whose size on paper is stated exactly. A4 is 210 x 297 mm, its
// view box the exact size in points (its drawing's 595 x 842 points are that
// to the nearest point); US Letter is 8.5 x 11 inches, exactly 612 x 792 points.
struct ExactSheet {
    PaperSize sheet;        // as the drawing has it, points
    std::string_view size;  // the size attributes of the document
};
constexpr std::array<ExactSheet, 5> kExactSheets{
    {{kA4Sheet, "width=\"210mm\" height=\"297mm\" viewBox=\"0 0 595.2756 841.8898\""},
     {kLetterSheet, "width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 612 792\""},
     {kA3Sheet, "width=\"297mm\" height=\"420mm\" viewBox=\"0 0 841.8898 1190.5512\""},
     {kA2Sheet, "width=\"420mm\" height=\"594mm\" viewBox=\"0 0 1190.5512 1683.7795\""},
     {kTabloidSheet, "width=\"279.4mm\" height=\"431.8mm\" viewBox=\"0 0 792 1224\""}}};

// The size attributes of the document of a sheet: stated exactly for the
// sheets above, in points for any other.
std::string sizeAttributes(PaperSize sheet)
{
    for (const ExactSheet& exact : kExactSheets)
        if (exact.sheet.width == sheet.width && exact.sheet.height == sheet.height) return std::string(exact.size);
    return fmt::format("width=\"{0}pt\" height=\"{1}pt\" viewBox=\"0 0 {0} {1}\"", sheet.width, sheet.height);
}

constexpr std::string_view kTail = "</g>\n</svg>\n";

constexpr std::size_t kTypicalPageBytes = 512 * 1024;  // reserved at once
constexpr std::size_t kMaxNumberBytes = kMaxFixedChars;
constexpr std::size_t kMaxUtf8Bytes = 6;  // the longest a page byte becomes: "&quot;"
constexpr std::size_t kMaxLineBytes = 64 + 8 * kMaxNumberBytes;
// XML readers limit the length of one attribute value (libxml2 refuses more
// than 10 MB without its "huge" switch, others less): a path whose d has
// grown past this is closed and the pen's next line starts a new one. No
// page of the ordinary kit comes near it (its longest d is a few tens of kB).
constexpr std::size_t kMaxPathDataBytes = 256 * 1024;
constexpr std::size_t maxTextBytes(std::size_t textSize)
{
    return 160 + 8 * kMaxNumberBytes + kMaxUtf8Bytes * textSize;
}

class Writer {
public:
    // `top`: the y of the sheet's top edge in the canvas's page points.
    Writer(char* out, double top) : end_(out), top_(top) {}
    Writer& put(std::string_view bytes)
    {
        std::memcpy(end_, bytes.data(), bytes.size());
        end_ += bytes.size();
        return *this;
    }
    template <int Decimals>
    Writer& number(double value)
    {
        end_ = formatFixedInto<Decimals>(end_, value, 1);
        return *this;
    }
    Writer& point(Vec3 p) { return number<2>(p.x).put(" ").number<2>(top_ - p.y); }
    // #rrggbb from components 0..1.
    Writer& colour(Vec3 c)
    {
        constexpr char kHex[] = "0123456789abcdef";
        *end_++ = '#';
        for (const double component : {c.x, c.y, c.z}) {
            const double clamped = std::clamp(component, 0.0, 1.0);  // NaN stays NaN
            const int level = clamped == clamped ? static_cast<int>(std::lround(clamped * 255)) : 0;
            *end_++ = kHex[level >> 4];
            *end_++ = kHex[level & 15];
        }
        return *this;
    }
    // A page byte as UTF-8, with XML's five special characters escaped.
    Writer& character(unsigned char code)
    {
        end_ = writeXmlCharacter(end_, code);
        return *this;
    }
    char* end() const { return end_; }

private:
    char* end_;
    double top_;
};

bool samePoint(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; }

bool samePen(Vec3 a, double aw, Vec3 b, double bw) { return a.x == b.x && a.y == b.y && a.z == b.z && aw == bw; }

}  // namespace

SvgPage::SvgPage(std::string storage, PaperSize sheet) : bytes_(std::move(storage)), top_(sheet.height)
{
    if (!(std::isfinite(sheet.width) && std::isfinite(sheet.height) && sheet.width > 0 && sheet.height > 0))
        throw std::invalid_argument(
            fmt::format("an SVG page cannot declare a sheet of {} x {} points", sheet.width, sheet.height));
    if (bytes_.capacity() < kTypicalPageBytes) bytes_.reserve(kTypicalPageBytes);
    const std::string size = sizeAttributes(sheet);
    advance(Writer(room(kHeadOpening.size() + size.size() + kHeadRest.size()), top_)
                .put(kHeadOpening)
                .put(size)
                .put(kHeadRest)
                .end());
}

char* SvgPage::room(std::size_t bytes)
{
    if (bytes_.size() - used_ < bytes) bytes_.resize(std::max(used_ + bytes, bytes_.capacity()));
    return bytes_.data() + used_;
}

void SvgPage::closePath()
{
    if (!pathOpen_) return;
    Writer w(room(kMaxLineBytes), top_);
    if (pending_) w.put("M").point(pendingFrom_).put("L").point(pendingTo_);
    advance(w.put("\"/>\n").end());
    pathOpen_ = false;
    pending_ = false;
}

// The pages draw their curves as chains of segments, some from the older
// point to the newer, some the other way round. A segment that starts a
// subpath is held back until the next one shows which of its ends the chain
// goes on from; a chain then grows at its end whichever way round its
// segments come.
void SvgPage::line(Vec3 colour, double width, Vec3 from, Vec3 to)
{
    if (pathOpen_ && (!samePen(colour, width, colour_, width_) || used_ - pathData_ > kMaxPathDataBytes)) closePath();
    Writer w(room(2 * kMaxLineBytes), top_);
    if (!pathOpen_) {
        w.put("<path stroke=\"").colour(colour).put("\" stroke-width=\"").number<2>(width).put("\" d=\"");
        pathData_ = static_cast<std::size_t>(w.end() - bytes_.data());
        pathOpen_ = true;
        colour_ = colour;
        width_ = width;
        pending_ = true;
        pendingFrom_ = from;
        pendingTo_ = to;
    } else if (pending_) {
        // Orient the held segment so that it ends where this one joins it.
        Vec3 start = pendingFrom_, joint = pendingTo_;
        const bool joinsAtStart = samePoint(from, pendingFrom_) || samePoint(to, pendingFrom_);
        if (joinsAtStart) std::swap(start, joint);
        if (joinsAtStart || samePoint(from, pendingTo_) || samePoint(to, pendingTo_)) {
            pathEnd_ = samePoint(from, joint) ? to : from;
            w.put("M").point(start).put("L").point(joint).put("L").point(pathEnd_);
            pending_ = false;
        } else {
            w.put("M").point(pendingFrom_).put("L").point(pendingTo_);
            pendingFrom_ = from;
            pendingTo_ = to;
        }
    } else if (samePoint(from, pathEnd_) || samePoint(to, pathEnd_)) {
        pathEnd_ = samePoint(from, pathEnd_) ? to : from;
        w.put("L").point(pathEnd_);
    } else {
        pending_ = true;
        pendingFrom_ = from;
        pendingTo_ = to;
    }
    advance(w.end());
}

void SvgPage::text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text)
{
    closePath();
    // The PDF page turns the text by (cos a, sin a, -sin a, cos a) with y up;
    // with y down the same turn is (cos a, -sin a, sin a, cos a).
    const SinCos a = crSinCos(angle / 180 * pi);
    Writer w(room(maxTextBytes(text.size())), top_);
    w.put("<text transform=\"matrix(").number<3>(a.cos).put(" ").number<3>(-a.sin).put(" ");
    w.number<3>(a.sin).put(" ").number<3>(a.cos).put(" ").point(at).put(")\" font-size=\"");
    w.number<0>(size).put("\" fill=\"").colour(colour).put("\">");
    for (const char c : text) w.character(static_cast<unsigned char>(c));
    advance(w.put("</text>\n").end());
}

std::string SvgPage::finish() &&
{
    closePath();
    advance(Writer(room(kTail.size()), top_).put(kTail).end());
    bytes_.resize(used_);
    return std::move(bytes_);
}

}  // namespace tq
