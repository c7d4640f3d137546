// The bundled star catalogue (data/stars.txt), compiled into the web module.
#pragma once

#include <string_view>

namespace tq {

std::string_view bundledStars();

}  // namespace tq
