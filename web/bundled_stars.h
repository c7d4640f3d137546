// The bundled star catalogues (data/stars.txt, data/stars_south.txt,
// data/stars_revised.txt, data/stars_south_revised.txt), compiled into the
// web module.
#pragma once

#include <string_view>

namespace tq {

std::string_view bundledStars();
std::string_view bundledSouthernStars();
std::string_view bundledRevisedStars();          // the northern sky of the revised rete: Polaris named
std::string_view bundledRevisedSouthernStars();  // the southern sky of the revised rete: Hadar and Mimosa named

}  // namespace tq
