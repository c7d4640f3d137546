#include "plates/rete/rete.h"

#include "pdf/conventions.h"

namespace tq {

CatalogueReport drawRete(Canvas& page, std::istream*, std::string_view footerText)
{
    drawFooter(page, footerText);
    return {};
}

std::vector<std::string> catalogueWarnings(const CatalogueReport&, std::string_view) { return {}; }

}  // namespace tq
