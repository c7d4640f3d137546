// The kit for the web page: each page built in memory by the same code as
// the command line's, exported to the page's script with embind: the files
// of the pages and of the whole kit, and what a page draws, for the preview
// the script paints. The page's choices arrive in one record, WebKitOptions
// (web_options.h); its fields are read by field_readers.cpp.

#include <cstddef>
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
#include "bundled_stars.h"
#include "drawing/windows1252.h"
#include "web_options.h"

namespace web {
namespace {

using emscripten::val;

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
    const tq::KitOptions kit = kitOptions(options);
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
        for (const std::string& warning : tq::catalogueWarnings(report, catalogueName, kit.hemisphere))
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
    for (const tq::KitPage& page : tq::kitPages(kitOptions(options))) stems.call<void>("push", std::string(page.stem));
    return stems;
}

// Which pages are drawn for the latitude (the others are the same at every latitude).
bool pageReadsLatitude(const std::string& stem, const WebKitOptions& options)
{
    const std::optional<tq::KitPage> page = findPage(stem, kitOptions(options));
    return page && (page->reads & tq::readsLatitude);
}

// Which pages draw the stars of the catalogue.
bool pageReadsCatalogue(const std::string& stem, const WebKitOptions& options)
{
    const std::optional<tq::KitPage> page = findPage(stem, kitOptions(options));
    return page && (page->reads & tq::readsCatalogue);
}

// The sheet the pages are drawn on for the options, in points: { width, height }.
val pageSize(const WebKitOptions& options)
{
    const tq::PaperSize size = tq::sheetSize(kitOptions(options));
    val result = val::object();
    result.set("width", size.width);
    result.set("height", size.height);
    return result;
}

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(tessarindol_kit)
{
    using namespace web;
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
}
