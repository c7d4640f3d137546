// What the guide page tells of each kind of kit: the revised kit's
// instrument and the warning about the sun, a cut-out rete, a cutter's kit,
// the star example among the rete's stars, a place's longitude; read back
// by pdftotext.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/kit.h"
#include "app/kit_pages.h"
#include "drawing/text_box.h"
#include "drawing/text_metrics.h"
#include "drawing/windows1252.h"
#include "plates/guide/guide_page.h"
#include "plates/guide/guide_texts.h"
#include "guide_support.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

using namespace guide_test;

TEST(GuidePage, RevisedGuideTeachesTheInstrumentAndSetsTheSunWarningApart)
{
    const auto words = [](std::string_view text) {
        std::vector<std::string> out;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            if (end > start) out.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    };
    const auto contains = [](const GuideLayout& set, std::string_view text) {
        return std::any_of(set.texts.begin(), set.texts.end(), [&](const SetText& t) { return t.text == text; });
    };
    for (const Language language : kLanguages)
        for (const Paper paper : kPapers)
            for (const double latitude : {51.1, -33.9}) {
                SCOPED_TRACE(std::string(languageCode(language)) + " " + std::string(paperName(paper)) + " " +
                             std::to_string(latitude));
                const GuideTexts& texts = guideTexts(language);
                for (const std::string_view text :
                     {texts.partsHeading, texts.partsTexts[0], texts.partsTexts[1], texts.revisedBuildText,
                      texts.sightHeading, texts.sightText, texts.sunSafetyHeading, texts.sunSafetyText,
                      texts.revisedTimeText, texts.setReteText, texts.twilightText})
                    EXPECT_FALSE(text.empty());
                KitOptions options;
                options.language = language;
                options.paper = paper;
                options.layout = Layout::revised;
                const std::vector<PicturedPage> pictured{PicturedPage::materBack, PicturedPage::rete,
                                                         PicturedPage::materFront};
                const GuideLayout set = layOutGuide(guideInput(latitude, options), pictured);
                ASSERT_TRUE(set.fits);

                // The frame: the two lines as wide as a column.
                const double columnWidth = (paperSize(paper).width - 2 * kMargin - 18) / 2;
                std::vector<GuideLayout::Line> sides;
                for (const auto& line : set.lines)
                    if (line.from.y == line.to.y && std::abs(line.to.x - line.from.x) > columnWidth - 1e-6)
                        sides.push_back(line);
                ASSERT_EQ(sides.size(), 2u);
                const double left = std::min(sides[0].from.x, sides[0].to.x);
                const double right = std::max(sides[0].from.x, sides[0].to.x);
                const double top = std::max(sides[0].from.y, sides[1].from.y);
                const double bottom = std::min(sides[0].from.y, sides[1].from.y);
                std::vector<std::string> framed;
                for (const SetText& t : set.texts)
                    if (t.at.x > left && t.at.x < right && t.at.y > bottom && t.at.y < top) framed.push_back(t.text);
                std::vector<std::string> warning = words(texts.sunSafetyHeading);
                for (const std::string& w : words(texts.sunSafetyText)) warning.push_back(w);
                for (std::string& w : warning) std::replace(w.begin(), w.end(), '~', '\xA0');
                EXPECT_EQ(framed, warning);

                // The twilight paragraph only with the twilight lines: every
                // word is set as one text.
                options.twilight = true;
                const GuideLayout withTwilight = layOutGuide(guideInput(latitude, options), pictured);
                EXPECT_TRUE(withTwilight.fits);
                EXPECT_GE(withTwilight.bodySize, 7);
                EXPECT_EQ(withTwilight.texts.size(), set.texts.size() + words(texts.twilightText).size());
                EXPECT_TRUE(contains(withTwilight, words(texts.twilightText).back()));

                // The body runs down to within a few lines of its foot (66 points).
                double lowest = 1e9;
                for (const SetText& t : set.texts) lowest = std::min(lowest, t.at.y);
                EXPECT_LT(lowest, 66 + 4 * set.bodySize);
            }
    // The classic kit's guide keeps its own text: no frame, none of the new sections.
    const GuideLayout classic = layOutGuide(guideInput(51.1, KitOptions{.language = Language::en}), kAllPictured);
    EXPECT_FALSE(contains(classic, "Never"));
    EXPECT_FALSE(contains(classic, "pinhole"));
}

