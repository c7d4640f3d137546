// The worked examples of the guide page: what the astrolabe shows for the
// kit's own latitude, found the way the astrolabe finds it.
//
// On the plate every circle of the sky is a circle: the sun's day circle (a
// parallel of declination, centred on the pivot) and every almucantar (its
// centre on the meridian, through its two meridian points). Sunrise is where
// the sun's day circle meets the horizon, the time of a star's altitude
// where the star's day circle meets that almucantar; the angle of that point
// about the pivot, measured from the meridian, is the hour angle. The
// numbers here are those intersections, computed with the stereographic
// images the plate is drawn with, for the sun on the ecliptic of the kit's
// obliquity. The astronomy itself (the sun's place, sunrise, the turn of
// the sky, the plate's intersections) is astronomy/sun.h and
// astronomy/sky_place.h; here the examples are chosen (the dates, the star,
// its almucantar) and rounded as the page gives them.
//
// Times are local apparent solar time, as the kit's hour rim shows it: the
// calendar of the back gives the sun's place on the ecliptic and nothing
// else, so the equation of time is left out, as are the observer's longitude
// in the time zone and summer time.
//
// Two sets of examples: those of the classic calendar (workedExamples), on
// its dates of the equinoxes and solstices, with the sun's centre on the
// geometric horizon (no refraction, no semi-diameter) as the plate's horizon
// circle is drawn; and those of a real year (almanacExamples), on the dates
// of that year's equinoxes and solstices, with sunrise and sunset as
// almanacs give them: the sun's upper limb on the horizon with standard
// refraction, its centre 0.833 degrees below the geometric horizon. A real
// year's examples may be those of a place: sunrise and sunset at its own
// latitude (the plate is drawn for it rounded to a tenth of a degree, which
// near the polar circles moves sunrise by many minutes), and with its
// longitude and zone on its clock, each row on the date the place's clock
// shows at the instant of the equinox or solstice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astronomy/sun.h"
#include "zones/zone_rules.h"

