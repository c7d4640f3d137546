// Nederlandse teksten van de bouwplaat (Dutch texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// Holds the Dutch labels for the kit pages. The three sign arrays are parallel: each has twelve
// entries from Aries to Pisces, so index i names the same sign in the abbreviation, Latin and
// Dutch lists. The months also run from January to December. C++20 designated initializers must
// follow the order in which KitTexts declares its members, which is why credits comes before
// northSuffix here; any other order fails to build. A member left out is default-initialized and
// not reported. The comma separator matches the Dutch decimal comma used in the guide, as in
// 0,83°.
constexpr KitTexts kPage{
    .months = {"JANUARI"_w1252, "FEBRUARI"_w1252, "MAART"_w1252, "APRIL"_w1252, "MEI"_w1252, "JUNI"_w1252, "JULI"_w1252,
               "AUGUSTUS"_w1252, "SEPTEMBER"_w1252, "OKTOBER"_w1252, "NOVEMBER"_w1252, "DECEMBER"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Ram"_w1252, "Stier"_w1252, "Tweelingen"_w1252, "Kreeft"_w1252, "Leeuw"_w1252, "Maagd"_w1252,
                       "Weegschaal"_w1252, "Schorpioen"_w1252, "Boogschutter"_w1252, "Steenbok"_w1252, "Waterman"_w1252,
                       "Vissen"_w1252},
    // Noord, west, zuid, oost.
    .compass = {"N"_w1252, "W"_w1252, "Z"_w1252, "O"_w1252},
    .latitudeCaption = "Breedte"_w1252,
    .southSuffix = "Z"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "door N. Torrik en E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// Labels for the revised mater layout. The intercardinal points are plain literals without _w1252,
// in the order NO, ZO, ZW, NW, which runs clockwise from northeast. twilightKey and correctionKey
// are each split over two strings, and the second string carries on from the first, so keep that
// split when rewording. In clockFormula the braced names {min}, {lon} and {zone} are placeholders
// and must stay exactly as written; only the Dutch around them may change. Degree signs and other
// non-ASCII characters appear only inside _w1252 literals.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: schaduw op de grond"_w1252,
    .umbraVersa = "umbra versa: schaduw op een muur"_w1252,
    .fold = "vouwen"_w1252,
    .vane = "vizier"_w1252,
    .sunDeclination = "Declinatie van de zon"_w1252,
    .intercardinal = {"NO", "ZO", "ZW", "NW"},
    .twilightKey = {"schemering: -6° burgerlijk, -12° nautisch,"_w1252, "-18° astronomisch"_w1252},
    .correctionKey = {"klokcorrectie (ring buiten de kalender), minuten:"_w1252, "zonnewijzer + correctie = middelbare plaatselijke tijd"_w1252},
    .clockFormula = "klok = zonnewijzer + correctie {min} min ({lon} in {zone})"_w1252,
    .summerTime = "in de zomertijd 1 h optellen"_w1252,
};

