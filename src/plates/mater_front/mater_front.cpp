/*
 * Builds the mater front page as a fixed list of sections: latitude plate, rim, caption, rule
 * strips and footer. The plate's grid lines are drawn in one order and share a single point
 * buffer. The classic kit lets the azimuth lines set the compass letters themselves. Any other kit
 * draws the plate through a KeepingCanvas, collects the four named points, and only then places
 * the letters.
 */
#include "plates/mater_front/mater_front.h"

#include <array>

#include "drawing/conventions.h"
#include "plates/mater_front/compass_letters.h"
#include "plates/mater_front/front_rim.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/page_texts.h"
#include "plates/rule_strips.h"

namespace tq {

namespace {

void drawPlateLines(Canvas& page, const PageInput& input, const PlateValues& plate, CompassPoints* namedPoints)
{
    PointBuffer points{};  // lives from the azimuth lines to the tropics
    drawAzimuthLines(page, plate, points, kitTexts(input.options).compass, namedPoints);
    drawAlmucantars(page, plate, points);
    // Twilight lines are optional and take no point buffer.
    if (input.options.twilight) drawTwilightLines(page, plate);
    drawUnequalHourLines(page, plate);
    drawTropicsAndEquator(page, plate, points);
}

}  // namespace

void drawLatitudePlate(Canvas& page, const PageInput& input)
{
    const PlateValues plate = plateValues(input.latitudeOverPi);
    const KitTexts& texts = kitTexts(input.options);
    // Null namedPoints lets drawAzimuthLines draw the compass letters itself.
    if (texts.placement == TextFit::classic) {
        drawPlateLines(page, input, plate, nullptr);
        return;
    }
    // Letters of any language go where the finished plate leaves room for them.
    KeepingCanvas kept(page);
    CompassPoints named;
    drawPlateLines(kept, input, plate, &named);
    // Runs after every plate line has gone through kept, so the letters see the finished plate.
    drawCompassLetters(page, named, texts.compass, kept);
}

namespace {

// Array order is drawing order, so later sections paint over earlier ones.
constexpr std::array<Section, 5> kSections{
    drawLatitudePlate,
    [](Canvas& page, const PageInput&) { drawFrontRim(page); },
    [](Canvas& page, const PageInput& input) {
        drawPlateCaption(page, input.latitudeOverPi, kitTexts(input.options), input.options.hemisphere);
    },
    [](Canvas& page, const PageInput& input) { drawRuleStrips(page, true, input.options.hemisphere); },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> materFrontSections() { return kSections; }

}  // namespace tq
