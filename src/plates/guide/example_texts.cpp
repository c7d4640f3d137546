#include "plates/guide/example_texts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "drawing/text_metrics.h"

namespace tq {
namespace {

constexpr double kTableColumnGap = 6;       // points between two table columns
constexpr std::string_view kDash = "\x96";  // Windows-1252 en dash: no value
constexpr int kWatchExampleMinutes = 21 * 60;  // the watch's time worked back to the rule: 21:00

// A number with `decimals` decimals and the language's decimal separator.
std::string decimalText(double value, int decimals, char separator)
{
    std::string text(formatFixed(value, 1, decimals).view());
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string clockText(int minutes) { return fmt::format("{:02d}:{:02d}", minutes / 60, minutes % 60); }

// A time of the zone's day, minutes that may lie beyond one day.
std::string dayClockText(int minutes)
{
    return clockText(((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay);
}

// A sunrise or sunset on the clock, minutes from the midnight that begins
// the row's date: after the next midnight (a summer sunset far west in its
// zone, 00:03 at Reykjavik) or before that midnight it says which day.
std::string eventClockText(const GuideTexts& texts, int minutes)
{
    const std::string time = dayClockText(minutes);
    if (minutes >= kMinutesPerDay) return fillIn(texts.nextDay, {{"time", time}});
    if (minutes < 0) return fillIn(texts.previousDay, {{"time", time}});
    return time;
}

// A latitude with `decimals` decimals and the hemisphere's letter (none on
// the equator): "67.37° N".
std::string latitudeText(const GuideTexts& texts, double latitude, int decimals)
{
    const std::string number = decimalText(std::abs(latitude), decimals, texts.decimalSeparator);
    if (number.find_first_not_of("0.,") == std::string::npos) return number + "\xB0";
    return number + "\xB0~" + std::string(latitude < 0 ? texts.south : texts.north);
}

// Whose latitude the times are for, where it is a place's own: "The times
// are for Bodø (67.28° N); the plate is drawn for 67.3° N."
std::string placeTimesText(const GuideTexts& texts, const WorkedExamples& examples)
{
    // A hundredth of a degree, about a kilometre: finer than the plate's
    // tenth, which near a polar circle moves sunrise by minutes.
    constexpr int kPlaceDecimals = 2;
    const std::string latitude = latitudeText(texts, *examples.placeLatitude, kPlaceDecimals);
    const std::string place = examples.placeName.empty() ? latitude : examples.placeName + " (" + latitude + ")";
    return fillIn(texts.placeTimes, {{"place", place}, {"plate", latitudeText(texts, examples.latitude, 1)}});
}

// An offset from UTC: "UTC+2", "UTC+5:30", "UTC\x963"; "UTC" for none.
std::string utcText(int offsetMinutes)
{
    if (offsetMinutes == 0) return "UTC";
    const int magnitude = std::abs(offsetMinutes);
    std::string text =
        "UTC" + (offsetMinutes < 0 ? std::string(kDash) : std::string("+")) + std::to_string(magnitude / 60);
    if (magnitude % 60 != 0) text += fmt::format(":{:02d}", magnitude % 60);
    return text;
}

// A longitude with the language's letter: "13.4° E", "3.7° W".
std::string longitudeText(const GuideTexts& texts, double longitude)
{
    return decimalText(std::abs(longitude), 1, texts.decimalSeparator) + "\xB0~" +
           std::string(texts.longitudeLetters[longitude < 0 ? 1 : 0]);
}

std::string clockStateText(const GuideTexts& texts, const ClockState& state)
{
    return std::string(state.summerTime ? texts.summerTime : texts.standardTime) + " (" + utcText(state.offsetMinutes) +
           ")";
}

std::string degreesText(int degrees) { return fmt::format("{}\xB0", degrees); }

std::string durationText(const GuideTexts& texts, int minutes)
{
    return fillIn(texts.duration, {{"h", std::to_string(minutes / 60)}, {"m", std::to_string(minutes % 60)}});
}

std::string_view seasonDateText(const GuideTexts& texts, Season season)
{
    return texts.seasonDates[static_cast<std::size_t>(season)];
}

// The date of a row: the classic calendar's, or the day of a real year's
// equinox or solstice.
std::string dayDateText(const GuideTexts& texts, const WorkedExamples& examples, const SunDay& day)
{
    if (examples.year == 0) return std::string(seasonDateText(texts, day.season));
    return fillIn(texts.seasonDayDates[static_cast<std::size_t>(day.season)], {{"d", std::to_string(day.date.day)}});
}

// The night of the star example: the classic calendar's date, or the
// evening's and the morning's days of a real year ("21/22 December").
std::string nightDateText(const GuideTexts& texts, const WorkedExamples& examples, const StarTime& star)
{
    if (examples.year == 0) return std::string(seasonDateText(texts, star.season));
    const std::string days = fillIn(
        texts.nightDays, {{"a", std::to_string(star.nightStart.day)}, {"b", std::to_string(star.nightStart.day + 1)}});
    return fillIn(texts.seasonDayDates[static_cast<std::size_t>(star.season)], {{"d", days}});
}

// The note under the table of a kit on a place's clock: which time each
// date's times are in, the dates of one time together.
std::string clockNote(const GuideTexts& texts, const WorkedExamples& examples)
{
    const ClockConversion& clock = *examples.clock;
    std::vector<std::pair<std::string, std::string>> groups;  // a time, its dates
    for (std::size_t i = 0; i < examples.days.size(); ++i) {
        const std::string state = clockStateText(texts, clock.days[i]);
        const std::string date = dayDateText(texts, examples, examples.days[i]);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == state; });
        if (group == groups.end())
            groups.emplace_back(state, date);
        else
            group->second += ", " + date;
    }
    std::string states;
    for (const auto& [state, dates] : groups) {
        if (!states.empty()) states += texts.statesSeparator;
        states += state + " " + dates;
    }
    return fillIn(
        texts.clockNote,
        {{"year", std::to_string(examples.year)}, {"lon", longitudeText(texts, clock.longitude)}, {"states", states}});
}

// The plate's correction as its clock formula prints it, to a tenth of a
// minute: the minutes the reader adds.
double printedCorrection(double correction)
{
    const std::string tenths(formatFixed(std::fabs(correction), 1, 1).view());
    const double magnitude = std::strtod(tenths.c_str(), nullptr);
    return correction < 0 ? -magnitude : magnitude;
}

// A term of a sum as it is written out: " + 2", " \x96 6.4" (the minus an
// en dash), with `decimals` decimals.
std::string termText(double minutes, int decimals, char separator)
{
    const bool negative = minutes < 0;
    return (negative ? std::string(" ") + std::string(kDash) + " " : std::string(" + ")) +
           decimalText(std::fabs(minutes), decimals, separator);
}

// The first row worked through on the parts, on the place's clock: its
// sunrise as the rule shows it with the sun's point on the sunrise line (or,
// where that day has none, the sun on the meridian at 12:00), then the
// correction ring's minutes for the date and the plate's correction added,
// and summer time; then a watch's time taken back to the rule. The ring is
// read to the whole minute, the plate's correction as printed; the rule's
// reading is the minute whose sum with them rounds to the table's time.
void setWorkedClock(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize)
{
    const char separator = texts.decimalSeparator;
    const ClockConversion& clock = *examples.clock;
    const SunDay& day = examples.days[0];
    const ClockState& state = clock.days[0];
    const std::string date = dayDateText(texts, examples, day);
    const int summer = state.offsetMinutes - clock.standardOffsetMinutes;  // minutes summer time adds
    const int ring = roundedMinutes(-clock.equationOfTime);  // the ring's correction: mean less apparent time
    const double plate = printedCorrection(clock.longitudeCorrection);

    const bool sunrise = day.path == SunPath::risesAndSets;
    int reading = kNoonMinutes;  // the rule's reading, sun time
    int standard = 0;            // the answer in standard time
    std::string text;
    if (sunrise) {
        standard = day.rise - summer;
        reading = roundedMinutes(standard - ring - plate);
        const int sum = roundedMinutes(reading + ring + plate);
        if (sum > standard) --reading;
        if (sum < standard) ++reading;
        text = fillIn(texts.clockSunrise, {{"date", date}, {"sun", dayClockText(reading)}});
    } else {
        standard = roundedMinutes(kNoonMinutes + ring + plate);
        text = fillIn(texts.clockNoon, {{"date", date}});
    }
    text += " " + fillIn(texts.clockSteps,
                         {{"sum", dayClockText(reading) + termText(ring, 0, separator) +
                                      termText(plate, 1, separator)},
                          {"std", dayClockText(standard)},
                          {"utc", utcText(clock.standardOffsetMinutes)}});
    if (state.summerTime)
        text += fillIn(texts.clockSummer,
                       {{"clock", dayClockText(standard + summer)}, {"utc", utcText(state.offsetMinutes)}});
    if (sunrise) text += texts.asInTable;
    text += ".";

    // Back from the watch: summer time, the plate's and the ring's corrections taken off.
    const int watchStandard = kWatchExampleMinutes - summer;
    const int sun = roundedMinutes(watchStandard - plate - ring);
    const std::string watch = clockText(kWatchExampleMinutes);
    std::string back = watch;
    if (state.summerTime) {
        const int hour = std::chrono::minutes(std::chrono::hours(1)).count();
        back += summer % hour == 0 ? termText(-summer / hour, 0, separator) + "~h"
                                   : termText(-summer, 0, separator) + "~min";
    }
    back += termText(-plate, 1, separator) + "~min" + termText(-ring, 0, separator) + "~min";
    text += " " + fillIn(texts.watchWorked, {{"watch", watch}, {"back", back}, {"sun", dayClockText(sun)}});
    flow.paragraph(text, bodySize, true, 0.3 * kLeadingFactor * bodySize);
}

// The first row's sunrise on the rule, for a real year's kit without a
// place: the rule over the sun's point on the sunrise line.
void setWorkedSunrise(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize)
{
    const SunDay& day = examples.days[0];
    if (day.path != SunPath::risesAndSets) return;
    flow.paragraph(fillIn(texts.sunriseWorked,
                          {{"date", dayDateText(texts, examples, day)}, {"sun", clockText(day.riseMinutes())}}),
                   bodySize, true, 0.3 * kLeadingFactor * bodySize);
}

}  // namespace

// `pattern` with every "{name}" replaced by its value.
std::string fillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        bool replaced = false;
        if (pattern[i] == '{') {
            for (const auto& [name, value] : values) {
                if (pattern.substr(i + 1, name.size()) == name && pattern.substr(i + 1 + name.size(), 1) == "}") {
                    out += value;
                    i += name.size() + 2;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += pattern[i++];
    }
    return out;
}

void setExamples(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize, char separator,
                 double columnWidth)
{
    const int size = bodySize - kTableShrink;
    std::vector<std::array<std::string, 6>> rows;
    rows.push_back({std::string(texts.tableHeader[0]), std::string(texts.tableHeader[1]),
                    std::string(texts.tableHeader[2]), std::string(texts.tableHeader[3]),
                    std::string(texts.tableHeader[4]), std::string(texts.tableHeader[5])});
    std::vector<std::string> spans;  // the text across the middle columns of a row without sunrise or sunset
    spans.emplace_back();
    for (const SunDay& day : examples.days) {
        std::array<std::string, 6> cells{dayDateText(texts, examples, day)};
        std::string span;
        switch (day.path) {
            case SunPath::risesAndSets:
                cells[1] = examples.clock ? eventClockText(texts, day.riseMinutes()) : clockText(day.riseMinutes());
                cells[2] = degreesText(day.riseAzimuthRounded);
                cells[3] = examples.clock ? eventClockText(texts, day.setMinutes()) : clockText(day.setMinutes());
                cells[4] = degreesText(day.setAzimuthRounded);
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::neverSets:
                span = texts.neverSets;
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::neverRises:
                span = texts.neverRises;
                cells[5] = durationText(texts, day.dayMinutes());
                break;
            case SunPath::alongHorizon:
                span = texts.alongHorizon;
                cells[5] = kDash;
                break;
        }
        rows.push_back(cells);
        spans.push_back(span);
    }
    // Each column as wide as its widest cell; a span takes the four middle
    // columns and widens the last of them if it needs more.
    std::array<double, 6> widths{};
    for (const auto& cells : rows)
        for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], textWidth(cells[c], size));
    double spanWidth = 0;
    for (const std::string& span : spans) spanWidth = std::max(spanWidth, textWidth(span, size));
    const double middle = widths[1] + widths[2] + widths[3] + widths[4] + 3 * kTableColumnGap;
    if (spanWidth > middle) widths[4] += spanWidth - middle;
    // Spread what is left of the column over the gaps.
    double total = 0;
    for (const double w : widths) total += w;
    const double gap = std::max(kTableColumnGap, (columnWidth - total) / 5);
    std::array<double, 6> offsets{};
    for (std::size_t c = 1; c < offsets.size(); ++c) offsets[c] = offsets[c - 1] + widths[c - 1] + gap;

    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::pair<double, std::string>> cells;
        cells.emplace_back(offsets[0], rows[r][0]);
        if (spans[r].empty()) {
            for (std::size_t c = 1; c < 5; ++c) cells.emplace_back(offsets[c], rows[r][c]);
        } else {
            cells.emplace_back(offsets[1], spans[r]);
        }
        cells.emplace_back(offsets[5], rows[r][5]);
        flow.row(size, cells);
    }
    flow.skip(0.3 * kLeadingFactor * bodySize);

