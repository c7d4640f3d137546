/*
 * Parses and checks the kit's options from one table of rows, kept in the order of --help. Each
 * row holds a key, the flag's spellings, help text, and optionally a reader that turns typed text
 * into a KitOptions field and a needs check that reports a conflict with other options. Readers
 * and checks return an empty string on success, else the message to show. optionRow finds a row by
 * key or by any spelling of its flag. optionsProblem runs the needs checks of the given options in
 * table order and stops at the first problem, while cutterProblem runs three checks whatever was
 * given.
 */
#include "options/option_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "astronomy/sun.h"
#include "options/quoted_text.h"
#include "plates/solar_calendar.h"

namespace tq {
namespace {

// One of a closed list of choices, named by its word in any case; else the
// message that lists the words: "--lang: unknown language 'xx'; choose one
// of en, de, ...". `kind` is what the option chooses ("language").
template <class Value, std::size_t N>
std::string choose(std::string_view typed, std::string_view flag, std::string_view kind,
                   const std::array<Value, N>& choices, std::string_view (*word)(Value), Value& into)
{
    // Only ASCII A to Z are folded, so "EN" or "En" matches en; the comparison below is exact, so
    // a choice word holding a capital letter could never match.
    std::string lower(typed);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // The words are gathered while scanning; a match returns early, so the list is complete only
    // when nothing matched, which is the one case that uses it.
    std::vector<std::string_view> words;
    for (const Value value : choices) {
        // The first matching value wins, and `into` is written only on a match, so a failed read
        // leaves the option as it was.
        if (word(value) == lower) {
            into = value;
            return {};
        }
        words.push_back(word(value));
    }
    // The typed text is quoted as given, not lowercased, and shortened so a long argument cannot
    // swamp the message.
    return fmt::format("{}: unknown {} '{}'; choose one of {}", flag, kind, shortenedForMessage(typed),
                       fmt::join(words, ", "));
}

std::string readFormat(std::string_view text, KitOptions& options)
{
    return choose(text, "--format", "format", kFormats, &formatName, options.format);
}

std::string readPurpose(std::string_view text, KitOptions& options)
{
    return choose(text, "--for", "use", kPurposes, &purposeName, options.purpose);
}

std::string readLanguage(std::string_view text, KitOptions& options)
{
    return choose(text, "--lang", "language", kLanguages, &languageCode, options.language);
}

std::string readLayout(std::string_view text, KitOptions& options)
{
    return choose(text, "--layout", "layout", kLayouts, &layoutName, options.layout);
}

std::string readRete(std::string_view text, KitOptions& options)
{
    return choose(text, "--rete", "rete style", kReteStyles, &reteStyleName, options.rete);
}

std::string readPaper(std::string_view text, KitOptions& options)
{
    // A named paper and a custom sheet size come back together and are stored together, so paper
    // and customSheet never disagree after a successful read.
    if (const std::optional<PaperChoice> paper = paperFromText(text)) {
        options.paper = paper->paper;
        options.customSheet = paper->customSheet;
        return {};
    }
    std::vector<std::string_view> words;
    // The message lists the names of kPapers first, then those of kSheetPapers.
    for (const Paper named : kPapers) words.push_back(paperName(named));
    for (const Paper named : kSheetPapers) words.push_back(paperName(named));
    return fmt::format(
        "--paper: unknown paper '{}'; choose one of {}, or give WIDTHxHEIGHT in millimetres, each side from {:g} "
        "to {:g} (600x400)",
        shortenedForMessage(text), fmt::join(words, ", "), kMinimumCustomSide, kMaximumCustomSide);
}

std::string readDiameter(std::string_view text, KitOptions& options)
{
    double diameter = 0;
    // diameterProblem both judges the text and writes the parsed value into `diameter`;
    // options.diameter changes only when it reports no problem, and its message follows the quoted
    // value.
    if (const std::string problem = diameterProblem(text, &diameter); !problem.empty())
        return fmt::format("--diameter '{}' {}", shortenedForMessage(text), problem);
    options.diameter = diameter;
    return {};
}

std::string readKerf(std::string_view text, KitOptions& options)
{
    const std::optional<double> kerf = millimetresFromText(text);
    // Both ends are inclusive, so a kerf of 0 or exactly kMaxKerf is taken; text that is not a
    // millimetre value fails like an out-of-range one.
    if (!kerf || *kerf < 0 || *kerf > kMaxKerf)
        return fmt::format("--kerf '{}' is not a width from 0 to {} mm (a laser's kerf is 0.1 to 0.4 mm)",
                           shortenedForMessage(text), kMaxKerf);
    options.kerf = *kerf;
    return {};
}

std::string readMinWidth(std::string_view text, KitOptions& options)
{
    const std::optional<double> mm = millimetresFromText(text);
    // Unlike the other readers, this one writes the field before checking: text that does not
    // parse is stored as NaN, so minWidthProblem judges it together with the range and gives one
    // message for both.
    options.minWidthMm = mm ? *mm : std::nan("");
    if (const std::string problem = minWidthProblem(options); !problem.empty())
        return fmt::format("--min-width '{}': {}", shortenedForMessage(text), problem);
    return {};
}

// A year as digits only, at most four of them.
std::string readYear(std::string_view text, KitOptions& options)
{
    // The year range is not checked here; yearNeeds checks it later through yearProblem, while
    // this reader only refuses what is not a plain number.
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, year);
    // from_chars alone would take "-5" and stop early on "20x"; the digit test refuses a sign,
    // spaces, empty text and more than four digits, so "12345" and "-5" fail here but "0" passes
    // on to yearNeeds.
    const bool digits = !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == text.npos;
    // ptr != end also catches any trailing characters that from_chars left unread.
    if (!digits || error != std::errc{} || ptr != end)
        return fmt::format("--year '{}' is not a year: give one from {} to {}", shortenedForMessage(text),
                           kFirstSolarYear, kLastSolarYear);
    options.year = year;
    return {};
}

// Flag options take no value: the text is ignored and the field is set to true.
std::string readTwilight(std::string_view, KitOptions& options)
{
    options.twilight = true;
    return {};
}
std::string readGuide(std::string_view, KitOptions& options)
{
    options.guide = true;
    return {};
}
std::string readTextOutlines(std::string_view, KitOptions& options)
{
    options.textOutlines = true;
    return {};
}
std::string readOneFile(std::string_view, KitOptions& options)
{
    options.oneFile = true;
    return {};
}

std::string purposeNeeds(const KitOptions& options)
{
    // The laser purpose with the default PDF format is refused, so --for laser alone asks for a
    // format.
    if (options.purpose == Purpose::laser && options.format == OutputFormat::pdf)
        return "--for laser writes SVG or DXF files: add --format svg or --format dxf";
    return {};
}

std::string kerfNeeds(const KitOptions& options)
{
    // The test is written as a negated range so that a NaN kerf fails it as well.
    if (!(options.kerf >= 0 && options.kerf <= kMaxKerf))
        return "--kerf must be a width from 0 to 0.5 mm (a laser's kerf is 0.1 to 0.4 mm)";
    // A zero kerf offsets nothing, so it is allowed without a cutter's file.
    if (options.kerf > 0 && !forCutter(options))
        return "--kerf offsets the cut outlines of a cutter's file: add --for laser --format svg, or --format dxf";
    return {};
}

std::string textOutlinesNeed(const KitOptions& options)
{
    // Outlines are accepted only for SVG with --for laser; a DXF gets its own message because its
    // texts are outlines anyway.
    if (options.textOutlines && !(options.format == OutputFormat::svg && options.purpose == Purpose::laser))
        return options.format == OutputFormat::dxf
                   ? "--text-outlines is for the laser SVG: a DXF drawing always has its texts as outlines"
                   : "--text-outlines is for the laser SVG: add --for laser --format svg";
    return {};
}

std::string oneFileNeeds(const KitOptions& options)
{
    // The format is checked before the sheets, so a non-PDF format reports that first.
    if (!options.oneFile) return {};
    if (options.format != OutputFormat::pdf) {
        const bool dxf = options.format == OutputFormat::dxf;
        return fmt::format(
            "--one-file makes one PDF of the kit's pages; {} file has no pages: write the {} pages without "
            "--one-file",
            dxf ? "a DXF" : "an SVG", dxf ? "DXF" : "SVG");
    }
    // A one-file PDF is refused when placedOnSheets says the pages go on other sheets.
    if (placedOnSheets(options))
        return "--one-file makes one PDF of the pages laid out on A4 or US Letter; the sheets of --diameter or of "
               "another --paper are written page by page: leave out --one-file";
    return {};
}

std::string minWidthNeeds(const KitOptions& options)
{
    if (options.rete != ReteStyle::cutout)
        return "--min-width is the narrowest part of a cut-out rete; give it with --rete cutout";
    return {};
}

std::string yearNeeds(const KitOptions& options)
{
    // value_or(0) keeps the message printable when no year is set.
    if (const std::string problem = yearProblem(options); !problem.empty())
        return fmt::format("--year {}: {}", options.year.value_or(0), problem);
    return {};
}

// The classic layout draws a place's latitude and nothing else of it: a
// longitude or a zone typed for it would change no page.
std::string placeClockNeeds(const KitOptions& options, std::string_view flag)
{
    // Only the classic layout is refused; any other layout accepts the longitude or zone.
    if (options.layout == Layout::classic)
        return fmt::format(
            "{} sets the clock of the revised layout (its plate's clock correction, its guide's times); the classic "
            "layout draws only the place's latitude: add --layout revised, or leave out {}",
            flag, flag);
    return {};
}
// Both flags share one check, which differs only in the flag named in its message.
std::string longitudeNeeds(const KitOptions& options) { return placeClockNeeds(options, "--longitude"); }
std::string zoneNeeds(const KitOptions& options) { return placeClockNeeds(options, "--zone"); }

// In the order of --help; the command line reads the kit's options in this
// order, then checks what each needs in this order.
constexpr std::array<OptionRow, 23> kOptionRows{{
    {.key = "latitude",
     .flag = "LATITUDE",
     .valueName = "DEGREES",
     .help = "latitude in degrees, -90 to 90, negative for the south, or with a letter: 33.9S, 51.1N (default "
             "51.1); a southern latitude makes a southern kit"},
    {.key = "output",
     .flag = "-o,--output",
     .valueName = "DIR",
     .help = "folder to write the pages into (default: the current folder)",
     .reach = OptionReach::commandLine},
    {.key = "stars",
     .flag = "--stars",
     .valueName = "FILE",
     .help = "star catalogue for the rete (default: stars.txt, stars_south.txt for a southern kit, in the current "
             "folder, else the catalogue installed with the program)"},
    {.key = "noStars", .flag = "--no-stars", .help = "draw the rete without stars"},
    {.key = "twilight",
     .flag = "--twilight",
     .help = "draw the twilight lines on the plate: the sun 6, 12 and 18 degrees below the horizon",
     .read = readTwilight},
    {.key = "footer", .flag = "--footer", .valueName = "TEXT", .help = "text at the foot of every page"},
    {.key = "format",
     .flag = "--format",
     .valueName = "FORMAT",
     .help = "file format of the pages: pdf (default), svg, or dxf (the parts to cut and the drawing to engrave, "
             "for cutters)",
     .read = readFormat},
    {.key = "purpose",
     .flag = "--for",
     .valueName = "USE",
     .help = "who takes the files: print (default) or laser (with --format svg: layers Cut in red hairlines, "
             "Engrave in black, Score in blue)",
     .read = readPurpose,
     .needs = purposeNeeds},
    {.key = "textOutlines",
     .flag = "--text-outlines",
     .help = "with --for laser: the texts as glyph outlines, not as a font",
     .read = readTextOutlines,
     .needs = textOutlinesNeed},
    {.key = "kerf",
     .flag = "--kerf",
     .valueName = "MM",
     .help = "with --for laser or --format dxf: the cutter's kerf in mm, 0 to 0.5 (a laser's is 0.1 to 0.4); cut "
             "outlines are offset by half of it, outwards for parts and inwards for holes",
     .read = readKerf,
     .needs = kerfNeeds},
    {.key = "language",
     .flag = "--lang",
     .valueName = "CODE",
     .help = "language of every text on the pages: en, de, fr, es, it, nl or pt (default: the classic texts, a "
             "mixture of German, English and Latin; English with --layout revised)",
     .read = readLanguage},
    {.key = "paper",
     .flag = "--paper",
     .valueName = "PAPER",
     .help = "the sheet the pages are laid out for: a4 (default), letter (US Letter), a3, a2, tabloid (11 x 17 in), "
             "or WIDTHxHEIGHT in millimetres (600x400); the parts go on as many sheets as they need",
     .read = readPaper},
    {.key = "diameter",
     .flag = "--diameter",
     .valueName = "MM",
     .help = "the instrument's size: the mater disc's diameter in millimetres, 100 to 500 (default: 198.5, one "
             "plate unit two inches); every part is scaled with it",
     .read = readDiameter},
    {.key = "layout",
     .flag = "--layout",
     .valueName = "LAYOUT",
     .help = "how the parts are drawn: classic (default) or revised (upright texts, one obliquity, heavier cut "
             "lines, pierce marks, sighting vanes; always with the guide page)",
     .read = readLayout},
    {.key = "guide",
     .flag = "--guide",
     .help = "also write the guide page tq_guide: the parts, how to build the kit and use it",
     .read = readGuide},
    {.key = "year",
     .flag = "--year",
     .valueName = "YYYY",
     .help = "with --layout revised: the year the calendar ring and the guide's examples are drawn for, 1900 to "
             "2100 (default: the calendar of 2024-2031, the examples of 2029)",
     .read = readYear,
     .needs = yearNeeds},
    {.key = "rete",
     .flag = "--rete",
     .valueName = "STYLE",
     .help = "what the rete is made of: film (default: the star map, printed on transparency film) or cutout (one "
             "openwork piece to cut from card: rings, bridges and a pointer on each bright named star)",
     .read = readRete},
    {.key = "minWidth",
     .flag = "--min-width",
     .valueName = "MM",
     .help = "with --rete cutout: the narrowest part of the piece in millimetres, 0.5 to 10 (default 2, for card); "
             "only a pointer's last 2 mm taper below it, to the star",
     .read = readMinWidth,
     .needs = minWidthNeeds},
    {.key = "place",
     .flag = "--place",
     .valueName = "NAME",
     .help = "the town the kit is for, from the gazetteer: its latitude (unless LATITUDE is given), longitude and "
             "time zone; 'Frankfurt, DE' or 'Berlin, US-NH' when the name is shared"},
    {.key = "longitude",
     .flag = "--longitude",
     .valueName = "DEGREES",
     .help = "with --layout revised: longitude in degrees, east positive: 13.4, -3.7, 13.4E or 3.7W (overrides the "
             "town's)",
     .needs = longitudeNeeds},
    {.key = "zone",
     .flag = "--zone",
     .valueName = "ZONE",
     .help = "with --layout revised: time zone, an IANA name such as Europe/Berlin, or an offset such as +01:00 or "
             "UTC (overrides the town's)",
     .needs = zoneNeeds},
    {.key = "wait",
     .flag = "--wait",
     .valueName = "SECONDS",
     .help = "seconds to wait for what another program holds: the output folder, while another run writes into "
             "it, and a named pipe given as --stars, for its first data (default 30)",
     .reach = OptionReach::commandLine},
    {.key = "oneFile",
     .flag = "--one-file",
     .help = "write the whole kit as one PDF file, tq_kit.pdf, with every page in order, instead of a file for each "
             "page (PDF only)",
     .read = readOneFile,
     .needs = oneFileNeeds},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run and keeps the table's
// order.
std::span<const OptionRow> optionRows() { return kOptionRows; }

const OptionRow* optionRow(std::string_view keyOrFlag)
{
    // The key is tried before the flag spellings, and rows are searched in table order, so the
    // first row that matches wins.
    for (const OptionRow& row : kOptionRows) {
        if (row.key == keyOrFlag) return &row;
        // "-o,--output": every spelling of the flag.
        std::string_view flags = row.flag;
        // The flag is split at commas, so "-o,--output" matches both "-o" and "--output"; a row
        // whose flag is "LATITUDE" matches only that exact text.
        while (!flags.empty()) {
            const std::size_t comma = flags.find(',');
            if (flags.substr(0, comma) == keyOrFlag) return &row;
            // Without a comma, substr(0, npos) above took the whole rest, and setting flags empty
            // ends the loop.
            flags = comma == flags.npos ? std::string_view{} : flags.substr(comma + 1);
        }
    }
    // Neither a key nor a flag spelling matched.
    return nullptr;
}

std::string optionsProblem(const KitOptions& options, std::span<const std::string_view> givenKeys)
{
    for (const OptionRow& row : kOptionRows) {
        // Rows without a needs check, and options not given, are skipped; givenKeys is compared
        // with keys, not with flags.
        if (!row.needs || std::find(givenKeys.begin(), givenKeys.end(), row.key) == givenKeys.end()) continue;
        // Checks run in table order and only the first problem is returned, so fixing one may
        // reveal the next.
        if (std::string problem = row.needs(options); !problem.empty()) return problem;
    }
    return {};
}

std::string cutterProblem(const KitOptions& options)
{
    // These three checks run whether or not their options were given, in the order purpose, kerf,
    // then text outlines.
    for (std::string (*needs)(const KitOptions&) : {purposeNeeds, kerfNeeds, textOutlinesNeed})
        if (std::string problem = needs(options); !problem.empty()) return problem;
    return {};
}

}  // namespace tq
