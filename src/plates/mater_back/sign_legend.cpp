#include "plates/mater_back/sign_legend.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "drawing/conventions.h"
#include "drawing/mirrored_canvas.h"
#include "drawing/text_metrics.h"

namespace tq {
namespace {

// The three columns: the abbreviation, then each name after a dash.
struct LegendColumn {
    double x;                    // page points: left end of the column's texts
    SignTexts KitTexts::*texts;  // the column's texts
    bool dashed;                 // written as "- " and the name
};
constexpr std::array<LegendColumn, 3> kColumns{{{200, &KitTexts::signAbbreviations, false},
                                                {217, &KitTexts::latinSignNames, true},
                                                {257, &KitTexts::localSignNames, true}}};
constexpr std::string_view kDash = "- ";
constexpr std::size_t kLongestName = 64;  // bytes of a sign name the legend prints
constexpr double kTopRowY = 507;          // page points: baseline of Aries
constexpr double kColumnGap = 4;          // page points between a column's widest text and the next column
constexpr double kRowHeight = 7;          // page points from one baseline to the next
constexpr int kTextSize = 6;              // points

}  // namespace

namespace {

using LegendLine = std::array<char, kDash.size() + kLongestName>;

// The text of one cell: the name, after a dash in the dashed columns.
std::string_view cellText(const LegendColumn& column, std::string_view name, LegendLine& line)
{
    if (!column.dashed) return name;
    const std::size_t size = std::min(name.size(), kLongestName);
    std::copy(kDash.begin(), kDash.end(), line.begin());
    std::copy_n(name.begin(), size, line.begin() + kDash.size());
    return {line.data(), kDash.size() + size};
}

}  // namespace

void drawSignLegend(Canvas& page, const KitTexts& texts, Hemisphere hemisphere)
{
    LegendLine line{};
    // Left ends of the columns: the historical places for the classic texts;
    // for texts of any length, each column starts a gap after the widest
    // text of the column before, from the same left end.
    std::array<double, kColumns.size()> columnX{};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        columnX[c] = kColumns[c].x;
        if (texts.placement == TextFit::classic || c == 0) continue;
        double widest = 0;
        for (const std::string_view name : texts.*kColumns[c - 1].texts)
            widest = std::max(widest, textWidth(cellText(kColumns[c - 1], name, line), kTextSize));
        columnX[c] = columnX[c - 1] + widest + kColumnGap;
    }
    // On a mirrored page the table keeps its columns in reading order: it is
    // moved as a block into the place its mirror image takes, and each text
    // is anchored so that the mirror sets it at its column's left end.
    double shift = 0;
    if (hemisphere == Hemisphere::south) {
        double right = columnX[0];
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            for (const std::string_view name : texts.*kColumns[c].texts)
                right = std::max(right, columnX[c] + textWidth(cellText(kColumns[c], name, line), kTextSize));
        shift = (2 * kMirrorAxisX - right) - columnX[0];
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const SignTexts& names = texts.*kColumns[c].texts;
        for (std::size_t row = 0; row < names.size(); ++row) {
            const std::string_view text = cellText(kColumns[c], names[row], line);
            // Placed in page points directly, not through the plate mapping.
            double x = columnX[c];
            if (hemisphere == Hemisphere::south) x = 2 * kMirrorAxisX - textWidth(text, kTextSize) - (x + shift);
            const Vec3 textort{x, kTopRowY - kRowHeight * static_cast<double>(row), 0};
            pdfText(page, black, kTextSize, textort, 0, text);
        }
    }
}

}  // namespace tq
