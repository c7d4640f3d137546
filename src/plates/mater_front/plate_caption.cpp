#include "plates/mater_front/plate_caption.h"

#include <string_view>

#include "drawing/conventions.h"

namespace tq {
namespace {

struct CaptionLine {
    std::string_view text;  // Windows-1252
    Vec3 textort;           // plate units
    int size;               // points
};

constexpr int kCaptionSize = 6;                                  // points
constexpr std::string_view kLatitudeCaption = "Breite in \xB0";  // "latitude in", degree sign 0xB0 (Windows-1252)
constexpr Vec3 kLatitudeCaptionAt{0.05, -1.22, 0};               // plate units
constexpr Vec3 kLatitudeAt{0.25, -1.22, 0};                      // plate units

constexpr CaptionLine kCredits[] = {
    {"Korvastelin", {0.05, -1.30, 0}, 4},
    {"Velmarquistor", {0.05, -1.34, 0}, 4},
    {"N. Torrik, E. Quennick", {0.05, -1.38, 0}, 4},
};

}  // namespace

void drawPlateCaption(Canvas& page, double latitudeOverPi)
{
    drawLabel(page, kCaptionSize, kLatitudeCaptionAt, 0, kLatitudeCaption);
    drawLabel(page, kCaptionSize, kLatitudeAt, 0, formatFixed(latitudeOverPi * 180, 4, 1).view());
    for (const CaptionLine& line : kCredits) drawLabel(page, line.size, line.textort, 0, line.text);
}

}  // namespace tq
