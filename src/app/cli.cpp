// tessarindol: writes the three pages of the astrolabe kit from the command line.
//
//   tessarindol [LATITUDE] [-o DIR] [--stars FILE | --no-stars] [--twilight] [--footer TEXT] [--format pdf|svg]
//
// Exit status: 0 when all three pages were written, 1 when a page could not
// be written, 2 for a usage error (nothing is written then).

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <fmt/std.h>
#include <CLI/CLI.hpp>

#include "app/kit.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitPageFailed = 1;
constexpr int kExitUsage = 2;

struct UsageError {
    std::string message;
};

// A decimal number with the point as separator: "51.1", "-5", "90", ".5".
// Commas, exponents, "nan" and "inf" are not latitudes.
std::optional<double> parseLatitude(const std::string& text)
{
    const std::regex decimal(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
    if (!std::regex_match(text, decimal)) return std::nullopt;
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);  // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Latitude {
    double degrees;  // from the equator, 0 or more
    tq::Hemisphere hemisphere;
};

// A latitude as "-33.9" (negative: south), "33.9S" or "51.1n": a decimal
// number, either signed or followed by the hemisphere's letter, not both.
std::optional<Latitude> parseSignedLatitude(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    const char last = text.back();
    const bool lettered = last == 'N' || last == 'n' || last == 'S' || last == 's';
    const std::string number = lettered ? text.substr(0, text.size() - 1) : text;
    if (lettered && (number.empty() || number[0] == '-' || number[0] == '+')) return std::nullopt;
    const std::optional<double> value = parseLatitude(number);
    if (!value) return std::nullopt;
    const bool south = lettered ? (last == 'S' || last == 's') : std::signbit(*value);
    // The equator, however written, is the northern kit.
    const double degrees = std::fabs(*value);
    const bool equator = tq::adjustLatitude(degrees) == 0;
    return Latitude{degrees, south && !equator ? tq::Hemisphere::south : tq::Hemisphere::north};
}

char hemisphereLetter(tq::Hemisphere hemisphere) { return hemisphere == tq::Hemisphere::south ? 'S' : 'N'; }

int run(int argc, char** argv)
{
    CLI::App app{
        "Writes a paper construction kit for a planispheric astrolabe: three A4 pages\n"
        "(tq_materb, tq_rete, tq_mater; PDF or SVG) for a latitude north or south.",
        "tessarindol"};
    app.set_version_flag("--version", std::string(TESSARINDOL_VERSION));

    std::optional<std::string> latitudeText;
    std::string outputDir;
    std::string starsFile;
    bool noStars = false;
    std::string footer{tq::kDefaultFooter};

    app.add_option("LATITUDE", latitudeText,
                   "latitude in degrees, -90 to 90, negative for the south, or with a letter: "
                   "33.9S, 51.1N (default 51.1); a southern latitude makes a southern kit")
        ->type_name("DEGREES");
    app.add_option("-o,--output", outputDir, "folder to write the pages into (default: the current folder)")
        ->type_name("DIR");
    auto* stars = app.add_option("--stars", starsFile,
                                 "star catalogue for the rete (default: stars.txt, stars_south.txt for a southern kit, in the current folder, "
                                 "else the catalogue installed with the program)")
                      ->type_name("FILE");
    app.add_flag("--no-stars", noStars, "draw the rete without stars")->excludes(stars);
    bool twilight = false;
    app.add_flag("--twilight", twilight,
                 "draw the twilight lines on the plate: the sun 6, 12 and 18 degrees below the horizon");
    app.add_option("--footer", footer, "text at the foot of every page")->type_name("TEXT")->capture_default_str();
    const std::map<std::string, tq::OutputFormat> formats{{"pdf", tq::OutputFormat::pdf},
                                                          {"svg", tq::OutputFormat::svg}};
    tq::OutputFormat format = tq::OutputFormat::pdf;
    app.add_option("--format", format, "file format of the pages: pdf (default) or svg")
        ->type_name("FORMAT")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "tessarindol: {} (see tessarindol --help)\n", e.what());
        return kExitUsage;
    }

    tq::KitSettings settings;
    settings.footerText = footer;
    settings.options.format = format;
    settings.options.twilight = twilight;
    try {
        if (latitudeText) {
            const std::optional<Latitude> latitude = parseSignedLatitude(*latitudeText);
            if (!latitude)
                throw UsageError{fmt::format(
                    "LATITUDE '{}' is not a decimal number with a point, such as 51.1, -33.9 or 33.9S", *latitudeText)};
            settings.latitude = latitude->degrees;
            settings.options.hemisphere = latitude->hemisphere;
        }
        if (!outputDir.empty()) {
            std::error_code error;
            if (!std::filesystem::is_directory(outputDir, error))
                throw UsageError{fmt::format("--output '{}' is not an existing folder", outputDir)};
            settings.outputDir = outputDir;
        }
        if (!starsFile.empty()) {
            std::error_code error;
            std::ifstream probe(starsFile);
            if (std::filesystem::is_directory(starsFile, error) || !probe)
                throw UsageError{fmt::format("--stars '{}' is not a readable star catalogue file", starsFile)};
            settings.catalogue = starsFile;
        } else if (!noStars) {
            settings.catalogue = tq::defaultCatalogue(settings.options.hemisphere);
        }
    } catch (const UsageError& e) {
        fmt::print(stderr, "tessarindol: {}\n", e.message);
        return kExitUsage;
    }

    const tq::KitReport report = tq::generateKit(settings);
    if (latitudeText && report.latitude != settings.latitude)
        fmt::print(stderr, "tessarindol: latitude {} is drawn as {:.1f} {}\n", *latitudeText, report.latitude,
                   hemisphereLetter(report.hemisphere));
    for (const std::string& warning : report.warnings) fmt::print(stderr, "tessarindol: {}\n", warning);

    for (const tq::PageOutcome& page : report.pages) {
        if (page.error)
            fmt::print(stderr, "tessarindol: cannot write {}: {}\n", page.path.string(), page.error.message());
        else
            fmt::print("{}\n", page.path.string());
    }
    return report.allWritten() ? kExitWritten : kExitPageFailed;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
