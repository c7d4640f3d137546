// The kit for the web page: the latitude read and adjusted as the command line
// does it, and each page built in memory by the same code, exported to the
// page's script with embind.
//
// Every choice of the page arrives in one record (WebKitOptions) that mirrors
// KitOptions and PageInput: an option of the kit is one more field here, read
// into KitOptions in kitOptions(), and one more control on the page.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <fmt/format.h>

#include "app/catalogue_file.h"
#include "app/catalogue_warnings.h"
#include "app/kit.h"
#include "app/kit_pages.h"
#include "app/latitude_reading.h"
#include "app/latitude_text.h"
#include "astronomy/sun.h"
#include "bundled_stars.h"
#include "drawing/windows1252.h"
#include "plates/solar_calendar.h"
#include "zones/fixed_offset.h"
#include "zones/zone_rules.h"

namespace {

using emscripten::val;

// The latitude as the page shows it: whether the text is a latitude, the
// value the plate is drawn for, and the note for the user (empty when the
// text is drawn as typed).
struct WebLatitude {
    bool valid = false;
    double latitude = 0;  // degrees from the equator, adjusted: clamped to 0..90, rounded to 0.1
    bool south = false;   // the southern kit; the equator is the northern kit
    std::string message;
};

WebLatitude readLatitude(const std::string& text)
{
    WebLatitude result;
    if (text.empty()) {
        result.message = "Type a latitude in degrees, such as 51.1";
        return result;
    }
    // The command line's reading and adjusting, and its messages.
    const tq::LatitudeReading reading = tq::readLatitudeText(text);
    result.valid = reading.valid;
    result.latitude = reading.drawn;
    result.south = reading.hemisphere == tq::Hemisphere::south;
    result.message = reading.valid ? reading.note : reading.problem;
    return result;
}

// A text of the page (UTF-8, as the browser gives it) in the pages'
// encoding, Windows-1252, or why it cannot be drawn.
struct WebText {
    bool valid = false;
    std::string message;
};

WebText readPageText(const std::string& text)
{
    const tq::Windows1252Text converted = tq::utf8ToWindows1252(text);
    if (!converted.unshowable) return {true, ""};
    return {false, fmt::format("holds the character {}, which the page font cannot show",
                               tq::describeCharacter(*converted.unshowable))};
}

// The year field read as --year reads its argument: digits only, a year the
// calendar is drawn for; empty for the decade's mean (year 0).
struct WebYear {
    bool valid = false;
    int year = 0;
    std::string message;
};

WebYear readYear(const std::string& text)
{
    if (text.empty()) return {true, 0, ""};
    tq::KitOptions options{.layout = tq::Layout::revised};
    const bool digits = text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        options.year = std::stoi(text);
        const std::string problem = tq::yearProblem(options);
        if (problem.empty()) return {true, *options.year, ""};
        return {false, 0, fmt::format("{}: {}", text, problem)};
    }
    return {false, 0,
            fmt::format("'{}' is not a year: give one from {} to {}", tq::shortenedForMessage(text),
                        tq::kFirstSolarYear, tq::kLastSolarYear)};
}

// The minimum-width field read as --min-width reads its argument: a
// decimal number of millimetres (point or comma) the cut-out rete takes.
struct WebMinWidth {
    bool valid = false;
    double minWidth = tq::kDefaultMinWidthMm;  // mm
    std::string message;
};

WebMinWidth readMinWidth(const std::string& text)
{
    tq::KitOptions options{.rete = tq::ReteStyle::cutout};
    const std::optional<double> mm = tq::millimetresFromText(text);
    options.minWidthMm = mm ? *mm : std::nan("");
    if (const std::string problem = tq::minWidthProblem(options); !problem.empty())
        return {false, tq::kDefaultMinWidthMm, fmt::format("'{}': {}", tq::shortenedForMessage(text), problem)};
    return {true, options.minWidthMm, ""};
}

