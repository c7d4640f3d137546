/*
 * Reads a tab-separated gazetteer into a Gazetteer that keeps the text as read and builds a second
 * string of search keys, one line per accepted place. Each place's key line holds its folded name,
 * its own keys and, where it differs, its transliterated name, then a tab and its other keys.
 * Lookups fold the typed name the same way and match it against these key lines, then narrow by
 * country and region. A place is chosen by its rank, by being the only match, or by a population
 * lead. Each candidate also gets the shortest text that would choose it again. Entries hold 32-bit
 * offsets into both strings, so every lookup needs a Gazetteer that readGazetteer built.
 */
#include "places/places.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include "drawing/windows1252.h"
#include "places/fold_table.h"

namespace tq {
namespace {

// fieldsAt and readGazetteer rely on this count: a place line holds exactly eight tabs, and the
// enum below gives each field's position in it.
constexpr std::size_t kFieldCount = 9;  // fields of a gazetteer line
enum Field { kName, kOwnKeys, kOtherKeys, kCountry, kAdmin1, kLatitude, kLongitude, kPopulation, kZone };

// How a place's keys match a typed key, the weakest first.
enum class Match { none, firstWords, otherName, ownName };

// One matching place: its position in gazetteer.entries and how strongly its keys matched.
struct Hit {
    std::size_t index = 0;
    Match match = Match::none;
};

// A typed place: the key of its name, and what narrows it down.
struct Query {
    std::string key;
    std::string country;                 // upper case; empty: any
    std::string admin1;                  // upper case; empty: any
    std::optional<std::size_t> ordinal;  // #N: the N-th largest match (1-based)
};

const FoldedCharacter* folded(char32_t code)
{
    // Binary search, so kFoldTable must be sorted by ascending code; an absent code gives null.
    const auto* found = std::lower_bound(kFoldTable.begin(), kFoldTable.end(), code,
                                         [](const FoldedCharacter& entry, char32_t c) { return entry.code < c; });
    return found != kFoldTable.end() && found->code == code ? &*found : nullptr;
}

// Decodes the UTF-8 character at `text[at]`, its length in `length`; a
// malformed byte is taken as one character of its own.
char32_t decode(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte gives the sequence length: for example, 0xC3 >> 5 is 6, so it starts two
    // bytes. A continuation byte or a lead of 0xF8 and above gives 0 and is taken as malformed.
    std::size_t count = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (count == 0 || at + count > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    // The lead keeps only its payload bits: for two bytes the mask is 0x7F >> 2 = 0x1F. "é" (C3
    // A9) becomes (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = count == 1 ? lead : lead & (0x7F >> count);
    for (std::size_t i = 1; i < count; ++i) {
        // A short sequence gives U+FFFD with length 1, so the caller resumes at the next byte
        // instead of skipping bytes that may start a valid character.
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    length = count;
    return code;
}

// ASCII only and free of locale, so folded keys are the same wherever the program runs; other
// bytes pass through unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = upperAscii(c);
    return result;
}

std::string_view trimmed(std::string_view text)
{
    // Trims spaces only, not tabs; text that is all spaces gives an empty view.
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The fields of the line at `offset` (without its line feed).
std::array<std::string_view, kFieldCount> fieldsAt(std::string_view text, std::size_t offset)
{
    std::array<std::string_view, kFieldCount> fields{};
    std::size_t end = text.find('\n', offset);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(offset, end - offset);
    std::size_t start = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // The last field takes the rest of the line. Callers pass lines with exactly eight tabs,
        // which readGazetteer checks before it stores a line.
        const std::size_t tab = i + 1 < kFieldCount ? line.find('\t', start) : line.size();
        fields[i] = line.substr(start, tab - start);
        start = tab + 1;
    }
    return fields;
}

std::array<std::string_view, kFieldCount> fieldsOf(const Gazetteer& gazetteer, std::size_t index)
{
    return fieldsAt(gazetteer.text, gazetteer.entries[index].line);
}

// fast_float: the same correctly rounded reading in the browser's build,
// whose C++ library has no from_chars for double.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, infinities and NaN are rejected as well as unreadable text.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> integer(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Negative values are rejected, so a population is always a whole number of zero or more.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Whether `key` is one of the '|'-separated keys of `list`, or (for own
// keys) their first words.
Match matchIn(std::string_view list, std::string_view key, Match exact, bool firstWords)
{
    Match best = Match::none;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        const std::string_view candidate = list.substr(0, bar);
        // An exact key returns at once; a first-words match is kept in case a later key in the
        // list matches exactly.
        if (candidate == key) return exact;
        // "new york city" matches the key "new york" by first words, but "new yorker" does not,
        // because the key must end at a space.
        if (firstWords && candidate.size() > key.size() && candidate.starts_with(key) && candidate[key.size()] == ' ')
            best = Match::firstWords;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return best;
}

std::string_view keysOf(const Gazetteer& gazetteer, std::size_t index)
{
    const std::size_t begin = gazetteer.entries[index].keys;
    // A place's key line runs from its stored offset to the next line feed.
    return std::string_view(gazetteer.keys).substr(begin, gazetteer.keys.find('\n', begin) - begin);
}

Match matchOf(const Gazetteer& gazetteer, std::size_t index, std::string_view key)
{
    const std::string_view keys = keysOf(gazetteer, index);
    const std::size_t tab = keys.find('\t');
    // Only own keys allow first-words matches. Because otherName ranks above firstWords, an exact
    // other name beats a first-words own name in the max below.
    const Match own = matchIn(keys.substr(0, tab), key, Match::ownName, true);
    if (own == Match::ownName) return own;
    const Match other = matchIn(keys.substr(tab + 1), key, Match::otherName, false);
    return std::max(own, other);
}

// Every place the key matches, largest first.
std::vector<Hit> hitsOf(const Gazetteer& gazetteer, std::string_view key)
{
    std::vector<Hit> hits;
    // An empty key matches nothing, so a blank query lists no places.
    if (key.empty()) return hits;
    for (std::size_t i = 0; i < gazetteer.entries.size(); ++i)
        if (const Match match = matchOf(gazetteer, i, key); match != Match::none) hits.push_back({i, match});
    return hits;
}

bool qualifies(const Gazetteer& gazetteer, std::size_t index, const Query& query)
{
    // With no country every hit qualifies; admin1 is checked only with a country, the only way
    // parseQuery sets it. Comparison is case-insensitive through upper.
    if (query.country.empty()) return true;
    const auto fields = fieldsOf(gazetteer, index);
    if (upper(fields[kCountry]) != query.country) return false;
    return query.admin1.empty() || upper(fields[kAdmin1]) == query.admin1;
}

std::vector<Hit> narrowed(const Gazetteer& gazetteer, const std::vector<Hit>& hits, const Query& query)
{
    std::vector<Hit> result;
    for (const Hit& hit : hits)
        if (qualifies(gazetteer, hit.index, query)) result.push_back(hit);
    return result;
}

// The place the matches mean, if they mean one.
std::optional<std::size_t> chosenOf(const Gazetteer& gazetteer, const std::vector<Hit>& hits, const Query& query)
{
    if (query.ordinal) {
        // The ordinal is 1-based: #0 or a number past the last hit chooses nothing.
        if (*query.ordinal >= 1 && *query.ordinal <= hits.size()) return hits[*query.ordinal - 1].index;
        return std::nullopt;
    }
    // A single hit is chosen whatever its match kind, even a first-words one.
    if (hits.size() == 1) return hits.front().index;
    if (hits.size() < 2 || hits.front().match != Match::ownName) return std::nullopt;
    // These dereferences hold because readGazetteer stores only places whose population reads as a
    // whole number.
    const std::int64_t largest = *integer(fieldsOf(gazetteer, hits[0].index)[kPopulation]);
    const std::int64_t next = *integer(fieldsOf(gazetteer, hits[1].index)[kPopulation]);
    // The first hit wins only by a clear lead; with largest > 0, two places of zero people choose
    // nothing.
    if (largest >= kPreferredPopulationRatio * next && largest > 0) return hits.front().index;
    return std::nullopt;
}

// "NAME[, CC[-ADMIN1]][ #N]"
Query parseQuery(std::string_view typed)
{
    Query query;
    std::string_view name = trimmed(typed);
    // "Paris #2" gives ordinal 2 and name "Paris"; in "No #x" the digits do not parse, so the '#'
    // stays part of the name.
    if (const std::size_t hash = name.rfind('#'); hash != std::string_view::npos) {
        const std::string_view digits = trimmed(name.substr(hash + 1));
        std::size_t ordinal = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ordinal);
        if (!digits.empty() && error == std::errc{} && end == digits.data() + digits.size()) {
            query.ordinal = ordinal;
            name = trimmed(name.substr(0, hash));
        }
    }
    // "Springfield, us-il" gives country US and admin1 IL. A qualifier that is not a two-character
    // code, optionally with an alphanumeric region, leaves the comma in the name.
    if (const std::size_t comma = name.rfind(','); comma != std::string_view::npos) {
        const std::string_view qualifier = trimmed(name.substr(comma + 1));
        const std::size_t dash = qualifier.find('-');
        const std::string_view country = qualifier.substr(0, dash);
        const std::string_view admin1 =
            dash == std::string_view::npos ? std::string_view{} : qualifier.substr(dash + 1);
        const auto alphanumeric = [](std::string_view text) {
            return std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            });
        };
        const bool isCountry = country.size() == 2 && alphanumeric(country);
        if (isCountry && (dash == std::string_view::npos || (!admin1.empty() && alphanumeric(admin1)))) {
            query.country = upper(country);
            query.admin1 = upper(admin1);
            name = trimmed(name.substr(0, comma));
        }
    }
    query.key = foldPlaceName(name);
    return query;
}

