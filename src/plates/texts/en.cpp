// English texts of the kit.
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// The English labels printed on the plates. Designated initializers must follow the member order
// of KitTexts, so a field cannot move here without the declaration moving too; fields left out
// take their defaults. signAbbreviations matches kSignAbbreviations entry for entry, Aries to
// Pisces, as do the Latin and English name lists. decimalSeparator is the point here, where the
// German set has the comma. The first two credits entries are the same bare strings as in German;
// only the third, with the suffix, is translated.
constexpr KitTexts kPage{
    .months = {"JANUARY"_w1252, "FEBRUARY"_w1252, "MARCH"_w1252, "APRIL"_w1252, "MAY"_w1252, "JUNE"_w1252, "JULY"_w1252,
               "AUGUST"_w1252, "SEPTEMBER"_w1252, "OCTOBER"_w1252, "NOVEMBER"_w1252, "DECEMBER"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Ram"_w1252, "Bull"_w1252, "Twins"_w1252, "Crab"_w1252, "Lion"_w1252, "Virgin"_w1252,
                       "Scales"_w1252, "Scorpion"_w1252, "Archer"_w1252, "Sea-goat"_w1252, "Water-bearer"_w1252,
                       "Fishes"_w1252},
    // North, west, south, east.
    .compass = {"N"_w1252, "W"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "by N. Torrik and E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = '.',
    .placement = TextFit::measured,
};

// The Latin names of the two scales are those written on astrolabes; the
// words after them say, in each language, what the scale measures.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: shadow on the ground"_w1252,
    .umbraVersa = "umbra versa: shadow on a wall"_w1252,
    .fold = "fold"_w1252,
    .vane = "vane"_w1252,
    .sunDeclination = "Sun's declination"_w1252,
    .intercardinal = {"NE", "SE", "SW", "NW"},
    .twilightKey = {"twilight: -6° civil, -12° nautical,"_w1252, "-18° astronomical"_w1252},
    .correctionKey = {"clock correction (ring outside the calendar), minutes:"_w1252, "sundial + correction = local mean time"_w1252},
    .clockFormula = "clock = sundial + correction {min} min ({lon} in {zone})"_w1252,
    .summerTime = "in summer time add 1 h"_w1252,
};