// The kerf as --kerf reads it: empty is none.
struct WebKerf {
    bool valid = false;
    double kerf = 0;  // millimetres
    std::string message;
};

WebKerf readKerf(const std::string& text)
{
    if (text.empty()) return {true, 0, ""};
    const std::optional<double> kerf = tq::millimetresFromText(text);
    if (!kerf || *kerf < 0 || *kerf > tq::kMaxKerf)
        return {false, 0,
                fmt::format("--kerf '{}' is not a width from 0 to {} mm (a laser's kerf is 0.1 to 0.4 mm)",
                            tq::shortenedForMessage(text), tq::kMaxKerf)};
    return {true, *kerf, ""};
}

// Every choice of the page. Field names are the script's.
struct WebKitOptions {
    double latitude = tq::kDefaultLatitude;  // degrees from the equator, adjusted again here
    bool south = false;                      // the southern kit
    bool twilight = false;                   // the twilight lines on the plate
    std::string format = "pdf";              // "pdf", "svg" or "dxf"
    std::string purpose = "print";           // "print" or "laser", as --for (laser: the SVG in layers)
    bool textOutlines = false;               // the laser SVG's texts as outlines, as --text-outlines
    double kerf = 0;                         // millimetres, as --kerf (a cutter's file only)
    std::string footer{tq::kDefaultFooter};  // UTF-8 from the page, drawn in Windows-1252 like the command line's
    std::string stars = "bundled";           // "bundled", "own" or "none"
    std::string catalogue;                   // the bytes of the user's own catalogue (stars == "own")
    std::string catalogueName;               // its file name, for the warnings
    std::string language;                    // "en", "de", ... as --lang; "" for the classic texts
    std::string paper = "a4";                // "a4", "letter", "a3", "a2" or "tabloid", as --paper
    std::string customPaper;                 // "600x400" (mm), as --paper WIDTHxHEIGHT; "" for the paper above
    std::string diameter;                    // millimetres, as --diameter; "" for the kit's own size
    std::string layout = "classic";          // "classic" or "revised", as --layout
    bool guide = false;                      // the guide page, as --guide (the revised layout always has it)
    int year = 0;                            // the calendar's year, as --year; 0: the decade's mean
    std::string rete = "film";               // "film" or "cutout", as --rete
    // The cut-out rete's narrowest part in millimetres, as --min-width.
    double minWidth = tq::kDefaultMinWidthMm;
    // The place, as --place, --longitude and --zone give it: the town's name
    // as the pages print it (in UTF-8: the place search's pageName; "" for
    // none) and latitude, the longitude and the zone (each NaN or "" for none).
    std::string placeName;
    double placeLatitude = std::nan("");  // degrees, north positive, where the town lies
    double longitude = std::nan("");      // degrees, east positive
    std::string zone;                     // an IANA name the browser knows, or an offset such as "+01:00"
    // For a named zone: the page's function from a UTC instant (milliseconds)
    // to [offset in minutes, summer time], from the browser's time-zone data.
    val zoneState = val::undefined();
    // The user's own catalogue as the page holds it (a WebCatalogue): when
    // given, it is drawn for stars == "own" instead of `catalogue`.
    val starCatalogue = val::undefined();
};

tq::OutputFormat outputFormat(const std::string& name)
{
    return name == "svg" ? tq::OutputFormat::svg : name == "dxf" ? tq::OutputFormat::dxf : tq::OutputFormat::pdf;
}

// The place of the page's choices, named as the command line names it.
tq::KitPlace kitPlace(const WebKitOptions& options)
{
    tq::KitPlace place;
    place.name = tq::utf8ToWindows1252(options.placeName).text;
    if (!options.placeName.empty() && std::isfinite(options.placeLatitude)) place.latitude = options.placeLatitude;
    if (std::isfinite(options.longitude)) place.longitude = options.longitude;
    if (const std::optional<int> offset = tq::parseFixedOffset(options.zone))
        place.zone = tq::fixedOffsetName(*offset);
    else
        place.zone = options.zone;
    return place;
}

