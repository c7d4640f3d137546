/*
 * Turns the text a user gives for a zone into ZoneRules. A text that parseFixedOffset accepts
 * becomes a constant zone; anything else must be a shaped name whose file exists under
 * zoneFolder(). That file is size-limited, read whole and parsed by readTzif. The parsed zone is
 * shared by the lambdas that answer later queries, which round offsets to whole minutes and judge
 * summer time against the year's standard offset. Problems split into an unknown name (problem
 * only) and damaged data (problem with advice and dataFault set).
 */
#include "zones/zones.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <fmt/format.h>

#include "options/quoted_text.h"
#include "zones/tzif.h"

namespace tq {
namespace {

constexpr const char* kDefaultZoneFolder = "/usr/share/zoneinfo";
constexpr std::size_t kLongestZoneName = 255;
// The largest zone file: the database's are a few kilobytes; with the leap
// seconds of its right/ folder at most some 4 KB more.
constexpr std::uintmax_t kLargestZoneFile = 1 << 20;  // bytes
constexpr std::int64_t kSecondsPerMinute = 60;

// A name of the database: words of ASCII letters, digits, '-', '_', '+' and
// '.' between slashes, none empty, none "." or "..", none starting with '-'
// or '.'; so the name stays inside the database's folder.
bool zoneNameShape(std::string_view name)
{
    if (name.empty() || name.size() > kLongestZoneName) return false;
    std::size_t start = 0;
    // The last word ends where find returns npos, which is clamped to the size, and start = size +
    // 1 ends the loop. A trailing slash leaves start == size, so its empty last word is refused;
    // for example, "Europe/" fails while "Europe/Berlin" passes.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view word = name.substr(start, slash - start);
        // A leading '.' excludes ".", ".." and hidden files.
        if (word.empty() || word.front() == '.' || word.front() == '-') return false;
        for (const char c : word)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '+' || c == '.'))
                return false;
        start = slash + 1;
    }
    return true;
}

std::string unknownZone(std::string_view text)
{
    return fmt::format(
        "'{}' is neither a time zone of the system's time-zone database (such as Europe/Berlin) nor an offset "
        "from UTC (such as +01:00)",
        shortenedForMessage(text));
}

// Seconds to whole minutes, to the nearest (offsets of local mean time
// such as Amsterdam's +00:19:32 until 1937 have seconds).
int roundedMinutes(std::int64_t seconds)
{
    // lround rounds halves away from zero; +00:19:32 is 1172 s, or 19.53 minutes, which rounds to
    // 20, and -1172 s rounds to -20.
    return static_cast<int>(std::lround(static_cast<double>(seconds) / static_cast<double>(kSecondsPerMinute)));
}

}  // namespace

std::filesystem::path zoneFolder()
{
    const char* folder = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path(kDefaultZoneFolder);
}

ZoneReading readZone(std::string_view text)
{
    ZoneReading reading;
    // Fixed offsets are tried first, so a text that parseFixedOffset accepts never touches the
    // filesystem; such a zone never reports summer time.
    if (const std::optional<int> offset = parseFixedOffset(text)) {
        reading.name = fixedOffsetName(*offset);
        reading.rules = [offset = *offset, name = reading.name](std::chrono::sys_seconds) {
            return ZoneState{offset, false, name};
        };
        return reading;
    }
    // Set now so that every early return for an unknown name carries the same message; it is
    // cleared on success.
    reading.problem = unknownZone(text);
    // The shape check comes before the join, so the path cannot leave the database folder.
    if (!zoneNameShape(text)) return reading;
    const std::filesystem::path path = zoneFolder() / std::string(text);
    std::error_code error;
    // With the error_code overload, a missing path, an unreadable path or a directory all count as
    // an unknown name, not as damaged data.
    if (!std::filesystem::is_regular_file(path, error)) return reading;
    // Replaces the problem, marks dataFault, and returns a copy of the reading. The advice depends
    // on whether TZDIR is set.
    const auto fault = [&reading, &text, &path](std::string_view what) {
        const char* folder = std::getenv("TZDIR");
        reading.problem = fmt::format("the time-zone file {} of the zone {} {}; {}", path.string(),
                                      shortenedForMessage(text), what,
                                      folder && *folder ? "it lies in the folder that TZDIR names"
                                                        : "reinstalling the time-zone data (Debian's tzdata) mends it");
        reading.dataFault = true;
        return reading;
    };
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return fault(fmt::format("cannot be read: {}", error.message()));
    if (size > kLargestZoneFile) return fault(fmt::format("is damaged: it holds {} bytes, too many for a zone", size));
    std::ifstream file(path, std::ios::binary);
    if (!file) return fault(fmt::format("cannot be read: {}", std::strerror(errno)));
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only bad() counts, since reaching the end of the file sets eof and fail.
    if (file.bad()) return fault("cannot be read");
    TzifReading tzif = readTzif(bytes);
    // A file beside the zones that is no zone ("zone.tab", "tzdata.zi"):
    // no zone's name has a point.
    if (tzif.notTzif && text.substr(text.rfind('/') + 1).find('.') != std::string_view::npos) return reading;
    if (!tzif.zone) return fault("is damaged: " + tzif.problem);
    // The file is well-formed, so this is reported as a naming problem and dataFault stays false.
    if (tzif.leapSeconds) {
        reading.problem = fmt::format(
            "'{}' counts leap seconds, which no clock shows; name the zone without its folder 'right/'",
            shortenedForMessage(text));
        return reading;
    }
    // Shared so that both lambdas, and every copy of the rules, use one parsed zone that lives as
    // long as any of them.
    auto zone = std::make_shared<const TzifZone>(std::move(*tzif.zone));
    const ZoneOffsets offsets = [zone](std::chrono::sys_seconds instant) {
        return roundedMinutes(tzifStateAt(*zone, instant.time_since_epoch().count()).offset);
    };
    reading.problem.clear();
    reading.name = std::string(text);
    reading.rules = [zone, offsets](std::chrono::sys_seconds instant) {
        const TzifState state = tzifStateAt(*zone, instant.time_since_epoch().count());
        // Summer time comes from comparing against the year's standard offset via inSummerTime,
        // not from the file's flag. The name is copied because TzifState only views the zone.
        return ZoneState{roundedMinutes(state.offset), inSummerTime(offsets, instant), std::string(state.name)};
    };
    return reading;
}

}  // namespace tq
