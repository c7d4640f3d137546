// Every text printed on the pages, apart from numbers and the footer, in
// one table per language: a translation is one more table.
//
// Texts are the bytes the page font shows: Windows-1252, one byte per
// character (0xB0 is the degree sign, 0xF6 o with diaeresis, 0xFC u with
// diaeresis).
#pragma once

#include <array>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

using SignTexts = std::array<std::string_view, 12>;    // one per zodiac sign, Aries to Pisces
using MonthTexts = std::array<std::string_view, 12>;   // January to December
using CompassTexts = std::array<std::string_view, 4>;  // at azimuth 0, 90, 180, 270: north, west, south, east

struct KitTexts {
    // Mater back and rete.
    MonthTexts months;            // on the calendar ring
    SignTexts signAbbreviations;  // on the zodiac ring, the ecliptic ring and in the legend
    SignTexts latinSignNames;     // the legend's second column
    SignTexts localSignNames;     // the legend's third column
    // Mater front.
    CompassTexts compass;                     // the cardinal points of the horizon
    std::string_view latitudeCaption;         // before the latitude in degrees
    std::string_view southSuffix;             // after the latitude in degrees on a southern plate
    std::array<std::string_view, 3> credits;  // below the caption
};

// The texts of the classic kit: English and German month abbreviations, Latin
// and German sign names, German compass letters (O for east) and caption.
extern const KitTexts kClassicTexts;

// The same texts for a southern kit: its plate is the mirror image of a
// northern plate, so the horizon point below the pivot is the south point
// and the one above it the north point; east and west keep their letters.
extern const KitTexts kClassicSouthTexts;

const KitTexts& kitTexts(const KitOptions& options);

}  // namespace tq
