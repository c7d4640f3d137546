// The page's choices read into the kit's options, and the kit's defaults and
// choices as the page offers them.

#include "web_options.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <emscripten/bind.h>
#include <fmt/format.h>

#include "drawing/windows1252.h"
#include "zones/fixed_offset.h"

namespace web {
namespace {

using emscripten::val;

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

// "+0100", "-0330": a zone's state has an abbreviation; the pages print the
// offset and words, never this.
std::string offsetAbbreviation(int offsetMinutes)
{
    const int magnitude = std::abs(offsetMinutes);
    return fmt::format("{}{:02}{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// The kit's defaults as the page's choices: the kit the command line writes
// when given no option, with the bundled stars. The page's fields start from
// them, beneath the page's own choices for a newcomer.
WebKitOptions kitDefaults() { return webKitOptions(tq::KitSettings{}); }

// The choices the page offers, in the order every front end lists them:
// { languages: ["en", ...], papers: ["a4", "letter"], sheetPapers: ["a3", "a2", "tabloid"],
//   layouts: ["classic", "revised"], retes: ["film", "cutout"] }.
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

WebKitOptions webKitOptions(const tq::KitSettings& settings)
{
    const tq::KitOptions& kit = settings.options;
    WebKitOptions options;
    options.latitude = settings.latitude;
    options.south = kit.hemisphere == tq::Hemisphere::south;
    options.twilight = kit.twilight;
    options.format = tq::formatName(kit.format);
    options.purpose = tq::purposeName(kit.purpose);
    options.textOutlines = kit.textOutlines;
    options.kerf = kit.kerf;
    tq::appendUtf8(options.footer, settings.footerText);
    options.stars = "bundled";
    options.language = tq::languageCode(kit.language);
    options.paper = tq::paperName(kit.paper);
    if (kit.diameter) options.diameter = fmt::format("{:g}", *kit.diameter);
    options.layout = tq::layoutName(kit.layout);
    options.guide = kit.guide;
    options.year = kit.year.value_or(0);
    options.rete = tq::reteStyleName(kit.rete);
    options.minWidth = kit.minWidthMm;
    return options;
}

tq::KitOptions kitOptions(const WebKitOptions& options)
{
    const tq::KitOptions defaults;
    const bool south = options.south && tq::adjustLatitude(options.latitude) != 0;
    // A laser's layers are an SVG's; its texts as outlines are the laser SVG's.
    const tq::OutputFormat format = options.format == "svg"   ? tq::OutputFormat::svg
                                    : options.format == "dxf" ? tq::OutputFormat::dxf
                                                              : tq::OutputFormat::pdf;
    const bool laser = format == tq::OutputFormat::svg &&
                       tq::purposeFromName(options.purpose).value_or(defaults.purpose) == tq::Purpose::laser;
    tq::KitOptions kit{.format = format,
                       .hemisphere = south ? tq::Hemisphere::south : tq::Hemisphere::north,
                       .twilight = options.twilight,
                       .language = tq::languageFromCode(options.language).value_or(defaults.language),
                       .paper = tq::paperFromName(options.paper).value_or(defaults.paper),
                       .layout = tq::layoutFromName(options.layout).value_or(defaults.layout),
                       .guide = options.guide,
                       .year = options.year != 0 ? std::optional<int>(options.year) : std::nullopt,
                       .place = kitPlace(options),
                       .rete = tq::reteStyleFromName(options.rete).value_or(defaults.rete),
                       .minWidthMm = options.minWidth,
                       .purpose = laser ? tq::Purpose::laser : tq::Purpose::print,
                       .textOutlines = laser && options.textOutlines,
                       .kerf = laser || format == tq::OutputFormat::dxf ? options.kerf : 0.0,
                       .customSheet = {},
                       .diameter = std::nullopt};
    // The paper of one's own size and the diameter, where the fields are taken.
    if (!options.customPaper.empty())
        if (const std::optional<tq::PaperChoice> choice = tq::paperFromText(options.customPaper)) {
            kit.paper = choice->paper;
            kit.customSheet = choice->customSheet;
        }
    double diameter = 0;
    if (!options.diameter.empty() && tq::diameterProblem(options.diameter, &diameter).empty()) kit.diameter = diameter;
    return kit;
}

tq::ZoneRules zoneRules(const WebKitOptions& options)
{
    if (options.zone.empty()) return {};
    if (const std::optional<int> offset = tq::parseFixedOffset(options.zone))
        return [offset = *offset, name = tq::fixedOffsetName(*offset)](std::chrono::sys_seconds) {
            return tq::ZoneState{offset, false, name};
        };
    if (options.zoneState.isUndefined() || options.zoneState.isNull()) return {};
    // Summer time by the rule the command line applies to the system's zone
    // files: the higher of the year's offsets.
    const tq::ZoneOffsets offsets = [state = options.zoneState](std::chrono::sys_seconds instant) {
        return state(1000.0 * static_cast<double>(instant.time_since_epoch().count()))[0].as<int>();
    };
    return [offsets](std::chrono::sys_seconds instant) {
        const int offset = offsets(instant);
        return tq::ZoneState{offset, tq::inSummerTime(offsets, instant), offsetAbbreviation(offset)};
    };
}

}  // namespace web

EMSCRIPTEN_BINDINGS(tessarindol_web_options)
{
    using web::WebKitOptions;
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
    emscripten::function("kitDefaults", &web::kitDefaults);
    emscripten::function("kitChoices", &web::kitChoices);
}
