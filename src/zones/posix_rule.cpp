/*
 * Reads a POSIX TZ string into a PosixRule and finds the offset and name in force at a UTC
 * instant. A Cursor eats the text from its front, and readName, readTime and readChange each take
 * one piece of the grammar. The first failure is kept as the problem, and the reading stops there.
 * posixStateAt works out in UTC the start and end of summer time in the instant's year and in the
 * years on either side of it. It sorts these changes and takes the last one at or before the
 * instant.
 */
#include "zones/posix_rule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include <fmt/format.h>

namespace tq {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kLargestOffsetHours = 24;                           // POSIX: an offset's hours from 0 to 24
constexpr int kLargestChangeHours = 167;                          // RFC 8536: a change's hours from -167 to 167
constexpr std::int64_t kDefaultChangeTime = 2 * kSecondsPerHour;  // POSIX: 02:00 when left out
constexpr std::int64_t kSummerAhead = kSecondsPerHour;            // summer time without an offset of its own
// Instants beyond some 28,000 years from 1970 are taken at that distance:
// the calendar's years reach 32,767 only.
constexpr std::int64_t kFarthestInstant = 900'000'000'000;

// Reads the text from its front, a piece at a time.
struct Cursor {
    // rest is the text not yet read, and problem is empty until something fails.
    std::string_view rest;
    std::string problem;