std::string qualified(std::string_view name, std::string_view country, std::string_view admin1)
{
    // "Paris, FR" or, with a region, "Paris, FR-11".
    return admin1.empty() ? fmt::format("{}, {}", name, country) : fmt::format("{}, {}-{}", name, country, admin1);
}

// The shortest text that chooses the place: its name, then with its country,
// then with its region, and last with its rank among the places so named.
// `known` keeps the matches of the names seen so far: the candidates of one
// list mostly share their name.
std::string typeAsFor(const Gazetteer& gazetteer, std::size_t index, std::map<std::string, std::vector<Hit>>& known)
{
    const auto fields = fieldsOf(gazetteer, index);
    const std::string_view name = fields[kName];
    const std::string key = foldPlaceName(name);
    auto found = known.find(key);
    // Matches are cached under the folded name, so candidates that share a name search the
    // gazetteer once.
    if (found == known.end()) found = known.emplace(key, hitsOf(gazetteer, key)).first;
    const std::vector<Hit>& hits = found->second;
    std::vector<Query> queries(3);
    queries[1].country = upper(fields[kCountry]);
    queries[2].country = queries[1].country;
    queries[2].admin1 = upper(fields[kAdmin1]);
    const std::array<std::string, 3> texts{std::string(name), qualified(name, fields[kCountry], {}),
                                           qualified(name, fields[kCountry], fields[kAdmin1])};
    for (std::size_t i = 0; i < queries.size(); ++i) {
        // With no region the third text would only repeat the second, so the loop stops.
        if (i == 2 && queries[2].admin1.empty()) break;
        const std::vector<Hit> narrow = narrowed(gazetteer, hits, queries[i]);
        if (chosenOf(gazetteer, narrow, queries[i]) == index) return texts[i];
    }
    // Without a region queries[2] narrows by country alone, giving for example "Paris, FR #2". The
    // place is always in this list: its own folded name is its first own key, so it matches itself
    // as ownName.
    const std::vector<Hit> narrow = narrowed(gazetteer, hits, queries[2]);
    const auto rank = std::find_if(narrow.begin(), narrow.end(), [&](const Hit& hit) { return hit.index == index; });
    return fmt::format("{} #{}", texts[2], rank - narrow.begin() + 1);
}

