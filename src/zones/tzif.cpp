/*
 * Parses a compiled time-zone file into a TzifZone and answers which offset and name hold at a UTC
 * instant. readTzif checks the magic, reads the first header with readHeader and sizes the block
 * after it with blockBytes. A version 1 file has its 32-bit block read by readBlock. Later
 * versions skip that block, check a second header and read its 64-bit block, then hand the
 * newline-bounded footer to readPosixRule as the zone's closing rule. Every refusal goes through
 * one path that drops the zone and keeps the first problem found; tzifStateAt then searches the
 * changes or defers to the footer rule.
 */
#include "zones/tzif.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace tq {
namespace {

constexpr std::string_view kMagic = "TZif";
// 4 magic bytes + 1 version byte + 15 unused bytes + six 4-byte counts = 44.
constexpr std::size_t kHeaderBytes = 44;
// A 4-byte offset, a summer-time byte and a designation-index byte.
constexpr std::size_t kTypeBytes = 6;
constexpr std::size_t kMostTypes = 256;  // a type index is one byte
// RFC 8536: an offset "SHOULD be in the range -89999 through 93599"
// seconds (just over -25 h to +26 h).
constexpr std::int64_t kMostWestOffset = -89999;
constexpr std::int64_t kMostEastOffset = 93599;

// The six header counts in the file's order; readHeader fills them by position, so the member
// order must stay as it is.
struct Counts {
    std::uint32_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

// Folds the bytes most significant first, so the bytes 0x01 0x02 give 0x0102 = 258; callers pass 4
// or 8 bytes, which fit.
std::uint64_t bigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const char c : bytes) value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

std::int64_t signed32(std::string_view bytes)
{
    // Narrowing through uint32 to int32 sign-extends, so the bytes FF FF FF FF give -1 rather than
    // 4294967295, and times before 1970 come out negative.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bigEndian(bytes)));
}

std::int64_t signed64(std::string_view bytes) { return static_cast<std::int64_t>(bigEndian(bytes)); }

// The size of the data block after a header with these counts.
std::uint64_t blockBytes(const Counts& n, std::uint64_t timeBytes)
{
    // Leap records hold a time plus a 4-byte correction. For example, time 2, type 1 and chars 4
    // with 4-byte times give 2*4 + 2 + 6 + 4 = 20 bytes. The products are taken in 64 bits, so
    // counts near 2^32 cannot wrap.
    return std::uint64_t{n.time} * timeBytes + n.time + std::uint64_t{n.type} * kTypeBytes + n.chars +
           std::uint64_t{n.leap} * (timeBytes + 4) + n.isstd + n.isut;
}

// Reads the header at the front of `bytes`; the problem when it is none.
std::string readHeader(std::string_view bytes, Counts& n, char& version)
{
    // The counts occupy bytes 20 to 43, so a shorter input cannot hold them.
    if (bytes.size() < kHeaderBytes) return fmt::format("it ends within its header ({} bytes)", bytes.size());
    version = bytes[4];
    // Version 1 is a NUL byte; later versions are ASCII digits.
    if (version != '\0' && (version < '2' || version > '9'))
        return fmt::format("its version byte is {:#04x}, not 0 or '2' to '9'", static_cast<unsigned char>(version));
    std::array<std::uint32_t, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint32_t>(bigEndian(bytes.substr(20 + 4 * i, 4)));
    n = {values[0], values[1], values[2], values[3], values[4], values[5]};
    // At least one type is needed because tzifStateAt falls back to type 0 before the first
    // change.
    if (n.type == 0) return "it lists no local time type";
    if (n.type > kMostTypes) return fmt::format("it lists {} local time types, more than 256", n.type);
    // The designation bytes are required; readBlock relies on them being non-empty when it reads
    // their last byte.
    if (n.chars == 0) return "it has no designations";
    // Each indicator array is either absent or has one entry per type.
    if (n.isut != 0 && n.isut != n.type) return fmt::format("it has {} UT indicators for {} types", n.isut, n.type);
    if (n.isstd != 0 && n.isstd != n.type)
        return fmt::format("it has {} standard-time indicators for {} types", n.isstd, n.type);
    // An empty string means the header is acceptable.
    return "";
}

// Reads a data block of `timeBytes`-byte times into `zone`.
std::string readBlock(std::string_view block, const Counts& n, std::size_t timeBytes, TzifZone& zone, bool& leapSeconds)
{
    // The caller cuts `block` to exactly blockBytes(n, timeBytes) bytes, so each take stays within
    // it. The takes below must follow the file's field order: times, type indexes, types,
    // designations, leap records, isstd, then isut.
    std::size_t at = 0;
    const auto take = [&block, &at](std::size_t size) {
        const std::string_view piece = block.substr(at, size);
        at += size;
        return piece;
    };
    zone.changes.resize(n.time);
    for (std::int64_t& change : zone.changes) {
        const std::string_view time = take(timeBytes);
        change = timeBytes == 4 ? signed32(time) : signed64(time);
    }
    // Strict order is what lets tzifStateAt binary-search the changes, so equal times are refused
    // too; the message counts changes from 1.
    for (std::size_t i = 1; i < zone.changes.size(); ++i)
        if (zone.changes[i] <= zone.changes[i - 1])
            return fmt::format("its changes {} and {} are not in ascending order", i, i + 1);
    zone.typeAfter.resize(n.time);
    for (std::size_t i = 0; i < zone.typeAfter.size(); ++i) {
        zone.typeAfter[i] = static_cast<unsigned char>(take(1)[0]);
        // Checking each index against typecnt means tzifStateAt never reads past `types`.
        if (zone.typeAfter[i] >= n.type)
            return fmt::format("change {} names type {} of {}", i + 1, zone.typeAfter[i], n.type);
    }
    // The designation indexes are kept until the designation bytes, which follow all the types,
    // have been taken.
    std::vector<std::size_t> designations(n.type);
    zone.types.resize(n.type);
    for (std::size_t i = 0; i < zone.types.size(); ++i) {
        const std::string_view type = take(kTypeBytes);
        zone.types[i].offset = signed32(type.substr(0, 4));
        // For example, an offset of 93600 (+26 h) is refused.
        if (zone.types[i].offset < kMostWestOffset || zone.types[i].offset > kMostEastOffset)
            return fmt::format("type {} is {} seconds from UTC, more than a day", i + 1, zone.types[i].offset);
        const auto summer = static_cast<unsigned char>(type[4]);
        if (summer > 1) return fmt::format("type {} has the summer-time flag {}, not 0 or 1", i + 1, summer);
        zone.types[i].summer = summer == 1;
        designations[i] = static_cast<unsigned char>(type[5]);
    }
    const std::string_view chars = take(n.chars);
    // readHeader guarantees at least one byte here. The final NUL means the find below always
    // meets a terminator. For example, with "CET\0CEST\0", index 4 gives "CEST" and index 5 gives
    // "EST", because names may share bytes.
    if (chars.back() != '\0') return "its designations do not end with a NUL";
    for (std::size_t i = 0; i < zone.types.size(); ++i) {
        if (designations[i] >= chars.size())
            return fmt::format("type {} names designation byte {} of {}", i + 1, designations[i], chars.size());
        const std::string_view from = chars.substr(designations[i]);
        zone.types[i].name = std::string(from.substr(0, from.find('\0')));
    }
    // Leap records are skipped; only whether there are any is kept.
    take(std::size_t{n.leap} * (timeBytes + 4));
    leapSeconds = n.leap != 0;
    const std::string_view isstd = take(n.isstd);
    const std::string_view isut = take(n.isut);
    for (std::size_t i = 0; i < isstd.size(); ++i)
        if (static_cast<unsigned char>(isstd[i]) > 1)
            return fmt::format("type {} has the standard-time indicator {}, not 0 or 1", i + 1,
                               static_cast<unsigned char>(isstd[i]));
    for (std::size_t i = 0; i < isut.size(); ++i) {
        const auto ut = static_cast<unsigned char>(isut[i]);
        // A UT indicator of 1 is accepted only when the same type's standard-time indicator is
        // also 1. When isstd is absent but isut is present, any 1 in isut is refused here.
        if (ut > 1 || (ut == 1 && (isstd.empty() || isstd[i] != 1)))
            return fmt::format("type {} has the UT indicator {} without a standard-time one", i + 1, ut);
    }
    return "";
}

}  // namespace

