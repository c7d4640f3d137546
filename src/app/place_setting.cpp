/*
 * Turns a place request into a PlaceSetting, stopping at the first problem so that later parts are
 * not read. A named town needs the gazetteer path, reads the whole file and looks the name up. No
 * match gives a problem, and several matches give a problem with a listing of the candidates.
 * Otherwise the first candidate's fields are copied, and its zone is read unless --zone is given.
 * A typed --longitude or --zone then replaces the town's value, and a zone name not yet read is
 * read last. dataFault marks problems from the installed data rather than from the user's words.
 */
#include "app/place_setting.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "app/kit.h"
#include "app/latitude_reading.h"
#include "app/latitude_text.h"
#include "zones/zones.h"

namespace tq {
namespace {

// One listing line: two spaces, the text the user can type to pick this town, then its description
// in parentheses.
std::string candidateLine(const PlaceCandidate& candidate)
{
    return fmt::format("  {}  ({})", candidate.typeAs, describeCandidate(candidate));
}

// Why no zone of the database can be read, when its folder is not there:
// the machine's fault, worded as such; empty when it is there.
std::string missingZoneDatabase()
{
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a folder that cannot be
    // examined counts as missing too.
    if (std::filesystem::is_directory(zoneFolder(), error)) return {};
    return fmt::format("the time-zone database is not installed: there is no folder {} (install the package tzdata, "
                       "or set TZDIR to the database's folder)",
                       zoneFolder().string());
}

}  // namespace

std::optional<std::filesystem::path> defaultGazetteer()
{
    const std::filesystem::path dir = programDir();
    // Without the program's folder there is nowhere to look.
    if (dir.empty()) return std::nullopt;
    // For a program in prefix/bin, this is prefix/share/tessarindol/ followed by the gazetteer's
    // file name.
    const std::filesystem::path installed = dir.parent_path() / "share" / "tessarindol" / kGazetteerFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(installed, error)) return installed;
    return std::nullopt;
}

GazetteerReading readGazetteerFile(const std::filesystem::path& path)
{
    // Read whole, in one piece: the file is some 8 MB.
    std::string text;
    // Opened at the end (ate) so that tellg gives the size, and max with 0 keeps a failed tellg of
    // -1 from becoming a huge resize.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (file) {
        text.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())));
        file.seekg(0);
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // A failed open, a failed read or a short read (gcount below the size) all give the same
    // "cannot be read" problem.
    if (!file || file.gcount() != static_cast<std::streamsize>(text.size())) {
        GazetteerReading reading;
        reading.problem = fmt::format("the gazetteer {} cannot be read", path.string());
        return reading;
    }
    GazetteerReading reading = readGazetteer(std::move(text));
    // The parser's own message is kept, prefixed with the file's path.
    if (!reading.problem.empty())
        reading.problem = fmt::format("the gazetteer {} is damaged: {}", path.string(), reading.problem);
    return reading;
}

