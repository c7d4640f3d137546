// The texts of every language on the pages, measured with the Helvetica
// metrics and read back by a PDF reader.
//
// The rule: a text of a language table (month names, sign abbreviations, the
// legend, compass letters, caption and credits) covers no other text of its
// page, is crossed by no line and stays on the sheet. On the rete the star
// map's blue crosses and figure lines, which come from the catalogue and run
// over the whole rete, are left to the catalogue (star names are texts and
// are checked). Other texts and lines are the page's own: only where they
// meet a text of the tables are they checked.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/kit_pages.h"
#include "drawing/conventions.h"
#include "drawing/text_box.h"
#include "drawing/windows1252.h"
#include "plates/page_texts.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr double kSheetWidth = 595;   // points
constexpr double kSheetHeight = 842;  // points

struct Drawing {
    std::vector<RecordingCanvas::Line> lines;
    std::vector<RecordingCanvas::Text> texts;
};

const std::string& catalogue(Hemisphere hemisphere)
{
    static const std::string north = readFile(std::string(TESSARINDOL_SOURCE_DIR) + "/data/stars.txt");
    static const std::string south = readFile(std::string(TESSARINDOL_SOURCE_DIR) + "/data/stars_south.txt");
    return hemisphere == Hemisphere::south ? south : north;
}

Drawing drawPage(const KitPage& page, const KitOptions& options, double latitude)
{
    PageInput input{.options = options, .latitudeOverPi = latitude / 180};
    input.catalogue = catalogue(options.hemisphere);
    RecordingCanvas canvas;
    drawKitPage(canvas, page, input);
    return {std::move(canvas.lines), std::move(canvas.texts)};
}

enum class TextKind { other, language };

TextKind kindOf(const KitTexts& texts, const std::string& text)
{
    const auto in = [&](const auto& list, std::string_view prefix = {}) {
        return std::ranges::any_of(list, [&](std::string_view t) { return text == fmt::format("{}{}", prefix, t); });
    };
    const bool credit = std::ranges::any_of(texts.credits, [&](std::string_view c) {
        return !text.empty() && c.find(text) != std::string_view::npos;  // a credit line, maybe wrapped
    });
    const bool caption = text == texts.latitudeCaption || text.find("\xB0") != std::string::npos;
    if (in(texts.compass) || in(texts.months) || in(texts.signAbbreviations) || in(texts.latinSignNames, "- ") ||
        in(texts.localSignNames, "- ") || credit || caption)
        return TextKind::language;
    return TextKind::other;
}

