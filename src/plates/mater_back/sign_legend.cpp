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
    // On a mirrored page the table keeps its columns in reading order: it is
    // moved as a block into the place its mirror image takes, and each text
    // is anchored so that the mirror sets it at its column's left end.
    double shift = 0;
    if (hemisphere == Hemisphere::south) {
        double right = kColumns[0].x;
        for (const LegendColumn& column : kColumns)
            for (const std::string_view name : texts.*column.texts)
                right = std::max(right, column.x + textWidth(cellText(column, name, line), kTextSize));
        shift = (2 * kMirrorAxisX - right) - kColumns[0].x;
    }
    for (const LegendColumn& column : kColumns) {
        const SignTexts& names = texts.*column.texts;
        for (std::size_t row = 0; row < names.size(); ++row) {
            const std::string_view text = cellText(column, names[row], line);
            // Placed in page points directly, not through the plate mapping.
            double x = column.x;
            if (hemisphere == Hemisphere::south) x = 2 * kMirrorAxisX - textWidth(text, kTextSize) - (column.x + shift);
            const Vec3 textort{x, kTopRowY - kRowHeight * static_cast<double>(row), 0};
            pdfText(page, black, kTextSize, textort, 0, text);
        }
    }
}

}  // namespace tq