PlaceCandidate candidateAt(const Gazetteer& gazetteer, std::size_t index,
                           std::map<std::string, std::vector<Hit>>& known)
{
    // Shares `known` with its caller, so the cache lives across all candidates of one lookup.
    return {index, placeAt(gazetteer, index), typeAsFor(gazetteer, index, known)};
}

// The letters written out in two where a keyboard lacks them, lowercase;
// empty for any other character.
std::string_view writtenOut(char32_t code)
{
    // A linear search over 13 entries, the letters listed beside them.
    struct WrittenOut {
        char32_t code;
        std::string_view letters;
    };
    // clang-format off
    static constexpr std::array<WrittenOut, 13> kWrittenOut{{
        {0x00C4, "ae"}, {0x00C5, "aa"}, {0x00C6, "ae"}, {0x00D6, "oe"}, {0x00D8, "oe"},  // Ä Å Æ Ö Ø
        {0x00DC, "ue"}, {0x00DF, "ss"}, {0x00E4, "ae"}, {0x00E5, "aa"}, {0x00E6, "ae"},  // Ü ß ä å æ
        {0x00F6, "oe"}, {0x00F8, "oe"}, {0x00FC, "ue"},                                  // ö ø ü
    }};
    // clang-format on
    for (const WrittenOut& entry : kWrittenOut)
        if (entry.code == code) return entry.letters;
    return {};
}