    bool fail(std::string what)
    {
        // Only the first failure is kept, because later ones follow from it.
        if (problem.empty()) problem = std::move(what);
        return false;
    }
    bool take(char c)
    {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    // A number of at most `maxDigits` digits, at most `largest`.
    std::optional<int> number(int largest, std::size_t maxDigits = 3)
    {
        int value = 0;
        std::size_t digits = 0;
        // The value is checked on each digit, so a long run of digits can neither overflow nor be
        // read only in part. "1234" with three digits allowed is refused, not read as 123.
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
            if (digits == maxDigits) return std::nullopt;
            value = value * 10 + (rest[digits] - '0');
            if (value > largest) return std::nullopt;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Nothing is consumed on failure.
        rest.remove_prefix(digits);
        return value;
    }
};

bool nameCharacter(char c, bool quoted)
{
    const auto u = static_cast<unsigned char>(c);
    // Outside angle brackets a name is letters only, so the digits or sign of the next offset end
    // it. Inside brackets, digits, '+' and '-' belong to the name.
    return std::isalpha(u) || (quoted && (std::isdigit(u) || c == '+' || c == '-'));
}

std::optional<std::string> readName(Cursor& in, std::string_view what)
{
    const bool quoted = in.take('<');
    std::size_t length = 0;
    while (length < in.rest.size() && nameCharacter(in.rest[length], quoted)) ++length;
    std::string name(in.rest.substr(0, length));
    in.rest.remove_prefix(length);
    if (quoted && !in.take('>')) {
        in.fail(fmt::format("the {} name is not closed by '>'", what));
        return std::nullopt;
    }
    // The length is counted without the brackets, so "<+1>" is refused.
    if (name.size() < 3) {
        in.fail(fmt::format("the {} name is shorter than three letters", what));
        return std::nullopt;
    }
    return name;
}

// [+-]hh[:mm[:ss]] in seconds, hh at most `largestHours`.
std::optional<std::int64_t> readTime(Cursor& in, int largestHours, std::string_view what)
{
    std::int64_t sign = 1;
    if (in.take('-'))
        sign = -1;
    else
        in.take('+');
    const std::optional<int> hours = in.number(largestHours);
    if (!hours) {
        in.fail(fmt::format("the {} is not hours from 0 to {}", what, largestHours));
        return std::nullopt;
    }
    // The sign applies to the whole time: "-1:30" gives -5400 seconds.
    std::int64_t seconds = *hours * kSecondsPerHour;
    // Minutes come first, then seconds. A third colon stays unread and is later reported as text
    // after the end.
    for (const std::int64_t unit : {kSecondsPerMinute, std::int64_t{1}}) {
        if (!in.take(':')) break;
        const std::optional<int> part = in.number(59, 2);
        if (!part) {
            in.fail(fmt::format("the {} has minutes or seconds that are not 00 to 59", what));
            return std::nullopt;
        }
        seconds += *part * unit;
    }
    return sign * seconds;
}

std::optional<PosixChange> readChange(Cursor& in, std::string_view what)
{
    PosixChange change;
    if (in.take('M')) {
        change.kind = PosixChange::Kind::monthWeekDay;
        const std::optional<int> month = in.number(12);
        // Each part is read only if the one before it succeeded, so checking weekday alone proves
        // that all three are present. Month and week can still be 0, because number accepts 0.
        const bool dot1 = month && in.take('.');
        const std::optional<int> week = dot1 ? in.number(5) : std::nullopt;
        const bool dot2 = week && in.take('.');
        const std::optional<int> weekday = dot2 ? in.number(6) : std::nullopt;
        if (!weekday || *month < 1 || *week < 1) {
            in.fail(fmt::format("the {} of summer time is not Mm.w.d (month 1-12, week 1-5, weekday 0-6)", what));
            return std::nullopt;
        }
        change.month = *month;
        change.week = *week;
        change.weekday = *weekday;
    } else if (in.take('J')) {
        change.kind = PosixChange::Kind::julianNoLeap;
        const std::optional<int> day = in.number(365);
        if (!day || *day < 1) {
            in.fail(fmt::format("the {} of summer time is not Jn (n from 1 to 365)", what));
            return std::nullopt;
        }
        change.day = *day;
    } else {
        change.kind = PosixChange::Kind::julianZeroBased;
        const std::optional<int> day = in.number(365);
        if (!day) {
            in.fail(fmt::format("the {} of summer time is not a day Mm.w.d, Jn or n", what));
            return std::nullopt;
        }
        change.day = *day;
    }
    // The time after '/' is optional and defaults to 02:00.
    change.time = kDefaultChangeTime;
    if (in.take('/')) {
        const std::optional<std::int64_t> time = readTime(in, kLargestChangeHours, fmt::format("time of the {}", what));
        if (!time) return std::nullopt;
        change.time = *time;
    }
    return change;
}

// Days since 1970-01-01 of the change's day in `year`.
std::int64_t changeDay(const PosixChange& change, int year)
{
    using namespace std::chrono;
    const std::chrono::year y{year};
    const auto daysOf = [](sys_days d) { return static_cast<std::int64_t>(d.time_since_epoch().count()); };
    const std::int64_t january1 = daysOf(sys_days{y / January / 1});
    switch (change.kind) {
        case PosixChange::Kind::julianNoLeap:
            // Jn never counts February 29, so in a leap year J60 (offset 59) moves one day later,
            // to March 1.
            return january1 + change.day - 1 + (y.is_leap() && change.day >= 60 ? 1 : 0);
        case PosixChange::Kind::julianZeroBased:
            return january1 + change.day;
        case PosixChange::Kind::monthWeekDay:
            break;
    }
    const std::chrono::month m{static_cast<unsigned>(change.month)};
    const sys_days first{y / m / 1};
    const int firstWeekday = static_cast<int>(weekday{first}.c_encoding());
    // This is the first matching weekday of the month plus whole weeks. In a month of 31 days
    // whose first day is a Tuesday (2), Sunday of week 5 gives 1 + 5 + 28 = 34.
    int dayOfMonth = 1 + (change.weekday - firstWeekday + 7) % 7 + (change.week - 1) * 7;
    const int monthLength = static_cast<int>(static_cast<unsigned>(year_month_day_last{y / m / last}.day()));
    while (dayOfMonth > monthLength) dayOfMonth -= 7;
    return daysOf(first) + dayOfMonth - 1;
}

}  // namespace

PosixRuleReading readPosixRule(std::string_view text)
{
    Cursor in{text, {}};
    PosixRule rule;
    // A recorded problem comes first, then any leftover text. Only a fully read text yields the
    // rule.
    const auto result = [&in, &rule]() -> PosixRuleReading {
        if (!in.problem.empty()) return {std::nullopt, in.problem};
        if (!in.rest.empty()) return {std::nullopt, fmt::format("it has '{}' after its end", in.rest)};
        return {rule, ""};
    };
    const std::optional<std::string> standard = readName(in, "standard time's");
    if (!standard) return result();
    rule.standardName = *standard;
    const std::optional<std::int64_t> standardWest = readTime(in, kLargestOffsetHours, "standard time's offset");
    if (!standardWest) return result();
    // Offsets are written west positive, so "CET-1" reads -3600 and stores 3600 east.
    rule.standardOffset = -*standardWest;
    // Standard time alone is a complete rule.
    if (in.rest.empty()) return result();
    rule.summerName = readName(in, "summer time's");
    if (!rule.summerName) return result();
    rule.summerOffset = rule.standardOffset + kSummerAhead;
    // A summer offset is read only when a comma does not follow the name at once.
    if (!in.rest.empty() && in.rest.front() != ',') {
        const std::optional<std::int64_t> summerWest = readTime(in, kLargestOffsetHours, "summer time's offset");
        if (!summerWest) return result();
        rule.summerOffset = -*summerWest;
    }
    if (!in.take(',')) {
        in.fail("it names summer time without the dates of its start and end");
        return result();
    }
    const std::optional<PosixChange> start = readChange(in, "start");
    if (!start) return result();
    if (!in.take(',')) {
        in.fail("the start of summer time is not followed by ',' and its end");
        return result();
    }
    const std::optional<PosixChange> end = readChange(in, "end");
    if (!end) return result();
    // start and end are stored only once both have been read.
    rule.start = *start;
    rule.end = *end;
    return result();
}

PosixState posixStateAt(const PosixRule& rule, std::int64_t utcSeconds)
{
    const PosixState standard{rule.standardOffset, rule.standardName};
    if (!rule.summerName) return standard;
    using namespace std::chrono;
    // Clamping keeps the instant's year within the calendar's range.
    const std::int64_t t = std::clamp(utcSeconds, -kFarthestInstant, kFarthestInstant);
    const int year = static_cast<int>(year_month_day{floor<days>(sys_seconds{seconds{t}})}.year());
    // The changes of the year before, the year and the year after, in time:
    // the last at or before the instant decides (a change's day and time are
    // local, and may reach into the next year).
    struct Event {
        std::int64_t at;
        bool summerBegins;
    };
    std::array<Event, 6> events{};
    std::size_t n = 0;
    for (int y = year - 1; y <= year + 1; ++y) {
        // A change's time is on the clock in force before it: standard time for the start, summer
        // time for the end. Subtracting that offset turns it into UTC. For CET at 02:00 with an
        // offset of 3600, the start falls at 01:00 UTC.
        events[n++] = {changeDay(rule.start, y) * kSecondsPerDay + rule.start.time - rule.standardOffset, true};
        events[n++] = {changeDay(rule.end, y) * kSecondsPerDay + rule.end.time - rule.summerOffset, false};
    }
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // At equal instants an end sorts before a start, so the start decides.
        return a.at != b.at ? a.at < b.at : !a.summerBegins && b.summerBegins;
    });
    bool summer = false;
    // The year before is included so that a summer which began in it is found, as in the southern
    // hemisphere. Before every change, standard time holds.
    for (const Event& event : events)
        if (event.at <= t) summer = event.summerBegins;
    return summer ? PosixState{rule.summerOffset, *rule.summerName} : standard;
}

}  // namespace tq