// The kit's options for the page's choices. The page offers only the words
// of the kit's lists; anything else is the classic kit's choice.
tq::KitOptions kitOptions(const WebKitOptions& options)
{
    const bool south = options.south && tq::adjustLatitude(options.latitude) != 0;
    // A laser's layers are an SVG's; its texts as outlines are the laser SVG's.
    const tq::OutputFormat format = outputFormat(options.format);
    const bool laser = format == tq::OutputFormat::svg &&
                       tq::purposeFromName(options.purpose).value_or(tq::Purpose::print) == tq::Purpose::laser;
    return {.format = format,
            .hemisphere = south ? tq::Hemisphere::south : tq::Hemisphere::north,
            .twilight = options.twilight,
            .language = tq::languageFromCode(options.language).value_or(tq::Language::classic),
            .paper = tq::paperFromName(options.paper).value_or(tq::Paper::a4),
            .layout = tq::layoutFromName(options.layout).value_or(tq::Layout::classic),
            .guide = options.guide,
            .year = options.year != 0 ? std::optional<int>(options.year) : std::nullopt,
            .place = kitPlace(options),
            .rete = tq::reteStyleFromName(options.rete).value_or(tq::ReteStyle::film),
            .minWidthMm = options.minWidth,
            .purpose = laser ? tq::Purpose::laser : tq::Purpose::print,
            .textOutlines = laser && options.textOutlines,
            .kerf = laser || format == tq::OutputFormat::dxf ? options.kerf : 0.0,
            .customSheet = {},
            .diameter = std::nullopt};
}

// The kit's options with the paper of one's own size and the diameter, as
// --paper WIDTHxHEIGHT and --diameter take them; fields that are not taken
// (readSheet says why) leave the paper above and the kit's own size.
tq::KitOptions sizedKitOptions(const WebKitOptions& options)
{
    tq::KitOptions kit = kitOptions(options);
    if (!options.customPaper.empty())
        if (const std::optional<tq::PaperChoice> choice = tq::paperFromText(options.customPaper)) {
            kit.paper = choice->paper;
            kit.customSheet = choice->customSheet;
        }
    double diameter = 0;
    if (!options.diameter.empty() && tq::diameterProblem(options.diameter, &diameter).empty()) kit.diameter = diameter;
    return kit;
}