// The search key of a name; `transliterated`: with the letters that people
// write out in two (ä as ae) written so.
std::string foldedKey(std::string_view name, bool transliterated)
{
    std::string key;
    key.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = 1;
        const char32_t code = decode(name, at, length);
        if (code < 0x80) {
            const char c = lowerAscii(static_cast<char>(code));
            // A space is added only after a non-space, so leading spaces are dropped and runs of
            // spaces collapse: "  New   York " becomes "new york". Tabs are not collapsed.
            if (c != ' ' || (!key.empty() && key.back() != ' ')) key += c;
        } else if (const std::string_view written = transliterated ? writtenOut(code) : std::string_view{};
                   !written.empty()) {
            key += written;
        } else if (const FoldedCharacter* entry = folded(code)) {
            key += entry->key;
        } else {
            // A character with no entry keeps its own bytes; a malformed byte is copied alone, as
            // decode gave length 1.
            key += name.substr(at, length);
        }
        at += length;
    }
    // At most one trailing space can remain, because runs were already collapsed.
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

}  // namespace

std::string foldPlaceName(std::string_view name) { return foldedKey(name, false); }

std::string transliteratedPlaceName(std::string_view name) { return foldedKey(name, true); }

GazetteerReading readGazetteer(std::string text)
{
    GazetteerReading reading;
    // Entries store 32-bit offsets, so the text must fit below 4 GB.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
        reading.problem = "the file is larger than 4 GB";
        return reading;
    }
    // Every later step splits lines by byte, so only well-formed UTF-8 text is accepted.
    if (!isUtf8(text)) {
        reading.problem = "the file is not UTF-8 text";
        return reading;
    }
    // Lines that end in CR LF (a file that passed through Windows) end in LF.
    if (text.find('\r') != std::string::npos) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) text[kept++] = text[i];
        text.resize(kept);
    }
    Gazetteer& gazetteer = reading.gazetteer;
    gazetteer.entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    gazetteer.keys.reserve(text.size() / 2);
    std::size_t lineNumber = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        ++lineNumber;
        std::size_t end = text.find('\n', offset);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(offset, end - offset);
        // Empty lines and lines starting with '#' are skipped but still counted, so reported line
        // numbers match the file.
        if (!line.empty() && line.front() != '#') {
            const auto problem = [&](std::string_view what) {
                reading.problem = fmt::format("line {}: {}", lineNumber, what);
                // A failed reading carries no entries, only the problem.
                reading.gazetteer = {};
            };
            // A place line must end in a line feed: without one the file may have been cut in the
            // middle of a line. A final comment or empty line needs none.
            if (end == text.size()) {
                problem("the line ends without a line end: the file is cut short");
                return reading;
            }
            // Checked before fieldsAt, whose splitting depends on there being exactly eight tabs.
            if (std::count(line.begin(), line.end(), '\t') != kFieldCount - 1) {
                problem(
                    fmt::format("{} fields, expected {}", std::count(line.begin(), line.end(), '\t') + 1, kFieldCount));
                return reading;
            }
            const auto fields = fieldsAt(text, offset);
            const std::optional<double> latitude = number(fields[kLatitude]);
            const std::optional<double> longitude = number(fields[kLongitude]);
            if (fields[kName].empty() || fields[kZone].empty()) {
                problem("a place without a name or a time zone");
                return reading;
            }
            // A zone's name is letters, digits and "/_+-" ("America/Port-au-Prince", "Etc/GMT+5").
            if (!std::all_of(fields[kZone].begin(), fields[kZone].end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '+' ||
                           c == '-';
                })) {
                problem("the time zone is not a zone's name");
                return reading;
            }

            if (!latitude || std::abs(*latitude) > 90 || !longitude || std::abs(*longitude) > 180) {
                problem("the latitude or longitude is not a number of degrees in range");
                return reading;
            }
            if (!integer(fields[kPopulation])) {
                problem("the population is not a whole number");
                return reading;
            }
            // Both offsets are taken before the keys are appended: the line's start in the text
            // and its key line's start.
            gazetteer.entries.push_back(
                {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(gazetteer.keys.size())});
            const std::string key = foldPlaceName(fields[kName]);
            gazetteer.keys += key;
            // The own keys are copied as written, so the file must give them already folded to
            // match folded queries.
            if (!fields[kOwnKeys].empty()) (gazetteer.keys += '|') += fields[kOwnKeys];
            // The name with its letters written out ("tromsoe"), where that differs.
            if (std::any_of(fields[kName].begin(), fields[kName].end(), [](char c) { return (c & 0x80) != 0; }))
                if (const std::string written = transliteratedPlaceName(fields[kName]);
                    written != key && matchIn(fields[kOwnKeys], written, Match::ownName, false) == Match::none)
                    (gazetteer.keys += '|') += written;
            (gazetteer.keys += '\t') += fields[kOtherKeys];
            gazetteer.keys += '\n';
        }
        offset = end + 1;
    }
    // Key offsets are 32-bit too; this is checked after building, since the keys can exceed the
    // text.
    if (gazetteer.keys.size() >= std::numeric_limits<std::uint32_t>::max()) {
        reading.problem = "the file holds too many names";
        reading.gazetteer = {};
        return reading;
    }
    // The text moves in only at the end; entry offsets point into it and stay valid because a
    // moved string keeps its bytes.
    gazetteer.text = std::move(text);
    return reading;
}

