// The guide page: in the kit, set without overflow or overlap in every
// language, on both papers, for both hemispheres, and read back by real
// readers (qpdf, pdftotext, rsvg-convert).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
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

constexpr double kFooterFloor = 15;  // points: the footer, the one text below the margin, stands at 20

std::string clock(int minutes)
{
    const std::string h = std::to_string(minutes / 60), m = std::to_string(minutes % 60);
    return (h.size() < 2 ? "0" + h : h) + ":" + (m.size() < 2 ? "0" + m : m);
}

TEST(GuidePage, IsTheFourthPageOnlyWhenAsked)
{
    KitOptions options;
    EXPECT_EQ(kitPages(options).size(), 3u);
    options.guide = true;
    ASSERT_EQ(kitPages(options).size(), 4u);
    EXPECT_EQ(kitPages(options)[3].stem, "tq_guide");
    KitOptions revised;
    revised.layout = Layout::revised;
    ASSERT_EQ(kitPages(revised).size(), 4u);
    EXPECT_EQ(pageFileName(kitPages(revised)[3], OutputFormat::svg), "tq_guide.svg");
}

TEST(GuidePage, KitWithTheGuideWritesFourValidPagesAndLeavesTheOthersUnchanged)
{
    test::TempDir plain, guided;
    KitSettings settings;
    settings.outputDir = plain.path();
    ASSERT_TRUE(generateKit(settings).allWritten());
    settings.outputDir = guided.path();
    settings.options.guide = true;
    const KitReport report = generateKit(settings);
    ASSERT_TRUE(report.allWritten());
    ASSERT_EQ(report.pages.size(), 4u);
    for (const PageOutcome& page : report.pages) {
        const std::string bytes = test::readFile(page.path);
        const test::ToolResult check = test::qpdfCheck(bytes);
        EXPECT_EQ(check.status, 0) << page.path << check.output;
        if (page.path.filename() != "tq_guide.pdf") {
            EXPECT_EQ(bytes, test::readFile(plain.path() / page.path.filename())) << page.path;
        }
    }
    EXPECT_EQ(test::renderPage(test::readFile(guided.path() / "tq_guide.pdf")).status, 0);
}

