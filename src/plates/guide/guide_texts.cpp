#include "plates/guide/guide_texts.h"

#include "drawing/page_text_literal.h"

namespace tq {
namespace {

const GuideTexts kEnglish{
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
    .seasonDayDates = {"{d} March"_w1252, "{d} June"_w1252, "{d} September"_w1252, "{d} December"_w1252},
    .nightDays = "{a}/{b}"_w1252,
    .almanacNote =
        "Sunrise and sunset as almanacs give them: the sun's upper edge on the horizon, with the usual refraction "
        "(its centre 0.83° below the horizon); dates of {year}; times in local solar time."_w1252,
};

const GuideTexts kGerman{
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
    .useTexts = {"Die Platte auf der Vorderseite ist Ihr Horizont: die Horizontlinie, die Kreise gleicher "
                 "Höhe (Almukantarate, alle 10°) und die Azimutlinien. Die Rete ist der Himmel, der sich "
                 "einmal am Tag über ihr dreht: die Sterne auf der Sternkarte, die Sonne auf der Ekliptik. "
                 "Azimute zählen hier von Norden über Osten."_w1252,
                 "Der Ort der Sonne: Legen Sie auf der Rückseite die Alhidade vom Drehpunkt durch das Datum "
                 "auf dem Kalenderring. Sie zeigt Zeichen und Grad der Sonne auf dem Tierkreisring; suchen "
                 "Sie diesen Punkt auf der Ekliptik der Rete."_w1252,
                 "Die Uhrzeit: Legen Sie das Lineal über den Sonnenpunkt und lesen Sie die Stunde am Rand der "
                 "Vorderseite ab. Es ist die wahre Ortszeit, wie eine Sonnenuhr sie zeigt: Die "
                 "Zeitgleichung (bis zu 16 Minuten), Ihre Länge in der Zeitzone und die Sommerzeit bleiben "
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
    .seasonDayDates = {"{d}. März"_w1252, "{d}. Juni"_w1252, "{d}. September"_w1252, "{d}. Dezember"_w1252},
    .nightDays = "{a}./{b}"_w1252,
    .almanacNote =
        "Auf- und Untergang wie im Jahrbuch: der obere Sonnenrand am Horizont, mit der üblichen Refraktion "
        "(Sonnenmitte 0,83° unter dem Horizont); Daten von {year}; Zeiten in wahrer Ortszeit."_w1252,
};

const GuideTexts kFrench{
    .title = "Votre astrolabe~: le construire, l'utiliser"_w1252,
    .forLatitude = "Dessiné pour la latitude {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Dos de la mère~: papier collé sur carton"_w1252,
                        "2  Araignée~: film transparent (étoiles non montrées)"_w1252,
                        "3  Face de la mère~: papier collé sur carton"_w1252,
                        "4  Règles~: papier collé sur carton"_w1252},
    .printHeading = "Imprimer"_w1252,
    .printText =
        "Imprimez chaque page à 100~% (taille réelle, sans ajustement à la page)~: les pièces ne "
        "s'assemblent qu'à la bonne échelle. Mesurez l'échelle au bas de cette page~: elle doit "
        "mesurer 10~cm et 4~in. Imprimez l'araignée sur un film transparent, pour que le tympan se "
        "voie au travers, et les autres pages sur papier."_w1252,
    .buildHeading = "Découper et assembler"_w1252,
    .buildText =
        "Collez le dos et la face de la mère sur les deux côtés d'un carton mince, en le tenant "
        "contre une fenêtre pour que les deux centres coïncident. Laissez sécher à plat. Découpez "
        "le disque le long de son cercle extérieur, l'araignée le long de son anneau extérieur et "
        "les règles le long de leurs contours. Percez chaque centre avec une aiguille et élargissez "
        "le trou pour une attache parisienne. Empilez, depuis le dos~: une règle comme alidade, la "
        "mère, l'araignée, une règle. Passez l'attache à travers toutes les pièces et écartez ses "
        "pattes pour que les pièces tournent avec un léger frottement."_w1252,
    .stackLabels = {"attache parisienne"_w1252, "règle"_w1252, "araignée (film)"_w1252, "mère (carton)"_w1252,
                    "alidade"_w1252},
    .useHeading = "Utiliser"_w1252,
    .useTexts = {"Le tympan sur la face est votre horizon~: la ligne d'horizon, les cercles de même hauteur "
                 "(almicantarats, tous les 10°) et les lignes d'azimut. L'araignée est le ciel, qui tourne "
                 "au-dessus une fois par jour~: les étoiles sur sa carte, le Soleil sur son écliptique. Les "
                 "azimuts se comptent ici depuis le nord vers l'est."_w1252,
                 "La place du Soleil~: au dos, posez l'alidade du centre à la date sur l'anneau du "
                 "calendrier. Elle indique le signe et le degré du Soleil sur l'anneau du zodiaque~; "
                 "cherchez ce point sur l'écliptique de l'araignée."_w1252,
                 "L'heure~: posez la règle sur le point du Soleil et lisez l'heure sur le bord de la face. "
                 "C'est l'heure solaire locale, celle d'un cadran solaire~: le kit ne tient compte ni de "
                 "l'équation du temps (jusqu'à 16 minutes), ni de votre longitude dans le fuseau, ni de "
                 "l'heure d'été."_w1252,
                 "Lever et coucher du Soleil~: tournez l'araignée jusqu'à ce que le point du Soleil soit sur "
                 "l'horizon à l'est (lever) ou à l'ouest (coucher). Lisez l'heure, et l'azimut sur les "
                 "lignes d'azimut. La durée du jour va du lever au coucher."_w1252,
                 "L'heure la nuit~: mesurez la hauteur d'une étoile avec l'alidade, tournez l'araignée "
                 "jusqu'à ce que l'étoile soit sur cet almicantarat, de son côté du ciel (est ou ouest), et "
                 "lisez l'heure au point du Soleil."_w1252},
    .examplesHeading = "Exemples pour {lat}"_w1252,
    .tableHeader = {"Date"_w1252, "Lever"_w1252, "Azimut"_w1252, "Coucher"_w1252, "Azimut"_w1252,
                    "Durée du jour"_w1252},
    .seasonDates = {"22 mars"_w1252, "22 juin"_w1252, "23 septembre"_w1252, "23 décembre"_w1252},
    .neverSets = "le Soleil ne se couche pas"_w1252,
    .neverRises = "le Soleil ne se lève pas"_w1252,
    .alongHorizon = "le Soleil longe l'horizon"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centre du Soleil sur l'horizon, sans réfraction~; obliquité de l'écliptique {eps}°~; "
        "heures solaires locales."_w1252,
    .starExample =
        "Nuit du {date}~: vous mesurez {star} à {alt}° de hauteur {side}. Tournez l'araignée "
        "jusqu'à ce que {star} soit sur l'almicantarat de {alt}° {side}~; la règle sur le point "
        "du Soleil ({sign}) indique {time}."_w1252,
    .west = "à l'ouest"_w1252,
    .east = "à l'est"_w1252,
    .capricornStart = "début du Capricorne"_w1252,
    .cancerStart = "début du Cancer"_w1252,
    .noStarExample =
        "À cette latitude, toutes les étoiles tournent presque à la même hauteur~: leur hauteur "
        "ne donne pas l'heure, leur azimut si."_w1252,
    .seasonDayDates = {"{d} mars"_w1252, "{d} juin"_w1252, "{d} septembre"_w1252, "{d} décembre"_w1252},
    .nightDays = "{a} au {b}"_w1252,
    .almanacNote =
        "Lever et coucher comme dans les éphémérides~: le bord supérieur du Soleil sur l'horizon, avec la "
        "réfraction habituelle (centre à 0,83° sous l'horizon)~; dates de {year}~; heures solaires locales."_w1252,
};

const GuideTexts kSpanish{
    .title = "Su astrolabio: cómo construirlo y usarlo"_w1252,
    .forLatitude = "Dibujado para la latitud {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Dorso de la madre: papel pegado en cartulina"_w1252,
                        "2  Red: lámina transparente (sin las estrellas)"_w1252,
                        "3  Frente de la madre: papel pegado en cartulina"_w1252,
                        "4  Reglas: papel pegado en cartulina"_w1252},
    .printHeading = "Imprimir"_w1252,
    .printText =
        "Imprima cada página al 100~% (tamaño real, sin ajustar a la página): las piezas solo "
        "encajan a la escala correcta. Mida la barra de escala al pie de esta página: debe medir "
        "10~cm y 4~in. Imprima la red en lámina transparente, para que el tímpano se vea a través "
        "de ella, y las demás páginas en papel."_w1252,
    .buildHeading = "Recortar y montar"_w1252,
    .buildText =
        "Pegue el dorso y el frente de la madre en las dos caras de una cartulina fina, mirándola "
        "a contraluz para que coincidan los dos ejes. Déjela secar plana. Recorte el disco por su "
        "círculo exterior, la red por su anillo exterior y las reglas por su contorno. Perfore cada "
        "marca de eje con una aguja y agrande el agujero para un encuadernador de patas. Apile, "
        "desde el dorso: una regla como alidada, la madre, la red, una regla. Pase el "
        "encuadernador por todas las piezas y abra sus patas para que giren con un ligero "
        "roce."_w1252,
    .stackLabels = {"encuadernador"_w1252, "regla"_w1252, "red (lámina)"_w1252, "madre (cartulina)"_w1252,
                    "alidada"_w1252},
    .useHeading = "Usarlo"_w1252,
    .useTexts = {"El tímpano del frente es su horizonte: la línea del horizonte, los círculos de igual "
                 "altura (almicantarates, cada 10°) y las líneas de acimut. La red es el cielo, que gira "
                 "sobre él una vez al día: las estrellas en su mapa, el Sol en su eclíptica. Aquí los "
                 "acimuts se cuentan desde el norte hacia el este."_w1252,
                 "La posición del Sol: en el dorso, coloque la alidada desde el eje por la fecha del anillo "
                 "del calendario. Señala el signo y el grado del Sol en el anillo del zodiaco; busque ese "
                 "punto en la eclíptica de la red."_w1252,
                 "La hora: coloque la regla sobre el punto del Sol y lea la hora en el borde del frente. Es "
                 "la hora solar local, la de un reloj de sol: el kit no tiene en cuenta la ecuación del "
                 "tiempo (hasta 16 minutos), su longitud dentro del huso horario ni el horario de "
                 "verano."_w1252,
                 "Salida y puesta del Sol: gire la red hasta que el punto del Sol quede sobre el horizonte "
                 "al este (salida) o al oeste (puesta). Lea la hora, y el acimut en las líneas de acimut. "
                 "La duración del día va de la salida a la puesta."_w1252,
                 "La hora de noche: mida la altura de una estrella con la alidada, gire la red hasta que la "
                 "estrella quede sobre ese almicantarat, en su lado del cielo (este u oeste), y lea la hora "
                 "en el punto del Sol."_w1252},
    .examplesHeading = "Ejemplos para {lat}"_w1252,
    .tableHeader = {"Fecha"_w1252, "Salida"_w1252, "Acimut"_w1252, "Puesta"_w1252, "Acimut"_w1252,
                    "Duración del día"_w1252},
    .seasonDates = {"22 de marzo"_w1252, "22 de junio"_w1252, "23 de septiembre"_w1252, "23 de diciembre"_w1252},
    .neverSets = "el Sol no se pone"_w1252,
    .neverRises = "el Sol no sale"_w1252,
    .alongHorizon = "el Sol recorre el horizonte"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centro del Sol en el horizonte, sin refracción; oblicuidad de la eclíptica {eps}°; "
        "horas solares locales."_w1252,
    .starExample =
        "Noche del {date}: mide {star} a {alt}° de altura {side}. Gire la red hasta que {star} "
        "quede sobre el almicantarat de {alt}° {side}; la regla sobre el punto del Sol ({sign}) "
        "indica las {time}."_w1252,
    .west = "al oeste"_w1252,
    .east = "al este"_w1252,
    .capricornStart = "inicio de Capricornio"_w1252,
    .cancerStart = "inicio de Cáncer"_w1252,
    .noStarExample =
        "A esta latitud todas las estrellas giran casi a la misma altura: su altura no da la "
        "hora, su acimut sí."_w1252,
    .seasonDayDates = {"{d} de marzo"_w1252, "{d} de junio"_w1252, "{d} de septiembre"_w1252, "{d} de diciembre"_w1252},
    .nightDays = "{a} al {b}"_w1252,
    .almanacNote =
        "Salida y puesta como en los almanaques: el borde superior del Sol en el horizonte, con la refracción "
        "habitual (centro a 0,83° bajo el horizonte); fechas de {year}; horas solares locales."_w1252,
};

const GuideTexts kItalian{
    .title = "Il tuo astrolabio: costruirlo e usarlo"_w1252,
    .forLatitude = "Disegnato per la latitudine {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Dorso della madre: carta incollata su cartoncino"_w1252,
                        "2  Rete: pellicola trasparente (senza le stelle)"_w1252,
                        "3  Fronte della madre: carta incollata su cartoncino"_w1252,
                        "4  Regoli: carta incollata su cartoncino"_w1252},
    .printHeading = "Stampare"_w1252,
    .printText =
        "Stampa ogni pagina al 100~% (dimensioni reali, senza adattare alla pagina): le parti "
        "combaciano solo alla scala giusta. Misura la barra di scala in fondo a questa pagina: "
        "deve essere lunga 10~cm e 4~in. Stampa la rete su pellicola trasparente, perché il timpano "
        "si veda attraverso, e le altre pagine su carta."_w1252,
    .buildHeading = "Ritagliare e montare"_w1252,
    .buildText =
        "Incolla il dorso e il fronte della madre sui due lati di un cartoncino sottile, tenendolo "
        "contro una finestra perché i due perni coincidano. Lascia asciugare in piano. Ritaglia il "
        "disco lungo il cerchio esterno, la rete lungo l'anello esterno e i regoli lungo il loro "
        "contorno. Fora ogni segno del perno con un ago e allarga il foro per un fermacampione. "
        "Impila, dal dorso: un regolo come alidada, la madre, la rete, un regolo. Infila il "
        "fermacampione in tutte le parti e apri le alette perché girino con un leggero "
        "attrito."_w1252,
    .stackLabels = {"fermacampione"_w1252, "regolo"_w1252, "rete (pellicola)"_w1252, "madre (cartoncino)"_w1252,
                    "alidada"_w1252},
    .useHeading = "Usarlo"_w1252,
    .useTexts = {"Il timpano sul fronte è il tuo orizzonte: la linea dell'orizzonte, i cerchi di uguale "
                 "altezza (almucantarat, ogni 10°) e le linee di azimut. La rete è il cielo, che gli gira "
                 "sopra una volta al giorno: le stelle sulla sua mappa, il Sole sulla sua eclittica. Qui gli "
                 "azimut si contano da nord verso est."_w1252,
                 "La posizione del Sole: sul dorso, poni l'alidada dal perno attraverso la data sull'anello "
                 "del calendario. Indica il segno e il grado del Sole sull'anello dello zodiaco; cerca quel "
                 "punto sull'eclittica della rete."_w1252,
                 "L'ora: poni il regolo sul punto del Sole e leggi l'ora sul bordo del fronte. È l'ora solare "
                 "locale, quella di una meridiana: il kit non tiene conto dell'equazione del tempo (fino a "
                 "16 minuti), della tua longitudine nel fuso orario né dell'ora legale."_w1252,
                 "Alba e tramonto: gira la rete finché il punto del Sole sta sull'orizzonte a est (alba) o a "
                 "ovest (tramonto). Leggi l'ora, e l'azimut sulle linee di azimut. La durata del giorno va "
                 "dall'alba al tramonto."_w1252,
                 "L'ora di notte: misura l'altezza di una stella con l'alidada, gira la rete finché la "
                 "stella sta su quell'almucantarat, dal suo lato del cielo (est o ovest), e leggi l'ora al "
                 "punto del Sole."_w1252},
    .examplesHeading = "Esempi per {lat}"_w1252,
    .tableHeader = {"Data"_w1252, "Alba"_w1252, "Azimut"_w1252, "Tramonto"_w1252, "Azimut"_w1252,
                    "Durata del giorno"_w1252},
    .seasonDates = {"22 marzo"_w1252, "22 giugno"_w1252, "23 settembre"_w1252, "23 dicembre"_w1252},
    .neverSets = "il Sole non tramonta"_w1252,
    .neverRises = "il Sole non sorge"_w1252,
    .alongHorizon = "il Sole percorre l'orizzonte"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centro del Sole sull'orizzonte, senza rifrazione; obliquità dell'eclittica {eps}°; ore "
        "solari locali."_w1252,
    .starExample =
        "Notte del {date}: misuri {star} a {alt}° di altezza {side}. Gira la rete finché {star} "
        "sta sull'almucantarat di {alt}° {side}; il regolo sul punto del Sole ({sign}) indica le "
        "{time}."_w1252,
    .west = "a ovest"_w1252,
    .east = "a est"_w1252,
    .capricornStart = "inizio del Capricorno"_w1252,
    .cancerStart = "inizio del Cancro"_w1252,
    .noStarExample =
        "A questa latitudine tutte le stelle girano quasi alla stessa altezza: la loro altezza "
        "non dà l'ora, il loro azimut sì."_w1252,
    .seasonDayDates = {"{d} marzo"_w1252, "{d} giugno"_w1252, "{d} settembre"_w1252, "{d} dicembre"_w1252},
    .nightDays = "{a}/{b}"_w1252,
    .almanacNote =
        "Alba e tramonto come negli almanacchi: il bordo superiore del Sole sull'orizzonte, con la rifrazione "
        "consueta (centro 0,83° sotto l'orizzonte); date del {year}; ore solari locali."_w1252,
};

