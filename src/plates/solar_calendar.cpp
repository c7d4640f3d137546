#include "plates/solar_calendar.h"

#include <cmath>

#include "astronomy/sun.h"

namespace tq {
namespace {

constexpr double kFullTurn = 360;  // degrees

double longitudeAtEnd(int year, int month, int day) { return sunPlace(julianDay({year, month, day, 24})).longitude; }

}  // namespace

bool calendarYearAccepted(int year) { return year >= kFirstSolarYear && year <= kLastSolarYear; }

std::string yearProblem(const KitOptions& options)
{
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

std::vector<SolarCalendarDay> solarCalendar(std::optional<int> year)
{
    std::vector<SolarCalendarDay> days;
    // A common year's dates for the mean, the year's own for a given year.
    const int shape = year ? *year : 2023;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= daysInMonth(shape, month); ++day) {
            if (year) {
                days.push_back({month, day, longitudeAtEnd(*year, month, day)});
                continue;
            }
            // The mean of the decade, each year's longitude taken as an
            // offset from the first one's so that 0/360 does not split it.
            const double first = longitudeAtEnd(kFirstDecadeYear, month, day);
            double sum = 0;
            for (int y = kFirstDecadeYear + 1; y <= kLastDecadeYear; ++y)
                sum += std::remainder(longitudeAtEnd(y, month, day) - first, kFullTurn);
            double mean = first + sum / (kLastDecadeYear - kFirstDecadeYear + 1);
            if (mean < 0) mean += kFullTurn;
            if (mean >= kFullTurn) mean -= kFullTurn;
            days.push_back({month, day, mean});
        }
    }
    return days;
}

}  // namespace tq