// The English guide, field for field the same shape as the German one, with the same brace names
// left for filling in each field, such as {date}, {star}, {alt}, {side}, {sign} and {time} in
// starExample. seasonDates gives 22 March, 22 June, 23 September and 23 December, and
// seasonDayDates has the same four months with {d} for the day. The 4 minutes per degree in
// clockTimeText follows from the sky turning 360° in 24 hours, 15° an hour: a place 7.5° west of
// its zone's meridian is 30 minutes behind. cutoutRete's caption and cutter's cutoutPictureCaption
// both begin with 2, like the second entry of pictureCaptions.
constexpr GuideTexts kGuide{
    .title = "Your astrolabe: how to build it and use it"_w1252,
    .forLatitude = "Drawn for latitude {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = '.',
    .pictureCaptions = {"1  Mater back: paper glued to card"_w1252,
                        "2  Rete: transparency film (stars not shown)"_w1252,
                        "3  Mater front: paper glued to card"_w1252, "4  Rule strips: paper glued to card"_w1252},
    .printHeading = "Print"_w1252,
    .printText =
        "Print every page at 100~% (actual size, not fit to page): the parts fit together only at "
        "the true scale. Measure the scale bar at the foot of this page: it must be 10~cm and 4~in "
        "long. Print the rete on transparency film, so that the plate shows through it, and the "
        "other pages on paper."_w1252,
    .buildHeading = "Cut out and assemble"_w1252,
    .buildText =
        "Glue the mater back and the mater front onto the two sides of a thin card, holding it "
        "against a window so that the two pivot marks meet. Let it dry flat. Cut out the disc along "
        "its outer circle, the rete along its outer ring and the rule strips along their outlines. "
        "Pierce every pivot mark with a needle and widen the hole for a paper fastener. Stack, from "
        "the back: a rule strip as the alidade, the mater, the rete, a rule. Push the fastener "
        "through all of them and open its legs so that the parts turn with light friction."_w1252,
    .stackLabels = {"paper fastener"_w1252, "rule"_w1252, "rete (film)"_w1252, "mater (card)"_w1252, "alidade"_w1252},
    .useHeading = "Use it"_w1252,
    .useTexts = {"The plate on the front is your horizon: the horizon line, the circles of equal altitude "
                 "(almucantars, every 10°) and the azimuth lines. The rete is the sky, which turns over it "
                 "once a day: the stars on its star map, the sun on its ecliptic. Azimuths here count from "
                 "north through east."_w1252,
                 "The sun's place: on the back, lay the alidade from the pivot through the date on the "
                 "calendar ring. It points to the sun's sign and degree on the zodiac ring; find that point "
                 "on the ecliptic of the rete."_w1252,
                 "The time: lay the rule over the sun's point and read the hour on the rim of the front. It "
                 "is local solar time, as a sundial shows it: the kit leaves out the equation of time (up to "
                 "16 minutes), your longitude within the time zone and summer time."_w1252,
                 "Sunrise and sunset: turn the rete until the sun's point lies on the horizon in the east "
                 "(sunrise) or in the west (sunset). Read the time, and the azimuth on the azimuth lines. "
                 "The day's length is the time from sunrise to sunset."_w1252,
                 "The time at night: measure a star's altitude with the alidade, turn the rete until the "
                 "star lies on that almucantar on its side of the sky (east or west), and read the time at "
                 "the sun's point."_w1252},
    .examplesHeading = "Worked examples for {lat}"_w1252,
    .tableHeader = {"Date"_w1252, "Sunrise"_w1252, "Azimuth"_w1252, "Sunset"_w1252, "Azimuth"_w1252,
                    "Day length"_w1252},
    .seasonDates = {"22 March"_w1252, "22 June"_w1252, "23 September"_w1252, "23 December"_w1252},
    .neverSets = "the sun does not set"_w1252,
    .neverRises = "the sun does not rise"_w1252,
    .alongHorizon = "the sun runs along the horizon"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "The sun's centre on the horizon, no refraction; obliquity of the ecliptic {eps}°; "
        "times in local solar time."_w1252,
    .starExample =
        "Night of {date}: you measure {star} at {alt}° altitude {side}. Turn the rete until "
        "{star} lies on the {alt}° almucantar {side}; the rule over the sun's point ({sign}) "
        "shows {time}."_w1252,
    .west = "in the west"_w1252,
    .east = "in the east"_w1252,
    .capricornStart = "start of Capricorn"_w1252,
    .cancerStart = "start of Cancer"_w1252,
    .noStarExample =
        "At this latitude every star circles at almost the same altitude: its altitude "
        "cannot tell the time, its azimuth can."_w1252,
    .partsHeading = "The parts and their names"_w1252,
    .partsTexts = {"The mater (Latin for “mother”) is the card disc that holds everything; it hangs from the ring "
                   "at its top, the throne. Its front carries the plate, drawn for your latitude: your horizon and "
                   "the sky above it. The rete (Latin for “net”) is the see-through disc of the sky that turns over "
                   "the plate. The rule, the strip on the front, turns over the rete to read times. The alidade, the "
                   "strip on the back, has two sighting vanes, small flaps with a pinhole each: you aim it at a star "
                   "to measure the star's altitude."_w1252,
                   "Altitude is how high something stands above the horizon: 0° on the horizon, 90° straight "
                   "overhead; an almucantar is a circle on the plate through all the points of one altitude. "
                   "Azimuth is the direction along the horizon, counted from north (0°) through east (90°), south "
                   "(180°) and west (270°). The ecliptic is the sun's path through the stars in a year: the "
                   "off-centre ring of the rete, divided into the twelve signs of the zodiac."_w1252},
    .revisedBuildText =
        "Glue the mater back and front onto the two sides of a thin card, holding it against a window so that "
        "the two pivot marks meet; let it dry flat. Cut out the disc with its ring, the rete and the two "
        "strips. With a needle, pierce every pivot mark, every pinhole and the hole of the ring; widen the "
        "pivot holes for a paper fastener. The two strips are alike: on the one that becomes the alidade, cut "
        "the two vanes free on three sides and fold them upright along the dashed line; on the other, the "
        "rule, leave them flat. Stack, from the back: the alidade (vanes outwards), the mater, the rete, the "
        "rule. Push the fastener through all of them and open its legs so that the parts turn with light "
        "friction. Tie a loop of thread through the ring."_w1252,
    .sightHeading = "Measure the altitude of a star"_w1252,
    .sightText =
        "Hold the astrolabe up by its thread so that it hangs straight down, with its back towards you. "
        "Turn yourself until the star lies in the plane of the disc, off to one side of it. Turn the "
        "alidade until you see the star through both pinholes, one behind the other. Then, without moving "
        "the alidade, read the star's altitude where its edge crosses the altitude scale on the rim of the "
        "back."_w1252,
    .sunSafetyHeading = "Never look at the sun!"_w1252,
    .sunSafetyText =
        "Never look at the sun, not through the vanes and not without them: its light can blind you for "
        "life in a moment. To measure the sun's altitude, let the astrolabe hang with its edge towards the "
        "sun and turn the alidade until the shadow of the upper vane falls exactly on the lower vane, or "
        "until the spot of light through the upper pinhole falls on the lower pinhole. Watch the shadow or "
        "the spot on the lower vane, never the sun. Then read the altitude as for a star."_w1252,
    .revisedTimeText =
        "The time: lay the rule over the sun's point and read the hour on the 24-hour scale of the rim. 12 "
        "is noon, when the sun crosses the meridian (the line from north to south through the point "
        "overhead) and stands highest; 24 is midnight (00:00). This is local sun time, the time a sundial "
        "shows."_w1252,
    .sunTimeText =
        "A watch keeps another time: it differs from the sun's by up to 16~minutes over the year (the equation "
        "of time), by your longitude within the time zone (4~minutes for every degree from the zone's meridian) "
        "and by an hour in summer time."_w1252,
    .clockTimeText =
        "From sun time to your watch, add the minutes of the correction ring on the back where the alidade laid "
        "through the date crosses it (the equation of time), the plate's correction from its clock formula "
        "(4~minutes for every degree west of the zone's meridian) and, in summer time, an hour; a minus sign "
        "means take off. From the watch to the rule, take them off."_w1252,
    .setReteText =
        "What is up now: find the sun's place on the ecliptic for today's date, lay the rule over it and "
        "turn the rete and the rule together until the rule points at the time on the 24-hour scale. The "
        "rete now shows the sky of that moment: the stars inside the horizon circle are above the horizon, "
        "the others below it; a star near the eastern horizon is rising, one near the western horizon is "
        "setting."_w1252,
    .sunriseText =
        "Sunrise and sunset: turn the rete until the sun's point lies on the dotted line just outside the "
        "horizon, in the east for sunrise, in the west for sunset; read the time, and the azimuth on the "
        "azimuth lines. The line is 0.83° below the horizon: almanacs count from the sun's upper edge, 0.27° "
        "above its centre, and the air lifts the sun 0.57°, so it rises a few minutes before its centre reaches "
        "the horizon line."_w1252,
    .twilightText =
        "Twilight: the three dashed lines beyond the horizon mark the sun 6°, 12° and 18° below it. Up to the "
        "6° line it is civil twilight (light enough to read outdoors), to 12° nautical (the brightest stars and "
        "the horizon both seen), to 18° astronomical; beyond, the sky is fully dark."_w1252,
    .seasonDayDates = {"{d} March"_w1252, "{d} June"_w1252, "{d} September"_w1252, "{d} December"_w1252},
    .nightDays = "{a}/{b}"_w1252,
    .almanacNote =
        "Sunrise and sunset as almanacs give them: the sun's upper edge on the horizon, with the usual refraction "
        "(its centre 0.83° below the horizon); dates of {year}; times in local solar time."_w1252,
    .longitudeLetters = {"E"_w1252, "W"_w1252},
    .standardTime = "standard time"_w1252,
    .summerTime = "summer time"_w1252,
    .clockNote =
        "Sunrise and sunset as almanacs give them: the sun's upper edge on the horizon, with the usual refraction "
        "(its centre 0.83° below the horizon); dates of {year}; times on the clock at {lon}: {states}."_w1252,
    .sunriseWorked =
        "For example, on {date} the rule over the sun's point on the dotted line in the east shows {sun}, the "
        "table's sunrise."_w1252,
    .clockSunrise =
        "For example, sunrise on {date}: with the sun's point on the dotted line in the east, the rule shows "
        "{sun} sun time."_w1252,
    .clockNoon = "For example, on {date} the sun crosses the meridian at 12:00 sun time."_w1252,
    .clockSteps = "With the ring and the plate: {sum}~min = {std} standard time ({utc})"_w1252,
    .clockSummer = "; in summer time {clock} ({utc})"_w1252,
    .asInTable = ", as in the table"_w1252,
    .watchWorked = "Back from {watch} on your watch: {back} = {sun} sun time, where the rule goes."_w1252,
    .starClock = "{sun} sun time, on the clock {time} {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "The times are for {place}; the plate is drawn for {plate}."_w1252,
    .nextDay = "{time} (+1 day)"_w1252,
    .previousDay = "{time} (–1 day)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Rete: paper glued to card, cut out (pointers not shown)"_w1252,
            .printText =
                "Print every page at 100~% (actual size, not fit to page): the parts fit together only at the "
                "true scale. Measure the scale bar at the foot of this page: it must be 10~cm and 4~in long. "
                "Print all the pages on paper, the rete too: glued to card, it is cut out as one openwork piece "
                "(its page can also be the template for cutting it from wood, acrylic or brass)."_w1252,
            .buildText =
                "Glue the mater back and the mater front onto the two sides of a thin card, holding it against a "
                "window so that the two pivot marks meet, and the rete onto a card of its own. Let them dry flat. "
                "Cut out the disc along its outer circle and the rule strips along their outlines. Cut the rete "
                "along its outline: keep the rings, the spokes and the pointers (the hatched material) and cut "
                "away the open parts between them, the small ones first and the outer edge last. Pierce every "
                "pivot mark with a needle and widen the hole for a paper fastener. Stack, from the back: a rule "
                "strip as the alidade, the mater, the rete, a rule. Push the fastener through all of them and "
                "open its legs so that the parts turn with light friction."_w1252,
            .stackLabel = "rete (card)"_w1252,
            .skyText =
                "The plate on the front is your horizon: the horizon line, the circles of equal altitude "
                "(almucantars, every 10°) and the azimuth lines. The rete is the sky, which turns over it once a "
                "day: the stars at the tips of its pointers, each named on its pointer, the sun on its ecliptic. "
                "Azimuths here count from north through east."_w1252,
            .partsText =
                "The mater (Latin for “mother”) is the card disc that holds everything; it hangs from the ring at "
                "its top, the throne. Its front carries the plate, drawn for your latitude: your horizon and the "
                "sky above it. The rete (Latin for “net”) is the openwork disc of the sky that turns over the "
                "plate: each star is the tip of a pointer that carries its name. The rule, the strip on the "
                "front, turns over the rete to read times. The alidade, the strip on the back, has two sighting "
                "vanes, small flaps with a pinhole each: you aim it at a star to measure the star's altitude."_w1252,
            .revisedBuildText =
                "Glue the mater back and front onto the two sides of a thin card, holding it against a window so "
                "that the two pivot marks meet, and the rete onto a card of its own; let them dry flat. Cut out "
                "the disc with its ring and the two strips. Cut the rete along its outline: keep the rings, the "
                "spokes and the pointers (the hatched material) and cut away the open parts between them, the "
                "small ones first and the outer edge last. With a needle, pierce every pivot mark, every pinhole "
                "and the hole of the ring; widen the pivot holes for a paper fastener. The two strips are alike: "
                "on the one that becomes the alidade, cut the two vanes free on three sides and fold them upright "
                "along the dashed line; on the other, the rule, leave them flat. Stack, from the back: the "
                "alidade (vanes outwards), the mater, the rete, the rule. Push the fastener through all of them "
                "and open its legs so that the parts turn with light friction. Tie a loop of thread through the "
                "ring."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Mater back: engraved and cut"_w1252,
                                "2  Rete: clear acrylic or film (stars not shown)"_w1252,
                                "3  Mater front: engraved and cut"_w1252, "4  Rule strips: engraved and cut"_w1252},
            .cutoutPictureCaption = "2  Rete: engraved and cut out (pointers not shown)"_w1252,
            .printHeading = "Engrave and cut"_w1252,
            .printText =
                "Open every file at 100~% (its units are millimetres): the parts fit together only at the true "
                "scale; the scale bar at the foot of this page must measure 10~cm. Engrave the Engrave layer (ENGRAVE "
                "in the DXF), score "
                "the Score layer and cut the Cut layer last; the cutter cuts each part's holes before its edge. "
                "Made with your cutter's kerf (--kerf), the parts keep their drawn size. Cut the mater from card, "
                "thin plywood or acrylic, the strips from card, and the rete from clear acrylic or polyester film "
                "(never PVC), so that the plate shows through it."_w1252,
            .cutoutPrintText =
                "Open every file at 100~% (its units are millimetres): the parts fit together only at the true "
                "scale; the scale bar at the foot of this page must measure 10~cm. Engrave the Engrave layer (ENGRAVE "
                "in the DXF), score "
                "the Score layer and cut the Cut layer last; the cutter cuts each part's holes before its edge. "
                "Made with your cutter's kerf (--kerf), the parts keep their drawn size. Cut the mater and the "
                "rete from card, thin plywood or acrylic, and the strips from card: the rete comes out as one "
                "openwork piece."_w1252,
            .buildHeading = "Assemble"_w1252,
            .buildText =
                "The cutter has cut every hole: no needle is needed. Glue the mater back and the mater front back "
                "to back with their pivot holes aligned (a bolt through them holds the two while the glue sets). "
                "Stack, from the back: a strip as the alidade, the mater, the rete, a strip as the rule. Put a "
                "paper fastener or a small bolt (M3) with a nut through the pivot holes, so that the parts turn "
                "with light friction."_w1252,
            .revisedBuildText =
                "The cutter has cut every hole (the pivot holes, the pinholes, the hole of the ring) and the slots "
                "around the vanes: no needle is needed. Glue the mater back and the mater front back to back with "
                "their pivot holes and rings aligned (a bolt through the pivot holes holds the two while the glue "
                "sets). Take a strip with vanes as the alidade and fold its two vanes upright along their scored "
                "lines; a strip with the scale is the rule. Stack, from the back: the alidade (vanes outwards), "
                "the mater, the rete, the rule. Put a paper fastener or a small bolt (M3) with a nut through the "
                "pivot holes, so that the parts turn with light friction. Tie a loop of thread through the "
                "ring."_w1252,
            .stackLabels = {"fastener or bolt"_w1252, "rule"_w1252, "rete (clear)"_w1252, "mater (two discs)"_w1252,
                            "alidade"_w1252},
            .cutoutStackLabel = "rete"_w1252,
        },
};

}  // namespace

// The English text set used outside this file, built like kGermanLanguageTexts from the three sets
// above. Only this object has a name other files can reach. constinit makes a non-constant
// initializer a compile error, so the set is complete before any dynamic initialization.
constinit const LanguageTexts kEnglishLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