// Texts for the building and user guide. Braced names such as {lat}, {date}, {star}, {side}, {sun}
// and {utc} are placeholders and must stay exactly as written, even where one appears twice, as
// {star} does in starExample. The arrays keep a fixed order. There are four picture captions
// numbered 1 to 4. There are five stack labels, from the pin to the alidade, which is the reverse
// of the back-to-front stacking the texts describe. There are six table headers. The season dates
// run March, June, September, December, and seasonDayDates follows the same order. The cutoutRete
// and cutter groups hold variant wordings; cutoutRete's caption, for example, keeps number 2 for
// the rete. Keep the ~ between a number and its unit, as in 100~%.
constexpr GuideTexts kGuide{
    .title = "Uw astrolabium: bouwen en gebruiken"_w1252,
    .forLatitude = "Getekend voor de breedte {lat}"_w1252,
    .north = "N"_w1252,
    .south = "Z"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Achterkant van de mater: papier op karton"_w1252,
                        "2  Rete: transparante folie (zonder de sterren)"_w1252,
                        "3  Voorkant van de mater: papier op karton"_w1252, "4  Linialen: papier op karton"_w1252},
    .printHeading = "Afdrukken"_w1252,
    .printText =
        "Druk elke pagina af op 100~% (werkelijke grootte, niet passend op de pagina): de delen "
        "passen alleen op de juiste schaal op elkaar. Meet de schaalstreep onder aan deze pagina: "
        "die moet 10~cm en 4~in lang zijn. Druk de rete af op transparante folie, zodat de plaat "
        "erdoorheen zichtbaar is, en de andere pagina's op papier."_w1252,
    .buildHeading = "Uitknippen en in elkaar zetten"_w1252,
    .buildText =
        "Plak de achterkant en de voorkant van de mater op de twee kanten van dun karton; houd het "
        "tegen een raam, zodat de twee draaipunten op elkaar vallen. Laat het plat drogen. Knip de "
        "schijf uit langs de buitenste cirkel, de rete langs de buitenste ring en de linialen langs "
        "hun omtrek. Prik elk draaipunt door met een naald en maak het gat wijder voor een "
        "splitpen. Stapel, van achteren: een liniaal als alidade, de mater, de rete, een liniaal. "
        "Steek de splitpen door alle delen en buig de pootjes open, zodat de delen met lichte "
        "wrijving draaien."_w1252,
    .stackLabels = {"splitpen"_w1252, "liniaal"_w1252, "rete (folie)"_w1252, "mater (karton)"_w1252, "alidade"_w1252},
    .useHeading = "Gebruiken"_w1252,
    .useTexts = {"De plaat op de voorkant is uw horizon: de horizonlijn, de cirkels van gelijke hoogte "
                 "(almucantaraten, om de 10°) en de azimutlijnen. De rete is de hemel, die één keer per dag "
                 "eroverheen draait: de sterren op de sterrenkaart, de zon op de ecliptica. Azimuts tellen "
                 "hier vanaf het noorden via het oosten."_w1252,
                 "De plaats van de zon: leg op de achterkant de alidade vanaf het draaipunt door de datum "
                 "op de kalenderring. Die wijst teken en graad van de zon aan op de dierenriemring; zoek dat "
                 "punt op de ecliptica van de rete."_w1252,
                 "De tijd: leg de liniaal over het zonnepunt en lees het uur af op de rand van de voorkant. "
                 "Het is de ware plaatselijke zonnetijd, zoals een zonnewijzer die aangeeft: de "
                 "tijdvereffening (tot 16 minuten), uw geografische lengte binnen de tijdzone en de zomertijd blijven "
                 "buiten beschouwing."_w1252,
                 "Zonsopkomst en zonsondergang: draai de rete tot het zonnepunt in het oosten (opkomst) of "
                 "in het westen (ondergang) op de horizon ligt. Lees de tijd af, en het azimut op de "
                 "azimutlijnen. De daglengte is de tijd van opkomst tot ondergang."_w1252,
                 "De tijd 's nachts: meet de hoogte van een ster met de alidade, draai de rete tot de ster "
                 "op die almucantarat ligt, aan haar kant van de hemel (oost of west), en lees de tijd af "
                 "bij het zonnepunt."_w1252},
    .examplesHeading = "Voorbeelden voor {lat}"_w1252,
    .tableHeader = {"Datum"_w1252, "Opkomst"_w1252, "Azimut"_w1252, "Ondergang"_w1252, "Azimut"_w1252,
                    "Daglengte"_w1252},
    .seasonDates = {"22 maart"_w1252, "22 juni"_w1252, "23 september"_w1252, "23 december"_w1252},
    .neverSets = "de zon gaat niet onder"_w1252,
    .neverRises = "de zon komt niet op"_w1252,
    .alongHorizon = "de zon loopt langs de horizon"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Middelpunt van de zon op de horizon, zonder refractie; helling van de ecliptica {eps}°; "
        "tijden in ware zonnetijd."_w1252,
    .starExample =
        "Nacht van {date}: u meet {star} op {alt}° hoogte {side}. Draai de rete tot {star} {side} "
        "op de almucantarat van {alt}° ligt; de liniaal over het zonnepunt ({sign}) wijst {time} "
        "aan."_w1252,
    .west = "in het westen"_w1252,
    .east = "in het oosten"_w1252,
    .capricornStart = "begin van Steenbok"_w1252,
    .cancerStart = "begin van Kreeft"_w1252,
    .noStarExample =
        "Op deze breedte draaien alle sterren bijna op dezelfde hoogte rond: hun hoogte geeft "
        "de tijd niet aan, hun azimut wel."_w1252,
    .partsHeading = "De onderdelen en hun namen"_w1252,
    .partsTexts = {"De mater (Latijn voor „moeder”) is de kartonnen schijf die alles draagt; ze hangt aan de ring "
                   "bovenaan, de troon. Op de voorkant staat de plaat, getekend voor uw breedte: uw horizon en de "
                   "hemel erboven. De rete (Latijn voor „net”) is de doorzichtige schijf van de hemel die over de "
                   "plaat draait. De liniaal, de strook op de voorkant, draait over de rete om tijden af te lezen. "
                   "De alidade, de strook op de achterkant, heeft twee vizieren, kleine klepjes met elk een gaatje: "
                   "daarmee richt u op een ster om haar hoogte te meten."_w1252,
                   "De hoogte zegt hoe hoog iets boven de horizon staat: 0° op de horizon, 90° recht boven u; een "
                   "almucantarat is een cirkel op de plaat door alle punten van dezelfde hoogte. Het azimut is de "
                   "richting langs de horizon, geteld vanaf het noorden (0°) via het oosten (90°), het zuiden "
                   "(180°) en het westen (270°). De ecliptica is de weg van de zon langs de sterren in een jaar: de "
                   "ring van de rete die buiten het midden ligt, verdeeld in de twaalf tekens van de "
                   "dierenriem."_w1252},
    .revisedBuildText =
        "Plak de achterkant en de voorkant van de mater op de twee kanten van dun karton; houd het tegen een "
        "raam, zodat de twee draaipunten op elkaar vallen, en laat het plat drogen. Knip de schijf met haar "
        "ring, de rete en de twee stroken uit. Prik met een naald elk draaipunt, elk viziergaatje en het gat "
        "van de ring door; maak de gaten van de draaipunten wijder voor een splitpen. De twee stroken zijn "
        "gelijk: bij de strook die de alidade wordt, snijdt u de twee vizieren aan drie kanten los en vouwt u "
        "ze rechtop langs de gestippelde lijn; bij de andere, de liniaal, blijven ze plat. Stapel, van "
        "achteren: de alidade (vizieren naar buiten), de mater, de rete, de liniaal. Steek de splitpen door "
        "alle delen en buig de pootjes open, zodat de delen met lichte wrijving draaien. Knoop een lus draad "
        "door de ring."_w1252,
    .sightHeading = "De hoogte van een ster meten"_w1252,
    .sightText =
        "Houd het astrolabium aan zijn draad omhoog, zodat het recht naar beneden hangt, met de achterkant "
        "naar u toe. Draai uzelf tot de ster in het vlak van de schijf ligt, opzij ervan. Draai de alidade tot "
        "u de ster door beide gaatjes ziet, het ene achter het andere. Lees dan, zonder de alidade te "
        "bewegen, de hoogte van de ster af waar haar rand de hoogteschaal op de rand van de achterkant "
        "kruist."_w1252,
    .sunSafetyHeading = "Kijk nooit naar de zon!"_w1252,
    .sunSafetyText =
        "Kijk nooit naar de zon, niet door de vizieren en ook niet zonder: haar licht kan u in een oogwenk "
        "voorgoed blind maken. Om de hoogte van de zon te meten, laat u het astrolabium hangen met de rand "
        "naar de zon en draait u de alidade tot de schaduw van het bovenste vizier precies op het onderste "
        "valt, of tot het lichtvlekje door het bovenste gaatje op het onderste gaatje valt. Kijk naar de "
        "schaduw of het vlekje op het onderste vizier, nooit naar de zon. Lees dan de hoogte af zoals bij een "
        "ster."_w1252,
    .revisedTimeText =
        "De tijd: leg de liniaal over het zonnepunt en lees het uur af op de 24-uursschaal van de rand. 12 is "
        "middag: de zon gaat door de meridiaan (de lijn van noord naar zuid door het punt recht boven u) en "
        "staat het hoogst; 24 is middernacht (0 uur). Dit is de ware plaatselijke zonnetijd, de tijd van een "
        "zonnewijzer."_w1252,
    .sunTimeText =
        "Een horloge geeft een andere tijd: in de loop van het jaar loopt de zon er tot 16~minuten op voor of "
        "achter (de tijdsvereffening); daar komen uw geografische lengte binnen de tijdzone (4~minuten per "
        "graad afstand tot de meridiaan van de zone) en een uur in de zomertijd bij."_w1252,
    .clockTimeText =
        "Van zonnetijd naar uw horloge telt u de minuten op van de correctiering op de achterkant, waar de "
        "alidade door de datum hem kruist (de tijdsvereffening), de correctie uit de klokformule van de plaat "
        "(4~minuten per graad ten westen van de meridiaan van de tijdzone) en, in de zomertijd, een uur; min "
        "betekent aftrekken. Van horloge naar liniaal trekt u ze af."_w1252,
    .setReteText =
        "Wat er nu aan de hemel staat: leg de liniaal over de plaats van de zon op de ecliptica voor de datum "
        "van vandaag en draai de rete en de liniaal samen tot de liniaal de tijd aanwijst op de 24-uursschaal. "
        "De rete toont nu de hemel van dat ogenblik: sterren binnen de horizoncirkel staan boven de horizon; "
        "vlak bij de oostelijke horizon komen ze op, bij de westelijke gaan ze onder."_w1252,
    .sunriseText =
        "Zonsopkomst en zonsondergang: draai de rete tot het zonnepunt op de stippellijn net buiten de horizon "
        "ligt, in het oosten voor de opkomst, in het westen voor de ondergang; lees de tijd af, en het azimut "
        "op de azimutlijnen. De lijn ligt 0,83° onder de horizon: almanakken rekenen vanaf de bovenrand van de "
        "zon, 0,27° boven het midden, en de lucht tilt de zon 0,57° op; zo komt ze een paar minuten op voordat "
        "haar midden de horizonlijn bereikt."_w1252,
    .twilightText =
        "Schemering: de drie gestreepte lijnen voorbij de horizon tonen de zon 6°, 12° en 18° onder de horizon. "
        "Tot de 6°-lijn is het burgerlijke schemering (licht genoeg om buiten te lezen), tot 12° nautische (de "
        "helderste sterren en de horizon zijn te zien), tot 18° astronomische; daarachter is de hemel helemaal "
        "donker."_w1252,
    .seasonDayDates = {"{d} maart"_w1252, "{d} juni"_w1252, "{d} september"_w1252, "{d} december"_w1252},
    .nightDays = "{a} op {b}"_w1252,
    .almanacNote =
        "Op- en ondergang zoals in almanakken: de bovenrand van de zon op de horizon, met de gewone refractie "
        "(middelpunt 0,83° onder de horizon); data van {year}; tijden in ware plaatselijke zonnetijd."_w1252,
    .longitudeLetters = {"O"_w1252, "W"_w1252},
    .standardTime = "standaardtijd"_w1252,
    .summerTime = "zomertijd"_w1252,
    .clockNote =
        "Op- en ondergang zoals in almanakken: de bovenrand van de zon op de horizon, met de gewone refractie "
        "(middelpunt 0,83° onder de horizon); data van {year}; kloktijden op {lon}: {states}."_w1252,
    .sunriseWorked =
        "Voorbeeld: op {date} wijst de liniaal over het zonnepunt op de stippellijn in het oosten {sun} aan, de "
        "opkomst uit de tabel."_w1252,
    .clockSunrise =
        "Voorbeeld, de zonsopkomst op {date}: met het zonnepunt op de stippellijn in het oosten wijst de "
        "liniaal {sun} zonnetijd aan."_w1252,
    .clockNoon = "Voorbeeld: op {date} gaat de zon om 12:00 zonnetijd door de meridiaan."_w1252,
    .clockSteps = "Met ring en plaat: {sum}~min = {std} standaardtijd ({utc})"_w1252,
    .clockSummer = "; in de zomertijd {clock} ({utc})"_w1252,
    .asInTable = ", zoals in de tabel"_w1252,
    .watchWorked = "Terug vanaf {watch} op uw horloge: {back} = {sun} zonnetijd, waar de liniaal komt."_w1252,
    .starClock = "{sun} zonnetijd, op de klok {time} {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "De tijden gelden voor {place}; de plaat is getekend voor {plate}."_w1252,
    .nextDay = "{time} (+1 dag)"_w1252,
    .previousDay = "{time} (–1 dag)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Rete: papier op karton, uitgesneden (zonder de wijzers)"_w1252,
            .printText =
                "Druk elke pagina af op 100~% (werkelijke grootte, niet passend op de pagina): de delen passen "
                "alleen op de juiste schaal op elkaar. Meet de schaalstreep onder aan deze pagina: die moet 10~cm "
                "en 4~in lang zijn. Druk alle pagina's af op papier, ook de rete: op karton geplakt wordt ze als "
                "één opengewerkt stuk uitgesneden (haar pagina kan ook de mal zijn om haar uit hout, acryl of "
                "messing te snijden)."_w1252,
            .buildText =
                "Plak de achterkant en de voorkant van de mater op de twee kanten van dun karton; houd het tegen "
                "een raam, zodat de twee draaipunten op elkaar vallen. Plak de rete op een eigen stuk karton. "
                "Laat alles plat drogen. Knip de schijf uit langs de buitenste cirkel en de linialen langs hun "
                "omtrek. Snijd de rete uit langs haar omtrek: houd de ringen, de spaken en de wijzers (het "
                "gearceerde materiaal) en snijd de open delen ertussen weg, de kleine eerst en de buitenrand als "
                "laatste. Prik elk draaipunt door met een naald en maak het gat wijder voor een splitpen. Stapel, "
                "van achteren: een liniaal als alidade, de mater, de rete, een liniaal. Steek de splitpen door "
                "alle delen en buig de pootjes open, zodat de delen met lichte wrijving draaien."_w1252,
            .stackLabel = "rete (karton)"_w1252,
            .skyText =
                "De plaat op de voorkant is uw horizon: de horizonlijn, de cirkels van gelijke hoogte "
                "(almucantaraten, om de 10°) en de azimutlijnen. De rete is de hemel, die één keer per dag "
                "eroverheen draait: de sterren op de punten van de wijzers, elk met haar naam op haar wijzer, de "
                "zon op de ecliptica. Azimuts tellen hier vanaf het noorden via het oosten."_w1252,
            .partsText =
                "De mater (Latijn voor „moeder”) is de kartonnen schijf die alles draagt; ze hangt aan de ring "
                "bovenaan, de troon. Op de voorkant staat de plaat, getekend voor uw breedte: uw horizon en de "
                "hemel erboven. De rete (Latijn voor „net”) is de opengewerkte schijf van de hemel die over de "
                "plaat draait: elke ster is de punt van een wijzer waarop haar naam staat. De liniaal, de strook "
                "op de voorkant, draait over de rete om tijden af te lezen. De alidade, de strook op de "
                "achterkant, heeft twee vizieren, kleine klepjes met elk een gaatje: daarmee richt u op een ster "
                "om haar hoogte te meten."_w1252,
            .revisedBuildText =
                "Plak de achterkant en de voorkant van de mater op de twee kanten van dun karton; houd het tegen "
                "een raam, zodat de twee draaipunten op elkaar vallen. Plak de rete op een eigen stuk karton en "
                "laat alles plat drogen. Knip de schijf met haar ring en de twee stroken uit. Snijd de rete uit "
                "langs haar omtrek: houd de ringen, de spaken en de wijzers (het gearceerde materiaal) en snijd "
                "de open delen ertussen weg, de kleine eerst en de buitenrand als laatste. Prik met een naald elk "
                "draaipunt, elk viziergaatje en het gat van de ring door; maak de gaten van de draaipunten wijder "
                "voor een splitpen. De twee stroken zijn gelijk: bij de strook die de alidade wordt, snijdt u de "
                "twee vizieren aan drie kanten los en vouwt u ze rechtop langs de gestippelde lijn; bij de "
                "andere, de liniaal, blijven ze plat. Stapel, van achteren: de alidade (vizieren naar buiten), de "
                "mater, de rete, de liniaal. Steek de splitpen door alle delen en buig de pootjes open, zodat de "
                "delen met lichte wrijving draaien. Knoop een lus draad door de ring."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Achterkant van de mater: gegraveerd en gesneden"_w1252,
                                "2  Rete: helder acryl of folie (zonder de sterren)"_w1252,
                                "3  Voorkant van de mater: gegraveerd en gesneden"_w1252,
                                "4  Linialen: gegraveerd en gesneden"_w1252},
            .cutoutPictureCaption = "2  Rete: gegraveerd en uitgesneden (zonder de wijzers)"_w1252,
            .printHeading = "Graveren en snijden"_w1252,
            .printText =
                "Open elk bestand op 100~% (de eenheid is de millimeter): de delen passen alleen op ware schaal in "
                "elkaar; de schaalstreep onder aan deze pagina moet 10~cm meten. Graveer de laag Engrave (ENGRAVE in "
                "de DXF), ril de "
                "laag Score en snijd de laag Cut als laatste; de laser snijdt de gaten van elk deel vóór de rand. "
                "Gemaakt met de snijbreedte van uw laser (--kerf), houden de delen hun getekende maat. Snijd de "
                "mater uit karton, dun triplex of acryl, de stroken uit karton en de rete uit helder acryl of "
                "polyesterfolie (nooit pvc), zodat de plaat erdoorheen zichtbaar is."_w1252,
            .cutoutPrintText =
                "Open elk bestand op 100~% (de eenheid is de millimeter): de delen passen alleen op ware schaal in "
                "elkaar; de schaalstreep onder aan deze pagina moet 10~cm meten. Graveer de laag Engrave (ENGRAVE in "
                "de DXF), ril de "
                "laag Score en snijd de laag Cut als laatste; de laser snijdt de gaten van elk deel vóór de rand. "
                "Gemaakt met de snijbreedte van uw laser (--kerf), houden de delen hun getekende maat. Snijd de "
                "mater en de rete uit karton, dun triplex of acryl en de stroken uit karton: de rete komt eruit als "
                "één opengewerkt stuk."_w1252,
            .buildHeading = "In elkaar zetten"_w1252,
            .buildText =
                "De laser heeft elk gat gesneden: een naald is niet nodig. Plak de achterkant en de voorkant van de "
                "mater rug aan rug, met de gaten van de draaipunten op elkaar (een bout erdoor houdt ze vast terwijl "
                "de lijm droogt). Stapel, van achteren: een strook als alidade, de mater, de rete, een strook als "
                "liniaal. Steek een splitpen of een kleine bout (M3) met moer door de gaten van de draaipunten, "
                "zodat de delen met lichte wrijving draaien."_w1252,
            .revisedBuildText =
                "De laser heeft elk gat gesneden (de gaten van de draaipunten, de viziergaatjes, het gat van de "
                "ring) en de sleuven rond de vizieren: een naald is niet nodig. Plak de achterkant en de voorkant "
                "van de mater rug aan rug, met de gaten van de draaipunten en de ringen op elkaar (een bout door de "
                "draaipunten houdt ze vast terwijl de lijm droogt). Neem een strook met vizieren als alidade en "
                "vouw de twee vizieren rechtop langs hun gerilde lijnen; een strook met de schaal is de liniaal. "
                "Stapel, van achteren: de alidade (vizieren naar buiten), de mater, de rete, de liniaal. Steek een "
                "splitpen of een kleine bout (M3) met moer door de gaten van de draaipunten, zodat de delen met "
                "lichte wrijving draaien. Knoop een lus draad door de ring."_w1252,
            .stackLabels = {"splitpen of bout"_w1252, "liniaal"_w1252, "rete (helder)"_w1252,
                            "mater (twee schijven)"_w1252, "alidade"_w1252},
            .cutoutStackLabel = "rete"_w1252,
        },
};

}  // namespace

// Gathers the three file-local groups into the Dutch LanguageTexts object, the only name in this
// file outside the anonymous namespace. constinit makes the compiler reject this line unless the
// whole initializer is a constant expression. The object is therefore set before any dynamic
// initialization runs, and code that runs during other static setup already finds it filled in.
// That guarantee holds only while kPage, kRevised and kGuide stay constexpr. Giving any of their
// fields a runtime value stops the build here, not at the field itself.
constinit const LanguageTexts kDutchLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