// With the cut-out rete the guide, as pdftotext reads it, tells to cut the
// rete along its outline and no longer names the film it would be printed
// on; the film rete's guide still does. Every language, both layouts.
TEST(GuidePage, CutOutReteIsCutAlongItsOutlineNotPrintedOnFilm)
{
    struct Case {
        Language language;
        Layout layout;
        Paper paper;
        double latitude;
        std::string film;  // UTF-8, lower case: the film, in the film rete's caption, print text and stack
        std::string cut;   // UTF-8, lower case: cutting the rete along its outline
    };
    const Case cases[] = {
        {Language::en, Layout::revised, Paper::a4, 51.1, "film", "cut the rete along its outline"},
        {Language::de, Layout::revised, Paper::letter, -33.9, "folie", "die rete entlang ihres umrisses"},
        {Language::fr, Layout::revised, Paper::a4, -33.9, "film", "découpez l'araignée le long de son contour"},
        {Language::es, Layout::revised, Paper::letter, 51.1, "lámina", "recorte la red por su contorno"},
        {Language::it, Layout::revised, Paper::a4, 51.1, "pellicola", "ritaglia la rete lungo il suo contorno"},
        {Language::nl, Layout::revised, Paper::a4, 51.1, "folie", "snijd de rete uit langs haar omtrek"},
        {Language::pt, Layout::revised, Paper::letter, -33.9, "película", "recorte a aranha pelo seu contorno"},
        {Language::en, Layout::classic, Paper::a4, 51.1, "film", "cut the rete along its outline"},
        {Language::de, Layout::classic, Paper::letter, -33.9, "folie", "die rete entlang ihres umrisses"},
    };
    for (const Case& c : cases)
        for (const ReteStyle rete : kReteStyles) {
            SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::string(layoutName(c.layout)) + " " +
                         std::string(reteStyleName(rete)));
            KitOptions options;
            options.language = c.language;
            options.layout = c.layout;
            options.paper = c.paper;
            options.rete = rete;
            const std::string pdf = makePage(kGuidePage, guideInput(c.latitude, options));
            // In reading order, column after column, spaces squeezed, in lower case.
            std::string text;
            for (const char ch : pdfToText(pdf, "-raw"))
                if (!(ch == ' ' && !text.empty() && text.back() == ' '))
                    text += ch == '\n' ? ' ' : ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
            const bool cutout = rete == ReteStyle::cutout;
            EXPECT_EQ(text.find(c.film) != std::string::npos, !cutout) << c.film;
            EXPECT_EQ(text.find(c.cut) != std::string::npos, cutout) << c.cut;
        }
}

// A kit written for a cutter is engraved, scored and cut by the machine: its
// guide, as librsvg and pdftotext read the laser SVG, no longer tells to print
// every page at 100 % or to pierce the holes with a needle, and says that the
// cutter has cut them; the printed guide of the same kit still says the
// first and not the last. The DXF's guide (its texts drawn as outlines, which
// no reader reads) is set word for word as the laser SVG's.
TEST(GuidePage, CutterKitIsCutByTheMachineNotPrintedAndPierced)
{
    struct Case {
        Language language;
        Layout layout;
        ReteStyle rete;
        double latitude;
        std::string print;   // UTF-8, lower case: printing every page at 100 %
        std::string needle;  // piercing with a needle
        std::string cut;     // the cutter has cut every hole
    };
    const Case cases[] = {
        {Language::en, Layout::revised, ReteStyle::film, 51.1, "print every page at", "with a needle",
         "the cutter has cut every hole"},
        {Language::de, Layout::revised, ReteStyle::cutout, -33.9, "drucken sie jede seite mit", "mit einer nadel",
         "der laser hat jedes loch geschnitten"},
        {Language::fr, Layout::classic, ReteStyle::film, 51.1, "imprimez chaque page", "avec une aiguille",
         "le laser a découpé tous les trous"},
        {Language::es, Layout::revised, ReteStyle::film, -33.9, "imprima cada página", "con una aguja",
         "el láser ha cortado todos los agujeros"},
        {Language::it, Layout::revised, ReteStyle::cutout, 51.1, "stampa ogni pagina", "con un ago",
         "il laser ha tagliato tutti i fori"},
        {Language::nl, Layout::classic, ReteStyle::cutout, 51.1, "druk elke pagina af", "met een naald",
         "de laser heeft elk gat gesneden"},
        {Language::pt, Layout::revised, ReteStyle::film, 51.1, "imprima cada página", "com uma agulha",
         "o laser cortou todos os furos"},
    };
    // In reading order, column after column, spaces squeezed, in lower case.
    const auto squeezed = [](const std::string& read) {
        std::string text;
        for (const char ch : read)
            if (!(ch == ' ' && !text.empty() && text.back() == ' '))
                text += ch == '\n' ? ' ' : ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::string(layoutName(c.layout)) + " " +
                     std::string(reteStyleName(c.rete)));
        KitOptions options;
        options.language = c.language;
        options.layout = c.layout;
        options.rete = c.rete;
        const std::string printed = squeezed(pdfToText(makePage(kGuidePage, guideInput(c.latitude, options)), "-raw"));
        EXPECT_NE(printed.find(c.print), std::string::npos) << c.print;
        EXPECT_NE(printed.find(c.needle), std::string::npos) << c.needle;
        EXPECT_EQ(printed.find(c.cut), std::string::npos) << c.cut;

        options.format = OutputFormat::svg;
        options.purpose = Purpose::laser;
        const std::string svg = makePage(kGuidePage, guideInput(c.latitude, options));
        test::TempDir dir;
        const auto path = dir.path() / "tq_guide.svg";
        std::ofstream(path, std::ios::binary) << svg;
        const auto pdfPath = dir.path() / "guide.pdf";
        const test::ToolResult converted = test::runCommand(std::string(RSVG_CONVERT_EXECUTABLE) + " -f pdf -o " +
                                                            pdfPath.string() + " " + path.string());
        ASSERT_EQ(converted.status, 0) << converted.output;
        std::ifstream pdf(pdfPath, std::ios::binary);
        const std::string laser = squeezed(pdfToText(std::string(std::istreambuf_iterator<char>(pdf), {}), "-raw"));
        EXPECT_EQ(laser.find(c.print), std::string::npos) << c.print;
        EXPECT_EQ(laser.find(c.needle), std::string::npos) << c.needle;
        EXPECT_NE(laser.find(c.cut), std::string::npos) << c.cut;

        const auto words = [](const GuideLayout& layout) {
            std::vector<std::string> texts;
            for (const SetText& text : layout.texts) texts.push_back(text.text);
            return texts;
        };
        const GuideLayout forLaser = layOutGuide(guideInput(c.latitude, options), kAllPictured);
        options.format = OutputFormat::dxf;
        options.purpose = Purpose::print;  // a DXF drawing is a cutter's whatever the purpose
        EXPECT_EQ(words(layOutGuide(guideInput(c.latitude, options), kAllPictured)), words(forLaser));
    }
}

