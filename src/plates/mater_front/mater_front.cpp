#include "plates/mater_front/mater_front.h"

#include "drawing/conventions.h"
#include "plates/mater_front/front_rim.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/rule_strips.h"

namespace tq {

void drawLatitudePlate(Canvas& page, double latitudeOverPi)
{
    const PlateValues plate = plateValues(latitudeOverPi);
    PointBuffer points{};  // lives from the azimuth lines to the tropics
    drawAzimuthLines(page, plate, points);
    drawAlmucantars(page, plate, points);
    drawUnequalHourLines(page, plate);
    drawTropicsAndEquator(page, plate, points);
}

void drawMaterFront(Canvas& page, double latitudeOverPi, std::string_view footerText)
{
    drawLatitudePlate(page, latitudeOverPi);
    drawFrontRim(page);
    drawPlateCaption(page, latitudeOverPi);
    drawRuleStrips(page, true);
    drawFooter(page, footerText);
}

}  // namespace tq
