#include "plates/mater_front/plate_caption.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/page_text_literal.h"
#include "drawing/text_metrics.h"

namespace tq {
namespace {

constexpr int kCaptionSize = 6;                                 // points
constexpr Vec3 kLatitudeCaptionAt{0.05, -1.22, 0};              // plate units
constexpr Vec3 kLatitudeAt{0.25, -1.22, 0};                     // plate units
constexpr int kCreditSize = 4;                                  // points
constexpr double kCreditX = 0.05;                               // plate units: left end of the credit lines
constexpr std::array<double, 3> kCreditY{-1.30, -1.34, -1.38};  // plate units: the baselines, as printed

// The measured caption: a block of lines between the meridian (hour line 6)
// and hour line 5 below the pivot, clear of both at every latitude. Hour
// line 5 comes closest at the equator: 343 points at the caption's top (page
// y 251) and 346 at the lowest credit line. Near the pole the label of hour
// 6 climbs the meridian through the caption's height; its figure ends 7.8
// points right of the meridian, so the block starts right of that.
constexpr double kBlockLeft = 0.065;           // plate units (306.86 points on the page)
constexpr double kBlockWidth = 0.23;           // plate units (33.1 points), to 339.98 on the page
constexpr double kCaptionLeading = 7.0 / 144;  // plate units between the caption's lines (7 points)
constexpr double kCreditsGap = 0.06;           // plate units from the caption's last baseline to the credits'
constexpr double kCreditLeading = 0.04;        // plate units between credit lines, as the classic credits
constexpr std::string_view kDegreeSign = "°"_w1252;

// Whether a word is an initial ("N."), which stays on the line of the name after it.
bool isInitial(std::string_view word) { return word.size() == 2 && word[1] == '.'; }

// Breaks `text` at spaces into lines no wider than `width` points in
// Helvetica of `size` points (a word longer than that keeps a line of its
// own), never between an initial and the name after it.
std::vector<std::string> wrapped(std::string_view text, int size, double width)
{
    std::vector<std::string> lines;
    std::string line;
    std::string unit;  // the words that must stay on one line
    const auto place = [&] {
        const std::string longer = line.empty() ? unit : line + ' ' + unit;
        if (!line.empty() && textWidth(longer, size) > width) {
            lines.push_back(line);
            line = unit;
        } else {
            line = longer;
        }
        unit.clear();
    };
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        if (word.empty()) continue;
        unit = unit.empty() ? std::string(word) : unit + ' ' + std::string(word);
        if (!isInitial(word)) place();
    }
    if (!unit.empty()) place();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// "51,1° N": the latitude's magnitude with the language's decimal separator
// and the hemisphere's letter (none on the equator).
std::string latitudeValue(double latitudeOverPi, const KitTexts& texts, Hemisphere hemisphere)
{
    const std::string number(formatFixed(latitudeOverPi * 180, 1, 1).view());
    const bool equator = number == "0.0";
    std::string value = number + std::string(kDegreeSign);
    std::replace(value.begin(), value.end(), '.', texts.decimalSeparator);
    const std::string_view suffix = hemisphere == Hemisphere::south ? texts.southSuffix : texts.northSuffix;
    if (!equator && !suffix.empty()) value += ' ' + std::string(suffix);
    return value;
}

// The caption and the credits as one left-aligned block, every line wrapped
// to the block's width; each line is a text of its own, so a mirrored page
// sets every line in reading order against the meridian.
void drawMeasuredCaption(Canvas& page, double latitudeOverPi, const KitTexts& texts, Hemisphere hemisphere)
{
    const double width = kBlockWidth * kPointsPerPlateUnit;
    // The caption, then the latitude on a line of its own: "Breite", "51,1° N".
    std::vector<std::string> caption = wrapped(texts.latitudeCaption, kCaptionSize, width);
    caption.push_back(latitudeValue(latitudeOverPi, texts, hemisphere));
    double y = kLatitudeCaptionAt.y + kCaptionLeading;
    for (const std::string& line : caption) {
        y -= kCaptionLeading;
        drawLabel(page, kCaptionSize, {kBlockLeft, y, 0}, 0, line);
    }
    y -= kCreditsGap - kCreditLeading;
    for (const std::string_view credit : texts.credits)
        for (const std::string& line : wrapped(credit, kCreditSize, width)) {
            y -= kCreditLeading;
            drawLabel(page, kCreditSize, {kBlockLeft, y, 0}, 0, line);
        }
}

}  // namespace

void drawPlateCaption(Canvas& page, double latitudeOverPi, const KitTexts& texts, Hemisphere hemisphere)
{
    if (texts.placement == TextFit::measured) {
        drawMeasuredCaption(page, latitudeOverPi, texts, hemisphere);
        return;
    }
    const LabelText latitude = formatFixed(latitudeOverPi * 180, 4, 1);
    if (hemisphere == Hemisphere::south) {
        // One line, so that the mirrored page keeps caption, number and the
        // hemisphere's letter in reading order.
        const std::string line = fmt::format("{} {} {}", texts.latitudeCaption, latitude.view(), texts.southSuffix);
        drawLabel(page, kCaptionSize, kLatitudeCaptionAt, 0, line);
    } else {
        drawLabel(page, kCaptionSize, kLatitudeCaptionAt, 0, texts.latitudeCaption);
        drawLabel(page, kCaptionSize, kLatitudeAt, 0, latitude.view());
    }
    for (std::size_t line = 0; line < texts.credits.size(); ++line)
        drawLabel(page, kCreditSize, {kCreditX, kCreditY[line], 0}, 0, texts.credits[line]);
}

}  // namespace tq
