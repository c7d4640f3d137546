// Every text printed on the pages, apart from numbers and the footer, in
// one table per language (part of the language's record, plates/language_texts.h).
//
// Texts are the bytes the page font shows: Windows-1252, one byte per
// character. The tables are written as UTF-8 and converted by the compiler
// ("Löwe"_w1252), so a translator reads and corrects them as plain text.
#pragma once

#include <array>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

using SignTexts = std::array<std::string_view, 12>;    // one per zodiac sign, Aries to Pisces
using MonthTexts = std::array<std::string_view, 12>;   // January to December
using CompassTexts = std::array<std::string_view, 4>;  // at azimuth 0, 90, 180, 270: north, west, south, east

// Where the texts of the calendar ring, the legend and the caption go.
enum class TextFit {
    classic,   // the historical places, fixed for the classic texts
    measured,  // laid out from the Helvetica widths of the texts, for texts of any length
};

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
    // Added with the translations; the classic kit does not use them.
    std::string_view northSuffix;  // after the latitude in degrees on a northern plate
    char decimalSeparator = '.';   // in the latitude of the caption
    TextFit placement = TextFit::classic;
};

// The texts of the classic kit: English and German month abbreviations, Latin
// and German sign names, German compass letters (O for east) and caption.
extern const KitTexts& kClassicTexts;

// The same texts for a southern kit: its plate is the mirror image of a
// northern plate, so the horizon point below the pivot is the south point
// and the one above it the north point; east and west keep their letters.
extern const KitTexts& kClassicSouthTexts;

// The texts of a kit: its language's table (see textLanguage), for its hemisphere.
const KitTexts& kitTexts(const KitOptions& options);

// The same for a language and hemisphere.
const KitTexts& kitTexts(Language language, Hemisphere hemisphere);

}  // namespace tq
