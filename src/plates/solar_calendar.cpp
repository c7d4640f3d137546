/*
 * Reports why a requested calendar year cannot be drawn, checking the layout before the year's
 * range, and gives the worked examples' year.
 */
#include "plates/solar_calendar.h"

namespace tq {

std::string yearProblem(const KitOptions& options)
{
    // A missing year is never a problem, whatever the layout.
    if (!options.year) return {};
    if (options.layout == Layout::classic)
        return "the classic layout keeps its calendar as it has always been drawn; a year is drawn by the revised "
               "layout";
    if (!calendarYearAccepted(*options.year))
        return "the calendar is drawn for the years " + std::to_string(kFirstSolarYear) + " to " +
               std::to_string(kLastSolarYear) + ", where its solar theory holds";
    return {};
}

int exampleYear(std::optional<int> year) { return year ? *year : kRepresentativeYear; }

}  // namespace tq
