#include "plates/mater_back/sign_legend.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "drawing/conventions.h"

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

void drawSignLegend(Canvas& page, const KitTexts& texts)
{
    std::array<char, kDash.size() + kLongestName> line{};
    for (const LegendColumn& column : kColumns) {
        const SignTexts& names = texts.*column.texts;
        for (std::size_t row = 0; row < names.size(); ++row) {
            std::string_view text = names[row];
            if (column.dashed) {
                const std::size_t size = std::min(text.size(), kLongestName);
                std::copy(kDash.begin(), kDash.end(), line.begin());
                std::copy_n(text.begin(), size, line.begin() + kDash.size());
                text = {line.data(), kDash.size() + size};
            }
            // Placed in page points directly, not through the plate mapping.
            const Vec3 textort{column.x, kTopRowY - kRowHeight * static_cast<double>(row), 0};
            pdfText(page, black, kTextSize, textort, 0, text);
        }
    }
}

}  // namespace tq
