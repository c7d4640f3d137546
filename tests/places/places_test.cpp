// The gazetteer that ships with the program, searched as a user types.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/latitude_text.h"
#include "app/place_setting.h"
#include "places/places.h"

namespace tq {
namespace {

// The file is read once, when the static is first initialised; the check of its problem runs on
// every call, so any test that reaches the gazetteer fails if the shipped file could not be read.
const Gazetteer& bundled()
{
    static const GazetteerReading reading = readGazetteerFile(TESSARINDOL_SOURCE_DIR "/data/places.txt");
    EXPECT_EQ(reading.problem, "");
    return reading.gazetteer;
}

// Each typed text must choose one town, the first candidate, lying within 0.05 degree (three
// minutes of arc) of the atlas position. The cases cover capitals, lost accents, letters written
// out in two, stray spaces, and a country and state after a comma.
TEST(Gazetteer, FindsTownsWhereAnAtlasPutsThem)
{
    // Coordinates from the towns' published positions (degrees, minutes),
    // zones from the IANA database's zone.tab.
    struct Case {
        const char* typed;
        const char* name;
        double latitude;   // degrees
        double longitude;  // degrees
        const char* zone;
    };
    const Case cases[] = {
        {"Sydney", "Sydney", -(33 + 52.0 / 60), 151 + 12.0 / 60, "Australia/Sydney"},
        {"São Paulo", "São Paulo", -(23 + 33.0 / 60), -(46 + 38.0 / 60), "America/Sao_Paulo"},
        {"Sao Paulo", "São Paulo", -(23 + 33.0 / 60), -(46 + 38.0 / 60), "America/Sao_Paulo"},
        {"zurich", "Zürich", 47 + 22.0 / 60, 8 + 33.0 / 60, "Europe/Zurich"},
        {"ZÜRICH", "Zürich", 47 + 22.0 / 60, 8 + 33.0 / 60, "Europe/Zurich"},
        {"Zuerich", "Zürich", 47 + 22.0 / 60, 8 + 33.0 / 60, "Europe/Zurich"},
        {"Reykjavík", "Reykjavík", 64 + 8.0 / 60, -(21 + 56.0 / 60), "Atlantic/Reykjavik"},
        {"reykjavik", "Reykjavík", 64 + 8.0 / 60, -(21 + 56.0 / 60), "Atlantic/Reykjavik"},
        {"München", "Munich", 48 + 8.0 / 60, 11 + 34.0 / 60, "Europe/Berlin"},  // GeoNames' name is English
        {"Berlin", "Berlin", 52 + 31.0 / 60, 13 + 24.0 / 60, "Europe/Berlin"},
        {"Berlin, US-NH", "Berlin", 44 + 28.0 / 60, -(71 + 11.0 / 60), "America/New_York"},
        {"Frankfurt (Oder)", "Frankfurt (Oder)", 52 + 21.0 / 60, 14 + 33.0 / 60, "Europe/Berlin"},
        {"  frankfurt   am main ", "Frankfurt am Main", 50 + 7.0 / 60, 8 + 41.0 / 60, "Europe/Berlin"},
        // Letters written out in two, as without a Nordic or German keyboard.
        {"Tromsoe", "Tromsø", 69 + 39.0 / 60, 18 + 57.0 / 60, "Europe/Oslo"},
        {"Bodoe", "Bodø", 67 + 17.0 / 60, 14 + 24.0 / 60, "Europe/Oslo"},
        {"Malmoe", "Malmö", 55 + 36.0 / 60, 13 + 0.0 / 60, "Europe/Stockholm"},
        {"Jyvaeskylae", "Jyväskylä", 62 + 14.0 / 60, 25 + 44.0 / 60, "Europe/Helsinki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PlaceLookup lookup = findPlace(bundled(), c.typed);
        // chosen means the text picked a single town; the ASSERT ends the case before front() is
        // read otherwise.
        ASSERT_TRUE(lookup.chosen);
        const Place& place = lookup.candidates.front().place;
        EXPECT_EQ(place.name, c.name);
        EXPECT_NEAR(place.latitude, c.latitude, 0.05);
        EXPECT_NEAR(place.longitude, c.longitude, 0.05);
        EXPECT_EQ(place.zone, c.zone);
    }
}

// Text shared by several towns chooses none. matches counts those towns, and the candidates give
// their typeAs texts in the expected order. Each such text, looked up again, must choose the same
// town by gazetteer index; names cannot tell these towns apart.
TEST(Gazetteer, SharedNamesListEveryTownWithTextThatChoosesIt)
{
    struct Case {
        const char* typed;
        std::vector<std::string> listed;  // what to type for each, largest first
    };
    // A country after the comma narrows the towns without choosing one: "Berlin, US" still leaves
    // six, told apart by state.
    const Case cases[] = {
        {"Frankfurt", {"Frankfurt am Main", "Frankfurt (Oder)"}},
        {"frankfurt, de", {"Frankfurt am Main", "Frankfurt (Oder)"}},
        {"Berlin, US",
         {"Berlin, US-NH", "Berlin, US-NJ", "Berlin, US-WI", "Berlin, US-MD", "Berlin, US-MA", "Berlin, US-PA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PlaceLookup lookup = findPlace(bundled(), c.typed);
        EXPECT_FALSE(lookup.chosen);
        EXPECT_EQ(lookup.matches, c.listed.size());
        std::vector<std::string> listed;
        for (const PlaceCandidate& candidate : lookup.candidates) {
            listed.push_back(candidate.typeAs);
            // Typed as shown, the text gives that town and no other.
            const PlaceLookup again = findPlace(bundled(), candidate.typeAs);
            ASSERT_TRUE(again.chosen) << candidate.typeAs;
            EXPECT_EQ(again.candidates.front().index, candidate.index) << candidate.typeAs;
        }
        EXPECT_EQ(listed, c.listed);
    }
}

// Repeats the round trip of the test above over names with many towns; only the property is
// checked, not how many towns are listed.
TEST(Gazetteer, TheTextShownForATownAlwaysChoosesIt)
{
    // Springfield: 21 towns, most of them in the US, two in one state.
    for (const char* typed : {"Springfield", "Springfield, US", "San Jose", "Newport", "Paris", "London"}) {
        SCOPED_TRACE(typed);
        for (const PlaceCandidate& candidate : findPlace(bundled(), typed).candidates) {
            const PlaceLookup again = findPlace(bundled(), candidate.typeAs);
            ASSERT_TRUE(again.chosen) << candidate.typeAs;
            EXPECT_EQ(again.candidates.front().index, candidate.index) << candidate.typeAs;
        }
    }
}

// Unknown text, empty text and a known name with a country it lacks all give no candidates.
// suggestPlaces caps its answer at the limit. "zür" fills all five places with Zürich first, and
// "frankfurt" returns only two towns under a limit of ten.
TEST(Gazetteer, UnknownNamesAndSuggestions)
{
    EXPECT_TRUE(findPlace(bundled(), "Xyzzyville").candidates.empty());
    EXPECT_TRUE(findPlace(bundled(), "").candidates.empty());
    EXPECT_TRUE(findPlace(bundled(), "Zürich, DE").candidates.empty());
    const std::vector<PlaceCandidate> suggested = suggestPlaces(bundled(), "zür", 5);
    // The ASSERT stops the test before front() is read if fewer than five came back.
    ASSERT_EQ(suggested.size(), 5u);
    EXPECT_EQ(suggested.front().place.name, "Zürich");
    EXPECT_EQ(suggestPlaces(bundled(), "frankfurt", 10).size(), 2u);
    EXPECT_EQ(suggestPlaces(bundled(), "Sao Paulo", 1).front().place.name, "São Paulo");
}

// foldPlaceName gives the search key: lower case, marks dropped, ß as ss and Æ as ae, spaces
// trimmed and runs made one. placeNameForPage keeps case and spacing and writes Windows-1252. Łódź
// shows that letters outside it lose their marks, and Москва that another script is printed as one
// question mark a letter.
TEST(Gazetteer, FoldsNamesAsTyped)
{
    struct Case {
        const char* name;
        const char* key;   // the search key
        const char* page;  // as the pages print it, Windows-1252
    };
    // A hex escape runs on through every following hex digit, so where d, e or b comes after an
    // escaped byte the literal is split in two.
    const Case cases[] = {
        {"Zürich", "zurich", "Z\xFCrich"},
        {"São Paulo", "sao paulo", "S\xE3o Paulo"},
        {"Reykjavík", "reykjavik", "Reykjav\xEDk"},
        {"Łódź", "lodz",
         "L\xF3"
         "dz"},
        {"Straße", "strasse",
         "Stra\xDF"
         "e"},
        {"  Hà   Nội ", "ha noi", "  H\xE0   Noi "},
        {"Ærøskøbing", "aeroskobing",
         "\xC6r\xF8sk\xF8"
         "bing"},
        {"Москва", "Москва", "??????"},  // other scripts are searched as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(foldPlaceName(c.name), c.key);
        EXPECT_EQ(placeNameForPage(c.name), c.page);
    }
    // The second key, with the letters written out in two.
    EXPECT_EQ(transliteratedPlaceName("Ærøskøbing"), "aeroeskoebing");
    EXPECT_EQ(transliteratedPlaceName("ÅLESUND"), "aalesund");
    EXPECT_EQ(transliteratedPlaceName("Gießen an der Lahn"), "giessen an der lahn");
    EXPECT_EQ(transliteratedPlaceName("Düsseldorf"), "duesseldorf");
    // A mark with no two-letter spelling, as on São, is dropped as in the first key. The keys
    // differ only where a letter has one: aeroskobing against aeroeskoebing.
    EXPECT_EQ(transliteratedPlaceName("São Paulo"), "sao paulo");
}

// readGazetteer takes the file's text as nine tab-separated fields a line, passing over lines
// starting with '#'. An out-of-range latitude or longitude, a number field holding "many", a
// missing field, an empty zone or non-UTF-8 bytes refuse the whole read. No entry is kept even
// when earlier lines were good.
TEST(Gazetteer, DamagedFilesAreRefusedByLine)
{
    const std::string good = "Zürich\tzuerich\t\tCH\tZH\t47.3667\t8.5500\t341730\tEurope/Zurich\n";
    struct Case {
        std::string text;
        const char* problem;  // empty: read
    };
    const Case cases[] = {
        {"# comment\n" + good, ""},
        {good + "Nowhere\t\t\tXX\t\t91.0\t0.0\t5\tUTC\n", "line 2"},
        {good + "Nowhere\t\t\tXX\t\t10.0\t180.5\t5\tUTC\n", "line 2"},
        {"Nowhere\t\t\tXX\t\t10.0\t10.0\tmany\tUTC\n", "line 1"},
        {"Nowhere\t\t\tXX\t10.0\t10.0\t5\tUTC\n", "line 1: 8 fields"},
        {"Nowhere\t\t\tXX\t\t10.0\t10.0\t5\t\n", "line 1"},
        {"Z\xFCrich\t\t\tCH\tZH\t47.3667\t8.5500\t341730\tEurope/Zurich\n", "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const GazetteerReading reading = readGazetteer(c.text);
        // An empty problem marks a case that must read; its one line gives one entry.
        if (*c.problem == '\0') {
            EXPECT_EQ(reading.problem, "");
            EXPECT_EQ(reading.gazetteer.entries.size(), 1u);
        } else {
            EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << reading.problem;
            EXPECT_TRUE(reading.gazetteer.entries.empty());
        }
    }
}

// parseLongitude returns degrees east, or nothing for text it refuses. It accepts -180 to 180
// inclusive, a minus or a letter E or W (never a sign with a letter), one decimal comma, a degree
// sign and the typographic minus. It refuses exponents, nan, thousands separators and a latitude's
// N.
TEST(Longitude, ReadAsTyped)
{
    struct Case {
        const char* text;
        std::optional<double> degrees;  // east positive
    };
    const Case cases[] = {
        {"13.4", 13.4},           {"-3.7", -3.7},          {"13.4E", 13.4},
        {"3.7W", -3.7},           {"3.7w", -3.7},          {"180", 180},
        {"-180", -180},           {"180.0W", -180},        {"0", 0},
        {"180.01", std::nullopt}, {"-3.7W", std::nullopt}, {"+3.7E", std::nullopt},
        {"W", std::nullopt},      {"13,4", 13.4},          {"13.4N", std::nullopt},
        {"", std::nullopt},       {"nan", std::nullopt},   {"1e2", std::nullopt},
        // Written as a latitude may be: a decimal comma, a degree sign, a
        // space before the letter, the typographic minus, spaces around.
        {"3,7W", -3.7},           {"3.7° W", -3.7},        {"\u22123.7", -3.7},
        {" 13.4 ", 13.4},         {"13,4,5", std::nullopt}, {"1.000,5", std::nullopt},
        {"\u22123.7W", std::nullopt}, {"180,01", std::nullopt},
    };
    // An optional compares presence and then value with ==, so "13,4" must yield the very double
    // 13.4, not a near one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseLongitude(c.text), c.degrees);
    }
}

}  // namespace
}  // namespace tq