PlaceSetting resolvePlace(const PlaceRequest& request, const std::optional<std::filesystem::path>& gazetteer)
{
    PlaceSetting setting;
    if (request.place) {
        if (!gazetteer) {
            // The gazetteer is found beside the program, whose folder the
            // system tells through /proc.
            setting.problem =
                programDir().empty()
                    ? fmt::format("--place needs the gazetteer {}, but the program cannot find its own folder (from "
                                  "/proc/self/exe: is /proc mounted?); give --longitude and --zone instead",
                                  kGazetteerFile)
                    : fmt::format("--place needs the gazetteer {}, which is not installed beside the program "
                                  "(share/tessarindol/); give --longitude and --zone instead",
                                  kGazetteerFile);
            return setting;
        }
        const GazetteerReading reading = readGazetteerFile(*gazetteer);
        if (!reading.problem.empty()) {
            setting.problem = reading.problem;
            setting.dataFault = true;  // the installed file, not the user's words
            return setting;
        }
        const PlaceLookup lookup = findPlace(reading.gazetteer, *request.place);
        // No candidates means no match at all.
        if (lookup.candidates.empty()) {
            setting.problem = fmt::format(
                "--place '{}': no such town in the gazetteer (towns of 1,000 people or "
                "more); give --longitude and --zone instead",
                shortenedForMessage(*request.place));
            return setting;
        }
        // Candidates without a chosen one means the name is ambiguous. The list may be capped: for
        // example, 12 matches with 10 candidates adds " (the 10 largest)".
        if (!lookup.chosen) {
            setting.problem = fmt::format(
                "--place '{}' matches {} town{}; choose one by typing it as shown{}:",
                shortenedForMessage(*request.place), lookup.matches, lookup.matches == 1 ? "" : "s",
                lookup.matches > lookup.candidates.size() ? fmt::format(" (the {} largest)", lookup.candidates.size())
                                                          : "");
            for (const PlaceCandidate& candidate : lookup.candidates)
                setting.listing.push_back(candidateLine(candidate));
            return setting;
        }
        // The chosen town is the first candidate, and the rest are kept in others for the caller.
        const Place& place = lookup.candidates.front().place;
        setting.place.name = placeNameForPage(place.name);
        setting.place.latitude = place.latitude;
        setting.place.longitude = place.longitude;
        setting.place.zone = place.zone;
        setting.others.assign(lookup.candidates.begin() + 1, lookup.candidates.end());
        setting.rank = lookup.rank;
        // The town's zone is part of its line: a zone the database does not
        // have is the gazetteer's fault (or the database's), not the user's.
        if (!request.zone) {
            ZoneReading zone = readZone(place.zone);
            if (!zone.rules) {
                setting.problem =
                    zone.dataFault ? zone.problem
                                   : fmt::format("the gazetteer {} is damaged: line {}: the time zone '{}' of {} is "
                                                 "not in the time-zone database {}",
                                                 gazetteer->string(),
                                                 gazetteerLine(reading.gazetteer, place),
                                                 shortenedForMessage(place.zone), place.name, zoneFolder().string());
                // A missing database replaces either message, since no zone could have been read.
                if (const std::string missing = missingZoneDatabase(); !missing.empty()) setting.problem = missing;
                setting.dataFault = true;
                return setting;
            }
            setting.place.zone = zone.name;
            setting.zone = std::move(zone.rules);
        }
    }
    // Parsed after the town so that a typed longitude replaces the gazetteer's.
    if (request.longitude) {
        const std::optional<double> longitude = parseLongitude(*request.longitude);
        if (!longitude) {
            setting.problem = fmt::format(
                "--longitude '{}' is not a longitude: degrees from -180 to 180, east "
                "positive, such as 13.4, -3.7, 13.4E or 3.7W",
                shortenedForMessage(*request.longitude));
            return setting;
        }
        setting.place.longitude = *longitude;
    }
    if (request.zone) {
        // An empty --zone would otherwise clear place.zone and skip the read below, silently
        // leaving the kit without a zone.
        if (request.zone->empty()) {
            setting.problem =
                "--zone '' names no time zone: give a zone of the time-zone database (such as Europe/Berlin) or an "
                "offset from UTC (such as +01:00), or leave out --zone";
            return setting;
        }
        setting.place.zone = *request.zone;
    }
    // Reached with a zone not yet read, which is a typed --zone. A town's zone was already read
    // above unless --zone replaced it.
    if (!setting.place.zone.empty() && !setting.zone) {
        ZoneReading zone = readZone(setting.place.zone);
        // The missing database is checked only after a failed read, and then named instead of the
        // zone.
        if (const std::string missing = missingZoneDatabase(); !zone.rules && !missing.empty()) {
            setting.problem = missing;
            setting.dataFault = true;
            return setting;
        }
        if (!zone.rules) {
            // A damaged file is the machine's fault, named as it is; a name the user typed is theirs.
            setting.problem = zone.dataFault ? zone.problem : fmt::format("--zone {}", zone.problem);
            setting.dataFault = zone.dataFault;
            return setting;
        }
        // The name as readZone returns it replaces the text as typed.
        setting.place.zone = zone.name;
        setting.zone = std::move(zone.rules);
    }
    return setting;
}

}  // namespace tq
