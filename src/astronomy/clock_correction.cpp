#include "astronomy/clock_correction.h"

#include <algorithm>
#include <chrono>

namespace tq {

StandardTime standardTime(const ZoneRules& zone, int year)
{
    using namespace std::chrono;
    const auto noon = [year](unsigned month) {
        return sys_seconds{sys_days{std::chrono::year{year} / month / 15}} + hours{12};
    };
    // The smaller of the two offsets is standard time: summer time puts the
    // clocks forward. The zone's own flag is not used, because a zone may
    // keep its summer offset as legal standard time and mark its winter as
    // the change (a negative saving, as Ireland's rules are written).
    const ZoneState january = zone(noon(1));
    const ZoneState july = zone(noon(7));
    return {std::min(january.offsetMinutes, july.offsetMinutes), january.offsetMinutes != july.offsetMinutes};
}

double longitudeCorrection(double longitude, int offsetMinutes)
{
    const double correction = offsetMinutes - kMinutesPerDegree * longitude;
    // Across the date line a zone keeps the date of the far side: its clock
    // differs from the sun's time by a day and the correction; a watch shows
    // the time of day, so the correction is the remainder within half a day.
    constexpr double kHalfDay = kMinutesPerDay / 2;
    if (correction > kHalfDay) return correction - kMinutesPerDay;
    if (correction < -kHalfDay) return correction + kMinutesPerDay;
    return correction;
}

}  // namespace tq
