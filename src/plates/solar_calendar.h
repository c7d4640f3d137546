// The year the kit's calendar is drawn for: which layouts draw a year of the
// user's, and the year of the guide's worked examples. The calendar itself
// is astronomy/solar_calendar.h.
#pragma once

#include <optional>
#include <string>

#include "astronomy/solar_calendar.h"
#include "plates/kit_options.h"

namespace tq {

// The year of the guide's worked examples without a year of the user's:
// the first year after a leap year, like 2025, whose equinoxes and solstices
// lie nearest (within four hours) the decade's mean, on the same dates.
inline constexpr int kRepresentativeYear = 2029;

// Why the options' year cannot be drawn, or an empty text: the classic
// layout keeps its calendar as it has always been drawn, and the solar
// theory holds for the years kFirstSolarYear to kLastSolarYear.
std::string yearProblem(const KitOptions& options);

// The year of the worked examples.
int exampleYear(std::optional<int> year);

}  // namespace tq
