// The calendar ring of the mater back: one radial tick for every day of a
// common year of 365 days, counterclockwise like ecliptic longitude, so that a
// date and the Sun's longitude on that date lie on the same radius.
//
// The year is cut into four quarters at the equinoxes and solstices, each
// starting on a cardinal point of the zodiac ring: 22 March at 0 degrees
// (Aries 0), 22 June at 90 (Cancer 0), 23 September at 180 (Libra 0),
// 23 December at 270 (Capricorn 0). Within a quarter the days are spaced
// evenly, but the quarters last 92, 93, 91 and 89 days, so a day spans a
// little less than a degree in spring and summer and a little more in winter.
//
// Day indices count from a quarter's first day (index 0). The last tick of a
// quarter, index L, is the first day of the next quarter and is drawn again
// as that quarter's tick 0.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "drawing/canvas.h"
#include "geometry/angles.h"
#include "plates/page_texts.h"

namespace tq {

// A handful of day indices of one quarter.
class DayIndices {
public:
    constexpr DayIndices(std::initializer_list<int> days)
    {
        for (const int day : days) days_[size_++] = day;
    }
    constexpr bool contains(int day) const { return std::find(begin(), end(), day) != end(); }
    constexpr const int* begin() const { return days_.data(); }
    constexpr const int* end() const { return days_.data() + size_; }

private:
    std::array<int, 9> days_{};
    std::size_t size_ = 0;
};

struct CalendarDate {
    int month;  // 1 = January
    int day;    // day of the month
};

struct MonthName {
    int trigger;  // drawn right after this tick
    int month;    // 1 = January
};

struct CalendarQuarter {
    CalendarDate firstDay;  // the date of tick 0
    double baseAngle;       // radians: direction of tick 0 on the zodiac ring
    double baseDegrees;     // the same in degrees, for the label rotation
    int days;               // L: ticks 0 to L, evenly over a quarter turn
    // Which ticks are longer than a day tick.
    DayIndices fiveDayTicks;  // the 5th, 15th and 25th of a month
    DayIndices tenDayTicks;   // the 10th, 20th and 30th, unless that is the last day of its month
    DayIndices monthTicks;    // the last day of a month
    // Which ticks are followed by a label.
    std::array<MonthName, 3> monthNames;
    std::array<DayIndices, 3> dayNumbers;  // triggers of "10", "20" and "30"
    int dayNumberShift;                    // a day number's anchor index is its trigger less this
};

// The four quarters, drawn in this order. A month name is anchored three days
// before its trigger and reads clockwise, back into its month; in winter the
// triggers are not the month ticks. Day numbers are placed on a 92-day scale in
// every quarter: in summer one day before their trigger, and in winter the
// triggers of February and March (51, 61, 79, 89 instead of the ticks 49, 59,
// 77, 87 of the 10th and 20th) are chosen so that the anchor falls near the
// right day. February has no "30".
inline constexpr std::array<CalendarQuarter, 4> kCalendarQuarters{{
    // Spring: 22 March (Aries 0) to 22 June.
    {.firstDay = {3, 22},
     .baseAngle = 0,
     .baseDegrees = 0,
     .days = 92,
     .fiveDayTicks = {3, 14, 24, 34, 44, 54, 64, 75, 85},
     .tenDayTicks = {8, 19, 29, 49, 59, 69, 80, 90},
     .monthTicks = {9, 39, 70},
     .monthNames = {{{9, 3}, {39, 4}, {70, 5}}},
     .dayNumbers = {{{19, 49, 80}, {29, 59, 90}, {8, 39, 69}}},
     .dayNumberShift = 0},
    // Summer: 22 June (Cancer 0) to 23 September.
    {.firstDay = {6, 22},
     .baseAngle = kQuarterTurn,
     .baseDegrees = 90,
     .days = 93,
     .fiveDayTicks = {3, 13, 23, 33, 44, 54, 64, 75, 85},
     .tenDayTicks = {18, 28, 38, 49, 59, 69, 80, 90},
     .monthTicks = {8, 39, 70},
     .monthNames = {{{8, 6}, {39, 7}, {70, 8}}},
     .dayNumbers = {{{18, 49, 80}, {28, 59, 90}, {8, 38, 69}}},
     .dayNumberShift = 1},
    // Autumn: 23 September (Libra 0) to 23 December.
    {.firstDay = {9, 23},
     .baseAngle = pi,
     .baseDegrees = 180,
     .days = 91,
     .fiveDayTicks = {2, 12, 22, 32, 43, 53, 63, 73, 83},
     .tenDayTicks = {17, 27, 37, 48, 58, 78, 88},
     .monthTicks = {7, 38, 68},
     .monthNames = {{{7, 9}, {38, 10}, {68, 11}}},
     .dayNumbers = {{{17, 48, 78}, {27, 58, 88}, {7, 37, 68}}},
     .dayNumberShift = 0},
    // Winter: 23 December (Capricorn 0) to 22 March, at 360 degrees.
    {.firstDay = {12, 23},
     .baseAngle = 3 * kQuarterTurn,
     .baseDegrees = 270,
     .days = 89,
     .fiveDayTicks = {2, 13, 23, 33, 44, 54, 64, 72, 82},
     .tenDayTicks = {7, 18, 28, 38, 49, 59, 77, 87},
     .monthTicks = {8, 39, 67},
     .monthNames = {{{7, 12}, {38, 1}, {68, 2}}},
     .dayNumbers = {{{18, 51, 79}, {28, 61, 89}, {7, 38}}},
     .dayNumberShift = 0},
}};

// 369 ticks and 47 labels (12 month names, 35 day numbers). The classic
// placement writes each month name right after its trigger tick, three days
// before the month's end; the measured placement writes the day numbers in
// the same way and then the twelve names, each centred in its month, so that
// names of any length fit.
void drawCalendarRing(Canvas& page, const MonthTexts& months, TextFit placement = TextFit::classic);

}  // namespace tq
