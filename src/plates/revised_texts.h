// The words the revised mater pages add to the kit's texts (months, signs,
// compass letters and caption come from the kit's own tables): the names of
// the shadow square's two scales and the instructions printed on the rule
// strips, one table per language (part of the language's record, plates/language_texts.h).
#pragma once

#include <array>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

struct RevisedMaterTexts {
    std::string_view umbraRecta;      // the scale along the bottom of the shadow square: shadow on the ground
    std::string_view umbraVersa;      // the scale along its sides: shadow on a wall
    std::string_view fold;            // beside the fold line of a sighting vane
    std::string_view vane;            // on a sighting vane, before it is cut out
    std::string_view sunDeclination;  // heading of the legend's column of the Sun's declination
    // The plate's compass points between the cardinal ones (whose letters
    // are the kit's): north-east, south-east, south-west, north-west.
    std::array<std::string_view, 4> intercardinal;
    // The key of the twilight lines, in two rows: which depth of the sun
    // below the horizon ends which twilight.
    std::array<std::string_view, 2> twilightKey;
    // The key of the back's clock-correction ring (between the calendar and
    // the zodiac), in two rows: what it gives, and how it is added.
    std::array<std::string_view, 2> correctionKey;
    // The clock time on the plate, by the hour rim: {min} is the longitude
    // correction with its sign ("+ 6.4"), {lon} the longitude ("13.4° E"),
    // {zone} the zone's standard offset ("UTC+1").
    std::string_view clockFormula;
    std::string_view summerTime;  // under the formula, where the zone keeps summer time
};

// The table of the language the pages are set in (textLanguage: English
// when no language is chosen).
const RevisedMaterTexts& revisedMaterTexts(const KitOptions& options);

// The table of one language; `classic` gives the English table.
const RevisedMaterTexts& revisedMaterTexts(Language language);

}  // namespace tq
