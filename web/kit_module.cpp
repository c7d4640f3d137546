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
#include "app/latitude_reading.h"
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
    const tq::KitPage* page = findPage(stem);
    if (!page) return false;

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
    const tq::PageInput input{.options = {.format = outputFormat(options.format),
                                          .hemisphere = south ? tq::Hemisphere::south : tq::Hemisphere::north,
                                          .twilight = options.twilight},
                              .latitudeOverPi = tq::adjustLatitude(options.latitude) / 180,
                              .footerText = footer,
                              .catalogue = withStars ? &stars : nullptr,
                              .catalogueReport = &report};
    draw(*page, input);

    if (withStars && (page->reads & tq::readsCatalogue))
        for (const std::string& warning : tq::catalogueWarnings(report, catalogueName))
            warnings.call<void>("push", warning);
    return true;
}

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
        for (const char byte : text) appendUtf8(tq::fromWindows1252(static_cast<unsigned char>(byte)));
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
    void appendUtf8(char32_t c)
    {
        const auto put = [this](unsigned value) { characters_.push_back(static_cast<char>(value)); };
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }

    std::vector<double> lines_;
    std::vector<double> texts_;
    std::string characters_;
};

// What the page draws for the options, for a preview painted by the script:
// { lines: Float64Array, texts: Float64Array, characters: string, warnings:
// [string] } (see CommandListCanvas), or null for an unknown page.
val drawKitPreview(const std::string& stem, const WebKitOptions& options)
{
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
    emscripten::function("drawKitPreview", &drawKitPreview);
    emscripten::function("kitPageStems", &kitPageStems);
    emscripten::function("pageReadsLatitude", &pageReadsLatitude);
}
