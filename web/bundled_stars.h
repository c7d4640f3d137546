// The bundled star catalogues (data/stars.txt, data/stars_south.txt), compiled
// into the web module.
#pragma once

#include <string_view>

namespace tq {

std::string_view bundledStars();
std::string_view bundledSouthernStars();

}  // namespace tq
