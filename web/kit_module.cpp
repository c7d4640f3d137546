// The kit for the web page: the latitude read and adjusted as the command line
// does it, and each page built in memory by the same code, exported to the
// page's script with embind.
//
// Every choice of the page arrives in one record (WebKitOptions) that mirrors
// KitOptions and PageInput: an option of the kit is one more field here, read
// into KitOptions in pageInput(), and one more control on the page.

#include <cmath>
#include <optional>
#include <sstream>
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
#include "app/latitude_text.h"
#include "bundled_stars.h"
#include "drawing/windows1252.h"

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

constexpr std::size_t kLongestQuoted = 40;  // bytes of a text repeated in a message, as the command line's

// A text as a message repeats it: a long one by its beginning and length.
std::string shortened(std::string_view text)
{
    if (text.size() <= kLongestQuoted) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, kLongestQuoted), text.size());
}

WebLatitude readLatitude(const std::string& text)
{
    WebLatitude result;
    if (text.empty()) {
        result.message = "Type a latitude in degrees, such as 51.1";
        return result;
    }
    // The command line's reading and adjusting, and its messages.
    const std::optional<tq::SignedLatitude> latitude = tq::parseSignedLatitude(text);
    if (!latitude) {
        result.message =
            fmt::format("'{}' is not a decimal number with a point, such as 51.1, -33.9 or 33.9S", shortened(text));
        return result;
    }
    result.valid = true;
    result.latitude = tq::adjustLatitude(latitude->degrees);
    result.south = result.latitude != 0 && latitude->hemisphere == tq::Hemisphere::south;
    if (result.latitude != latitude->degrees)
        result.message = fmt::format("latitude {} is drawn as {:.1f} {}", shortened(text), result.latitude,
                                     result.south ? 'S' : 'N');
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

// Every choice of the page. Field names are the script's.
struct WebKitOptions {
    double latitude = tq::kDefaultLatitude;  // degrees from the equator, adjusted again here
    bool south = false;                      // the southern kit
    bool twilight = false;                   // the twilight lines on the plate
    std::string format = "pdf";              // "pdf" or "svg"
    std::string footer{tq::kDefaultFooter};  // UTF-8 from the page, drawn in Windows-1252 like the command line's
    std::string stars = "bundled";           // "bundled", "own" or "none"
    std::string catalogue;                   // the bytes of the user's own catalogue (stars == "own")
    std::string catalogueName;               // its file name, for the warnings
};

tq::OutputFormat outputFormat(const std::string& name)
{
    return name == "svg" ? tq::OutputFormat::svg : tq::OutputFormat::pdf;
}

const tq::KitPage* findPage(const std::string& stem)
{
    for (const tq::KitPage& page : tq::kKitPages)
        if (page.stem == stem) return &page;
    return nullptr;
}

// The page's file name and bytes, and what the rete has to say about the
// catalogue: { name, bytes: Uint8Array, warnings: [string] }, or null for an
// unknown page.
val makeKitPage(const std::string& stem, const WebKitOptions& options)
{
    const tq::KitPage* page = findPage(stem);
    if (!page) return val::null();

    // The catalogue as the command line reads it: decoded to the pages'
    // encoding, bounded in size; one that cannot be used draws no stars.
    std::string catalogueName;
    tq::CatalogueText catalogue;
    if (options.stars == "bundled") {
        catalogue = tq::decodeCatalogue(std::string(options.south ? tq::bundledSouthernStars() : tq::bundledStars()));
        catalogueName = options.south ? "stars_south.txt" : "stars.txt";
    } else if (options.stars == "own") {
        catalogueName = options.catalogueName.empty() ? std::string("your catalogue") : options.catalogueName;
        if (options.catalogue.size() > tq::kCatalogueSizeLimit)
            catalogue.problem = fmt::format("larger than {} MB", tq::kCatalogueSizeLimit >> 20);
        else
            catalogue = tq::decodeCatalogue(options.catalogue);
    }
    const bool withStars = !catalogueName.empty() && catalogue.problem.empty();
    std::istringstream stars(std::move(catalogue.bytes));
    const std::string footer = tq::utf8ToWindows1252(options.footer).text;
    tq::CatalogueReport report;
    const bool south = options.south && tq::adjustLatitude(options.latitude) != 0;
    tq::PageInput input{.options = {.format = outputFormat(options.format),
                                    .hemisphere = south ? tq::Hemisphere::south : tq::Hemisphere::north,
                                    .twilight = options.twilight},
                        .latitudeOverPi = tq::adjustLatitude(options.latitude) / 180,
                        .footerText = footer,
                        .catalogue = withStars ? &stars : nullptr,
                        .catalogueReport = &report};
    const std::string bytes = tq::makePage(*page, input);

    val result = val::object();
    result.set("name", tq::pageFileName(*page, input.options.format));
    // A copy the script owns: the module's memory may move when it grows.
    result.set("bytes",
               val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
                   .call<val>("slice"));
    val warnings = val::array();
    if (withStars && (page->reads & tq::readsCatalogue))
        for (const std::string& warning : tq::catalogueWarnings(report, catalogueName))
            warnings.call<void>("push", warning);
    result.set("warnings", warnings);
    return result;
}

// The stems of the pages, in the order the command line writes them.
val kitPageStems()
{
    val stems = val::array();
    for (const tq::KitPage& page : tq::kKitPages) stems.call<void>("push", std::string(page.stem));
    return stems;
}

// Which pages are drawn for the latitude (the others are the same at every latitude).
bool pageReadsLatitude(const std::string& stem)
{
    const tq::KitPage* page = findPage(stem);
    return page && (page->reads & tq::readsLatitude);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tessarindol_kit)
{
    emscripten::value_object<WebLatitude>("WebLatitude")
        .field("valid", &WebLatitude::valid)
        .field("latitude", &WebLatitude::latitude)
        .field("south", &WebLatitude::south)
        .field("message", &WebLatitude::message);
    emscripten::value_object<WebText>("WebText").field("valid", &WebText::valid).field("message", &WebText::message);
    emscripten::value_object<WebKitOptions>("WebKitOptions")
        .field("latitude", &WebKitOptions::latitude)
        .field("south", &WebKitOptions::south)
        .field("twilight", &WebKitOptions::twilight)
        .field("format", &WebKitOptions::format)
        .field("footer", &WebKitOptions::footer)
        .field("stars", &WebKitOptions::stars)
        .field("catalogue", &WebKitOptions::catalogue)
        .field("catalogueName", &WebKitOptions::catalogueName);
    emscripten::function("readLatitude", &readLatitude);
    emscripten::function("readPageText", &readPageText);
    emscripten::function("makeKitPage", &makeKitPage);
    emscripten::function("kitPageStems", &kitPageStems);
    emscripten::function("pageReadsLatitude", &pageReadsLatitude);
}
