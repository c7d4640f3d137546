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
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include "app/kit.h"
#include "app/kit_pages.h"
#include "bundled_stars.h"
#include "plates/rete/rete.h"

namespace {

using emscripten::val;

// The latitude as the page shows it: whether the text is a latitude, the
// value the plate is drawn for, and the note for the user (empty when the
// text is drawn as typed).
struct WebLatitude {
    bool valid = false;
    double latitude = 0;  // degrees, adjusted: clamped to 0..90, rounded to 0.1
    std::string message;
};

// A decimal number with the point as separator, as the command line takes
// it: an optional sign, then digits with an optional point and digits, or a
// point and digits ("51.1", "-5", "90", ".5", "7."). Commas, exponents,
// blanks, "nan" and "inf" are not latitudes.
std::optional<double> parseLatitudeText(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t numberStart = at;
    std::size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    // fast_float takes the minus sign but not the plus sign.
    const char* const first = text.data() + (text[0] == '+' ? numberStart : 0);
    const char* const last = text.data() + text.size();
    double value = 0;
    const fast_float::from_chars_result read =
        fast_float::from_chars(first, last, value, fast_float::chars_format::fixed);
    if (read.ec != std::errc{} || read.ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

WebLatitude readLatitude(const std::string& text)
{
    WebLatitude result;
    if (text.empty()) {
        result.message = "Type a latitude in degrees, such as 51.1";
        return result;
    }
    const std::optional<double> latitude = parseLatitudeText(text);
    if (!latitude) {
        result.message = fmt::format("'{}' is not a decimal number with a point, such as 51.1", text);
        return result;
    }
    result.valid = true;
    result.latitude = tq::adjustLatitude(*latitude);
    if (result.latitude != *latitude)
        result.message = fmt::format("latitude {} is drawn as {:.1f}", text, result.latitude);
    return result;
}

// Every choice of the page. Field names are the script's.
struct WebKitOptions {
    double latitude = tq::kDefaultLatitude;  // degrees, adjusted again here
    std::string format = "pdf";              // "pdf" or "svg"
    std::string footer{tq::kDefaultFooter};  // UTF-8 from the page, drawn as its bytes like the command line's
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

    std::istringstream stars;
    std::string_view catalogueName;
    if (options.stars == "bundled") {
        stars.str(std::string(tq::bundledStars()));
        catalogueName = "stars.txt";
    } else if (options.stars == "own") {
        stars.str(options.catalogue);
        catalogueName = options.catalogueName.empty() ? std::string_view("your catalogue") : options.catalogueName;
    }
    const bool withStars = !catalogueName.empty();
    tq::CatalogueReport report;
    tq::PageInput input{.options = {.format = outputFormat(options.format)},
                        .latitudeOverPi = tq::adjustLatitude(options.latitude) / 180,
                        .footerText = options.footer,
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
        .field("message", &WebLatitude::message);
    emscripten::value_object<WebKitOptions>("WebKitOptions")
        .field("latitude", &WebKitOptions::latitude)
        .field("format", &WebKitOptions::format)
        .field("footer", &WebKitOptions::footer)
        .field("stars", &WebKitOptions::stars)
        .field("catalogue", &WebKitOptions::catalogue)
        .field("catalogueName", &WebKitOptions::catalogueName);
    emscripten::function("readLatitude", &readLatitude);
    emscripten::function("makeKitPage", &makeKitPage);
    emscripten::function("kitPageStems", &kitPageStems);
    emscripten::function("pageReadsLatitude", &pageReadsLatitude);
}
