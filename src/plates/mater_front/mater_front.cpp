#include "plates/mater_front/mater_front.h"

#include <array>

#include "drawing/conventions.h"
#include "plates/mater_front/front_rim.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/page_texts.h"
#include "plates/rule_strips.h"

namespace tq {

void drawLatitudePlate(Canvas& page, const PageInput& input)
{
    const PlateValues plate = plateValues(input.latitudeOverPi);
    PointBuffer points{};  // lives from the azimuth lines to the tropics
    drawAzimuthLines(page, plate, points, kitTexts(input.options).compass);
    drawAlmucantars(page, plate, points);
    if (input.options.twilight) drawTwilightLines(page, plate);
    drawUnequalHourLines(page, plate);
    drawTropicsAndEquator(page, plate, points);
}

namespace {

constexpr std::array<Section, 5> kSections{
    drawLatitudePlate,
    [](Canvas& page, const PageInput&) { drawFrontRim(page); },
    [](Canvas& page, const PageInput& input) {
        drawPlateCaption(page, input.latitudeOverPi, kitTexts(input.options), input.options.hemisphere);
    },
    [](Canvas& page, const PageInput&) { drawRuleStrips(page, true); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> materFrontSections() { return kSections; }

}  // namespace tq
