// Deutsche Texte des Bastelsatzes (German texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// The German labels printed on the plates themselves. As C++20 designated initializers, the fields
// must appear in the order KitTexts declares them, which is why northSuffix comes after credits
// rather than beside southSuffix. A field left out takes its default member initializer or is
// value-initialized. Every entry with a letter outside ASCII, such as MÄRZ or Löwe, carries the
// _w1252 suffix, and the bare entries here are all plain ASCII. The months run January to December
// and each sign list runs Aries to Pisces. The compass's fourth letter is O, for Ost, where
// English has E.
constexpr KitTexts kPage{
    .months = {"JANUAR"_w1252, "FEBRUAR"_w1252, "MÄRZ"_w1252, "APRIL"_w1252, "MAI"_w1252, "JUNI"_w1252, "JULI"_w1252,
               "AUGUST"_w1252, "SEPTEMBER"_w1252, "OKTOBER"_w1252, "NOVEMBER"_w1252, "DEZEMBER"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Widder"_w1252, "Stier"_w1252, "Zwillinge"_w1252, "Krebs"_w1252, "Löwe"_w1252, "Jungfrau"_w1252,
                       "Waage"_w1252, "Skorpion"_w1252, "Schütze"_w1252, "Steinbock"_w1252, "Wassermann"_w1252,
                       "Fische"_w1252},
    // Nord, West, Süd, Ost.
    .compass = {"N"_w1252, "W"_w1252, "S"_w1252, "O"_w1252},
    .latitudeCaption = "Breite"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "von N. Torrik und E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// Captions for the revised layout's mater, in German except the Latin scale names umbra recta and
// umbra versa, which stay as on astrolabes. twilightKey and correctionKey each come as two
// strings, one line of the key apiece. twilightKey's -6°, -12° and -18° are the three depths
// twilightText gives for the dashed lines. intercardinal runs north-east, south-east, south-west,
// north-west, so only the two east letters differ from English. In clockFormula, {min}, {lon} and
// {zone} are left for filling. The correction is 4 minutes per degree of longitude, so a place 5°
// west of its zone's meridian gets +20 min.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: Schatten am Boden"_w1252,
    .umbraVersa = "umbra versa: Schatten an der Wand"_w1252,
    .fold = "falten"_w1252,
    .vane = "Diopter"_w1252,
    .sunDeclination = "Deklination der Sonne"_w1252,
    .intercardinal = {"NO", "SO", "SW", "NW"},
    .twilightKey = {"Dämmerung: -6° bürgerlich, -12° nautisch,"_w1252, "-18° astronomisch"_w1252},
    .correctionKey = {"Uhrkorrektur (Ring außerhalb des Kalenders), Minuten:"_w1252, "Sonnenuhr + Korrektur = mittlere Ortszeit"_w1252},
    .clockFormula = "Uhr = Sonnenuhr + Korrektur {min} min ({lon} in {zone})"_w1252,
    .summerTime = "in der Sommerzeit 1 h addieren"_w1252,
};

