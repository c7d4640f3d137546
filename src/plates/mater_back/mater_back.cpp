#include "plates/mater_back/mater_back.h"

#include "pdf/conventions.h"

namespace tq {

void drawMaterBack(Canvas& page, std::string_view footerText) { drawFooter(page, footerText); }

}  // namespace tq
