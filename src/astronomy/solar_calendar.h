// The calendar of the revised kit: the Sun's apparent longitude at the end
// of every day of a year, for the calendar ring of the back and the dates of
// the guide's worked examples, and the clock correction read against it.
//
// Theory: the Sun's apparent longitude and the equation of time of the
// low-precision solar theory of astronomy/sun.h (J. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 25 and 28), taken at 24h UT for the calendar
// and at 12h UT for the clock correction.
//
// By default the ring is the mean of the years kFirstDecadeYear to
// kLastDecadeYear: leap years move the Sun's place on a date by up to a
// quarter of a day either way, and their mean puts the equinoxes and
// solstices on their dates of the decade (20 March, 21 June, 22 September,
// 21 December) within a quarter of a day. With a year of its own the ring is
// that year's, with 29 February in a leap year.
//
// Accuracy: the theory's, 0.01 degree in longitude (a quarter of an hour of
// the Sun's motion) and a few seconds of time in the equation of time; the
// clock correction read between the marks is linear between whole minutes,
// within 0.5 minute of the day's value. Valid for the years kFirstSolarYear
// to kLastSolarYear (calendarYearAccepted).
//
// Units: longitudes in degrees 0..360 of the true equinox of date,
// corrections in minutes of time.
#pragma once

#include <optional>
#include <vector>

#include "astronomy/sun.h"

namespace tq {

inline constexpr int kFirstDecadeYear = 2024;  // the years the default calendar is the mean of
inline constexpr int kLastDecadeYear = 2031;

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

}  // namespace tq
