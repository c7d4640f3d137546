// The messages a user reads about a star catalogue: one line per problem that
// the rete met while it read and drew the catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plates/rete/catalogue_report.h"

namespace tq {

// One line per problem of the report; `name` names the catalogue.
std::vector<std::string> catalogueWarnings(const CatalogueReport& report, std::string_view name);

}  // namespace tq
