// tessarindol: writes the pages of the astrolabe kit from the command line.
//
// Its options are the rows of options/option_table.h, read and checked by
// their rows; tessarindol --help lists them.
//
// Exit status: 0 when every page was written, 1 when a page could not
// be written, the output folder could not be locked or a time-zone file is
// damaged (nothing is written then), 2 for a usage error (nothing is
// written then). A message that
// cannot be printed (standard error closed or full) changes none of this.

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fmt/std.h>
#include <CLI/CLI.hpp>

#include "app/catalogue_file.h"
#include "app/kit.h"
#include "app/latitude_reading.h"
#include "app/latitude_text.h"
#include "app/place_setting.h"
#include "astronomy/sun.h"
#include "drawing/windows1252.h"
#include "options/option_table.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitPageFailed = 1;
constexpr int kExitUsage = 2;
constexpr double kLongestWait = 86400;  // seconds: --wait at most a day

struct UsageError {
    std::string message;
};

// Data of the machine's own that the run needs is damaged (a time-zone file):
// not the user's words, so not a usage error.
struct DataFault {
    std::string message;
};

// Prints a line; a stream that cannot take it is left as it is.
void say(std::FILE* stream, std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Command-line text is UTF-8; the pages take Windows-1252. Text that is not
// UTF-8 is taken as Windows-1252 bytes already. A control code shows nothing
// on a page and is refused either way.
std::string pageText(const std::string& text, std::string_view option)
{
    const auto refuse = [option](char32_t c) {
        return UsageError{fmt::format("{} holds the character {}, which the page font cannot show", option,
                                      tq::describeCharacter(c))};
    };
    if (!tq::isUtf8(text)) {
        if (const std::optional<std::size_t> at = tq::firstRefusedControl(text, tq::Controls::none))
            throw refuse(static_cast<unsigned char>(text[*at]));
        return text;
    }
    tq::Windows1252Text converted = tq::utf8ToWindows1252(text);
    if (converted.unshowable) throw refuse(*converted.unshowable);
    return std::move(converted.text);
}

// "2nd", "3rd", "11th", "21st".
std::string englishOrdinal(std::size_t n)
{
    const std::size_t tens = n % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return fmt::format("{}{}", n, suffix);
}

// The latitude among the arguments that the option parser left over: a
// negative number that starts with its point ("-.5") looks like an option to
// it. Anything else left over is a usage error, as the parser would say.
std::optional<std::string> leftOverLatitude(const std::vector<std::string>& remaining, bool latitudeGiven)
{
    std::optional<std::string> latitude;
    std::vector<std::string> unexpected;
    bool markSeen = false;
    for (const std::string& argument : remaining) {
        // The parser keeps the "--" that makes every argument after it a
        // positional one; it is no argument of its own.
        if (argument == "--" && !markSeen) {
            markSeen = true;
            continue;
        }
        if (!latitudeGiven && !latitude && argument.starts_with('-') && tq::parseSignedLatitude(argument))
            latitude = argument;
        else
            unexpected.push_back(tq::shortenedForMessage(argument));
    }
    if (!unexpected.empty())
        throw UsageError{fmt::format("the following argument{} not expected: {} (see tessarindol --help)",
                                     unexpected.size() == 1 ? " was" : "s were", fmt::join(unexpected, " "))};
    return latitude;
}

// Where the catalogue was looked for, when none was found, and the two ways on.
std::string noCatalogueMessage(const tq::KitOptions& options)
{
    std::vector<std::string> places;
    for (const std::filesystem::path& place : tq::catalogueSearchPlaces(options.hemisphere, options.layout))
        places.push_back(places.empty() ? place.string() + " in the current folder" : place.string());
    const bool programFound = places.size() > 1;
    return fmt::format(
        "no star catalogue found: looked for {}{}; name one with --stars FILE, or draw the rete "
        "without stars with --no-stars",
        fmt::join(places, " and "),
        programFound ? "" : " (the program's own folder cannot be found: /proc/self/exe is not readable)");
}

// The names of the pages written, for a message after a failure.
std::string writtenPages(const tq::KitReport& report)
{
    std::vector<std::string> names;
    for (const tq::PageOutcome& page : report.pages)
        if (!page.error) names.push_back(page.path.string());
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
}

int run(int argc, char** argv)
{
    CLI::App app{
        "Writes a paper construction kit for a planispheric astrolabe: three pages\n"
        "(tq_materb, tq_rete, tq_mater; PDF, SVG or DXF, A4 or US Letter) for a latitude north\n"
        "or south, and with --guide or --layout revised a fourth, tq_guide, that tells how\n"
        "to build and use it.",
        "tessarindol"};
    app.set_version_flag("--version", std::string(TESSARINDOL_VERSION));
    app.allow_extras();

    // Every option of the table: its text, and its switch or option as the parser holds it.
    const std::span<const tq::OptionRow> rows = tq::optionRows();
    std::vector<std::string> texts(rows.size());
    std::vector<int> switched(rows.size(), 0);
    std::vector<CLI::Option*> parsed(rows.size(), nullptr);
    const auto rowIndex = [&rows](std::string_view key) {
        return static_cast<std::size_t>(tq::optionRow(key) - rows.data());
    };
    texts[rowIndex("footer")] = tq::kDefaultFooter;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const tq::OptionRow& row = rows[k];
        if (row.valueName.empty())
            parsed[k] = app.add_flag(std::string(row.flag), switched[k], std::string(row.help));
        else
            parsed[k] = app.add_option(std::string(row.flag), texts[k], std::string(row.help))
                            ->type_name(std::string(row.valueName));
    }
    parsed[rowIndex("noStars")]->excludes(parsed[rowIndex("stars")]);
    parsed[rowIndex("footer")]->capture_default_str();
    const auto given = [&](std::string_view key) { return parsed[rowIndex(key)]->count() > 0; };
    const auto text = [&](std::string_view key) -> const std::string& { return texts[rowIndex(key)]; };
    const auto optionalText = [&](std::string_view key) {
        return given(key) ? std::optional<std::string>(text(key)) : std::nullopt;
    };

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        say(stderr, fmt::format("tessarindol: {} (see tessarindol --help)", e.what()));
        return kExitUsage;
    }

    tq::KitSettings settings;
    tq::LatitudeReading latitude;
    tq::PlaceSetting place;
    const tq::PlaceRequest placeRequest{optionalText("place"), optionalText("longitude"), optionalText("zone")};
    std::optional<std::string> latitudeText = optionalText("latitude");
    try {
        if (std::optional<std::string> leftOver = leftOverLatitude(app.remaining(), latitudeText.has_value()))
            latitudeText = std::move(leftOver);
        // The kit's options, each read by its row, then what each needs of the others.
        // The settings beside them (a place, a catalogue) are read below,
        // and what they need checked once they are.
        std::vector<std::string_view> givenKeys, givenSettings;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (!given(rows[k].key)) continue;
            (rows[k].read ? givenKeys : givenSettings).push_back(rows[k].key);
            if (!rows[k].read) continue;
            if (const std::string problem = rows[k].read(texts[k], settings.options); !problem.empty())
                throw UsageError{problem};
        }
        if (const std::string problem = tq::optionsProblem(settings.options, givenKeys); !problem.empty())
            throw UsageError{problem};
        if (const std::string problem = tq::cutterProblem(settings.options); !problem.empty())
            throw UsageError{problem};
        if (given("wait")) {
            const std::optional<double> seconds = tq::parseLatitude(text("wait"));
            if (!seconds || *seconds < 0 || *seconds > kLongestWait)
                throw UsageError{fmt::format("--wait '{}' is not a number of seconds from 0 to {}",
                                             tq::shortenedForMessage(text("wait")), kLongestWait)};
            settings.lockPatience = std::chrono::milliseconds(std::llround(*seconds * 1000));
        }
        settings.footerText = pageText(text("footer"), "--footer");
        if (latitudeText) {
            latitude = tq::readLatitudeText(*latitudeText);
            if (!latitude.valid) throw UsageError{"LATITUDE " + latitude.problem};
            settings.latitude = latitude.typed;
            settings.options.hemisphere = latitude.hemisphere;
        }
        place = tq::resolvePlace(placeRequest, placeRequest.place ? tq::defaultGazetteer() : std::nullopt);
        if (place.dataFault) throw DataFault{place.problem};
        if (!place.problem.empty()) {
            for (const std::string& line : place.listing) place.problem += "\n" + line;
            throw UsageError{place.problem};
        }
        if (const std::string problem = tq::optionsProblem(settings.options, givenSettings); !problem.empty())
            throw UsageError{problem};
        if (latitudeText && placeRequest.place && settings.options.layout == tq::Layout::classic)
            throw UsageError{
                "--place gives the classic layout only its latitude, and LATITUDE gives another: leave out one of "
                "them, or add --layout revised to draw the place"};
        settings.options.place = place.place;
        settings.zone = place.zone;
        if (!latitudeText && place.place.latitude) {
            // As a typed latitude: one that rounds to the equator is the northern kit.
            settings.latitude = std::fabs(*place.place.latitude);
            const bool south = *place.place.latitude < 0 && tq::adjustLatitude(settings.latitude) != 0;
            settings.options.hemisphere = south ? tq::Hemisphere::south : tq::Hemisphere::north;
        }
        if (const std::string problem = tq::sheetProblem(settings.options); !problem.empty())
            throw UsageError{"--paper " + tq::paperText(settings.options) + ": " + problem};
        if (const std::string problem = tq::footerProblem(settings.footerText, settings.options); !problem.empty())
            throw UsageError{"--footer " + problem};
        if (given("output")) {
            const std::string& outputDir = text("output");
            std::error_code error;
            if (outputDir.empty() || !std::filesystem::is_directory(outputDir, error))
                throw UsageError{
                    fmt::format("--output '{}' is not an existing folder", tq::shortenedForMessage(outputDir))};
            settings.outputDir = outputDir;
        }
        if (given("stars")) {
            if (text("stars").empty()) throw UsageError{"--stars '' names no star catalogue file"};
            settings.catalogue = text("stars");
        } else if (!given("noStars")) {
            settings.catalogue = tq::defaultCatalogue(settings.options.hemisphere, settings.options.layout);
            if (!settings.catalogue) throw UsageError{noCatalogueMessage(settings.options)};
        }
        // The catalogue is opened once (it may be a pipe) and read whole.
        if (settings.catalogue) {
            tq::CatalogueText read = tq::readCatalogueFile(*settings.catalogue, settings.lockPatience);
            if (!read.problem.empty())
                throw UsageError{fmt::format("{} '{}' cannot be used: {}{}",
                                             given("stars") ? "--stars" : "the star catalogue",
                                             tq::shortenedForMessage(settings.catalogue->string()), read.problem,
                                             read.refusal == tq::CatalogueRefusal::noStar
                                                 ? "; to draw the rete without stars, use --no-stars"
                                                 : "")};
            settings.catalogueText = std::move(read.bytes);
        }
    } catch (const UsageError& e) {
        say(stderr, "tessarindol: " + e.message);
        return kExitUsage;
    } catch (const DataFault& e) {
        say(stderr, fmt::format("tessarindol: {}; nothing was written", e.message));
        return kExitPageFailed;
    }

    settings.onLockWait = [&settings] {
        say(stderr, fmt::format("tessarindol: waiting for another run writing into the folder {} (at most {} s)",
                                settings.outputDir.empty() ? std::string(".") : settings.outputDir.string(),
                                std::chrono::duration<double>(settings.lockPatience).count()));
    };
    const tq::KitReport report = tq::generateKit(settings);
    if (report.lockError) {
        if (report.lockError == std::errc::operation_would_block)
            say(stderr,
                fmt::format("tessarindol: the folder {} stayed locked by another run for {} s; nothing "
                            "was written",
                            report.folder.string(), std::chrono::duration<double>(settings.lockPatience).count()));
        else
            say(stderr, fmt::format("tessarindol: cannot lock the folder {}: {} (a folder is locked through reading "
                                    "it, so it must be readable); nothing was written",
                                    report.folder.string(), report.lockError.message()));
        return kExitPageFailed;
    }
    if (!latitude.note.empty()) say(stderr, "tessarindol: " + latitude.note);
    if (latitudeText && placeRequest.place && place.place.latitude) {
        // The revised kit draws the typed latitude and takes the rest of the place from the town.
        const double town = *place.place.latitude;
        say(stderr, fmt::format("tessarindol: the plate is drawn for the latitude typed, {:.1f} {}, not for the "
                                "town's {:.2f} {}; the longitude and the time zone are the town's",
                                tq::adjustLatitude(settings.latitude),
                                settings.options.hemisphere == tq::Hemisphere::south ? 'S' : 'N', std::fabs(town),
                                town < 0 ? 'S' : 'N'));
    }
    if (placeRequest.zone && !place.place.longitude && settings.options.layout == tq::Layout::revised)
        say(stderr, "tessarindol: --zone changes nothing without a longitude: the plate's clock formula and the "
                    "guide's clock times need --longitude (or --place) too");
    if (!place.others.empty()) {
        say(stderr, fmt::format("tessarindol: --place '{}' is taken as {} of that name; the others:",
                                tq::shortenedForMessage(*placeRequest.place),
                                place.rank == 1 ? std::string("the largest town")
                                                : fmt::format("the {} largest town", englishOrdinal(place.rank))));
        for (const tq::PlaceCandidate& other : place.others)
            say(stderr, fmt::format("  {}  ({})", other.typeAs, tq::describeCandidate(other)));
    }
    for (const std::string& warning : report.warnings) say(stderr, "tessarindol: " + warning);

    bool outOfMemory = false;
    for (const tq::PageOutcome& page : report.pages) {
        if (page.error == std::errc::not_enough_memory)
            say(stderr,
                fmt::format("tessarindol: cannot write {}: out of memory while drawing it", page.path.string()));
        else if (page.error)
            say(stderr, fmt::format("tessarindol: cannot write {}: {}", page.path.string(), page.error.message()));
        else
            say(stdout, page.path.string());
        outOfMemory = outOfMemory || page.error == std::errc::not_enough_memory;
    }
    if (outOfMemory) say(stderr, "tessarindol: pages written: " + writtenPages(report));
    for (const std::filesystem::path& removed : report.removedPages)
        say(stderr, removed.filename() == tq::kitDocumentFileName()
                        ? fmt::format("tessarindol: removed {}, an earlier kit in one file that this kit replaces",
                                      removed.string())
                        : fmt::format("tessarindol: removed {}, a page of an earlier kit that this kit has not",
                                      removed.string()));
    return report.allWritten() ? kExitWritten : kExitPageFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // A standard stream that was closed is opened on /dev/null, so that no
    // file the program opens takes its number and a message meant for it.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // A full disk and a file-size limit are write errors of the page they
    // hit, not the end of the program; so is a reader gone from a pipe.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        say(stderr, "tessarindol: out of memory before any page was written; nothing was written");
        return kExitPageFailed;
    } catch (const std::exception& e) {
        say(stderr, fmt::format("tessarindol: {}", e.what()));
        return kExitPageFailed;
    }
}
