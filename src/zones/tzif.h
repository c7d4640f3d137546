// A compiled time-zone file (TZif, RFC 8536, versions 1 to 4), as the
// system's time-zone database holds one for each zone: the instants at which
// the zone's clocks changed, the local time types they changed to, and the
// footer, the POSIX TZ rule the zone keeps after the last change listed
// (posix_rule.h). Every count, index and offset is checked; a file that is
// cut short, padded, or inconsistent is refused with what is wrong.
//
// Layout (all numbers big-endian): a 44-byte header ("TZif", the version,
// 15 unused bytes, six 32-bit counts: isutcnt, isstdcnt, leapcnt, timecnt,
// typecnt, charcnt), then the data block (timecnt transition times,
// timecnt type indexes, typecnt 6-byte types: a 32-bit offset, a summer-time
// byte, a designation index; charcnt designation bytes; leapcnt leap-second
// records; the isstd and isut indicators). Version 2 and later repeat
// header and block with 64-bit times, and end with the footer between two
// newlines. A reader of version 2 or later skips the first block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zones/posix_rule.h"

namespace tq {

struct TzifType {
    std::int64_t offset = 0;  // seconds east of UTC
    bool summer = false;      // the file's own flag (Ireland's winter carries it)
    std::string name;         // "CET", "+0330", "LMT"
};

struct TzifZone {
    std::vector<std::int64_t> changes;   // UTC seconds since 1970, strictly ascending
    std::vector<std::size_t> typeAfter;  // per change: the index of its type
    std::vector<TzifType> types;         // at least one; the first before the first change
    std::optional<PosixRule> rule;       // after the last change; none: the last type goes on
};

struct TzifReading {
    std::optional<TzifZone> zone;
    std::string problem;       // what is wrong with the file, when it is refused
    bool notTzif = false;      // the file does not begin as a time-zone file
    bool leapSeconds = false;  // a well-formed file whose clock counts leap seconds
};

TzifReading readTzif(std::string_view bytes);

// The offset and the name in force at a UTC instant.
struct TzifState {
    std::int64_t offset = 0;  // seconds east of UTC
    std::string_view name;
};

TzifState tzifStateAt(const TzifZone& zone, std::int64_t utcSeconds);

}  // namespace tq
