/*
 * Sets the guide's text into one or two columns and stores each placed word in the caller's `out_`
 * vector. Every line and block goes through `ensureRoom`, which lowers a cursor from `top_` and
 * moves to the next column when the current one is full. When no column is left, it sets
 * `overflowed_` and keeps setting text below the bottom. `framed` first measures its text in a
 * throwaway `Flow` and then sets it at the cursor.
 */
#include "plates/guide/text_flow.h"

#include <algorithm>

#include "drawing/text_metrics.h"

namespace tq {
namespace {

constexpr char kUnbreakableSpaceMark = '~';  // in the text tables: a space where no line breaks
constexpr char kNoBreakSpace = '\xA0';       // Windows-1252: set as wide as a space

}  // namespace

void Flow::heading(std::string_view text, int size, int bodySize)
{
    // At a column's top no extra space is added; elsewhere a heading gets half a body line of
    // space above it.
    if (cursor_ != top_) cursor_ -= 0.5 * leading(bodySize);
    // A heading is kept with the first two lines of what it heads.
    ensureRoom(leading(size) + 2 * leading(bodySize));
    paragraph(text, size, false, 0);
}

void Flow::paragraph(std::string_view text, int size, bool justify, double spaceAfter)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // `find` returns `npos` after the last space, and the `min` clamps that to the text's end.
        // A run of spaces gives empty words, which `end > start` skips.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            std::string word(text.substr(start, end - start));
            // The word is split at spaces before `~` is replaced, so the two halves stay on one
            // line.
            std::replace(word.begin(), word.end(), kUnbreakableSpaceMark, kNoBreakSpace);
            words.push_back(std::move(word));
        }
        start = end + 1;
    }
    const double space = textWidth(" ", size);
    std::size_t first = 0;
    while (first < words.size()) {
        // A line always takes at least one word, so a word wider than the column spills past its
        // edge instead of looping forever.
        std::size_t last = first + 1;
        double used = textWidth(words[first], size);
        while (last < words.size() && used + space + textWidth(words[last], size) <= width_) {
            used += space + textWidth(words[last], size);
            ++last;
        }
        const bool lastLine = last == words.size();
        double gap = space;
        if (justify && !lastLine && last - first > 1) {
            double wordsWidth = 0;
            for (std::size_t i = first; i < last; ++i) wordsWidth += textWidth(words[i], size);
            // For example, width 100 and four words totalling 70 give gaps of 30 / 3 = 10.
            gap = (width_ - wordsWidth) / static_cast<double>(last - first - 1);
        }
        const double baseline = newLine(size);
        double x = lefts_[column_];
        for (std::size_t i = first; i < last; ++i) {
            out_.push_back({size, {x, baseline, 0}, std::string(words[i])});
            x += textWidth(words[i], size) + gap;
        }
        first = last;
    }
    cursor_ -= spaceAfter;
}

void Flow::row(int size, std::span<const std::pair<double, std::string>> cells)
{
    const double baseline = newLine(size);
    for (const auto& [offset, text] : cells)
        if (!text.empty()) out_.push_back({size, {lefts_[column_] + offset, baseline, 0}, text});
}

void Flow::framed(std::vector<GuideLayout::Line>& lines, std::string_view heading, std::string_view text,
                  int headingSize, int size, double inset, double spaceAfter)
{
    const double innerWidth = width_ - 2 * inset;
    std::vector<SetText> measured;
    // With top 0 and no reachable bottom, this `Flow` never changes column, so its final cursor is
    // minus the text's height.
    Flow measure(measured, {0, 0}, innerWidth, 0, -kUnbounded, leadingFactor_);
    measure.paragraph(heading, headingSize, false, 0);
    measure.paragraph(text, size, true, 0);
    // For example, a cursor of -40 and an inset of 5 give a frame 50 tall.
    const double height = -measure.cursor() + 2 * inset;
    ensureRoom(height);
    const double left = lefts_[column_], right = left + width_;
    const double top = cursor_, bottom = cursor_ - height;
    Flow inside(out_, {left + inset, left + inset}, innerWidth, top - inset, -kUnbounded, leadingFactor_);
    inside.paragraph(heading, headingSize, false, 0);
    inside.paragraph(text, size, true, 0);
    lines.push_back({{left, top, 0}, {right, top, 0}});
    lines.push_back({{right, top, 0}, {right, bottom, 0}});
    lines.push_back({{right, bottom, 0}, {left, bottom, 0}});
    lines.push_back({{left, bottom, 0}, {left, top, 0}});
    cursor_ = bottom - spaceAfter;
}

Vec3 Flow::reserve(double height)
{
    ensureRoom(height);
    const Vec3 corner{lefts_[column_], cursor_, 0};
    cursor_ -= height;
    return corner;
}

void Flow::ensureRoom(double height)
{
    if (cursor_ - height >= bottom_) return;
    if (column_ + 1 < lefts_.size()) {
        ++column_;
        cursor_ = top_;
    } else {
        overflowed_ = true;
    }
}

double Flow::newLine(int size)
{
    ensureRoom(leading(size));
    // The baseline sits one text size below the cursor, and the leading's extra space falls below
    // it. With size 10 and factor 1.25, the cursor drops 12.5.
    const double baseline = cursor_ - size;
    cursor_ -= leading(size);
    return baseline;
}

}  // namespace tq