// The night's example names a star the reader can find on the rete: on a
// cut-out rete only the stars with a pointer are there (in the south it has
// none for Antares, at 8 mm none for Capella in the north). Both pages are
// written by the program; the guide is read back with pdftotext.
TEST(GuidePage, TheStarExampleIsAStarTheReteShows)
{
    struct Case {
        const char* args;
        const char* star;  // the example's star
    };
    const Case cases[] = {
        {"--rete film -- -33.9", "Antares"},
        {"--rete cutout -- -33.9", "Canopus"},
        {"--rete cutout 51.1", "Capella"},
        {"--rete cutout --min-width 8 51.1", "Vega"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const test::TempDir dir;
        const test::ToolResult run = test::runCommand(
            fmt::format("{} --layout revised -o '{}' {}", TESSARINDOL_BIN, dir.path().string(), c.args));
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string guide = pdfToText(test::readFile(dir.path() / "tq_guide.pdf"), "-raw");
        // The rete's names stand at every angle, which pdftotext reads out of
        // order: the page's strings are read.
        const std::string rete = test::readFile(dir.path() / "tq_rete.pdf");
        const std::string measure = "you measure ";
        const std::size_t at = guide.find(measure);
        ASSERT_NE(at, std::string::npos);
        const std::string named =
            guide.substr(at + measure.size(), guide.find(' ', at + measure.size()) - at - measure.size());
        EXPECT_EQ(named, c.star);
        EXPECT_NE(rete.find("(" + named + ")"), std::string::npos) << named << " is not on the rete";
    }
}

// Geographic longitude is named as such where the bare word reads as a
// length: German "Länge", Dutch "lengte", Spanish "longitud".
TEST(GuidePage, LongitudeIsNamedAsGeographicLongitude)
{
    struct Case {
        Language language;
        std::string word;       // UTF-8, as pdftotext gives it, standing alone
        std::string qualified;  // the same with what makes it geographic
    };
    const Case cases[] = {
        {Language::de, " Länge ", " geographische Länge "},
        {Language::nl, " lengte ", " geografische lengte "},
        {Language::es, " longitud ", " longitud geográfica "},
    };
    for (const Case& c : cases)
        for (const Layout layout : kLayouts) {
            SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::string(layoutName(layout)));
            KitOptions options;
            options.language = c.language;
            options.layout = layout;
            std::string squeezed;
            // Read in reading order, column after column: side by side, the end of a
            // line in one column would run on into the other.
            for (const char ch : pdfToText(makePage(kGuidePage, guideInput(51.1, options)), "-raw"))
                if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch == '\n' ? ' ' : ch;
            std::size_t bare = 0, qualified = 0;
            for (std::size_t at = squeezed.find(c.word); at != std::string::npos; at = squeezed.find(c.word, at + 1))
                ++bare;
            for (std::size_t at = squeezed.find(c.qualified); at != std::string::npos;
                 at = squeezed.find(c.qualified, at + 1))
                ++qualified;
            EXPECT_GT(bare, 0u);
            EXPECT_EQ(bare, qualified);
        }
}

}  // namespace
}  // namespace tq
