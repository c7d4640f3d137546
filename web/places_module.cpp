// The place search of the web page, a module of its own beside the kit's:
// the page loads it with its list of towns (places.js) when the town field is
// first used, so neither costs anything before. The search is the command
// line's (findPlace, suggestPlaces), exported with embind.

#include <algorithm>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <fmt/format.h>

#include "app/latitude_reading.h"
#include "drawing/windows1252.h"
#include "places/places.h"

namespace {

using emscripten::val;

// The town's name as the pages print it (placeNameForPage), written back in
// UTF-8 for the page's script: every character of it is one of Windows-1252.
std::string pageNameUtf8(const std::string& name)
{
    std::string utf8;
    for (const char byte : tq::placeNameForPage(name)) {
        const char32_t c = tq::fromWindows1252(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

// The towns asked of the search for each one the list shows: room for those
// matched only by a name the list does not show.
constexpr std::size_t kCandidatesPerSuggestion = 4;

// A town as the page lists and takes it.
val placeValue(const tq::PlaceCandidate& candidate)
{
    const tq::Place& place = candidate.place;
    val result = val::object();
    result.set("typeAs", candidate.typeAs);
    result.set("name", place.name);
    result.set("pageName", pageNameUtf8(place.name));
    result.set("description", tq::describeCandidate(candidate));
    result.set("latitude", place.latitude);
    result.set("longitude", place.longitude);
    result.set("zone", place.zone);
    return result;
}

// The page's gazetteer, read once from the text of places.js.
class WebGazetteer {
public:
    explicit WebGazetteer(std::string text) : reading_(tq::readGazetteer(std::move(text))) {}

    std::string problem() const { return reading_.problem; }

    std::size_t size() const { return reading_.gazetteer.entries.size(); }

    // The largest towns whose name begins with what is typed: [place]. The
    // list shows each town by its own name, so a town found only through its
    // name in another language ("Zür…" in one of Zlatoust's) is left out: the
    // user would see no reason for it.
    val suggest(const std::string& typed, int limit) const
    {
        val list = val::array();
        if (!reading_.problem.empty() || limit <= 0) return list;
        const std::string key = tq::foldPlaceName(typed);
        const auto shown = [&](const tq::PlaceCandidate& candidate) {
            return tq::foldPlaceName(candidate.place.name).starts_with(key) ||
                   tq::transliteratedPlaceName(candidate.place.name).starts_with(key);
        };
        const std::size_t wanted = static_cast<std::size_t>(limit);
        int shownCount = 0;
        for (const tq::PlaceCandidate& candidate :
             tq::suggestPlaces(reading_.gazetteer, typed, wanted * kCandidatesPerSuggestion)) {
            if (!shown(candidate)) continue;
            list.call<void>("push", placeValue(candidate));
            if (++shownCount == limit) break;
        }
        return list;
    }

    // The town a name means, as --place finds it: { place, others: [place],
    // matches, message } with place null and a message when the name is not
    // known or matches several towns (then listed in others).
    val find(const std::string& typed) const
    {
        val result = val::object();
        val others = val::array();
        result.set("place", val::null());
        const tq::PlaceLookup lookup =
            reading_.problem.empty() ? tq::findPlace(reading_.gazetteer, typed) : tq::PlaceLookup{};
        result.set("matches", lookup.matches);
        for (std::size_t i = lookup.chosen ? 1 : 0; i < lookup.candidates.size(); ++i)
            others.call<void>("push", placeValue(lookup.candidates[i]));
        result.set("others", others);
        if (lookup.candidates.empty()) {
            result.set("message", fmt::format("'{}': no such town in the page's list of the {} largest towns; "
                                              "give its latitude, longitude and time zone instead",
                                              tq::shortenedForMessage(typed), size()));
        } else if (!lookup.chosen) {
            result.set("message", fmt::format("'{}' matches {} towns; choose one", tq::shortenedForMessage(typed),
                                              lookup.matches));
        } else {
            result.set("place", placeValue(lookup.candidates.front()));
            result.set("message", std::string());
        }
        return result;
    }

private:
    tq::GazetteerReading reading_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(tessarindol_places)
{
    emscripten::class_<WebGazetteer>("WebGazetteer")
        .constructor<std::string>()
        .function("problem", &WebGazetteer::problem)
        .function("size", &WebGazetteer::size)
        .function("suggest", &WebGazetteer::suggest)
        .function("find", &WebGazetteer::find);
}