Place placeAt(const Gazetteer& gazetteer, std::size_t index)
{
    // Each field was checked by readGazetteer, so these dereferences hold for any stored index.
    const auto fields = fieldsOf(gazetteer, index);
    return {std::string(fields[kName]), std::string(fields[kCountry]), std::string(fields[kAdmin1]),
            *number(fields[kLatitude]), *number(fields[kLongitude]),   *integer(fields[kPopulation]),
            std::string(fields[kZone]),   gazetteer.entries[index].line};
}

std::size_t gazetteerLine(const Gazetteer& gazetteer, const Place& place)
{
    const auto start = gazetteer.text.begin();
    // Counts the line feeds before the place's offset, 1-based. Only CRs before LFs were removed,
    // so this is also its line in the file as read.
    return 1 + static_cast<std::size_t>(std::count(start, start + place.offset, '\n'));
}

PlaceLookup findPlace(const Gazetteer& gazetteer, std::string_view typed)
{
    const Query query = parseQuery(typed);
    std::map<std::string, std::vector<Hit>> known;
    // The query's own hits go into the cache first, so a candidate with the same folded name
    // reuses them.
    const std::vector<Hit>& all = known.emplace(query.key, hitsOf(gazetteer, query.key)).first->second;
    const std::vector<Hit> hits = narrowed(gazetteer, all, query);
    PlaceLookup lookup;
    // Counts the matches after narrowing by country and region.
    lookup.matches = hits.size();
    if (const std::optional<std::size_t> chosen = chosenOf(gazetteer, hits, query)) {
        lookup.chosen = true;
        // Without an ordinal the chosen place is reported as rank 1.
        lookup.rank = query.ordinal.value_or(1);
        lookup.candidates.push_back(candidateAt(gazetteer, *chosen, known));
    }
    for (const Hit& hit : hits) {
        if (lookup.candidates.size() >= kListedCandidates) break;
        // The chosen place is listed first, so it is skipped when the loop meets it among the
        // hits.
        if (lookup.chosen && hit.index == lookup.candidates.front().index) continue;
        lookup.candidates.push_back(candidateAt(gazetteer, hit.index, known));
    }
    return lookup;
}

