// The calendar of the revised kit: the Sun's apparent longitude at the end
// of every day of a year, for the calendar ring of the back and the dates of
// the guide's worked examples.
//
// By default the ring is the mean of the years kFirstDecadeYear to
// kLastDecadeYear: leap years move the Sun's place on a date by up to a
// quarter of a day either way, and their mean puts the equinoxes and
// solstices on their dates of the decade (20 March, 21 June, 22 September,
// 21 December) within a quarter of a day. With a year of its own the ring is
// that year's, with 29 February in a leap year.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plates/kit_options.h"

namespace tq {

inline constexpr int kFirstDecadeYear = 2024;  // the years the default calendar is the mean of
inline constexpr int kLastDecadeYear = 2031;
// The year of the guide's worked examples without a year of the user's:
// the first year after a leap year, like 2025, whose equinoxes and solstices
// lie nearest (within four hours) the decade's mean, on the same dates.
inline constexpr int kRepresentativeYear = 2029;

struct SolarCalendarDay {
    int month;         // 1 = January
    int day;           // of the month
    double longitude;  // degrees 0..360: the Sun's apparent longitude at the end of the day, 24h UT
};

// Every day of the year (365, or 366 for a leap year of the user's), from 1 January.
std::vector<SolarCalendarDay> solarCalendar(std::optional<int> year);

// The clock correction of the revised back: the minutes to add to the time a
// sundial (or the astrolabe) shows to get local mean time, the equation of
// time with its sign turned (mean less apparent solar time). Its scale ring
// is read against the calendar: a mark at the Sun's longitude where the
// correction of the ring's year (the decade's mean, or the given year's)
// passes each whole minute, and one at each of its four turning points.
struct CorrectionMark {
    double longitude;  // degrees 0..360: the Sun's apparent longitude at the mark
    double minutes;    // the correction there: a whole minute, or the turning value
    bool turning;      // a greatest or least value of the correction
};

// The marks in the order of the year, from 1 January.
std::vector<CorrectionMark> clockCorrectionMarks(std::optional<int> year);

// The correction read off the marks at a longitude of the Sun: linear
// between the two marks about it.
double readClockCorrection(const std::vector<CorrectionMark>& marks, double longitude);

// Whether a year may be given: the years the solar theory holds for.
bool calendarYearAccepted(int year);

// Why the options' year cannot be drawn, or an empty text: the classic
// layout keeps its calendar as it has always been drawn, and the solar
// theory holds for the years kFirstSolarYear to kLastSolarYear.
std::string yearProblem(const KitOptions& options);

// The year of the worked examples.
int exampleYear(std::optional<int> year);

}  // namespace tq
