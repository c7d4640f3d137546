// The page's choices as the kit module takes them: one record (WebKitOptions)
// that mirrors KitOptions and PageInput, read into KitOptions as the command
// line reads its arguments, and the user's own catalogue held decoded.
//
// An option of the kit is one more field of WebKitOptions, read in
// kitOptions() and given its default in webKitOptions() (web_options.cpp),
// bound to the script beside the others, and one more control on the page.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "app/kit.h"
#include "zones/zone_rules.h"

namespace web {

// Every choice of the page. Field names are the script's; the values are
// the command line's words, as its options spell them.
struct WebKitOptions {
    double latitude = 0;  // degrees from the equator, adjusted again here
    bool south = false;   // the southern kit
    bool twilight = false;
    std::string format;         // "pdf", "svg" or "dxf"
    std::string purpose;        // "print" or "laser", as --for (laser: the SVG in layers)
    bool textOutlines = false;  // the laser SVG's texts as outlines, as --text-outlines
    double kerf = 0;            // millimetres, as --kerf (a cutter's file only)
    std::string footer;         // UTF-8 from the page, drawn in Windows-1252 like the command line's
    std::string stars;          // "bundled", "own" or "none"
    std::string catalogue;      // the bytes of the user's own catalogue (stars == "own")
    std::string catalogueName;  // its file name, for the warnings
    std::string language;       // "en", "de", ... as --lang; "" for the classic texts
    std::string paper;          // "a4", "letter", "a3", "a2" or "tabloid", as --paper
    std::string customPaper;    // "600x400" (mm), as --paper WIDTHxHEIGHT; "" for the paper above
    std::string diameter;       // millimetres, as --diameter; "" for the kit's own size
    std::string layout;         // "classic" or "revised", as --layout
    bool guide = false;         // the guide page, as --guide (the revised layout always has it)
    int year = 0;               // the calendar's year, as --year; 0: the decade's mean
    std::string rete;           // "film" or "cutout", as --rete
    double minWidth = 0;        // millimetres: the cut-out rete's narrowest part, as --min-width
    // The place, as --place, --longitude and --zone give it: the town's name
    // as the pages print it (in UTF-8: the place search's pageName; "" for
    // none) and latitude, the longitude and the zone (each NaN or "" for none).
    std::string placeName;
    double placeLatitude = std::nan("");  // degrees, north positive, where the town lies
    double longitude = std::nan("");      // degrees, east positive
    std::string zone;                     // an IANA name the browser knows, or an offset such as "+01:00"
    // For a named zone: the page's function from a UTC instant (milliseconds)
    // to [offset in minutes, summer time], from the browser's time-zone data.
    emscripten::val zoneState = emscripten::val::undefined();
    // The user's own catalogue as the page holds it (a WebCatalogue): when
    // given, it is drawn for stars == "own" instead of `catalogue`.
    emscripten::val starCatalogue = emscripten::val::undefined();
};

// The page's choices for the command line's settings, with the bundled
// stars and no place: for KitSettings{}, the kit the command line writes when
// given no option.
WebKitOptions webKitOptions(const tq::KitSettings& settings);

// The kit's options for the page's choices, as the command line takes its
// arguments: the paper of one's own size and the diameter as --paper
// WIDTHxHEIGHT and --diameter take them. The page offers only the words of
// the kit's lists; anything else, and a size not taken (readSheet says why),
// is the command line's default.
tq::KitOptions kitOptions(const WebKitOptions& options);

// The rules of the options' zone: a fixed offset here, a named zone from the
// browser through the page's function; empty for none.
tq::ZoneRules zoneRules(const WebKitOptions& options);

// The user's own catalogue, decoded once when it is chosen and kept in the
// module for as long as the page holds it: every page and preview drawn
// with it reads the decoded bytes in place, so a redraw neither copies the
// file into the module nor decodes it again. The page releases it (delete())
// when another file replaces it.
class WebCatalogue {
public:
    // `bytes` as the file holds them, `name` the file's name.
    WebCatalogue(const std::string& bytes, const std::string& name);

    // Whether --stars would take the file; if not, its message says why.
    bool valid() const { return message_.empty(); }
    std::string message() const { return message_; }
    // The same reason without the option and the file's name ("it holds no
    // star record (it is empty)"), for the page's own words; whether the file
    // is refused for holding not one star (the rete is then drawn with none
    // by choosing no stars).
    std::string reason() const { return reason_; }
    bool holdsNoStar() const { return holdsNoStar_; }

    const std::string& name() const { return name_; }
    const std::string& problem() const { return problem_; }  // as the rete's warnings say it; empty when usable
    std::string_view text() const { return text_; }          // in the pages' encoding, Windows-1252

private:
    std::string name_;
    std::string message_;
    std::string reason_;
    bool holdsNoStar_ = false;
    std::string problem_;
    std::string text_;
};

}  // namespace web
