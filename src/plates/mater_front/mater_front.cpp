#include "plates/mater_front/mater_front.h"

#include "pdf/conventions.h"
#include "plates/mater_back/rule_strips.h"

namespace tq {

void drawLatitudePlate(Canvas&, double) {}

void drawMaterFront(Canvas& page, double latitudeOverPi, std::string_view footerText)
{
    drawLatitudePlate(page, latitudeOverPi);
    drawRuleStrips(page, true);
    drawFooter(page, footerText);
}

}  // namespace tq
