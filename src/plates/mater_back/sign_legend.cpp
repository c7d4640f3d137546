#include "plates/mater_back/sign_legend.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "drawing/conventions.h"
#include "plates/signs.h"

namespace tq {
namespace {

using SignTexts = std::array<std::string_view, 12>;  // one per sign, Aries to Pisces

// Windows-1252 bytes, as the page's font encoding reads them: 0xF6 is the
// o with diaeresis, 0xFC the u with diaeresis, one byte each.
constexpr SignTexts kLatinNames{"- Aries", "- Taurus",   "- Gemini",      "- Cancer",      "- Leo",      "- Virgo",
                                "- Libra", "- Scorpius", "- Sagittarius", "- Capricornus", "- Aquarius", "- Pices"};
constexpr SignTexts kGermanNames{"- Widder", "- Stier",    "- Zwillinge",  "- Krebs",     "- L\xF6we",    "- Jungfrau",
                                 "- Waage",  "- Skorpion", "- Sch\xFCtze", "- Steinbock", "- Wassermann", "- Fische"};

struct LegendColumn {
    double x;  // page points: left end of the column's texts
    const SignTexts& texts;
};
constexpr std::array<LegendColumn, 3> kColumns{{{200, kSignAbbreviations}, {217, kLatinNames}, {257, kGermanNames}}};
constexpr double kTopRowY = 507;  // page points: baseline of Aries
constexpr double kRowHeight = 7;  // page points from one baseline to the next
constexpr int kTextSize = 6;      // points

}  // namespace

void drawSignLegend(Canvas& page)
{
    for (const LegendColumn& column : kColumns) {
        for (std::size_t row = 0; row < column.texts.size(); ++row) {
            // Placed in page points directly, not through the plate mapping.
            const Vec3 textort{column.x, kTopRowY - kRowHeight * static_cast<double>(row), 0};
            pdfText(page, black, kTextSize, textort, 0, column.texts[row]);
        }
    }
}

}  // namespace tq
