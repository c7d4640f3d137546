// The rule a zone keeps after the last change its file lists: a POSIX TZ
// string ("CET-1CEST,M3.5.0,M10.5.0/3"), the footer of a time-zone file.
//
// Grammar (POSIX, XBD 8.3, with the extension of RFC 8536 section 3.3.1):
//   std offset [dst [offset] ,start[/time],end[/time]]
// A name is three or more letters, or "<...>" of letters, digits, '+' and
// '-' ("<+0330>"). An offset is [+-]hh[:mm[:ss]], hh at most 24, and is
// west positive: "CET-1" is one hour east of UTC. Summer time is an hour
// ahead of standard time unless its offset is given. A date is Mm.w.d (the
// d-th weekday, Sunday 0, of week w of month m, week 5 the last), Jn (day n
// of the year from 1 to 365, February 29 never counted) or n (day n from
// 0 to 365, February 29 counted); a time is [+-]hh[:mm[:ss]], hh from -167
// to 167 (RFC 8536), 02:00 when left out, on the clock in force before the
// change. A name without a rule is left to each system to interpret, so
// it is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// One end of summer time: the day of the year and the time on that day.
struct PosixChange {
    enum class Kind { monthWeekDay, julianNoLeap, julianZeroBased };
    Kind kind = Kind::monthWeekDay;
    int month = 0;          // Mm.w.d: 1 to 12
    int week = 0;           // Mm.w.d: 1 to 5, 5 the last
    int weekday = 0;        // Mm.w.d: 0 (Sunday) to 6
    int day = 0;            // Jn: 1 to 365; n: 0 to 365
    std::int64_t time = 0;  // seconds after the day's local midnight, -167 h to 167 h
};

struct PosixRule {
    std::string standardName;       // "CET", "+0330"
    std::int64_t standardOffset{};  // seconds east of UTC
    std::optional<std::string> summerName;
    std::int64_t summerOffset{};  // seconds east of UTC, with summerName
    PosixChange start, end;       // with summerName: summer time begins, ends
};

struct PosixRuleReading {
    std::optional<PosixRule> rule;
    std::string problem;  // why the text is not a rule
};

PosixRuleReading readPosixRule(std::string_view text);

// The offset (seconds east of UTC) and the name in force at a UTC instant.
struct PosixState {
    std::int64_t offset = 0;
    std::string_view name;
};

PosixState posixStateAt(const PosixRule& rule, std::int64_t utcSeconds);

}  // namespace tq
