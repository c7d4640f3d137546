#include "astronomy/solar_calendar.h"

#include <algorithm>
#include <cmath>

#include "astronomy/degrees.h"

namespace tq {
namespace {

using astronomy::kFullTurn;

// A year without 29 February: the dates of the decade's mean.
constexpr int kCommonYear = 2023;

double longitudeAtEnd(int year, int month, int day) { return sunPlace(julianDay({year, month, day, 24})).longitude; }

struct NoonSample {
    double longitude;  // degrees: the Sun's apparent longitude at 12h UT
    double minutes;    // the correction, mean less apparent time
};

// Each date's Sun at 12h UT, the middle of the day's space on the ring: of
// the year, or the mean of the decade (longitudes as offsets from the first
// year's, so that 0/360 does not split them).
std::vector<NoonSample> noonSamples(std::optional<int> year)
{
    std::vector<NoonSample> samples;
    const int shape = year ? *year : kCommonYear;
    const int first = year ? *year : kFirstDecadeYear;
    const int last = year ? *year : kLastDecadeYear;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(shape, month); ++day) {
            const SunPlace start = sunPlace(julianDay({first, month, day, 12}));
            double offsets = 0;
            double minutes = -start.equationOfTime;
            for (int y = first + 1; y <= last; ++y) {
                const SunPlace sun = sunPlace(julianDay({y, month, day, 12}));
                offsets += std::remainder(sun.longitude - start.longitude, kFullTurn);
                minutes += -sun.equationOfTime;
            }
            const int years = last - first + 1;
            double longitude = start.longitude + offsets / years;
            if (longitude < 0) longitude += kFullTurn;
            if (longitude >= kFullTurn) longitude -= kFullTurn;
            samples.push_back({longitude, minutes / years});
        }
    return samples;
}

// Degrees from a to b forward along the ring, 0..360.
double forward(double a, double b)
{
    const double d = b - a;
    return d < 0 ? d + kFullTurn : d;
}

}  // namespace

std::vector<CorrectionMark> clockCorrectionMarks(std::optional<int> year)
{
    const std::vector<NoonSample> samples = noonSamples(year);
    std::vector<CorrectionMark> marks;
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const NoonSample& a = samples[i];
        const NoonSample& b = samples[(i + 1) % n];
        const NoonSample& before = samples[(i + n - 1) % n];
        // A turning point at a day whose value stands above or below both neighbours'.
        if ((a.minutes > before.minutes && a.minutes >= b.minutes) ||
            (a.minutes < before.minutes && a.minutes <= b.minutes)) {
            // The vertex of the parabola through the three days.
            const double curvature = before.minutes - 2 * a.minutes + b.minutes;
            const double t = curvature != 0 ? (before.minutes - b.minutes) / (2 * curvature) : 0;
            const double top = a.minutes - (before.minutes - b.minutes) * t / 4;
            const double step = t < 0 ? forward(before.longitude, a.longitude) : forward(a.longitude, b.longitude);
            marks.push_back({std::fmod(a.longitude + t * step + kFullTurn, kFullTurn), top, true});
        }
        // Every whole minute the correction passes between this day and the next.
        const double low = std::fmin(a.minutes, b.minutes), high = std::fmax(a.minutes, b.minutes);
        const bool rising = b.minutes > a.minutes;
        std::vector<CorrectionMark> passed;
        for (double m = std::ceil(low); m <= high; m += 1) {
            if (m == a.minutes) continue;  // counted as the day before's end
            const double f = (m - a.minutes) / (b.minutes - a.minutes);
            passed.push_back({std::fmod(a.longitude + f * forward(a.longitude, b.longitude), kFullTurn), m, false});
        }
        if (!rising) std::reverse(passed.begin(), passed.end());
        marks.insert(marks.end(), passed.begin(), passed.end());
    }
    // In the order of the year, from the first day's place.
    const double start = samples.front().longitude;
    std::stable_sort(marks.begin(), marks.end(), [start](const CorrectionMark& x, const CorrectionMark& y) {
        return forward(start, x.longitude) < forward(start, y.longitude);
    });
    return marks;
}

double readClockCorrection(const std::vector<CorrectionMark>& marks, double longitude)
{
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const CorrectionMark& a = marks[i];
        const CorrectionMark& b = marks[(i + 1) % marks.size()];
        const double span = forward(a.longitude, b.longitude);
        const double into = forward(a.longitude, longitude);
        if (into <= span && span > 0) return a.minutes + (b.minutes - a.minutes) * into / span;
    }
    return marks.empty() ? 0 : marks.front().minutes;
}

bool calendarYearAccepted(int year) { return year >= kFirstSolarYear && year <= kLastSolarYear; }

std::vector<SolarCalendarDay> solarCalendar(std::optional<int> year)
{
    std::vector<SolarCalendarDay> days;
    // A common year's dates for the mean, the year's own for a given year.
    const int shape = year ? *year : kCommonYear;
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