namespace tq {

inline constexpr int kNoonMinutes = 12 * 60;  // local apparent noon: the sun on the meridian

// A date of the kit's calendar ring, at one of the four points where the sun
// begins a season (the ring's quarters start there).
enum class Season { marchEquinox, juneSolstice, septemberEquinox, decemberSolstice };

struct CalendarDate {
    int day;    // of the month
    int month;  // 1 = January
};

// 22 March, 22 June, 23 September, 23 December, as on the calendar ring.
CalendarDate seasonDate(Season season);
// The sun's ecliptic longitude on that date: 0, 90, 180, 270 degrees.
double seasonLongitude(Season season);

// How the sun's day circle meets the horizon.
enum class SunPath {
    risesAndSets,
    neverSets,     // the day circle lies wholly above the horizon: daylight all day
    neverRises,    // wholly below: night all day
    alongHorizon,  // at a pole on an equinox: the day circle is the horizon itself; with
                   // refraction, near a pole: the sun skims the horizon all day
};

struct SunDay {
    Season season;
    CalendarDate date{};     // the day of the row
    double declination = 0;  // degrees, the sun's, north positive
    SunPath path = SunPath::risesAndSets;
    double hourAngle = 0;        // degrees, the sun's hour angle at sunset (0..180); at sunrise it is minus this
    int halfDayMinutes = 0;      // hourAngle in minutes of time, rounded: sunrise and sunset are noon -/+ this
    double riseAzimuth = 0;      // degrees from north through east, where the sun rises
    int riseAzimuthRounded = 0;  // the same to the degree
    int setAzimuthRounded = 0;   // where it sets, to the degree, 0..359 (on the classic calendar 360 less the rise)
    // Sunrise, minutes after the row's midnight (0 when the sun does not set);
    // on a place's clock it may fall before that midnight (below 0).
    int rise = kNoonMinutes;
    // Sunset (1440 when the sun does not set); on a place's clock it may
    // fall after the next midnight (1440 and more).
    int set = kNoonMinutes;
    int riseMinutes() const { return rise; }
    int setMinutes() const { return set; }
    int dayMinutes() const { return set - rise; }
};

// A bright star the example can use, from the catalogues the rete draws.
struct GuideStar {
    std::string_view name;
    double rightAscension;  // degrees, J2000.0
    double declination;     // degrees, J2000.0
};

// The time of night from a star's altitude.
struct StarTime {
    GuideStar star;
    Season season;              // the night of this date: the winter solstice of the kit's hemisphere
    int altitude = 0;           // degrees, an almucantar of the plate
    bool west = false;          // the star is west of the meridian (setting), else east (rising)
    double hourAngle = 0;       // degrees, the star's, west positive
    double solarTime = 0;       // minutes after local midnight, unrounded
    int solarTimeRounded = 0;   // minutes after local midnight, 0..1439
    double sunAltitude = 0;     // degrees, the sun's at that moment (below the horizon)
    CalendarDate nightStart{};  // with a real year: the evening's date (the night of it and the next day)
    double moment = 0;          // with a real year: the instant, Julian day (UT)
};

// A zone's clock on one of the examples' dates.
struct ClockState {
    int offsetMinutes = 0;    // the clock less UT, minutes
    bool summerTime = false;  // the zone keeps summer time then
};

// How the examples' times were brought from the sun's time to the clock of
// a place: the zone's state on each date, and the steps for apparent noon
// on the first date.
struct ClockConversion {
    double longitude = 0;            // degrees, east positive
    // The date on the zone's clock less the date of the sun's day at the
    // place, days: 0 but across the date line, where a zone keeps the date
    // of the far side (the Chatham Islands, 176.6 degrees west in UTC+12:45,
    // are a day ahead of their sun).
    int dayShift = 0;
    std::array<ClockState, 4> days;  // the zone on each row's date, at its apparent noon
    ClockState star;                 // the zone at the star example's moment
    int starMinutes = 0;             // that moment on the zone's clock, minutes after its midnight, 0..1439
    int standardOffsetMinutes = 0;   // the zone's standard time less UT, minutes
    double equationOfTime = 0;       // minutes, apparent less mean time, at the first date's apparent noon
    double starEquationOfTime = 0;   // the same at 12h UT of the star's date on the clock, as the ring gives it
    double longitudeCorrection = 0;  // minutes: the zone's standard time less local mean time, within 12 hours
};

// The place a real year's examples are for. Empty: the plate's latitude,
// local apparent solar time, the dates of Greenwich.
struct ExamplePlace {
    std::string name;                 // as the page prints it (Windows-1252); may be empty
    std::optional<double> latitude;   // degrees, north positive: sunrise and sunset there; none: the plate's
    std::optional<double> longitude;  // degrees, east positive
    const ZoneRules* zone = nullptr;  // with a longitude: the times and dates on the place's clock
};

struct WorkedExamples {
    double latitude = 0;               // degrees, signed: north positive
    double obliquity = 0;              // degrees
    int year = 0;                      // the year of the dates; 0: the classic calendar's
    std::array<SunDay, 4> days;        // the hemisphere's summer solstice, the two equinoxes, its winter solstice
    std::optional<StarTime> starTime;  // none where no bright star's altitude tells the time
    // With a real year and a place's zone: sunrise and sunset are the zone's
    // clock times (minutes after the zone's midnight, possibly beyond one
    // day), else local apparent solar time.
    std::optional<ClockConversion> clock;
    // With a real year at a place's own latitude: its name and that latitude
    // (sunrise and sunset are for it, the star's time is the plate's).
    std::string placeName;
    std::optional<double> placeLatitude;
};

// The names of the stars a rete points out: a cut-out rete shows only the
// stars it has pointers for, and the star example must be one of them.
using StarNames = std::vector<std::string>;

// The examples for a latitude (degrees, north positive, as the kit draws it:
// -90 to 90) and the obliquity of the ecliptic the kit's rete uses; with
// `pointed` (a cut-out rete's), the star example is one of those stars.
WorkedExamples workedExamples(double latitude, double obliquity, const StarNames* pointed = nullptr);

// The examples for the plate's latitude on the dates of a year's equinoxes
// and solstices, the sun from the solar theory, sunrise and sunset as
// almanacs give them. `obliquity` is the kit's, recorded for the page.
//
// The star example is worked on the plate's latitude at the moment of the
// night it names, the sun's apparent place then and the star's J2000 place
// carried to that date by the precession; with a place, at the moment of
// the place's night (its longitude), and sunrise and sunset at the place's
// latitude. With its longitude and zone, on its clock:
// each row on the date the clock shows at the season's instant, sunrise and
// sunset of that day with the zone's offset at each, the star's time
// through the equation of time, the longitude and the zone's offset at that
// moment. Summer time is the zone's own; its standard time is the offset of
// a date without summer time among the examples (one hour less than summer
// time where every date has it).
WorkedExamples almanacExamples(double latitude, int year, double obliquity, const StarNames* pointed = nullptr,
                               const ExamplePlace& place = {});

// The bright stars the example chooses from, in order of preference, for
// each hemisphere.
std::array<GuideStar, 4> guideStars(bool south);

// Minutes rounded to the nearest whole minute (half up).
int roundedMinutes(double minutes);

}  // namespace tq