// Page bytes as the UTF-8 a reader shows, for messages.
std::string toUtf8(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes) {
        const char32_t c = fromWindows1252(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string where(const RecordingCanvas::Text& t)
{
    return fmt::format("'{}' at {:.2f} {:.2f}", toUtf8(t.text), t.at.x, t.at.y);
}

// Every breach of the rule on one page drawing, as readable lines.
std::vector<std::string> faults(const Drawing& d, const KitTexts& texts)
{
    std::vector<TextBox> boxes;
    for (const auto& t : d.texts) boxes.push_back(textBox(t.size, t.at, t.angle, t.text));
    std::vector<std::string> out;
    std::size_t checked = 0;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const auto& t = d.texts[i];
        const TextKind kind = kindOf(texts, t.text);
        if (kind == TextKind::other) continue;
        ++checked;
        const TextBox& box = boxes[i];
        for (const Vec3& c : box.corners)
            if (c.x < 0 || c.x > kSheetWidth || c.y < 0 || c.y > kSheetHeight)
                out.push_back(where(t) + " off the sheet");
        for (std::size_t j = 0; j < d.texts.size(); ++j)
            if (j != i && boxesOverlap(box, boxes[j])) out.push_back(where(t) + " covers " + where(d.texts[j]));
        for (const auto& l : d.lines) {
            if (l.colour.x == blue.x && l.colour.y == blue.y && l.colour.z == blue.z) continue;
            if (segmentCrossesBox(l.from, l.to, box))
                out.push_back(fmt::format("{} crossed by the line {:.2f} {:.2f} - {:.2f} {:.2f}", where(t), l.from.x,
                                          l.from.y, l.to.x, l.to.y));
        }
    }
    if (checked == 0) out.push_back("no text of the language's table on the page");
    return out;
}

std::string label(Language language, Hemisphere hemisphere)
{
    return fmt::format("{} {}", languageCode(language), hemisphere == Hemisphere::south ? "south" : "north");
}

void expectClear(const KitPage& page, Language language, Hemisphere hemisphere, double latitude)
{
    const KitOptions options{.hemisphere = hemisphere, .language = language};
    const std::vector<std::string> found = faults(drawPage(page, options, latitude), kitTexts(options));
    EXPECT_TRUE(found.empty()) << label(language, hemisphere) << " " << page.stem << " latitude " << latitude << ":\n"
                               << fmt::format("{}", fmt::join(found, "\n"));
}

// Every language in both hemispheres at one latitude.
void expectClearInEveryLanguage(const KitPage& page, double latitude)
{
    for (const Hemisphere hemisphere : {Hemisphere::north, Hemisphere::south})
        for (const Language language : kLanguages) expectClear(page, language, hemisphere, latitude);
}

TEST(LanguageTexts, ClearOnTheBackAndTheRete)
{
    for (const KitPage& page : {kMaterBackPage, kRetePage}) expectClearInEveryLanguage(page, 51.1);
}

TEST(LanguageTexts, ClearOnTheFrontAtSomeLatitudes)
{
    for (const double latitude : {0.0, 0.1, 3.6, 23.4, 36.0, 51.1, 66.6, 67.5, 80.0, 85.2, 89.9, 90.0})
        expectClearInEveryLanguage(kMaterFrontPage, latitude);
}

// Long: every latitude the kit draws, in every language and both hemispheres.
TEST(LanguageTextsSweep, ClearOnTheFrontAtEveryLatitude)
{
    for (int tenths = 0; tenths <= 900; ++tenths) expectClearInEveryLanguage(kMaterFrontPage, tenths / 10.0);
}

// What poppler reads from the pages, in UTF-8: it decodes the WinAnsi bytes
// itself, so this checks the encoding of every table from source to page.
// The words are typed here independently of the tables; they are upright
// texts (the legend, the name of June at the top of the ring, the caption),
// which a text extractor reads whole.
struct ReadBack {
    Language language;
    const char* leo;         // the legend's name of Leo, after its dash
    const char* june;        // on the calendar ring
    const char* caption;     // the caption's first line
    const char* northValue;  // the latitude 51.1 north
    const char* southValue;  // the latitude 33.9 south
};

constexpr ReadBack kReadBack[] = {
    {Language::en, "- Lion", "JUNE", "Latitude", "51.1° N", "33.9° S"},
    {Language::de, "- Löwe", "JUNI", "Breite", "51,1° N", "33,9° S"},
    {Language::fr, "- Lion", "JUIN", "Latitude", "51,1° N", "33,9° S"},
    {Language::es, "- Leo", "JUNIO", "Latitud", "51,1° N", "33,9° S"},
    {Language::it, "- Leone", "GIUGNO", "Latitudine", "51,1° N", "33,9° S"},
    {Language::nl, "- Leeuw", "JUNI", "Breedte", "51,1° N", "33,9° Z"},
    {Language::pt, "- Leão", "JUNHO", "Latitude", "51,1° N", "33,9° S"},
};

std::string pdfText(const KitPage& page, const KitOptions& options, double latitude, const TempDir& dir)
{
    PageInput input{.options = options, .latitudeOverPi = latitude / 180};
    const std::string file = makePage(page, input);
    const auto path = dir.path() / "page.pdf";
    {
        std::ofstream out(path, std::ios::binary);
        out << file;
    }
    const ToolResult read = runCommand(fmt::format("{} -enc UTF-8 '{}' -", PDFTOTEXT_EXECUTABLE, path.string()));
    EXPECT_EQ(read.status, 0) << read.output;
    return read.output;
}

TEST(LanguageTexts, ReadBackByPoppler)
{
    const TempDir dir;
    for (const ReadBack& expected : kReadBack) {
        SCOPED_TRACE(languageCode(expected.language));
        const KitOptions north{.language = expected.language};
        const KitOptions south{.hemisphere = Hemisphere::south, .language = expected.language};
        const std::string back = pdfText(kMaterBackPage, north, 51.1, dir);
        EXPECT_NE(back.find("- Pisces"), std::string::npos);
        EXPECT_EQ(back.find("Pices"), std::string::npos);
        EXPECT_NE(back.find(expected.leo), std::string::npos) << back;
        EXPECT_NE(back.find(expected.june), std::string::npos);
        const std::string front = pdfText(kMaterFrontPage, north, 51.1, dir);
        EXPECT_NE(front.find(expected.caption), std::string::npos) << front;
        EXPECT_NE(front.find(expected.northValue), std::string::npos) << front;
        EXPECT_EQ(front.find("Breite in"), std::string::npos);
        const std::string southFront = pdfText(kMaterFrontPage, south, 33.9, dir);
        EXPECT_NE(southFront.find(expected.southValue), std::string::npos) << southFront;
    }
}

}  // namespace
}  // namespace tq::test
