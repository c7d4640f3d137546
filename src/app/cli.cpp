// tessarindol: writes the pages of the astrolabe kit from the command line.
//
//   tessarindol [LATITUDE] [-o DIR] [--stars FILE | --no-stars] [--twilight] [--footer TEXT] [--format pdf|svg]
//               [--lang CODE] [--paper a4|letter|a3|a2|tabloid|WxH] [--diameter MM]
//               [--layout classic|revised] [--guide] [--year YYYY]
//               [--place NAME] [--longitude DEG] [--zone ZONE] [--rete film|cutout] [--min-width MM]
//               [--wait SECONDS] [--one-file]
//
// Exit status: 0 when every page was written, 1 when a page could not
// be written or the output folder could not be locked (nothing is written
// then), 2 for a usage error (nothing is written then). A message that
// cannot be printed (standard error closed or full) changes none of this.

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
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
#include "plates/solar_calendar.h"
#include "zones/zones.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitPageFailed = 1;
constexpr int kExitUsage = 2;
constexpr double kLongestWait = 86400;  // seconds: --wait at most a day

struct UsageError {
    std::string message;
};

// Prints a line; a stream that cannot take it is left as it is.
void say(std::FILE* stream, std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// A year as digits only, at most four of them.
int yearNumber(const std::string& text)
{
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, year);
    const bool digits = !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || error != std::errc{} || ptr != end)
        throw UsageError{fmt::format("--year '{}' is not a year: give one from {} to {}", tq::shortenedForMessage(text),
                                     tq::kFirstSolarYear, tq::kLastSolarYear)};
    return year;
}

// Command-line text is UTF-8; the pages take Windows-1252. Text that is not
// UTF-8 is taken as Windows-1252 bytes already.
std::string pageText(const std::string& text, std::string_view option)
{
    if (!tq::isUtf8(text)) return text;
    tq::Windows1252Text converted = tq::utf8ToWindows1252(text);
    if (converted.unshowable)
        throw UsageError{fmt::format("{} holds the character {}, which the page font cannot show", option,
                                     tq::describeCharacter(*converted.unshowable))};
    return std::move(converted.text);
}