    const double obliquity = examples.obliquity;
    const std::string eps = decimalText(obliquity, obliquity == std::floor(obliquity) ? 0 : 2, separator);
    std::string note = examples.year == 0 ? fillIn(texts.examplesNote, {{"eps", eps}})
                                          : fillIn(texts.almanacNote, {{"year", std::to_string(examples.year)}});
    if (examples.clock) note = clockNote(texts, examples);
    if (examples.placeLatitude) note = placeTimesText(texts, examples) + " " + note;
    flow.paragraph(note, size, true, 0.3 * kLeadingFactor * bodySize);

    if (examples.clock)
        setWorkedClock(flow, texts, examples, bodySize);
    else if (examples.year != 0)
        setWorkedSunrise(flow, texts, examples, bodySize);
    if (!examples.starTime) {
        flow.paragraph(texts.noStarExample, bodySize, true, 0);
        return;
    }
    const StarTime& star = *examples.starTime;
    const std::string altitude = std::to_string(star.altitude);
    std::string time = clockText(star.solarTimeRounded);
    if (examples.clock) {
        // The rule's reading is the minute from which the guide's steps (the
        // ring's whole minutes for the night, the plate's correction as
        // printed, summer time) arrive at the clock's time; it lies within
        // a minute of the sun's own time, closer than the rule is read.
        const ClockConversion& clock = *examples.clock;
        const int ring = roundedMinutes(-clock.starEquationOfTime);
        const double plate = printedCorrection(clock.longitudeCorrection);
        const int standard = clock.starMinutes - (clock.star.offsetMinutes - clock.standardOffsetMinutes);
        int reading = roundedMinutes(standard - ring - plate);
        const int sum = roundedMinutes(reading + ring + plate);
        if (sum > standard) --reading;
        if (sum < standard) ++reading;
        const std::string onClock = clockText(clock.starMinutes);
        const std::string state = clockStateText(texts, clock.star);
        time = fillIn(texts.starClock, {{"sun", dayClockText(reading)}, {"time", onClock}, {"state", state}});
    }
    flow.paragraph(fillIn(texts.starExample,
                          {{"date", nightDateText(texts, examples, star)},
                           {"star", star.star.name},
                           {"alt", altitude},
                           {"side", star.west ? texts.west : texts.east},
                           {"sign", star.season == Season::juneSolstice ? texts.cancerStart : texts.capricornStart},
                           {"time", time}}),
                   bodySize, true, 0);
}

}  // namespace tq