std::vector<PlaceCandidate> suggestPlaces(const Gazetteer& gazetteer, std::string_view typed, std::size_t limit)
{
    std::vector<PlaceCandidate> suggestions;
    std::map<std::string, std::vector<Hit>> known;
    const std::string key = foldPlaceName(typed);
    if (key.empty()) return suggestions;
    const auto begins = [&](std::string_view list) {
        while (true) {
            const std::size_t bar = list.find('|');
            // A prefix match against each key: "osl" matches "oslo". An empty list gives one empty
            // key, which "osl" does not begin.
            if (list.substr(0, bar).starts_with(key)) return true;
            if (bar == std::string_view::npos) return false;
            list.remove_prefix(bar + 1);
        }
    };
    for (std::size_t i = 0; i < gazetteer.entries.size() && suggestions.size() < limit; ++i) {
        const std::string_view keys = keysOf(gazetteer, i);
        const std::size_t tab = keys.find('\t');
        // tab + 1 < keys.size() skips the second search when the other keys are empty.
        if (begins(keys.substr(0, tab)) || (tab + 1 < keys.size() && begins(keys.substr(tab + 1))))
            suggestions.push_back(candidateAt(gazetteer, i, known));
    }
    return suggestions;
}

std::string describeCandidate(const PlaceCandidate& candidate)
{
    const Place& place = candidate.place;
    const std::string digits = std::to_string(place.population);
    std::string people;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each group of three digits from the right: "1234567" gets commas at
        // i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) people += ',';
        people += digits[i];
    }
    // Coordinates are shown unsigned with a hemisphere letter; 0 counts as N or E.
    return fmt::format("{}, {}, {} people, {:.2f}{} {:.2f}{}",
                       place.admin1.empty() ? place.country : place.country + "-" + place.admin1, place.zone, people,
                       std::abs(place.latitude), place.latitude < 0 ? 'S' : 'N', std::abs(place.longitude),
                       place.longitude < 0 ? 'W' : 'E');
}

std::string placeNameForPage(std::string_view name)
{
    std::string page;
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = 1;
        const char32_t code = decode(name, at, length);
        // Each character is converted on its own, so one unshowable character is replaced without
        // losing the rest.
        const Windows1252Text one = utf8ToWindows1252(name.substr(at, length));
        // Control characters and DEL are treated as unshowable too; they fall back to the fold
        // table's letters, else '?', so the result is all single-byte Windows-1252 text.
        if (!one.unshowable && code >= 0x20 && code != 0x7F)
            page += one.text;
        else if (const FoldedCharacter* entry = folded(code))
            page += entry->letters;
        else
            page += '?';
        at += length;
    }
    return page;
}

}  // namespace tq