// "+0100", "-0330": a zone's state has an abbreviation; the pages print the
// offset and words, never this.
std::string offsetAbbreviation(int offsetMinutes)
{
    const int magnitude = std::abs(offsetMinutes);
    return fmt::format("{}{:02}{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// The rules of the options' zone: a fixed offset here, a named zone from the
// browser through the page's function; empty for none.
tq::ZoneRules zoneRules(const WebKitOptions& options)
{
    if (options.zone.empty()) return {};
    if (const std::optional<int> offset = tq::parseFixedOffset(options.zone))
        return [offset = *offset, name = tq::fixedOffsetName(*offset)](std::chrono::sys_seconds) {
            return tq::ZoneState{offset, false, name};
        };
    if (options.zoneState.isUndefined() || options.zoneState.isNull()) return {};
    return [state = options.zoneState](std::chrono::sys_seconds instant) {
        const val read = state(1000.0 * static_cast<double>(instant.time_since_epoch().count()));
        const int offset = read[0].as<int>();
        return tq::ZoneState{offset, read[1].as<bool>(), offsetAbbreviation(offset)};
    };
}

// The latitude field's text for a town's latitude (degrees, north
// positive): the plate's latitude, negative in the south (as the command line
// takes the town's: one that rounds to the equator is the northern kit).
std::string placeLatitudeText(double latitude)
{
    const double drawn = tq::adjustLatitude(std::fabs(latitude));
    const long long tenths = std::llround(drawn * 10);
    return fmt::format("{}{}.{}", latitude < 0 && drawn != 0 ? "-" : "", tenths / 10, tenths % 10);
}

// The longitude field read as --longitude reads its argument: empty for none.
struct WebLongitude {
    bool valid = false;
    double longitude = std::nan("");  // degrees, east positive; NaN for none
    std::string message;
};

WebLongitude readLongitude(const std::string& text)
{
    if (text.empty()) return {true, std::nan(""), ""};
    if (const std::optional<double> longitude = tq::parseLongitude(text)) return {true, *longitude, ""};
    return {false, std::nan(""),
            fmt::format("'{}' is not a longitude: degrees from -180 to 180, east positive, such as 13.4, -3.7, "
                        "13.4E or 3.7W",
                        tq::shortenedForMessage(text))};
}

// The zone field read as --zone reads its argument: a fixed offset, or a name
// the page's function `known` finds in the browser's time-zone data; empty
// for none. `name` is the zone as the pages name it.
struct WebZone {
    bool valid = false;
    std::string name;
    std::string message;
};

WebZone readZoneField(const std::string& text, val known)
{
    if (text.empty()) return {true, "", ""};
    if (const std::optional<int> offset = tq::parseFixedOffset(text)) return {true, tq::fixedOffsetName(*offset), ""};
    if (known(text).as<bool>()) return {true, text, ""};
    return {false, "",
            fmt::format("'{}' is neither a time zone of the browser's time-zone database (such as Europe/Berlin) "
                        "nor an offset from UTC (such as +01:00)",
                        tq::shortenedForMessage(text))};
}

// The footer as the command line takes it: drawable in the pages' font, and
// fitting between its start and the sheet's edge on every page of the kit;
// else the message, to follow "The footer".
WebText readFooter(const std::string& text, const WebKitOptions& options)
{
    const WebText drawable = readPageText(text);
    if (!drawable.valid) return drawable;
    const std::string problem = tq::footerProblem(tq::utf8ToWindows1252(text).text, sizedKitOptions(options));
    return {problem.empty(), problem};
}

// The command line's refusal of the catalogue file `name` for `problem`;
// none (valid) when there is no problem.
WebText catalogueRefusal(const std::string& problem, const std::string& name)
{
    if (problem.empty()) return {true, ""};
    return {false, fmt::format("--stars '{}' cannot be used: {}", tq::shortenedForMessage(name), problem)};
}

// The paper of one's own size and the diameter, read as --paper and
// --diameter read them, and the parts placed on that paper: refused with the
// command line's message when a field is not taken or a part does not fit.
WebText readSheet(const WebKitOptions& options)
{
    if (!options.customPaper.empty() && !tq::paperFromText(options.customPaper))
        return {false, fmt::format("--paper '{}' is not WIDTHxHEIGHT in millimetres, each side from {:g} to {:g} "
                                   "(600x400)",
                                   tq::shortenedForMessage(options.customPaper), tq::kMinimumCustomSide,
                                   tq::kMaximumCustomSide)};
    if (!options.diameter.empty())
        if (const std::string problem = tq::diameterProblem(options.diameter, nullptr); !problem.empty())
            return {false, fmt::format("--diameter '{}' {}", tq::shortenedForMessage(options.diameter), problem)};
    const tq::KitOptions kit = sizedKitOptions(options);
    const std::string problem = tq::sheetProblem(kit);
    if (problem.empty()) return {true, ""};
    return {false, "--paper " + tq::paperText(kit) + ": " + problem};
}

// The user's own catalogue as --stars reads its file: refused, with the
// command line's message, when it is too large or holds a character the page
// font cannot show; `name` is the file's name.
WebText readCatalogue(const std::string& bytes, const std::string& name)
{
    std::string problem;
    if (bytes.size() > tq::kCatalogueSizeLimit)
        problem =
            fmt::format("the catalogue is larger than {} MiB, the most a rete can take", tq::kCatalogueSizeLimit >> 20);
    else
        problem = tq::decodeCatalogue(bytes).problem;
    return catalogueRefusal(problem, name);
}

// The user's own catalogue, decoded once when it is chosen and kept in the
// module for as long as the page holds it: every page and preview drawn
// with it reads the decoded bytes in place, so a redraw neither copies the
// file into the module nor decodes it again. The page releases it (delete())
// when another file replaces it.
class WebCatalogue {
public:
    // `bytes` as the file holds them, `name` the file's name.
    WebCatalogue(const std::string& bytes, const std::string& name)
        : name_(name.empty() ? std::string("your catalogue") : name)
    {
        if (bytes.size() > tq::kCatalogueSizeLimit) {
            message_ = readCatalogue(bytes, name).message;
            problem_ = fmt::format("larger than {} MB", tq::kCatalogueSizeLimit >> 20);
            return;
        }
        tq::CatalogueText decoded = tq::decodeCatalogue(bytes);
        message_ = catalogueRefusal(decoded.problem, name).message;
        text_ = std::move(decoded.bytes);
        problem_ = std::move(decoded.problem);
    }

    // Whether --stars would take the file; if not, its message says why.
    bool valid() const { return message_.empty(); }
    std::string message() const { return message_; }

    const std::string& name() const { return name_; }
    const std::string& problem() const { return problem_; }  // as the rete's warnings say it; empty when usable
    std::string_view text() const { return text_; }          // in the pages' encoding, Windows-1252

private:
    std::string name_;
    std::string message_;
    std::string problem_;
    std::string text_;
};

// The program's version, as --version prints it.
std::string programVersion() { return TESSARINDOL_VERSION; }

// The page `stem` of the kit for these options, or null when the kit has no such page.
std::optional<tq::KitPage> findPage(const std::string& stem, const tq::KitOptions& options)
{
    for (const tq::KitPage& page : tq::kitPages(options))
        if (page.stem == stem) return page;
    return std::nullopt;
}

// A copy the script owns of `count` numbers: the module's memory may move when it grows.
template <class T>
val ownedArray(const T* data, std::size_t count)
{
    return val(emscripten::typed_memory_view(count, data)).call<val>("slice");
}

// The page's input for the options, handed to `draw` while its catalogue and
// footer live; what the rete has to say about the catalogue goes into
// `warnings`. False for an unknown page.
template <class Draw>
bool withPageInput(const std::string& stem, const WebKitOptions& options, val& warnings, Draw draw)
{
    const tq::KitOptions kit = sizedKitOptions(options);
    const std::optional<tq::KitPage> page = findPage(stem, kit);
    if (!page) return false;

    // The catalogue as the command line reads it: decoded to the pages'
    // encoding, bounded in size; one that cannot be used draws no stars.
    // Only the rete reads it.
    std::string catalogueName;
    tq::CatalogueText catalogue;
    std::string_view text;  // the decoded catalogue, wherever it is held
    const WebCatalogue* held = nullptr;
    if (options.stars == "own" && !options.starCatalogue.isUndefined() && !options.starCatalogue.isNull())
        held = options.starCatalogue.as<const WebCatalogue*>(emscripten::allow_raw_pointers());
    if (!(page->reads & tq::readsCatalogue)) {
        // No stars to read.
    } else if (options.stars == "bundled") {
        // The catalogue the command line reads when none is named: the
        // revised rete's skies name Polaris, Hadar and Mimosa.
        const std::string_view name = tq::bundledCatalogueName(kit.hemisphere, kit.layout);
        const std::string_view bytes = name == tq::kSouthCatalogueFile          ? tq::bundledSouthernStars()
                                       : name == tq::kRevisedCatalogueFile      ? tq::bundledRevisedStars()
                                       : name == tq::kRevisedSouthCatalogueFile ? tq::bundledRevisedSouthernStars()
                                                                                : tq::bundledStars();
        catalogue = tq::decodeCatalogue(std::string(bytes));
        catalogueName = name;
        text = catalogue.bytes;
    } else if (held) {
        catalogueName = held->name();
        catalogue.problem = held->problem();
        text = held->text();
    } else if (options.stars == "own") {
        catalogueName = options.catalogueName.empty() ? std::string("your catalogue") : options.catalogueName;
        if (options.catalogue.size() > tq::kCatalogueSizeLimit)
            catalogue.problem = fmt::format("larger than {} MB", tq::kCatalogueSizeLimit >> 20);
        else
            catalogue = tq::decodeCatalogue(options.catalogue);
        text = catalogue.bytes;
    }
    const bool withStars = !catalogueName.empty() && catalogue.problem.empty();
    const std::string footer = tq::utf8ToWindows1252(options.footer).text;
    tq::CatalogueReport report;
    const tq::ZoneRules zone = zoneRules(options);
    const tq::PageInput input{.options = kit,
                              .latitudeOverPi = tq::adjustLatitude(options.latitude) / 180,
                              .footerText = footer,
                              .catalogue = withStars ? std::optional(text) : std::nullopt,
                              .catalogueReport = &report,
                              .zone = zone ? &zone : nullptr};
    draw(*page, input);

    if (withStars && (page->reads & tq::readsCatalogue))
        for (const std::string& warning : tq::catalogueWarnings(report, catalogueName))
            warnings.call<void>("push", warning);
    return true;
}

// The page's writers, left out of the preview module (TESSARINDOL_WEB_PREVIEW):
// without them the linker drops the PDF and SVG writers and all they reach,
// and the module the page waits for before its first preview stays small.
#ifndef TESSARINDOL_WEB_PREVIEW
// The page's file name and bytes, and what the rete has to say about the
// catalogue: { name, bytes: Uint8Array, warnings: [string] }, or null for an
// unknown page.
val makeKitPage(const std::string& stem, const WebKitOptions& options)
{
    val result = val::object();
    val warnings = val::array();
    const bool known = withPageInput(stem, options, warnings, [&](const tq::KitPage& page, const tq::PageInput& input) {
        const std::string bytes = tq::makePage(page, input);
        result.set("name", tq::pageFileName(page, input.options.format));
        result.set("bytes", ownedArray(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    });
    if (!known) return val::null();
    result.set("warnings", warnings);
    return result;
}

// The whole kit as one PDF, as `--one-file` writes it: { name: "tq_kit.pdf",
// bytes: Uint8Array, warnings: [string] }, or null for SVG, which has no
// pages. The input is the kit's, the same for every page; it is asked for
// through the rete, whose catalogue warnings the kit's are.
val makeKitDocument(const WebKitOptions& options)
{
    if (kitOptions(options).format != tq::OutputFormat::pdf) return val::null();
    val result = val::object();
    val warnings = val::array();
    withPageInput(
        std::string(tq::kRetePage.stem), options, warnings, [&](const tq::KitPage&, const tq::PageInput& input) {
            const std::string bytes = tq::makeKitDocument(input);
            result.set("name", tq::kitDocumentFileName());
            result.set("bytes", ownedArray(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        });
    result.set("warnings", warnings);
    return result;
}

#endif

// A canvas that keeps what is drawn on it as flat lists of numbers, for the
// page's script to paint on a screen: per line 8 numbers, its colour (r, g,
// b), width, from (x, y) and to (x, y); per text 7 numbers, its colour, size,
// at (x, y) and angle; and the texts' characters in UTF-8, one text a line.
// All in page points.
class CommandListCanvas final : public tq::Canvas {
public:
    void line(tq::Vec3 colour, double width, tq::Vec3 from, tq::Vec3 to) override
    {
        lines_.insert(lines_.end(), {colour.x, colour.y, colour.z, width, from.x, from.y, to.x, to.y});
    }

    void text(tq::Vec3 colour, int size, tq::Vec3 at, double angle, std::string_view text) override
    {
        texts_.insert(texts_.end(), {colour.x, colour.y, colour.z, double(size), at.x, at.y, angle});
        tq::appendUtf8(characters_, text);
        // No page byte shows as a line break, so one ends each text.
        characters_.push_back('\n');
    }

    val commands() const
    {
        val result = val::object();
        result.set("lines", ownedArray(lines_.data(), lines_.size()));
        result.set("texts", ownedArray(texts_.data(), texts_.size()));
        result.set("characters", characters_);
        return result;
    }

private:
    std::vector<double> lines_;
    std::vector<double> texts_;
    std::string characters_;
};

// What the page draws for the options, for a preview painted by the script:
// { lines: Float64Array, texts: Float64Array, characters: string, warnings:
// [string] } (see CommandListCanvas), or null for an unknown page; from the
// preview module { needsWholeModule: true } for a page it cannot draw.
val drawKitPreview(const std::string& stem, const WebKitOptions& options)
{
#ifdef TESSARINDOL_WEB_PREVIEW
    // The cut-out rete needs the union of outlines, which only the whole module has.
    if (tq::reteStyleFromName(options.rete) == tq::ReteStyle::cutout) {
        val result = val::object();
        result.set("needsWholeModule", true);
        return result;
    }
#endif
    CommandListCanvas canvas;
    val warnings = val::array();
    const bool known = withPageInput(stem, options, warnings, [&](const tq::KitPage& page, const tq::PageInput& input) {
        tq::drawKitPage(canvas, page, input);
    });
    if (!known) return val::null();
    val result = canvas.commands();
    result.set("warnings", warnings);
    return result;
}

// The stems of the pages of the kit for the options, in the order the command line writes them.
val kitPageStems(const WebKitOptions& options)
{
    val stems = val::array();
    for (const tq::KitPage& page : tq::kitPages(sizedKitOptions(options)))
        stems.call<void>("push", std::string(page.stem));
    return stems;
}

// Which pages are drawn for the latitude (the others are the same at every latitude).
bool pageReadsLatitude(const std::string& stem, const WebKitOptions& options)
{
    const std::optional<tq::KitPage> page = findPage(stem, sizedKitOptions(options));
    return page && (page->reads & tq::readsLatitude);
}

// Which pages draw the stars of the catalogue.
bool pageReadsCatalogue(const std::string& stem, const WebKitOptions& options)
{
    const std::optional<tq::KitPage> page = findPage(stem, sizedKitOptions(options));
    return page && (page->reads & tq::readsCatalogue);
}

// The sheet the pages are drawn on for the options, in points: { width, height }.
val pageSize(const WebKitOptions& options)
{
    const tq::PaperSize size = tq::sheetSize(sizedKitOptions(options));
    val result = val::object();
    result.set("width", size.width);
    result.set("height", size.height);
    return result;
}

// The choices the page offers, in the order every front end lists them:
// { languages: ["en", ...], papers: ["a4", "letter"], sheetPapers: ["a3", "a2", "tabloid"],
//   layouts: ["classic", "revised"] }.
val kitChoices()
{
    const auto words = [](const auto& values, auto word) {
        val list = val::array();
        for (const auto value : values) list.call<void>("push", std::string(word(value)));
        return list;
    };
    val result = val::object();
    result.set("languages", words(tq::kLanguages, tq::languageCode));
    result.set("papers", words(tq::kPapers, tq::paperName));
    result.set("sheetPapers", words(tq::kSheetPapers, tq::paperName));
    result.set("layouts", words(tq::kLayouts, tq::layoutName));
    result.set("retes", words(tq::kReteStyles, tq::reteStyleName));
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tessarindol_kit)
{
    emscripten::value_object<WebLatitude>("WebLatitude")
        .field("valid", &WebLatitude::valid)
        .field("latitude", &WebLatitude::latitude)
        .field("south", &WebLatitude::south)
        .field("message", &WebLatitude::message);
    emscripten::value_object<WebYear>("WebYear")
        .field("valid", &WebYear::valid)
        .field("year", &WebYear::year)
        .field("message", &WebYear::message);
    emscripten::value_object<WebMinWidth>("WebMinWidth")
        .field("valid", &WebMinWidth::valid)
        .field("minWidth", &WebMinWidth::minWidth)
        .field("message", &WebMinWidth::message);
    emscripten::value_object<WebKerf>("WebKerf")
        .field("valid", &WebKerf::valid)
        .field("kerf", &WebKerf::kerf)
        .field("message", &WebKerf::message);
    emscripten::value_object<WebText>("WebText").field("valid", &WebText::valid).field("message", &WebText::message);
    emscripten::value_object<WebKitOptions>("WebKitOptions")
        .field("latitude", &WebKitOptions::latitude)
        .field("south", &WebKitOptions::south)
        .field("twilight", &WebKitOptions::twilight)
        .field("format", &WebKitOptions::format)
        .field("purpose", &WebKitOptions::purpose)
        .field("textOutlines", &WebKitOptions::textOutlines)
        .field("kerf", &WebKitOptions::kerf)
        .field("footer", &WebKitOptions::footer)
        .field("stars", &WebKitOptions::stars)
        .field("catalogue", &WebKitOptions::catalogue)
        .field("catalogueName", &WebKitOptions::catalogueName)
        .field("language", &WebKitOptions::language)
        .field("paper", &WebKitOptions::paper)
        .field("customPaper", &WebKitOptions::customPaper)
        .field("diameter", &WebKitOptions::diameter)
        .field("layout", &WebKitOptions::layout)
        .field("guide", &WebKitOptions::guide)
        .field("year", &WebKitOptions::year)
        .field("rete", &WebKitOptions::rete)
        .field("minWidth", &WebKitOptions::minWidth)
        .field("placeName", &WebKitOptions::placeName)
        .field("placeLatitude", &WebKitOptions::placeLatitude)
        .field("longitude", &WebKitOptions::longitude)
        .field("zone", &WebKitOptions::zone)
        .field("zoneState", &WebKitOptions::zoneState)
        .field("starCatalogue", &WebKitOptions::starCatalogue);
    emscripten::value_object<WebLongitude>("WebLongitude")
        .field("valid", &WebLongitude::valid)
        .field("longitude", &WebLongitude::longitude)
        .field("message", &WebLongitude::message);
    emscripten::value_object<WebZone>("WebZone")
        .field("valid", &WebZone::valid)
        .field("name", &WebZone::name)
        .field("message", &WebZone::message);
    emscripten::class_<WebCatalogue>("WebCatalogue")
        .constructor<std::string, std::string>()
        .function("valid", &WebCatalogue::valid)
        .function("message", &WebCatalogue::message);
    emscripten::function("placeLatitudeText", &placeLatitudeText);
    emscripten::function("readLongitude", &readLongitude);
    emscripten::function("readZone", &readZoneField);
    emscripten::function("readLatitude", &readLatitude);
    emscripten::function("readPageText", &readPageText);
    emscripten::function("readYear", &readYear);
    emscripten::function("readMinWidth", &readMinWidth);
    emscripten::function("readKerf", &readKerf);
    emscripten::function("readFooter", &readFooter);
    emscripten::function("readSheet", &readSheet);
    emscripten::function("readCatalogue", &readCatalogue);
    emscripten::function("programVersion", &programVersion);
#ifndef TESSARINDOL_WEB_PREVIEW
    emscripten::function("makeKitPage", &makeKitPage);
    emscripten::function("makeKitDocument", &makeKitDocument);
#endif
    emscripten::function("drawKitPreview", &drawKitPreview);
    emscripten::function("kitPageStems", &kitPageStems);
    emscripten::function("pageReadsLatitude", &pageReadsLatitude);
    emscripten::function("pageReadsCatalogue", &pageReadsCatalogue);
    emscripten::function("pageSize", &pageSize);
    emscripten::function("kitChoices", &kitChoices);
}
