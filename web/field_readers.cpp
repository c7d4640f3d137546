// The page's fields read as the command line reads its arguments, with its
// messages: the latitude, the year, the minimum width, the kerf, the
// longitude and zone, the footer, the paper of one's own size and the
// diameter, and the user's own catalogue file. Each reader answers whether
// the text is taken, the value taken, and what to tell the user.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <fmt/format.h>

#include "app/catalogue_file.h"
#include "app/kit.h"
#include "app/latitude_reading.h"
#include "app/latitude_text.h"
#include "drawing/windows1252.h"
#include "options/option_table.h"
#include "plates/solar_calendar.h"
#include "web_options.h"
#include "zones/fixed_offset.h"

namespace web {
namespace {

using emscripten::val;

// A field's text read by the option's row, as the command line reads its
// argument, into `options`: empty, or the command line's message refusing it.
std::string readAsCommandLine(std::string_view key, std::string_view text, tq::KitOptions& options)
{
    return tq::optionRow(key)->read(text, options);
}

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
    // The field is held with the classic layout, which draws no year.
    tq::KitOptions options{.layout = tq::Layout::revised};
    std::string problem = readAsCommandLine("year", text, options);
    if (problem.empty()) problem = tq::optionRow("year")->needs(options);
    if (!problem.empty()) return {false, 0, problem};
    return {true, *options.year, ""};
}

// The minimum-width field read as --min-width reads its argument: a
// decimal number of millimetres (point or comma) the cut-out rete takes.
struct WebMinWidth {
    bool valid = false;
    double minWidth = 0;  // mm
    std::string message;
};

WebMinWidth readMinWidth(const std::string& text)
{
    tq::KitOptions options;
    if (std::string problem = readAsCommandLine("minWidth", text, options); !problem.empty())
        return {false, tq::KitOptions{}.minWidthMm, std::move(problem)};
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
    tq::KitOptions options;
    if (text.empty()) return {true, options.kerf, ""};
    if (std::string problem = readAsCommandLine("kerf", text, options); !problem.empty())
        return {false, tq::KitOptions{}.kerf, std::move(problem)};
    return {true, options.kerf, ""};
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
// for none, but refused beside a town (`townTaken`), whose zone the field
// held: --zone '' is refused so. `name` is the zone as the pages name it.
struct WebZone {
    bool valid = false;
    std::string name;
    std::string message;
};

WebZone readZoneField(const std::string& text, val known, bool townTaken)
{
    if (text.empty() && townTaken)
        return {false, "",
                "an empty zone names no time zone: give a zone of the time-zone database (such as Europe/Berlin) or "
                "an offset from UTC (such as +01:00); the town's zone comes back when the town is picked again"};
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
    const std::string problem = tq::footerProblem(tq::utf8ToWindows1252(text).text, kitOptions(options));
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
    const tq::KitOptions kit = kitOptions(options);
    const std::string problem = tq::sheetProblem(kit);
    if (problem.empty()) return {true, ""};
    return {false, "--paper " + tq::paperText(kit) + ": " + problem};
}

// Why a catalogue of these bytes is too large for a rete, as --stars says
// it; empty when it is not.
std::string tooLargeCatalogue(const std::string& bytes)
{
    if (bytes.size() <= tq::kCatalogueSizeLimit) return {};
    return fmt::format("the catalogue is larger than {} MiB, the most a rete can take", tq::kCatalogueSizeLimit >> 20);
}

// The user's own catalogue as --stars reads its file: refused, with the
// command line's message, when it is too large or holds a character the page
// font cannot show; `name` is the file's name.
WebText readCatalogue(const std::string& bytes, const std::string& name)
{
    std::string problem = tooLargeCatalogue(bytes);
    if (problem.empty()) problem = tq::decodeCatalogue(bytes).problem;
    return catalogueRefusal(problem, name);
}

}  // namespace

WebCatalogue::WebCatalogue(const std::string& bytes, const std::string& name)
    : name_(name.empty() ? std::string("your catalogue") : name)
{
    if (bytes.size() > tq::kCatalogueSizeLimit) {
        message_ = readCatalogue(bytes, name).message;
        reason_ = tooLargeCatalogue(bytes);
        problem_ = fmt::format("larger than {} MB", tq::kCatalogueSizeLimit >> 20);
        return;
    }
    tq::CatalogueText decoded = tq::decodeCatalogue(bytes);
    message_ = catalogueRefusal(decoded.problem, name).message;
    reason_ = decoded.problem;
    holdsNoStar_ = decoded.refusal == tq::CatalogueRefusal::noStar;
    text_ = std::move(decoded.bytes);
    problem_ = std::move(decoded.problem);
}

}  // namespace web

EMSCRIPTEN_BINDINGS(tessarindol_web_fields)
{
    using namespace web;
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
        .function("message", &WebCatalogue::message)
        .function("reason", &WebCatalogue::reason)
        .function("holdsNoStar", &WebCatalogue::holdsNoStar);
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
}
