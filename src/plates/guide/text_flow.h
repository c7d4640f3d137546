// The guide's running text set into columns.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plates/guide/guide_page.h"

namespace tq {

inline constexpr double kLeadingFactor = 1.25;  // line distance as a multiple of the text size
inline constexpr double kUnbounded = 1e9;       // points: a column without end, to measure the text

// Sets text into columns: lines wrapped greedily at spaces by the
// Helvetica advance widths, justified by spreading the words, and carried
// on into the next column when one is full. In the texts a '~' is a space
// where no line breaks.
class Flow {
public:
    Flow(std::vector<SetText>& out, std::array<double, 2> lefts, double width, double top, double bottom,
         double leadingFactor = kLeadingFactor)
        : out_(out),
          lefts_(lefts),
          width_(width),
          top_(top),
          bottom_(bottom),
          cursor_(top),
          leadingFactor_(leadingFactor)
    {
    }

    bool overflowed() const { return overflowed_; }
    double cursor() const { return cursor_; }

    void heading(std::string_view text, int size, int bodySize);

    // The words of `text`, justified unless `justify` is false; the last
    // line of a paragraph is never stretched.
    void paragraph(std::string_view text, int size, bool justify, double spaceAfter);

    // One row of a table: each cell at its column's offset from the left edge.
    void row(int size, std::span<const std::pair<double, std::string>> cells);

    void skip(double height) { cursor_ -= height; }

    // A heading and its paragraph set apart in a frame, inset by `inset`
    // points on every side; the frame's four sides go into `lines`. The frame
    // is never split between the columns.
    void framed(std::vector<GuideLayout::Line>& lines, std::string_view heading, std::string_view text, int headingSize,
                int size, double inset, double spaceAfter);

    // Room for a drawing `height` tall: returns the top left corner of the room.
    Vec3 reserve(double height);

    std::vector<SetText>& texts() { return out_; }

private:
    double leading(int size) const { return leadingFactor_ * size; }

    void ensureRoom(double height);

    // The baseline of the next line of `size`, in a column with room for it.
    double newLine(int size);

    std::vector<SetText>& out_;
    std::array<double, 2> lefts_;
    double width_;
    double top_;
    double bottom_;
    double cursor_;
    double leadingFactor_;
    std::size_t column_ = 0;
    bool overflowed_ = false;
};

}  // namespace tq
