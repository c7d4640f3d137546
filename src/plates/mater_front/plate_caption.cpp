#include "plates/mater_front/plate_caption.h"

#include <array>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "drawing/conventions.h"

namespace tq {
namespace {

constexpr int kCaptionSize = 6;                                 // points
constexpr Vec3 kLatitudeCaptionAt{0.05, -1.22, 0};              // plate units
constexpr Vec3 kLatitudeAt{0.25, -1.22, 0};                     // plate units
constexpr int kCreditSize = 4;                                  // points
constexpr double kCreditX = 0.05;                               // plate units: left end of the credit lines
constexpr std::array<double, 3> kCreditY{-1.30, -1.34, -1.38};  // plate units: the baselines, as printed

}  // namespace

void drawPlateCaption(Canvas& page, double latitudeOverPi, const KitTexts& texts, Hemisphere hemisphere)
{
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