// The German guide: headings, paragraphs, the example table and its notes, plus the variant texts
// in cutoutRete, for a rete cut from card, and cutter, for laser-cut parts. Names in braces such
// as {lat}, {h}, {date} or {star} are left for filling and match the English guide field by field,
// so a translation keeps them unchanged, as both files do. stackLabels lists the stack from the
// fastener down to the alidade, the reverse of the back-to-front order the build texts give. Fixed
// numbers in the texts use the decimal comma by hand, as 0,83°, and the cutter texts keep the
// layer names Engrave, Score and Cut and --kerf untranslated.
constexpr GuideTexts kGuide{
    .title = "Ihr Astrolabium: bauen und benutzen"_w1252,
    .forLatitude = "Gezeichnet für die Breite {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Mater-Rückseite: Papier auf Karton"_w1252,
                        "2  Rete: Transparentfolie (ohne Sterne gezeigt)"_w1252,
                        "3  Mater-Vorderseite: Papier auf Karton"_w1252, "4  Linealstreifen: Papier auf Karton"_w1252},
    .printHeading = "Drucken"_w1252,
    .printText =
        "Drucken Sie jede Seite mit 100~% (tatsächliche Größe, nicht an die Seite angepasst): Die "
        "Teile passen nur im richtigen Maßstab zusammen. Messen Sie den Maßstab unten auf dieser "
        "Seite nach: Er muss 10~cm und 4~in lang sein. Drucken Sie die Rete auf Transparentfolie, "
        "damit die Platte durchscheint, und die anderen Seiten auf Papier."_w1252,
    .buildHeading = "Ausschneiden und zusammensetzen"_w1252,
    .buildText =
        "Kleben Sie die Rückseite und die Vorderseite der Mater auf die beiden Seiten eines dünnen "
        "Kartons; halten Sie ihn gegen ein Fenster, damit die beiden Drehpunkte übereinanderliegen. "
        "Flach trocknen lassen. Schneiden Sie die Scheibe entlang ihres äußeren Kreises aus, die "
        "Rete entlang ihres äußeren Rings und die Linealstreifen entlang ihrer Umrisse. Stechen Sie "
        "jeden Drehpunkt mit einer Nadel durch und weiten Sie das Loch für eine "
        "Musterbeutelklammer. Stapeln Sie von hinten: einen Linealstreifen als Alhidade, die Mater, "
        "die Rete, ein Lineal. Stecken Sie die Klammer durch alle Teile und biegen Sie ihre Beine "
        "auseinander, sodass sich die Teile mit leichter Reibung drehen."_w1252,
    .stackLabels = {"Musterbeutelklammer"_w1252, "Lineal"_w1252, "Rete (Folie)"_w1252, "Mater (Karton)"_w1252,
                    "Alhidade"_w1252},
    .useHeading = "Benutzen"_w1252,
    .useTexts =
        {"Die Platte auf der Vorderseite ist Ihr Horizont: die Horizontlinie, die Kreise gleicher "
         "Höhe (Almukantarate, alle 10°) und die Azimutlinien. Die Rete ist der Himmel, der sich "
         "einmal am Tag über ihr dreht: die Sterne auf der Sternkarte, die Sonne auf der Ekliptik. "
         "Azimute zählen hier von Norden über Osten."_w1252,
         "Der Ort der Sonne: Legen Sie auf der Rückseite die Alhidade vom Drehpunkt durch das Datum "
         "auf dem Kalenderring. Sie zeigt Zeichen und Grad der Sonne auf dem Tierkreisring; suchen "
         "Sie diesen Punkt auf der Ekliptik der Rete."_w1252,
         "Die Uhrzeit: Legen Sie das Lineal über den Sonnenpunkt und lesen Sie die Stunde am Rand der "
         "Vorderseite ab. Es ist die wahre Ortszeit, wie eine Sonnenuhr sie zeigt: Die "
         "Zeitgleichung (bis zu 16 Minuten), Ihre geographische Länge in der Zeitzone und die Sommerzeit bleiben "
         "unberücksichtigt."_w1252,
         "Auf- und Untergang der Sonne: Drehen Sie die Rete, bis der Sonnenpunkt im Osten (Aufgang) "
         "oder im Westen (Untergang) auf dem Horizont liegt. Lesen Sie die Uhrzeit ab und das Azimut "
         "an den Azimutlinien. Die Tageslänge ist die Zeit vom Aufgang bis zum Untergang."_w1252,
         "Die Uhrzeit in der Nacht: Messen Sie die Höhe eines Sterns mit der Alhidade, drehen Sie "
         "die Rete, bis der Stern auf seiner Seite des Himmels (Osten oder Westen) auf diesem "
         "Almukantarat liegt, und lesen Sie die Uhrzeit am Sonnenpunkt ab."_w1252},
    .examplesHeading = "Beispiele für {lat}"_w1252,
    .tableHeader = {"Datum"_w1252, "Aufgang"_w1252, "Azimut"_w1252, "Untergang"_w1252, "Azimut"_w1252,
                    "Tageslänge"_w1252},
    .seasonDates = {"22. März"_w1252, "22. Juni"_w1252, "23. September"_w1252, "23. Dezember"_w1252},
    .neverSets = "die Sonne geht nicht unter"_w1252,
    .neverRises = "die Sonne geht nicht auf"_w1252,
    .alongHorizon = "die Sonne läuft am Horizont entlang"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Sonnenmitte auf dem Horizont, ohne Refraktion; Schiefe der Ekliptik {eps}°; Zeiten in "
        "wahrer Ortszeit."_w1252,
    .starExample =
        "{date}, nachts: Sie messen {star} in {alt}° Höhe {side}. Drehen Sie die Rete, bis {star} "
        "{side} auf dem Almukantarat {alt}° liegt; das Lineal über dem Sonnenpunkt ({sign}) "
        "zeigt {time}."_w1252,
    .west = "im Westen"_w1252,
    .east = "im Osten"_w1252,
    .capricornStart = "Anfang des Steinbocks"_w1252,
    .cancerStart = "Anfang des Krebses"_w1252,
    .noStarExample =
        "In dieser Breite ziehen alle Sterne fast in gleicher Höhe ihre Kreise: Ihre Höhe zeigt "
        "die Uhrzeit nicht an, ihr Azimut schon."_w1252,
    .partsHeading = "Die Teile und ihre Namen"_w1252,
    .partsTexts = {"Die Mater (lateinisch „Mutter“) ist die Kartonscheibe, die alles trägt; sie hängt an dem Ring "
                   "an ihrem oberen Rand, dem Thron. Ihre Vorderseite trägt die Platte, für Ihre Breite gezeichnet: "
                   "Ihr Horizont und der Himmel darüber. Die Rete (lateinisch „Netz“) ist die durchsichtige Scheibe "
                   "des Himmels, die sich über der Platte dreht. Das Lineal, der Streifen auf der Vorderseite, dreht "
                   "sich über der Rete; mit ihm lesen Sie Zeiten ab. Die Alhidade, der Streifen auf der Rückseite, "
                   "hat zwei Diopter, kleine Klappen mit je einem Loch: Mit ihr zielen Sie auf einen Stern und "
                   "messen seine Höhe."_w1252,
                   "Die Höhe sagt, wie hoch etwas über dem Horizont steht: 0° auf dem Horizont, 90° senkrecht über "
                   "Ihnen; ein Almukantarat ist ein Kreis auf der Platte durch alle Punkte gleicher Höhe. Das Azimut "
                   "ist die Richtung entlang des Horizonts, gezählt von Norden (0°) über Osten (90°), Süden (180°) "
                   "und Westen (270°). Die Ekliptik ist der Weg der Sonne durch die Sterne im Lauf eines Jahres: der "
                   "außermittige Ring der Rete, geteilt in die zwölf Tierkreiszeichen."_w1252},
    .revisedBuildText =
        "Kleben Sie Rückseite und Vorderseite der Mater auf die beiden Seiten eines dünnen Kartons; halten Sie "
        "ihn gegen ein Fenster, damit die beiden Drehpunkte übereinanderliegen, und lassen Sie ihn flach "
        "trocknen. Schneiden Sie die Scheibe mit ihrem Ring, die Rete und die beiden Streifen aus. Stechen Sie "
        "jeden Drehpunkt, jedes Zielloch und das Loch des Rings mit einer Nadel durch; weiten Sie die Löcher "
        "der Drehpunkte für eine Musterbeutelklammer. Die beiden Streifen sind gleich: An dem, der die "
        "Alhidade wird, schneiden Sie die zwei Diopter an drei Seiten frei und klappen sie an der "
        "gestrichelten Linie senkrecht hoch; am anderen, dem Lineal, bleiben sie flach. Stapeln Sie von hinten: "
        "die Alhidade (Diopter nach außen), die Mater, die Rete, das Lineal. Stecken Sie die Klammer durch alle "
        "Teile und biegen Sie ihre Beine auseinander, sodass sich die Teile mit leichter Reibung drehen. "
        "Knoten Sie eine Fadenschlaufe durch den Ring."_w1252,
    .sightHeading = "Die Höhe eines Sterns messen"_w1252,
    .sightText =
        "Halten Sie das Astrolabium an seinem Faden hoch, sodass es senkrecht hängt, die Rückseite zu Ihnen. "
        "Drehen Sie sich, bis der Stern in der Ebene der Scheibe liegt, seitlich von ihr. Drehen Sie die "
        "Alhidade, bis Sie den Stern durch beide Ziellöcher sehen, eines hinter dem anderen. Lesen Sie dann, "
        "ohne die Alhidade zu bewegen, die Höhe des Sterns dort ab, wo ihre Kante die Höhenskala am Rand der "
        "Rückseite kreuzt."_w1252,
    .sunSafetyHeading = "Niemals in die Sonne schauen!"_w1252,
    .sunSafetyText =
        "Schauen Sie niemals in die Sonne, weder durch die Diopter noch ohne sie: Ihr Licht kann Sie in einem "
        "Augenblick für immer blind machen. Um die Höhe der Sonne zu messen, lassen Sie das Astrolabium mit "
        "der Kante zur Sonne hängen und drehen die Alhidade, bis der Schatten des oberen Diopters genau auf "
        "den unteren fällt oder bis der Lichtfleck durch das obere Loch auf das untere Loch fällt. Schauen "
        "Sie dabei auf den Schatten oder den Lichtfleck am unteren Diopter, nie in die Sonne. Lesen Sie dann "
        "die Höhe ab wie bei einem Stern."_w1252,
    .revisedTimeText =
        "Die Uhrzeit: Legen Sie das Lineal über den Sonnenpunkt und lesen Sie die Stunde an der "
        "24-Stunden-Skala des Randes ab. 12 ist Mittag: Die Sonne geht durch den Meridian (die Linie von Norden "
        "nach Süden durch den Punkt senkrecht über Ihnen) und steht am höchsten; 24 ist Mitternacht (0 Uhr). "
        "Das ist die wahre Ortszeit einer Sonnenuhr."_w1252,
    .sunTimeText =
        "Eine Armbanduhr weicht davon ab: um bis zu 16~Minuten im Lauf des Jahres (die Zeitgleichung), um Ihre "
        "geographische Länge innerhalb der Zeitzone (4~Minuten je Grad) und in der Sommerzeit um eine Stunde."_w1252,
    .clockTimeText =
        "Zur Uhrzeit zählen Sie hinzu: die Minuten des Korrekturrings auf der Rückseite, wo ihn die Alhidade "
        "durch das Datum kreuzt (die Zeitgleichung), die Korrektur aus der Uhrformel der Platte (4~Minuten je "
        "Grad westlich vom Meridian der Zeitzone) und in der Sommerzeit eine Stunde; Minus heißt abziehen. Von "
        "der Uhr zum Lineal ziehen Sie alle ab."_w1252,
    .setReteText =
        "Was jetzt am Himmel steht: Legen Sie das Lineal über den Ort der Sonne auf der Ekliptik für das "
        "heutige Datum und drehen Sie Rete und Lineal gemeinsam, bis das Lineal auf die Uhrzeit an der "
        "24-Stunden-Skala zeigt. Die Rete zeigt nun den Himmel dieses Augenblicks: Sterne innerhalb des "
        "Horizontkreises stehen über dem Horizont; nahe dem Osthorizont gehen sie auf, nahe dem Westhorizont "
        "unter."_w1252,
    .sunriseText =
        "Auf- und Untergang: Drehen Sie die Rete, bis der Sonnenpunkt auf der gepunkteten Linie knapp außerhalb "
        "des Horizonts liegt (im Osten Aufgang, im Westen Untergang), und lesen Sie Uhrzeit und Azimut ab. Die "
        "Linie liegt 0,83° tief: Jahrbücher zählen ab dem oberen Sonnenrand, 0,27° über der Mitte, und die Luft "
        "hebt die Sonne um 0,57°; so geht sie einige Minuten früher auf, als ihre Mitte die Horizontlinie "
        "erreicht."_w1252,
    .twilightText =
        "Dämmerung: Die drei gestrichelten Linien jenseits des Horizonts zeigen die Sonne 6°, 12° und 18° unter "
        "ihm. Bis zur 6°-Linie ist bürgerliche Dämmerung (hell genug, um draußen zu lesen), bis 12° nautische "
        "(die hellsten Sterne und der Horizont sind zu sehen), bis 18° astronomische; dahinter ist der Himmel "
        "ganz dunkel."_w1252,
    .seasonDayDates = {"{d}. März"_w1252, "{d}. Juni"_w1252, "{d}. September"_w1252, "{d}. Dezember"_w1252},
    .nightDays = "{a}./{b}"_w1252,
    .almanacNote =
        "Auf- und Untergang wie im Jahrbuch: der obere Sonnenrand am Horizont, mit der üblichen Refraktion "
        "(Sonnenmitte 0,83° unter dem Horizont); Daten von {year}; Zeiten in wahrer Ortszeit."_w1252,
    .longitudeLetters = {"O"_w1252, "W"_w1252},
    .standardTime = "Normalzeit"_w1252,
    .summerTime = "Sommerzeit"_w1252,
    .clockNote =
        "Auf- und Untergang wie im Jahrbuch: der obere Sonnenrand am Horizont, mit der üblichen Refraktion "
        "(Sonnenmitte 0,83° unter dem Horizont); Daten von {year}; Uhrzeiten bei {lon}: {states}."_w1252,
    .sunriseWorked =
        "Beispiel: Am {date} zeigt das Lineal über dem Sonnenpunkt auf der gepunkteten Linie im Osten {sun}, "
        "den Aufgang der Tabelle."_w1252,
    .clockSunrise =
        "Beispiel, Aufgang am {date}: Der Sonnenpunkt liegt auf der gepunkteten Linie im Osten, das Lineal "
        "zeigt {sun} Sonnenzeit."_w1252,
    .clockNoon = "Beispiel: Am {date} geht die Sonne um 12:00 Sonnenzeit durch den Meridian."_w1252,
    .clockSteps = "Mit Ring und Platte: {sum}~min = {std} Normalzeit ({utc})"_w1252,
    .clockSummer = "; in der Sommerzeit {clock} ({utc})"_w1252,
    .asInTable = ", wie in der Tabelle"_w1252,
    .watchWorked = "Zurück von {watch} auf Ihrer Uhr: {back} = {sun} Sonnenzeit, die Stellung des Lineals."_w1252,
    .starClock = "{sun} Sonnenzeit, auf der Uhr {time} {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "Die Zeiten gelten für {place}; die Platte ist für {plate} gezeichnet."_w1252,
    .nextDay = "{time} (+1 Tag)"_w1252,
    .previousDay = "{time} (–1 Tag)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Rete: Papier auf Karton, ausgeschnitten (ohne Zeiger gezeigt)"_w1252,
            .printText =
                "Drucken Sie jede Seite mit 100~% (tatsächliche Größe, nicht an die Seite angepasst): Die Teile "
                "passen nur im richtigen Maßstab zusammen. Messen Sie den Maßstab unten auf dieser Seite nach: Er "
                "muss 10~cm und 4~in lang sein. Drucken Sie alle Seiten auf Papier, auch die Rete: Sie wird auf "
                "Karton geklebt und als ein durchbrochenes Stück ausgeschnitten (ihre Seite dient auch als "
                "Vorlage für Holz, Acryl oder Messing)."_w1252,
            .buildText =
                "Kleben Sie die Rückseite und die Vorderseite der Mater auf die beiden Seiten eines dünnen "
                "Kartons; halten Sie ihn gegen ein Fenster, damit die beiden Drehpunkte übereinanderliegen. "
                "Kleben Sie die Rete auf einen eigenen Karton. Flach trocknen lassen. Schneiden Sie die Scheibe "
                "entlang ihres äußeren Kreises aus und die Linealstreifen entlang ihrer Umrisse. Schneiden Sie "
                "die Rete entlang ihres Umrisses aus: Behalten Sie die Ringe, die Speichen und die Zeiger (das "
                "schraffierte Material) und schneiden Sie die offenen Flächen dazwischen heraus, die kleinen "
                "zuerst, den äußeren Rand zuletzt. Stechen Sie jeden Drehpunkt mit einer Nadel durch und weiten "
                "Sie das Loch für eine Musterbeutelklammer. Stapeln Sie von hinten: einen Linealstreifen als "
                "Alhidade, die Mater, die Rete, ein Lineal. Stecken Sie die Klammer durch alle Teile und biegen "
                "Sie ihre Beine auseinander, sodass sich die Teile mit leichter Reibung drehen."_w1252,
            .stackLabel = "Rete (Karton)"_w1252,
            .skyText =
                "Die Platte auf der Vorderseite ist Ihr Horizont: die Horizontlinie, die Kreise gleicher Höhe "
                "(Almukantarate, alle 10°) und die Azimutlinien. Die Rete ist der Himmel, der sich einmal am Tag "
                "über ihr dreht: die Sterne an den Spitzen ihrer Zeiger, jeder mit seinem Namen auf dem Zeiger, "
                "die Sonne auf der Ekliptik. Azimute zählen hier von Norden über Osten."_w1252,
            .partsText =
                "Die Mater (lateinisch „Mutter“) ist die Kartonscheibe, die alles trägt; sie hängt an dem Ring an "
                "ihrem oberen Rand, dem Thron. Ihre Vorderseite trägt die Platte, für Ihre Breite gezeichnet: Ihr "
                "Horizont und der Himmel darüber. Die Rete (lateinisch „Netz“) ist die durchbrochene Scheibe des "
                "Himmels, die sich über der Platte dreht: Jeder Stern ist die Spitze eines Zeigers, der seinen "
                "Namen trägt. Das Lineal, der Streifen auf der Vorderseite, dreht sich über der Rete; mit ihm "
                "lesen Sie Zeiten ab. Die Alhidade, der Streifen auf der Rückseite, hat zwei Diopter, kleine "
                "Klappen mit je einem Loch: Mit ihr zielen Sie auf einen Stern und messen seine Höhe."_w1252,
            .revisedBuildText =
                "Kleben Sie Rückseite und Vorderseite der Mater auf die beiden Seiten eines dünnen Kartons; "
                "halten Sie ihn gegen ein Fenster, damit die beiden Drehpunkte übereinanderliegen. Kleben Sie die "
                "Rete auf einen eigenen Karton und lassen Sie beide flach trocknen. Schneiden Sie die Scheibe mit "
                "ihrem Ring und die beiden Streifen aus, die Rete entlang ihres Umrisses: Ringe, Speichen und "
                "Zeiger (das schraffierte Material) bleiben stehen, die offenen Flächen dazwischen schneiden Sie "
                "heraus, die kleinen zuerst und den äußeren Rand zuletzt. Stechen Sie jeden Drehpunkt, jedes "
                "Zielloch und das Loch des Rings mit einer Nadel durch; weiten Sie die Löcher der Drehpunkte für "
                "eine Musterbeutelklammer. Die beiden Streifen sind gleich: An dem, der die Alhidade wird, "
                "schneiden Sie die zwei Diopter an drei Seiten frei und klappen sie an der gestrichelten Linie "
                "senkrecht hoch; am anderen, dem Lineal, bleiben sie flach. Stapeln Sie von hinten: die Alhidade "
                "(Diopter nach außen), die Mater, die Rete, das Lineal. Stecken Sie die Klammer durch alle Teile "
                "und biegen Sie ihre Beine auseinander, sodass sich die Teile mit leichter Reibung drehen. Knoten "
                "Sie eine Fadenschlaufe durch den Ring."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Mater-Rückseite: graviert und geschnitten"_w1252,
                                "2  Rete: klares Acryl oder Folie (ohne Sterne gezeigt)"_w1252,
                                "3  Mater-Vorderseite: graviert und geschnitten"_w1252,
                                "4  Linealstreifen: graviert und geschnitten"_w1252},
            .cutoutPictureCaption = "2  Rete: graviert und ausgeschnitten (ohne Zeiger gezeigt)"_w1252,
            .printHeading = "Gravieren und schneiden"_w1252,
            .printText =
                "Öffnen Sie jede Datei mit 100~% (ihre Einheit ist der Millimeter): Die Teile passen nur im "
                "richtigen Maßstab zusammen; der Maßstab unten auf dieser Seite muss 10~cm messen. Gravieren Sie die "
                "Ebene Engrave "
                "(ENGRAVE in der DXF), ritzen Sie die Ebene Score und schneiden Sie die Ebene Cut zuletzt; der "
                "Laser schneidet die Löcher jedes Teils vor seinem Rand. Mit der Schnittbreite Ihres Lasers "
                "erzeugt (--kerf), behalten die Teile ihre gezeichnete Größe. Schneiden Sie die Mater aus Karton, "
                "dünnem Sperrholz oder Acryl, die Streifen aus Karton und die Rete aus klarem Acryl oder "
                "Polyesterfolie (nie PVC), damit die Platte durchscheint."_w1252,
            .cutoutPrintText =
                "Öffnen Sie jede Datei mit 100~% (ihre Einheit ist der Millimeter): Die Teile passen nur im "
                "richtigen Maßstab zusammen; der Maßstab unten auf dieser Seite muss 10~cm messen. Gravieren Sie die "
                "Ebene Engrave "
                "(ENGRAVE in der DXF), ritzen Sie die Ebene Score und schneiden Sie die Ebene Cut zuletzt; der "
                "Laser schneidet die Löcher jedes Teils vor seinem Rand. Mit der Schnittbreite Ihres Lasers "
                "erzeugt (--kerf), behalten die Teile ihre gezeichnete Größe. Schneiden Sie die Mater und die "
                "Rete aus Karton, dünnem Sperrholz oder Acryl und die Streifen aus Karton: Die Rete entsteht als "
                "ein durchbrochenes Stück."_w1252,
            .buildHeading = "Zusammensetzen"_w1252,
            .buildText =
                "Der Laser hat jedes Loch geschnitten: Eine Nadel ist nicht nötig. Kleben Sie Rückseite und "
                "Vorderseite der Mater Rücken an Rücken, die Löcher der Drehpunkte übereinander (eine Schraube "
                "hindurch hält beide, bis der Leim trocken ist). Stapeln Sie von hinten: einen Streifen als "
                "Alhidade, die Mater, die Rete, einen Streifen als Lineal. Stecken Sie eine Musterbeutelklammer "
                "oder eine kleine Schraube (M3) mit Mutter durch die Löcher der Drehpunkte, sodass sich die Teile "
                "mit leichter Reibung drehen."_w1252,
            .revisedBuildText =
                "Der Laser hat jedes Loch geschnitten (die Löcher der Drehpunkte, die Ziellöcher, das Loch des "
                "Rings) und die Schlitze um die Diopter: Eine Nadel ist nicht nötig. Kleben Sie Rückseite und "
                "Vorderseite der Mater Rücken an Rücken, die Löcher der Drehpunkte und die Ringe übereinander "
                "(eine Schraube durch die Drehpunkte hält beide, bis der Leim trocken ist). Nehmen Sie einen "
                "Streifen mit Dioptern als Alhidade und klappen Sie die zwei Diopter an ihren geritzten Linien "
                "senkrecht hoch; ein Streifen mit der Skala ist das Lineal. Stapeln Sie von hinten: die Alhidade "
                "(Diopter nach außen), die Mater, die Rete, das Lineal. Stecken Sie eine Musterbeutelklammer oder "
                "eine kleine Schraube (M3) mit Mutter durch die Löcher der Drehpunkte, sodass sich die Teile mit "
                "leichter Reibung drehen. Knoten Sie eine Fadenschlaufe durch den Ring."_w1252,
            .stackLabels = {"Klammer oder Schraube"_w1252, "Lineal"_w1252, "Rete (klar)"_w1252,
                            "Mater (zwei Scheiben)"_w1252, "Alhidade"_w1252},
            .cutoutStackLabel = "Rete"_w1252,
        },
};

}  // namespace

// The one object of this file with a name reachable from other files, since kPage, kRevised and
// kGuide sit in the unnamed namespace. constinit requires constant initialization, so it is ready
// before any dynamic initializer runs, and an initializer that is not a constant expression fails
// to compile.
constinit const LanguageTexts kGermanLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
