// The rule of a southern kit read as a user reads it: the declination
// numbers on its scale, found by a PDF reader we did not write, stand where
// the plate puts those declinations, with their signs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/kit_pages.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

struct Word {
    double xMin, yMin, xMax, yMax;  // pdftotext's box: y from the top of the sheet
    std::string text;
    double x() const { return (xMin + xMax) / 2; }
};

std::vector<Word> wordsOf(const std::string& pdf)
{
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "page.pdf";
    std::ofstream(path, std::ios::binary) << pdf;
    const test::ToolResult read = test::runCommand(fmt::format("{} -bbox '{}' -", PDFTOTEXT_EXECUTABLE, path.string()));
    EXPECT_EQ(read.status, 0) << read.output;
    std::vector<Word> words;
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto m = std::sregex_iterator(read.output.begin(), read.output.end(), word); m != std::sregex_iterator(); ++m)
        words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]), (*m)[5]});
    return words;
}

// Projected from the north celestial pole, the southern plate puts the
// declination d at tan(45 deg + d / 2) equator radii (144 points) from the
// south pole; on a southern page the scale runs leftwards from the strip's
// hole, above the pivot (x 297.5).
double southernScaleX(double declination) { return 297.5 - 144 * std::tan((45 + declination / 2) * M_PI / 180); }

TEST(SouthernRule, AcruxReadsMinusSixtyOnTheRuleOfEitherLayout)
{
    constexpr double kAcrux = -63.1;            // degrees: alpha Crucis, J2000
    constexpr double kUpperStripY = 842 - 781;  // pdftotext y of the upper strip's reading edge
    for (const Layout layout : kLayouts) {
        SCOPED_TRACE(layoutName(layout));
        const PageInput input{.options = {.hemisphere = Hemisphere::south, .layout = layout},
                              .latitudeOverPi = 33.9 / 180};
        const std::vector<Word> words = wordsOf(makePage(kMaterFrontPage, input));
        // The numbers of the upper strip's scale, just above its reading edge.
        std::vector<Word> scale;
        for (const Word& w : words)
            if (w.yMax < kUpperStripY + 1 && w.yMin > kUpperStripY - 15 && w.x() > 30 && w.x() < 300)
                scale.push_back(w);
        std::vector<std::string> texts;
        for (const Word& w : scale) texts.push_back(w.text);
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::string>{"+10", "+20", "+30", "-10", "-20", "-30", "-40", "-50", "-60", "-70",
                                                   "0"}));
        // Each number stands at its declination's place on the plate.
        for (const Word& w : scale) {
            SCOPED_TRACE(w.text);
            EXPECT_NEAR(w.x(), southernScaleX(std::stod(w.text)), 2.5);
        }
        // The rule laid over Acrux: the nearest number is -60.
        const Word* nearest = nullptr;
        for (const Word& w : scale)
            if (!nearest ||
                std::fabs(w.x() - southernScaleX(kAcrux)) < std::fabs(nearest->x() - southernScaleX(kAcrux)))
                nearest = &w;
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->text, "-60");
    }
}

}  // namespace
}  // namespace tq