// One of a closed list of choices, named by its word in any case, or a usage
// error that lists the words: "--lang: unknown language 'xx'; choose one of
// en, de, ...". `kind` is what the option chooses ("language").
template <class Value, std::size_t N>
Value chosen(const std::string& typed, std::string_view option, std::string_view kind,
             const std::array<Value, N>& choices, std::string_view (*word)(Value))
{
    std::string lower = typed;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    std::vector<std::string_view> words;
    for (const Value value : choices) {
        if (word(value) == lower) return value;
        words.push_back(word(value));
    }
    throw UsageError{fmt::format("{}: unknown {} '{}'; choose one of {}", option, kind, tq::shortenedForMessage(typed),
                                 fmt::join(words, ", "))};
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

    std::optional<std::string> latitudeText;
    std::string outputDir;
    std::string starsFile;
    bool noStars = false;
    std::string footer{tq::kDefaultFooter};

    app.add_option("LATITUDE", latitudeText,
                   "latitude in degrees, -90 to 90, negative for the south, or with a letter: "
                   "33.9S, 51.1N (default 51.1); a southern latitude makes a southern kit")
        ->type_name("DEGREES");
    auto* output =
        app.add_option("-o,--output", outputDir, "folder to write the pages into (default: the current folder)")
            ->type_name("DIR");
    auto* stars = app.add_option("--stars", starsFile,
                                 "star catalogue for the rete (default: stars.txt, stars_south.txt for a southern kit, "
                                 "in the current folder, "
                                 "else the catalogue installed with the program)")
                      ->type_name("FILE");
    app.add_flag("--no-stars", noStars, "draw the rete without stars")->excludes(stars);
    bool twilight = false;
    app.add_flag("--twilight", twilight,
                 "draw the twilight lines on the plate: the sun 6, 12 and 18 degrees below the horizon");
    app.add_option("--footer", footer, "text at the foot of every page")->type_name("TEXT")->capture_default_str();
    std::string formatText{tq::formatName(tq::OutputFormat::pdf)};
    app.add_option("--format", formatText,
                   "file format of the pages: pdf (default), svg, or dxf (the parts to cut and the drawing to "
                   "engrave, for cutters)")
        ->type_name("FORMAT");
    std::string purposeText{tq::purposeName(tq::Purpose::print)};
    app.add_option("--for", purposeText,
                   "who takes the files: print (default) or laser (with --format svg: layers Cut in red hairlines, "
                   "Engrave in black, Score in blue)")
        ->type_name("USE");
    bool textOutlines = false;
    app.add_flag("--text-outlines", textOutlines, "with --for laser: the texts as glyph outlines, not as a font");
    std::optional<std::string> kerfText;
    app.add_option("--kerf", kerfText,
                   "with --for laser or --format dxf: the cutter's kerf in mm, 0 to 0.5 (a laser's is 0.1 to 0.4); "
                   "cut outlines are offset by half of it, outwards for parts and inwards for holes")
        ->type_name("MM");
    std::optional<std::string> languageText;
    app.add_option("--lang", languageText,
                   "language of every text on the pages: en, de, fr, es, it, nl or pt (default: the classic "
                   "texts, a mixture of German, English and Latin; English with --layout revised)")
        ->type_name("CODE");
    std::string paperText{tq::paperName(tq::Paper::a4)};
    app.add_option("--paper", paperText,
                   "the sheet the pages are laid out for: a4 (default), letter (US Letter), a3, a2, tabloid "
                   "(11 x 17 in), or WIDTHxHEIGHT in millimetres (600x400); the parts go on as many sheets as "
                   "they need")
        ->type_name("PAPER");
    std::optional<std::string> diameterText;
    app.add_option("--diameter", diameterText,
                   "the instrument's size: the mater disc's diameter in millimetres, 100 to 500 (default: "
                   "198.5, one plate unit two inches); every part is scaled with it")
        ->type_name("MM");
    std::string layoutText{tq::layoutName(tq::Layout::classic)};
    app.add_option("--layout", layoutText,
                   "how the parts are drawn: classic (default) or revised (upright texts, one obliquity, "
                   "heavier cut lines, pierce marks, sighting vanes; always with the guide page)")
        ->type_name("LAYOUT");
    bool guide = false;
    app.add_flag("--guide", guide, "also write the guide page tq_guide: the parts, how to build the kit and use it");
    std::optional<std::string> yearText;
    app.add_option("--year", yearText,
                   "with --layout revised: the year the calendar ring and the guide's examples are drawn for, "
                   "1900 to 2100 (default: the calendar of 2024-2031, the examples of 2029)")
        ->type_name("YYYY");
    std::string reteText{tq::reteStyleName(tq::ReteStyle::film)};
    app.add_option("--rete", reteText,
                   "what the rete is made of: film (default: the star map, printed on transparency film) or cutout "
                   "(one openwork piece to cut from card: rings, bridges and a pointer on each bright named star)")
        ->type_name("STYLE");
    std::optional<std::string> minWidthText;
    app.add_option("--min-width", minWidthText,
                   "with --rete cutout: the narrowest part of the piece in millimetres, 0.5 to 10 (default 2, for "
                   "card); only a pointer's last 2 mm taper below it, to the star")
        ->type_name("MM");
    tq::PlaceRequest placeRequest;
    app.add_option("--place", placeRequest.place,
                   "the town the kit is for, from the gazetteer: its latitude (unless LATITUDE is given), longitude "
                   "and time zone; 'Frankfurt, DE' or 'Berlin, US-NH' when the name is shared")
        ->type_name("NAME");
    app.add_option("--longitude", placeRequest.longitude,
                   "longitude in degrees, east positive: 13.4, -3.7, 13.4E or 3.7W (overrides the town's)")
        ->type_name("DEGREES");
    app.add_option("--zone", placeRequest.zone,
                   "time zone: an IANA name such as Europe/Berlin, or an offset such as +01:00 or UTC "
                   "(overrides the town's)")
        ->type_name("ZONE");
    std::optional<std::string> waitText;
    app.add_option("--wait", waitText,
                   "seconds to wait for what another program holds: the output folder, while another run writes "
                   "into it, and a named pipe given as --stars, for its first data (default 30)")
        ->type_name("SECONDS");

    bool oneFile = false;
    app.add_flag("--one-file", oneFile,
                 "write the whole kit as one PDF file, tq_kit.pdf, with every page in order, instead of a file for "
                 "each page (PDF only)");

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
    settings.options.twilight = twilight;
    settings.options.guide = guide;
    try {
        if (std::optional<std::string> leftOver = leftOverLatitude(app.remaining(), latitudeText.has_value()))
            latitudeText = std::move(leftOver);
        settings.options.format = chosen(formatText, "--format", "format", tq::kFormats, &tq::formatName);
        const bool dxf = settings.options.format == tq::OutputFormat::dxf;
        if (oneFile && settings.options.format != tq::OutputFormat::pdf)
            throw UsageError{
                fmt::format("--one-file makes one PDF of the kit's pages; {} file has no pages: write the {} "
                            "pages without --one-file",
                            dxf ? "a DXF" : "an SVG", dxf ? "DXF" : "SVG")};
        settings.options.oneFile = oneFile;
        settings.options.purpose = chosen(purposeText, "--for", "use", tq::kPurposes, &tq::purposeName);
        settings.options.textOutlines = textOutlines;
        if (kerfText) {
            const std::optional<double> kerf = tq::millimetresFromText(*kerfText);
            if (!kerf || *kerf < 0 || *kerf > tq::kMaxKerf)
                throw UsageError{
                    fmt::format("--kerf '{}' is not a width from 0 to {} mm (a laser's kerf is 0.1 to 0.4 mm)",
                                tq::shortenedForMessage(*kerfText), tq::kMaxKerf)};
            settings.options.kerf = *kerf;
        }
        if (const std::string problem = tq::cutterProblem(settings.options); !problem.empty())
            throw UsageError{problem};
        if (waitText) {
            const std::optional<double> seconds = tq::parseLatitude(*waitText);
            if (!seconds || *seconds < 0 || *seconds > kLongestWait)
                throw UsageError{fmt::format("--wait '{}' is not a number of seconds from 0 to {}",
                                             tq::shortenedForMessage(*waitText), kLongestWait)};
            settings.lockPatience = std::chrono::milliseconds(std::llround(*seconds * 1000));
        }
        if (languageText)
            settings.options.language = chosen(*languageText, "--lang", "language", tq::kLanguages, &tq::languageCode);
        if (const std::optional<tq::PaperChoice> paper = tq::paperFromText(paperText)) {
            settings.options.paper = paper->paper;
            settings.options.customSheet = paper->customSheet;
        } else {
            std::vector<std::string_view> words;
            for (const tq::Paper named : tq::kPapers) words.push_back(tq::paperName(named));
            for (const tq::Paper named : tq::kSheetPapers) words.push_back(tq::paperName(named));
            throw UsageError{
                fmt::format("--paper: unknown paper '{}'; choose one of {}, or give WIDTHxHEIGHT in "
                            "millimetres, each side from {:g} to {:g} (600x400)",
                            tq::shortenedForMessage(paperText), fmt::join(words, ", "), tq::kMinimumCustomSide,
                            tq::kMaximumCustomSide)};
        }
        if (diameterText) {
            double diameter = 0;
            if (const std::string problem = tq::diameterProblem(*diameterText, &diameter); !problem.empty())
                throw UsageError{fmt::format("--diameter '{}' {}", tq::shortenedForMessage(*diameterText), problem)};
            settings.options.diameter = diameter;
        }
        if (oneFile && tq::placedOnSheets(settings.options))
            throw UsageError{
                "--one-file makes one PDF of the pages laid out on A4 or US Letter; the sheets of --diameter "
                "or of another --paper are written page by page: leave out --one-file"};
        settings.options.layout = chosen(layoutText, "--layout", "layout", tq::kLayouts, &tq::layoutName);
        settings.options.rete = chosen(reteText, "--rete", "rete style", tq::kReteStyles, &tq::reteStyleName);
        if (minWidthText) {
            if (settings.options.rete != tq::ReteStyle::cutout)
                throw UsageError{"--min-width is the narrowest part of a cut-out rete; give it with --rete cutout"};
            const std::optional<double> mm = tq::millimetresFromText(*minWidthText);
            settings.options.minWidthMm = mm ? *mm : std::nan("");
            if (const std::string problem = tq::minWidthProblem(settings.options); !problem.empty())
                throw UsageError{fmt::format("--min-width '{}': {}", tq::shortenedForMessage(*minWidthText), problem)};
        }
        settings.footerText = pageText(footer, "--footer");
        if (yearText) {
            settings.options.year = yearNumber(*yearText);
            if (const std::string problem = tq::yearProblem(settings.options); !problem.empty())
                throw UsageError{"--year " + *yearText + ": " + problem};
        }
        if (latitudeText) {
            latitude = tq::readLatitudeText(*latitudeText);
            if (!latitude.valid) throw UsageError{"LATITUDE " + latitude.problem};
            settings.latitude = latitude.typed;
            settings.options.hemisphere = latitude.hemisphere;
        }
        place = tq::resolvePlace(placeRequest, placeRequest.place ? tq::defaultGazetteer() : std::nullopt);
        if (!place.problem.empty()) {
            for (const std::string& line : place.listing) place.problem += "\n" + line;
            throw UsageError{place.problem};
        }
        settings.options.place = place.place;
        if (!place.place.zone.empty()) settings.zone = tq::readZone(place.place.zone).rules;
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
        if (output->count() > 0) {
            std::error_code error;
            if (outputDir.empty() || !std::filesystem::is_directory(outputDir, error))
                throw UsageError{
                    fmt::format("--output '{}' is not an existing folder", tq::shortenedForMessage(outputDir))};
            settings.outputDir = outputDir;
        }
        if (stars->count() > 0) {
            if (starsFile.empty()) throw UsageError{"--stars '' names no star catalogue file"};
            settings.catalogue = starsFile;
        } else if (!noStars) {
            settings.catalogue = tq::defaultCatalogue(settings.options.hemisphere, settings.options.layout);
            if (!settings.catalogue) throw UsageError{noCatalogueMessage(settings.options)};
        }
        // The catalogue is opened once (it may be a pipe) and read whole.
        if (settings.catalogue) {
            tq::CatalogueText text = tq::readCatalogueFile(*settings.catalogue, settings.lockPatience);
            if (!text.problem.empty())
                throw UsageError{fmt::format("{} '{}' cannot be used: {}",
                                             stars->count() > 0 ? "--stars" : "the star catalogue",
                                             tq::shortenedForMessage(settings.catalogue->string()), text.problem)};
            settings.catalogueText = std::move(text.bytes);
        }
    } catch (const UsageError& e) {
        say(stderr, "tessarindol: " + e.message);
        return kExitUsage;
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
    if (!place.others.empty()) {
        say(stderr, fmt::format("tessarindol: --place '{}' is taken as the largest town of that name; the others:",
                                tq::shortenedForMessage(*placeRequest.place)));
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