// What pdftotext reads of the page holds the worked numbers as the examples computed them.
TEST(GuidePage, ReaderFindsTheWorkedNumbers)
{
    struct Case {
        double latitude;
        Language language;
        Paper paper;
        std::vector<std::string> words;   // UTF-8, as pdftotext gives them
        std::vector<std::string> absent;  // what must not be there
    };
    // On the equator the latitude has no hemisphere letter, as in the plate's caption.
    const Case cases[] = {
        {51.1, Language::en, Paper::a4, {"51.1° N", "Sunrise", "22 June", "Capella"}, {}},
        {-33.9, Language::de, Paper::letter, {"33,9° S", "Aufgang", "23. Dezember", "Antares"}, {}},
        {0, Language::fr, Paper::a4, {"latitude 0,0°", "Lever", "06:00", "18:00", "12 h 0 min"}, {"0,0° N", "0,0° S"}},
        {80, Language::pt, Paper::letter, {"80,0° N", "o Sol não se põe", "o Sol não nasce"}, {}},
        {90, Language::es, Paper::a4, {"90,0° N", "el Sol recorre el horizonte"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        KitOptions options;
        options.language = c.language;
        options.paper = c.paper;
        const PageInput input = guideInput(c.latitude, options);
        const std::string pdf = makePage(kGuidePage, input);
        const test::ToolResult check = test::qpdfCheck(pdf);
        EXPECT_EQ(check.status, 0) << check.output;
        std::string text = pdfToText(pdf);
        // Lines and justified words: compare with runs of spaces squeezed.
        std::string squeezed;
        for (const char ch : text)
            if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch == '\n' ? ' ' : ch;
        for (const std::string& word : c.words) EXPECT_NE(squeezed.find(word), std::string::npos) << word;
        for (const std::string& word : c.absent) EXPECT_EQ(squeezed.find(word), std::string::npos) << word;

        const WorkedExamples examples = guideExamples(input);
        for (const SunDay& day : examples.days) {
            if (day.path != SunPath::risesAndSets) continue;
            const std::string rise = clock(day.riseMinutes()), set = clock(day.setMinutes());
            EXPECT_NE(squeezed.find(rise), std::string::npos) << rise;
            EXPECT_NE(squeezed.find(set), std::string::npos) << set;
            EXPECT_NE(squeezed.find(std::to_string(day.riseAzimuthRounded) + "°"), std::string::npos);
            EXPECT_NE(squeezed.find(std::to_string(day.setAzimuthRounded) + "°"), std::string::npos);
            const std::string length =
                std::to_string(day.dayMinutes() / 60) + " h " + std::to_string(day.dayMinutes() % 60) + " min";
            EXPECT_NE(squeezed.find(length), std::string::npos) << length;
        }
        if (examples.starTime) {
            const std::string time = clock(examples.starTime->solarTimeRounded);
            EXPECT_NE(squeezed.find(time), std::string::npos) << time;
            EXPECT_NE(squeezed.find(std::to_string(examples.starTime->altitude) + "°"), std::string::npos);
        }
    }
}

// The revised kit's examples: the dates of a real year, sunrise and sunset
// as almanacs give them, the star on the night of the solstice's date.
TEST(GuidePage, RevisedExamplesGiveTheYearsDates)
{
    struct Case {
        double latitude;
        Language language;
        std::optional<int> year;
        std::vector<std::string> words;  // UTF-8, as pdftotext gives them
    };
    const Case cases[] = {
        {66.6, Language::en, std::nullopt, {"21 December", "2 h 8 min", "21/22 December", "2029", "refraction"}},
        {89.9, Language::de, std::nullopt, {"20. März", "die Sonne läuft am Horizont entlang", "Refraktion"}},
        {51.1, Language::fr, 2026, {"21 juin", "Nuit du 21 au 22 décembre", "2026"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        KitOptions options;
        options.layout = Layout::revised;
        options.language = c.language;
        options.year = c.year;
        const std::string pdf = makePage(kGuidePage, guideInput(c.latitude, options));
        std::string squeezed;
        for (const char ch : pdfToText(pdf))
            if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch == '\n' ? ' ' : ch;
        for (const std::string& word : c.words) EXPECT_NE(squeezed.find(word), std::string::npos) << word;
    }
}

// The texts keep a number with its unit, and French its colons, on one line
// with no-break spaces, which the font sets as wide as a space.
TEST(GuidePage, NoBreakSpaceIsAsWideAsASpace)
{
    EXPECT_EQ(textWidth("\xA0", 10), textWidth(" ", 10));
    EXPECT_GT(textWidth(" ", 10), 0);
}

TEST(GuidePage, SvgPageIsReadByLibrsvg)
{
    KitOptions options;
    options.format = OutputFormat::svg;
    options.language = Language::it;
    for (const double latitude : {51.1, -33.9}) {
        const std::string svg = makePage(kGuidePage, guideInput(latitude, options));
        test::TempDir dir;
        const auto path = dir.path() / "tq_guide.svg";
        std::ofstream(path, std::ios::binary) << svg;
        const test::ToolResult result = test::runCommand(std::string(RSVG_CONVERT_EXECUTABLE) + " -o " +
                                                         (dir.path() / "guide.png").string() + " " + path.string());
        EXPECT_EQ(result.status, 0) << result.output;
    }
}

// Every text inside the margins, no two texts overlapping, no line (the
// pictures, their frames, the scale bar) through a text, and the running
// text set at 7 points or more: for every language, paper and hemisphere.
// A zone one hour ahead of UT, two from April to September.
const ZoneRules kSummerZone = [](std::chrono::sys_seconds instant) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(instant)};
    const unsigned month = static_cast<unsigned>(date.month());
    const bool summer = month >= 4 && month <= 9;
    return ZoneState{summer ? 120 : 60, summer, summer ? "CEST" : "CET"};
};

// The guides laid out: on a place's clock or not, with the film rete or the
// cut-out one, for a printer or for a laser cutter, with the twilight lines
// (a paragraph more) or without.
struct GuideVariant {
    bool onClock;
    ReteStyle rete;
    bool laser = false;
    bool twilight = false;
};
constexpr std::array kGuideVariants{GuideVariant{false, ReteStyle::film},
                                    GuideVariant{true, ReteStyle::film},
                                    GuideVariant{false, ReteStyle::cutout},
                                    GuideVariant{true, ReteStyle::cutout},
                                    GuideVariant{false, ReteStyle::film, true},
                                    GuideVariant{true, ReteStyle::film, true},
                                    GuideVariant{false, ReteStyle::cutout, true},
                                    GuideVariant{true, ReteStyle::film, false, true},
                                    GuideVariant{true, ReteStyle::cutout, false, true}};

TEST(GuidePage, TextsFitTheirColumnsWithoutOverlapInEveryLanguage)
{
    for (const Language language : kLanguages)
        for (const Paper paper : kPapers)
            for (const Layout layout : kLayouts)
                for (const double latitude : {0.0, 23.5, 51.1, -33.9, 66.6, -80.0, 90.0})
                    for (const auto& [onClock, rete, laser, twilight] : kGuideVariants) {
                        // On a place's clock the revised guide adds the corrections
                        // (the same words at every latitude: a northern, a southern and a polar one).
                        if (onClock &&
                            (layout != Layout::revised || (latitude != 51.1 && latitude != -33.9 && latitude != -80.0)))
                            continue;
                        // The cut-out rete's texts are the same at every latitude: with the
                        // longest examples (a place's clock) and a southern kit's pictures.
                        if (rete == ReteStyle::cutout && latitude != 51.1 && latitude != -33.9) continue;
                        // So are a cutter's texts, which leave the pictures as they are.
                        if (laser && latitude != 51.1) continue;
                        SCOPED_TRACE(std::string(languageCode(language)) + " " + std::string(paperName(paper)) + " " +
                                     std::string(layoutName(layout)) + " " + std::to_string(latitude) +
                                     (onClock ? " on the clock " : " ") + std::string(reteStyleName(rete)) +
                                     (laser ? " laser" : "") + (twilight ? " twilight" : ""));
                        KitOptions options;
                        options.twilight = twilight;
                        options.language = language;
                        options.paper = paper;
                        options.layout = layout;
                        options.rete = rete;
                        if (laser) {
                            options.format = OutputFormat::svg;
                            options.purpose = Purpose::laser;
                        }
                        PageInput input = guideInput(latitude, options);
                        if (onClock) {
                            input.options.place.longitude = -3.7;  // far west in its zone: the longest figures
                            // A town's own latitude: the page names it and the plate's.
                            input.options.place.name = "San Crist\xF3" "bal de La Laguna";  // Windows-1252
                            input.options.place.latitude = latitude + (latitude < 0 ? -0.04 : 0.04);
                            input.zone = &kSummerZone;
                        }
                        // Three pictures, or four where the rule strips have a sheet of their own.
                        for (const std::size_t pictures : {3u, 4u}) {
                            const GuideLayout set = layOutGuide(input, std::span(kAllPictured).first(pictures));
                            EXPECT_TRUE(set.fits) << pictures;
                            EXPECT_GE(set.bodySize, 7) << pictures;
                            for (const auto& text : set.texts)
                                for (const Vec3& corner : textBox(text.size, text.at, 0, text.text).corners) {
                                    EXPECT_GE(corner.x, kMargin - 1e-9) << text.text;
                                    EXPECT_LE(corner.x, paperSize(paper).width - kMargin + 1e-9) << text.text;
                                }
                            for (std::size_t i = 1; i < set.frames.size(); ++i)
                                EXPECT_LT(set.frames[i - 1].left + set.frames[i - 1].width, set.frames[i].left);
                        }

                        test::RecordingCanvas page;
                        drawKitPage(page, kGuidePage, input);
                        const PaperSize sheet = paperSize(paper);
                        std::vector<TextBox> boxes;
                        for (const auto& text : page.texts) {
                            const TextBox box = textBox(text.size, text.at, text.angle, text.text);
                            for (const Vec3& corner : box.corners) {
                                EXPECT_GE(corner.x, kMargin - 1e-9) << text.text;
                                EXPECT_LE(corner.x, sheet.width - kMargin + 1e-9) << text.text;
                                EXPECT_GE(corner.y, kFooterFloor) << text.text;
                                EXPECT_LE(corner.y, sheet.height - kMargin + 1e-9) << text.text;
                            }
                            boxes.push_back(box);
                        }
                        std::vector<std::size_t> order(boxes.size());
                        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
                        const auto low = [&](std::size_t i) {
                            double y = boxes[i].corners[0].y;
                            for (const Vec3& c : boxes[i].corners) y = std::min(y, c.y);
                            return y;
                        };
                        const auto high = [&](std::size_t i) {
                            double y = boxes[i].corners[0].y;
                            for (const Vec3& c : boxes[i].corners) y = std::max(y, c.y);
                            return y;
                        };
                        std::sort(order.begin(), order.end(),
                                  [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
                        int overlaps = 0;
                        for (std::size_t i = 0; i < order.size(); ++i)
                            for (std::size_t j = i + 1; j < order.size() && low(order[j]) < high(order[i]); ++j)
                                if (boxesOverlap(boxes[order[i]], boxes[order[j]])) {
                                    if (++overlaps < 5)
                                        ADD_FAILURE()
                                            << page.texts[order[i]].text << " / " << page.texts[order[j]].text;
                                }
                        EXPECT_EQ(overlaps, 0);

                        // Lines through texts, among the boxes whose bounds the line's bounds meet.
                        struct Bounds {
                            double left, bottom, right, top;
                        };
                        std::vector<Bounds> bounds;
                        for (std::size_t i = 0; i < boxes.size(); ++i) {
                            Bounds b{1e9, low(i), -1e9, high(i)};
                            for (const Vec3& c : boxes[i].corners) {
                                b.left = std::min(b.left, c.x);
                                b.right = std::max(b.right, c.x);
                            }
                            bounds.push_back(b);
                        }
                        int crossings = 0;
                        for (const auto& line : page.lines) {
                            for (const Vec3& p : {line.from, line.to}) {
                                EXPECT_GE(p.x, kMargin - 1e-9);
                                EXPECT_LE(p.x, sheet.width - kMargin + 1e-9);
                                EXPECT_GE(p.y, kMargin - 1e-9);
                                EXPECT_LE(p.y, sheet.height - kMargin + 1e-9);
                            }
                            const double left = std::min(line.from.x, line.to.x),
                                         right = std::max(line.from.x, line.to.x);
                            const double bottom = std::min(line.from.y, line.to.y),
                                         top = std::max(line.from.y, line.to.y);
                            for (std::size_t i = 0; i < boxes.size(); ++i) {
                                const Bounds& b = bounds[i];
                                if (right < b.left || left > b.right || top < b.bottom || bottom > b.top) continue;
                                if (segmentCrossesBox(line.from, line.to, boxes[i])) ++crossings;
                            }
                        }
                        EXPECT_EQ(crossings, 0);
                    }
}

// The longest guides (German on the shorter Letter sheet, a place's clock,
// the twilight paragraph, a cut-out rete) still end above the scale bar at
// the foot: as pdftotext reads the page, no word but the bar's own labels
// and the footer comes down to the top of the bar's "10 cm".
TEST(GuidePage, TheLastLineEndsAboveTheScaleBar)
{
    struct Case {
        Language language;
        Paper paper;
        ReteStyle rete;
        double latitude;
    };
    const Case cases[] = {
        {Language::de, Paper::letter, ReteStyle::film, 52.5},  {Language::de, Paper::letter, ReteStyle::cutout, 52.5},
        {Language::de, Paper::a4, ReteStyle::cutout, -33.9},   {Language::fr, Paper::letter, ReteStyle::cutout, 51.1},
        {Language::nl, Paper::letter, ReteStyle::film, -33.9}, {Language::en, Paper::letter, ReteStyle::film, 64.1},
    };
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::string(paperName(c.paper)) + " " +
                     std::string(reteStyleName(c.rete)) + " " + std::to_string(c.latitude));
        KitOptions options;
        options.language = c.language;
        options.paper = c.paper;
        options.layout = Layout::revised;
        options.rete = c.rete;
        options.twilight = true;
        PageInput input = guideInput(c.latitude, options);
        input.options.place.longitude = -3.7;  // far west in its zone: the longest figures
        input.zone = &kSummerZone;
        const GuideLayout set = layOutGuide(input, std::span(kAllPictured).first(4));
        EXPECT_TRUE(set.fits);
        const std::string read = pdfToText(makePage(kGuidePage, input), "-bbox");
        struct Word {
            double top, bottom;  // pdftotext's y, from the top of the sheet
            std::string text;
        };
        std::vector<Word> words;
        for (auto m = std::sregex_iterator(read.begin(), read.end(), word); m != std::sregex_iterator(); ++m)
            words.push_back({std::stod((*m)[2]), std::stod((*m)[4]), (*m)[5]});
        // The bar's upper labels "0" and "10 cm" stand on one line, its
        // lower ones "0" and "4 in" under it, the footer last; "10 cm" is
        // the lowest of its words (the text on printing names it too).
        const auto cm = std::max_element(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return (a.text == "cm" ? a.top : -1) < (b.text == "cm" ? b.top : -1);
        });
        ASSERT_TRUE(cm != words.end() && cm->text == "cm");
        std::vector<std::string> atTheFoot;
        for (const Word& w : words)
            if (w.bottom > cm->top - 1) atTheFoot.push_back(w.text);
        std::sort(atTheFoot.begin(), atTheFoot.end());
        EXPECT_EQ(atTheFoot, (std::vector<std::string>{"0", "0", "10", "4", "cm", "in", std::string(kDefaultFooter)}));
    }
}

// The revised kit's guide teaches its parts, sighting and the hours in every
// language; the sun warning stands in a frame of its own that holds nothing
// else; the twilight paragraph comes with the twilight lines; and the text
// fills its columns rather than leaving their feet empty.

}  // namespace
}  // namespace tq
