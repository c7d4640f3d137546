// The gazetteer: towns by name, with their coordinates and time zone, and the
// search a user types a town's name into.
//
// The gazetteer file (data/places.txt, made by tools/make_gazetteer.py) has
// one place per line, the largest first, nine tab-separated fields:
//
//   name  own-keys  other-keys  country  admin1  latitude  longitude  population  zone
//
// A name is searched by its key: ASCII letters lowercased, the accented and
// other Latin letters replaced by their base letters ("zurich" for Zürich,
// "lodz" for Łódź), runs of spaces made one. A place is found by the key of
// its own name, by its own keys (GeoNames' ASCII spelling, "zuerich"), by its
// other keys (other names of large towns: "munich" for München), and by the
// first words of its own name ("frankfurt" for Frankfurt am Main).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

inline constexpr std::string_view kGazetteerFile = "places.txt";  // installed in share/tessarindol
// A place whose own name is typed exactly is taken although other places
// match too when it has at least this many times the people of every other.
inline constexpr std::int64_t kPreferredPopulationRatio = 20;
inline constexpr std::size_t kListedCandidates = 10;  // places an ambiguous name lists

struct Place {
    std::string name;      // as written, UTF-8: "Zürich"
    std::string country;   // ISO 3166-1 alpha-2: "CH"
    std::string admin1;    // the first-level administrative code: "ZH", a US state "NH", "05"; may be empty
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    std::int64_t population = 0;
    std::string zone;  // IANA time-zone name: "Europe/Zurich"
    std::uint32_t offset = 0;  // where its line starts in the gazetteer's text
};

// The gazetteer as read: the file and, for each place, where its line and
// its search keys are.
struct Gazetteer {
    struct Entry {
        std::uint32_t line = 0;  // offset of the place's line in `text`
        std::uint32_t keys = 0;  // offset of its keys in `keys`: own keys '|'-separated, '\t', other keys, '\n'
    };
    std::string text;
    std::string keys;
    std::vector<Entry> entries;  // in the order of the file: the largest place first
};

struct GazetteerReading {
    Gazetteer gazetteer;
    std::string problem;  // empty when the text is a gazetteer: else the first fault, with its line number
};

// The number of a place's line in the gazetteer file, from 1.
std::size_t gazetteerLine(const Gazetteer& gazetteer, const Place& place);

// Reads a gazetteer file's text; every line is checked (fields, numbers,
// coordinates in range, a zone's name, UTF-8, a line end after the last
// line: a file cut short ends without one). Lines may end in CR LF.
GazetteerReading readGazetteer(std::string text);

// The search key of a name (UTF-8).
std::string foldPlaceName(std::string_view name);

// The search key of a name as people write it without its letters ä, ö,
// ü, ø, å, æ and ß: with ae, oe, ue, oe, aa, ae and ss ("Tromsoe" for
// Tromsø, "Goeteborg" for Göteborg); the same as foldPlaceName for a name
// without them. A town is found by either.
std::string transliteratedPlaceName(std::string_view name);

// The place of entry `index`.
Place placeAt(const Gazetteer& gazetteer, std::size_t index);

struct PlaceCandidate {
    std::size_t index = 0;  // entry of the gazetteer
    Place place;
    std::string typeAs;  // what the user can type to get exactly this place: "Frankfurt (Oder)", "Berlin, US-NH"
};

struct PlaceLookup {
    std::vector<PlaceCandidate> candidates;  // the matches, largest first, at most kListedCandidates
    std::size_t matches = 0;                 // how many places the name matches
    bool chosen = false;                     // candidates.front() is the place the name means
    std::size_t rank = 1;                    // chosen: its rank by size among the matches (#N), 1 the largest
};

// Looks a place up as the user types it:
//
//   NAME                 "Zürich", "zurich", "Frankfurt am Main"
//   NAME, CC             a country: "Frankfurt, DE", "Paris, US"
//   NAME, CC-ADMIN1      and a first-level region: "Berlin, US-NH", "Frankfurt, DE-11"
//   any of these #N      the N-th largest of the matches: "Springfield, US-IL #2"
//
// The place is chosen when it is the only match, when #N picks it, or when
// its own name is typed and it is kPreferredPopulationRatio times as large
// as every other match (Berlin, Germany before Berlin, New Hampshire; the
// others are still listed). Otherwise the matches are listed, largest first,
// each with the text that chooses it.
PlaceLookup findPlace(const Gazetteer& gazetteer, std::string_view typed);

// The largest places whose name or other name begins with what is typed
// (a search as the user types: "zur" lists Zürich first), each with the text
// that chooses it.
std::vector<PlaceCandidate> suggestPlaces(const Gazetteer& gazetteer, std::string_view typed, std::size_t limit);

// "Frankfurt (Oder), DE-11, 51,691 people" for a list.
std::string describeCandidate(const PlaceCandidate& candidate);

// The place's name as the pages print it, in Windows-1252: every character
// the encoding has kept, every other Latin letter by its base letters
// ("Lodz" for Łódź), anything else as '?'.
std::string placeNameForPage(std::string_view name);

}  // namespace tq