TzifReading readTzif(std::string_view bytes)
{
    TzifReading reading;
    // Drops any partial zone, records the problem, and returns a copy of the reading for the
    // caller to pass on.
    const auto refuse = [&reading](std::string problem) {
        reading.zone.reset();
        reading.problem = std::move(problem);
        return reading;
    };
    if (bytes.empty()) return refuse("it is empty");
    if (!bytes.starts_with(kMagic)) {
        // Set only for a missing magic, so that readZone can tell a file that is no zone from a
        // damaged one.
        reading.notTzif = true;
        return refuse("it does not begin with 'TZif'");
    }
    Counts n;
    char version = '\0';
    if (std::string problem = readHeader(bytes, n, version); !problem.empty()) return refuse(problem);
    // readHeader has already refused inputs shorter than 44 bytes, so the subtraction below cannot
    // wrap.
    const std::uint64_t first = blockBytes(n, 4);
    if (bytes.size() - kHeaderBytes < first)
        return refuse(fmt::format("it ends within its data: {} bytes, the header announces {}", bytes.size(),
                                  kHeaderBytes + first));
    TzifZone zone;
    bool leapSeconds = false;
    if (version == '\0') {
        // A version 1 file must end exactly at the end of its block.
        if (bytes.size() != kHeaderBytes + first)
            return refuse(fmt::format("it has {} bytes after its data", bytes.size() - kHeaderBytes - first));
        if (std::string problem = readBlock(bytes.substr(kHeaderBytes, first), n, 4, zone, leapSeconds);
            !problem.empty())
            return refuse(problem);
    } else {
        // Version 2 or later: the second header and block, with 64-bit times, then the footer.
        std::string_view rest = bytes.substr(kHeaderBytes + first);
        char secondVersion = '\0';
        if (!rest.starts_with(kMagic)) return refuse("its second header does not begin with 'TZif'");
        // This overwrites `n` with the second header's counts, which may differ from the first;
        // the 64-bit block is sized and read with these.
        if (std::string problem = readHeader(rest, n, secondVersion); !problem.empty())
            return refuse("in its second header, " + problem);
        if (secondVersion != version) return refuse("its two headers give different versions");
        rest.remove_prefix(kHeaderBytes);
        // With time 2, type 1 and chars 4, the 8-byte times give 16 + 2 + 6 + 4 = 28 bytes.
        const std::uint64_t second = blockBytes(n, 8);
        if (rest.size() < second)
            return refuse(fmt::format("it ends within its 64-bit data: {} bytes, the header announces {}", bytes.size(),
                                      bytes.size() - rest.size() + second));
        if (std::string problem = readBlock(rest.substr(0, second), n, 8, zone, leapSeconds); !problem.empty())
            return refuse(problem);
        rest.remove_prefix(second);
        // The footer is a newline, the rule text, then a newline that must be the file's last
        // byte.
        if (!rest.starts_with('\n')) return refuse("it has no footer after its data");
        rest.remove_prefix(1);
        const std::size_t close = rest.find('\n');
        if (close == std::string_view::npos) return refuse("its footer does not end with a newline");
        if (close + 1 != rest.size())
            return refuse(fmt::format("it has {} bytes after its footer", rest.size() - close - 1));
        const std::string_view footer = rest.substr(0, close);
        // An empty footer ("\n\n") leaves `rule` unset, and the last type then holds after the
        // last change.
        if (!footer.empty()) {
            PosixRuleReading rule = readPosixRule(footer);
            if (!rule.rule) {
                // The footer is shown only when it is printable text.
                const bool printable =
                    std::all_of(footer.begin(), footer.end(), [](char c) { return c >= ' ' && c <= '~'; });
                return refuse(printable ? fmt::format("its closing rule '{}' is not a rule: {}", footer, rule.problem)
                                        : "its closing rule is not text");
            }
            zone.rule = std::move(rule.rule);
        }
    }
    // leapSeconds is reported only with an accepted zone.
    reading.leapSeconds = leapSeconds;
    reading.zone = std::move(zone);
    return reading;
}

TzifState tzifStateAt(const TzifZone& zone, std::int64_t utcSeconds)
{
    // The rule answers strictly after the last change, and at every instant when there are no
    // changes; exactly at the last change, the table answers.
    if (zone.rule && (zone.changes.empty() || utcSeconds > zone.changes.back())) {
        const PosixState state = posixStateAt(*zone.rule, utcSeconds);
        return {state.offset, state.name};
    }
    // Before the first change the first type holds (RFC 8536, section 3.2).
    const auto after = std::upper_bound(zone.changes.begin(), zone.changes.end(), utcSeconds);
    const std::size_t type =
        after == zone.changes.begin() ? 0 : zone.typeAfter[static_cast<std::size_t>(after - zone.changes.begin() - 1)];
    // The name views `zone.types`, so it is valid only while `zone` lives.
    return {zone.types[type].offset, zone.types[type].name};
}

}  // namespace tq