const GuideTexts kDutch{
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
                 "tijdvereffening (tot 16 minuten), uw lengte binnen de tijdzone en de zomertijd blijven "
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
    .seasonDayDates = {"{d} maart"_w1252, "{d} juni"_w1252, "{d} september"_w1252, "{d} december"_w1252},
    .nightDays = "{a} op {b}"_w1252,
    .almanacNote =
        "Op- en ondergang zoals in almanakken: de bovenrand van de zon op de horizon, met de gewone refractie "
        "(middelpunt 0,83° onder de horizon); data van {year}; tijden in ware plaatselijke zonnetijd."_w1252,
};

const GuideTexts kPortuguese{
    .title = "O seu astrolábio: como construí-lo e usá-lo"_w1252,
    .forLatitude = "Desenhado para a latitude {lat}"_w1252,
    .north = "N"_w1252,
    .south = "S"_w1252,
    .decimalSeparator = ',',
    .pictureCaptions = {"1  Verso da mãe: papel colado em cartolina"_w1252,
                        "2  Aranha: película transparente (sem as estrelas)"_w1252,
                        "3  Frente da mãe: papel colado em cartolina"_w1252,
                        "4  Réguas: papel colado em cartolina"_w1252},
    .printHeading = "Imprimir"_w1252,
    .printText =
        "Imprima cada página a 100~% (tamanho real, sem ajustar à página): as peças só encaixam na "
        "escala certa. Meça a barra de escala no fundo desta página: deve medir 10~cm e 4~in. "
        "Imprima a aranha em película transparente, para que o tímpano se veja através dela, e as "
        "outras páginas em papel."_w1252,
    .buildHeading = "Recortar e montar"_w1252,
    .buildText =
        "Cole o verso e a frente da mãe nos dois lados de uma cartolina fina, segurando-a contra "
        "uma janela para que os dois eixos coincidam. Deixe secar na horizontal. Recorte o disco "
        "pelo círculo exterior, a aranha pelo anel exterior e as réguas pelo seu contorno. Fure "
        "cada marca de eixo com uma agulha e alargue o furo para um colchete de pernas. Empilhe, a "
        "partir do verso: uma régua como alidade, a mãe, a aranha, uma régua. Passe o colchete por "
        "todas as peças e abra as pernas para que as peças girem com um leve atrito."_w1252,
    .stackLabels = {"colchete"_w1252, "régua"_w1252, "aranha (película)"_w1252, "mãe (cartolina)"_w1252,
                    "alidade"_w1252},
    .useHeading = "Usar"_w1252,
    .useTexts = {"O tímpano da frente é o seu horizonte: a linha do horizonte, os círculos de igual altura "
                 "(almucântaras, de 10 em 10°) e as linhas de azimute. A aranha é o céu, que gira sobre ele "
                 "uma vez por dia: as estrelas no seu mapa, o Sol na sua eclíptica. Aqui os azimutes "
                 "contam-se a partir do norte, pelo leste."_w1252,
                 "A posição do Sol: no verso, ponha a alidade do eixo pela data no anel do calendário. Ela "
                 "aponta o signo e o grau do Sol no anel do zodíaco; procure esse ponto na eclíptica da "
                 "aranha."_w1252,
                 "A hora: ponha a régua sobre o ponto do Sol e leia a hora na borda da frente. É a hora solar "
                 "local, a de um relógio de sol: o kit não considera a equação do tempo (até 16 minutos), a "
                 "sua longitude no fuso horário nem a hora de verão."_w1252,
                 "Nascer e ocaso do Sol: gire a aranha até o ponto do Sol ficar sobre o horizonte a leste "
                 "(nascer) ou a oeste (ocaso). Leia a hora, e o azimute nas linhas de azimute. A duração do "
                 "dia vai do nascer ao ocaso."_w1252,
                 "A hora à noite: meça a altura de uma estrela com a alidade, gire a aranha até a estrela "
                 "ficar nessa almucântara, do seu lado do céu (leste ou oeste), e leia a hora no ponto do "
                 "Sol."_w1252},
    .examplesHeading = "Exemplos para {lat}"_w1252,
    .tableHeader = {"Data"_w1252, "Nascer"_w1252, "Azimute"_w1252, "Ocaso"_w1252, "Azimute"_w1252,
                    "Duração do dia"_w1252},
    .seasonDates = {"22 de março"_w1252, "22 de junho"_w1252, "23 de setembro"_w1252, "23 de dezembro"_w1252},
    .neverSets = "o Sol não se põe"_w1252,
    .neverRises = "o Sol não nasce"_w1252,
    .alongHorizon = "o Sol percorre o horizonte"_w1252,
    .duration = "{h} h {m} min"_w1252,
    .examplesNote =
        "Centro do Sol no horizonte, sem refração; obliquidade da eclíptica {eps}°; horas solares "
        "locais."_w1252,
    .starExample =
        "Noite de {date}: mede {star} a {alt}° de altura {side}. Gire a aranha até {star} ficar na "
        "almucântara de {alt}° {side}; a régua sobre o ponto do Sol ({sign}) indica {time}."_w1252,
    .west = "a oeste"_w1252,
    .east = "a leste"_w1252,
    .capricornStart = "início de Capricórnio"_w1252,
    .cancerStart = "início do Caranguejo"_w1252,
    .noStarExample =
        "Nesta latitude todas as estrelas giram quase à mesma altura: a sua altura não dá a "
        "hora, o seu azimute sim."_w1252,
    .seasonDayDates = {"{d} de março"_w1252, "{d} de junho"_w1252, "{d} de setembro"_w1252, "{d} de dezembro"_w1252},
    .nightDays = "{a} para {b}"_w1252,
    .almanacNote =
        "Nascer e ocaso como nos almanaques: o bordo superior do Sol no horizonte, com a refração habitual "
        "(centro a 0,83° abaixo do horizonte); datas de {year}; horas solares locais."_w1252,
};

}  // namespace

const GuideTexts& guideTexts(Language language)
{
    switch (language) {
        case Language::de:
            return kGerman;
        case Language::fr:
            return kFrench;
        case Language::es:
            return kSpanish;
        case Language::it:
            return kItalian;
        case Language::nl:
            return kDutch;
        case Language::pt:
            return kPortuguese;
        case Language::classic:
        case Language::en:
            return kEnglish;
    }
    return kEnglish;
}

}  // namespace tq
