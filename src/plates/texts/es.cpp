// Textos en español del recortable (Spanish texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

// Page labels for the Spanish kit, fixed at compile time. The twelve months run from January to
// December. The three sign lists go from Aries to Pisces and share one index, so entry 7 in each
// is Scorpius, "SCO" and "Escorpio". The compass order is north, west, south, east, with "O"
// standing for oeste. Designated initializers must follow the member order of KitTexts, so the
// fields cannot be reordered here, and any member left out is value-initialized. The decimal
// separator is a comma.
constexpr KitTexts kPage{
    .months = {"ENERO"_w1252, "FEBRERO"_w1252, "MARZO"_w1252, "ABRIL"_w1252, "MAYO"_w1252, "JUNIO"_w1252, "JULIO"_w1252,
               "AGOSTO"_w1252, "SEPTIEMBRE"_w1252, "OCTUBRE"_w1252, "NOVIEMBRE"_w1252, "DICIEMBRE"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Aries"_w1252, "Tauro"_w1252, "Géminis"_w1252, "Cáncer"_w1252, "Leo"_w1252, "Virgo"_w1252,
                       "Libra"_w1252, "Escorpio"_w1252, "Sagitario"_w1252, "Capricornio"_w1252, "Acuario"_w1252,
                       "Piscis"_w1252},
    // Norte, oeste, sur, este.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitud"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "por N. Torrik y E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

// Spanish labels for the revised mater. The intercardinal list is NE, SE, SO, NO, where SO and NO
// are southwest and northwest. twilightKey and correctionKey each hold their caption as two
// separate strings, split at a phrase boundary. The braced names in clockFormula, {min}, {lon} and
// {zone}, are placeholders rather than prose. They stay in English and must keep their spelling
// when the text around them is edited. Plain literals such as the intercardinal letters have no
// accents, while every other string here goes through _w1252.
constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: sombra en el suelo"_w1252,
    .umbraVersa = "umbra versa: sombra en la pared"_w1252,
    .fold = "doblar"_w1252,
    .vane = "pínula"_w1252,
    .sunDeclination = "Declinación del Sol"_w1252,
    .intercardinal = {"NE", "SE", "SO", "NO"},
    .twilightKey = {"crepúsculo: -6° civil, -12° náutico,"_w1252, "-18° astronómico"_w1252},
    .correctionKey = {"corrección del reloj (anillo fuera del calendario), minutos:"_w1252, "reloj de sol + corrección = hora media local"_w1252},
    .clockFormula = "reloj = reloj de sol + corrección {min} min ({lon} en {zone})"_w1252,
    .summerTime = "en horario de verano, sumar 1 h"_w1252,
};

// Spanish guide text, with nested variants for the cut-out rete and the laser cutter. The
// stackLabels run from the binder down to the alidade, which is the reverse of the build texts,
// which stack "desde el dorso". tableHeader has six columns: date, rise, azimuth, set, azimuth and
// day length. seasonDates and seasonDayDates both run March, June, September, December. The braced
// names ({lat}, {date}, {sun}, {year} and others) are placeholders that keep their English names.
// starExample reads naturally with west or east ("al oeste", "al este") in {side}. The "~" between
// a number and its unit must be kept when editing.
constexpr GuideTexts kGuide{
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
                 "tiempo (hasta 16 minutos), su longitud geográfica dentro del huso horario ni el horario de "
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
    .partsHeading = "Las piezas y sus nombres"_w1252,
    .partsTexts = {"La madre (en latín mater) es el disco de cartulina que lo sostiene todo; cuelga del anillo de "
                   "su parte superior, el trono. Su frente lleva el tímpano, dibujado para su latitud: su horizonte "
                   "y el cielo sobre él. La red (en latín rete) es el disco transparente del cielo que gira sobre el "
                   "tímpano. La regla, la tira del frente, gira sobre la red para leer las horas. La alidada, la "
                   "tira del dorso, lleva dos pínulas, pequeñas aletas con un agujerito cada una: se apunta con ella "
                   "a una estrella para medir su altura."_w1252,
                   "La altura es cuánto se eleva algo sobre el horizonte: 0° en el horizonte, 90° justo encima de "
                   "usted; un almicantarat es un círculo del tímpano que pasa por todos los puntos de una misma "
                   "altura. El acimut es la dirección a lo largo del horizonte, contada desde el norte (0°) por el "
                   "este (90°), el sur (180°) y el oeste (270°). La eclíptica es el camino del Sol entre las "
                   "estrellas a lo largo del año: el anillo descentrado de la red, dividido en los doce signos del "
                   "zodiaco."_w1252},
    .revisedBuildText =
        "Pegue el dorso y el frente de la madre en las dos caras de una cartulina fina, mirándola a "
        "contraluz para que coincidan los dos ejes; déjela secar plana. Recorte el disco con su anillo, la red "
        "y las dos tiras. Con una aguja, perfore cada marca de eje, cada agujerito de mira y el agujero del "
        "anillo; agrande los agujeros de los ejes para un encuadernador de patas. Las dos tiras son iguales: en "
        "la que será la alidada, recorte las dos pínulas por tres lados y dóblelas de pie por la línea de "
        "trazos; en la otra, la regla, déjelas planas. Apile, desde el dorso: la alidada (pínulas hacia "
        "fuera), la madre, la red, la regla. Pase el encuadernador por todas las piezas y abra sus patas para "
        "que giren con un ligero roce. Ate un lazo de hilo en el anillo."_w1252,
    .sightHeading = "Medir la altura de una estrella"_w1252,
    .sightText =
        "Sostenga el astrolabio por su hilo para que cuelgue recto, con el dorso hacia usted. Gire hasta que "
        "la estrella quede en el plano del disco, a un lado de él. Gire la alidada hasta ver la estrella por "
        "los dos agujeritos, uno detrás del otro. Después, sin mover la alidada, lea la altura de la estrella "
        "donde su borde cruza la escala de alturas del borde del dorso."_w1252,
    .sunSafetyHeading = "¡Nunca mire al Sol!"_w1252,
    .sunSafetyText =
        "Nunca mire al Sol, ni por las pínulas ni sin ellas: su luz puede dejarle ciego para siempre en un "
        "instante. Para medir la altura del Sol, deje colgar el astrolabio con el canto hacia el Sol y gire la "
        "alidada hasta que la sombra de la pínula superior caiga exactamente sobre la inferior, o hasta que la "
        "mancha de luz que pasa por el agujerito superior caiga sobre el agujerito inferior. Mire la sombra o "
        "la mancha en la pínula inferior, nunca el Sol. Luego lea la altura como para una estrella."_w1252,
    .revisedTimeText =
        "La hora: coloque la regla sobre el punto del Sol y lea la hora en la escala de 24 horas del borde. Las "
        "12 son el mediodía, cuando el Sol cruza el meridiano (la línea de norte a sur por el punto que está "
        "justo encima de usted) y está en lo más alto; las 24 son la medianoche (las 0 h). Es la hora solar "
        "local, la de un reloj de sol."_w1252,
    .sunTimeText =
        "Un reloj de pulsera marca otra hora: a lo largo del año el Sol se le adelanta o se le atrasa hasta "
        "16~minutos (la ecuación del tiempo); a eso se suman su longitud geográfica dentro del huso horario "
        "(4~minutos por cada grado de distancia al meridiano del huso) y una hora en el horario de verano."_w1252,
    .clockTimeText =
        "De la hora solar a su reloj, sume los minutos del anillo de corrección del dorso donde lo cruza la "
        "alidada puesta sobre la fecha (la ecuación del tiempo), la corrección de la fórmula del reloj del "
        "tímpano (4~minutos por cada grado al oeste del meridiano del huso) y, en horario de verano, una hora; "
        "menos significa restar. Del reloj a la regla, réstelas."_w1252,
    .setReteText =
        "Qué hay en el cielo ahora: busque la posición del Sol en la eclíptica para la fecha de hoy, coloque "
        "la regla sobre ella y gire juntas la red y la regla hasta que la regla señale la hora en la escala "
        "de 24 horas. La red muestra entonces el cielo de ese momento: las estrellas dentro del círculo del "
        "horizonte están sobre el horizonte, las demás debajo; una estrella cerca del horizonte este está "
        "saliendo, una cerca del horizonte oeste se está poniendo."_w1252,
    .sunriseText =
        "Salida y puesta del Sol: gire la red hasta que el punto del Sol quede sobre la línea de puntos justo "
        "fuera del horizonte, al este para la salida, al oeste para la puesta; lea la hora, y el acimut en las "
        "líneas de acimut. La línea está 0,83° bajo el horizonte: los almanaques cuentan desde el borde "
        "superior del Sol, 0,27° sobre su centro, y el aire eleva el Sol 0,57°; así sale unos minutos antes de "
        "que su centro llegue a la línea del horizonte."_w1252,
    .twilightText =
        "El crepúsculo: las tres líneas discontinuas más allá del horizonte marcan el Sol 6°, 12° y 18° por "
        "debajo de él. Hasta la línea de 6° es el crepúsculo civil (hay luz para leer al aire libre), hasta 12° "
        "el náutico (se ven las estrellas más brillantes y el horizonte), hasta 18° el astronómico; más allá, "
        "el cielo está del todo oscuro."_w1252,
    .seasonDayDates = {"{d} de marzo"_w1252, "{d} de junio"_w1252, "{d} de septiembre"_w1252, "{d} de diciembre"_w1252},
    .nightDays = "{a} al {b}"_w1252,
    .almanacNote =
        "Salida y puesta como en los almanaques: el borde superior del Sol en el horizonte, con la refracción "
        "habitual (centro a 0,83° bajo el horizonte); fechas de {year}; horas solares locales."_w1252,
    .longitudeLetters = {"E"_w1252, "O"_w1252},
    .standardTime = "hora estándar"_w1252,
    .summerTime = "hora de verano"_w1252,
    .clockNote =
        "Salida y puesta como en los almanaques: el borde superior del Sol en el horizonte, con la refracción "
        "habitual (centro a 0,83° bajo el horizonte); fechas de {year}; horas del reloj en {lon}: "
        "{states}."_w1252,
    .sunriseWorked =
        "Por ejemplo, el {date} la regla sobre el punto del Sol en la línea de puntos al este indica las {sun}, "
        "la salida de la tabla."_w1252,
    .clockSunrise =
        "Por ejemplo, la salida del {date}: con el punto del Sol en la línea de puntos al este, la regla indica "
        "las {sun} hora solar."_w1252,
    .clockNoon = "Por ejemplo, el {date} el Sol pasa por el meridiano a las 12:00 hora solar."_w1252,
    .clockSteps = "Con el anillo y el tímpano: {sum}~min = {std} hora estándar ({utc})"_w1252,
    .clockSummer = "; en horario de verano, las {clock} ({utc})"_w1252,
    .asInTable = ", como en la tabla"_w1252,
    .watchWorked = "De vuelta desde las {watch} en su reloj: {back} = {sun} hora solar, donde va la regla."_w1252,
    .starClock = "{sun} hora solar, en el reloj las {time}, {state}"_w1252,
    .statesSeparator = "; "_w1252,
    .placeTimes = "Las horas valen para {place}; el tímpano está dibujado para {plate}."_w1252,
    .nextDay = "{time} (+1 día)"_w1252,
    .previousDay = "{time} (–1 día)"_w1252,
    .cutoutRete =
        {
            .pictureCaption = "2  Red: papel pegado en cartulina, recortada (sin los punteros)"_w1252,
            .printText =
                "Imprima cada página al 100~% (tamaño real, sin ajustar a la página): las piezas solo encajan a "
                "la escala correcta. Mida la barra de escala al pie de esta página: debe medir 10~cm y 4~in. "
                "Imprima todas las páginas en papel, también la red: pegada en cartulina, se recorta como una "
                "sola pieza calada (su página sirve también de plantilla para cortarla en madera, acrílico o "
                "latón)."_w1252,
            .buildText =
                "Pegue el dorso y el frente de la madre en las dos caras de una cartulina fina, mirándola a "
                "contraluz para que coincidan los dos ejes, y la red en otra cartulina. Déjelas secar planas. "
                "Recorte el disco por su círculo exterior y las reglas por su contorno. Recorte la red por su "
                "contorno: conserve los anillos, los radios y los punteros (el material rayado) y quite los "
                "huecos entre ellos, los pequeños primero y el borde exterior al final. Perfore cada marca de eje "
                "con una aguja y agrande el agujero para un encuadernador de patas. Apile, desde el dorso: una "
                "regla como alidada, la madre, la red, una regla. Pase el encuadernador por todas las piezas y "
                "abra sus patas para que giren con un ligero roce."_w1252,
            .stackLabel = "red (cartulina)"_w1252,
            .skyText =
                "El tímpano del frente es su horizonte: la línea del horizonte, los círculos de igual altura "
                "(almicantarates, cada 10°) y las líneas de acimut. La red es el cielo, que gira sobre él una vez "
                "al día: las estrellas en las puntas de sus punteros, cada una con su nombre en el suyo, el Sol "
                "en su eclíptica. Aquí los acimuts se cuentan desde el norte hacia el este."_w1252,
            .partsText =
                "La madre (en latín mater) es el disco de cartulina que lo sostiene todo; cuelga del anillo de su "
                "parte superior, el trono. Su frente lleva el tímpano, dibujado para su latitud: su horizonte y "
                "el cielo sobre él. La red (en latín rete) es el disco calado del cielo que gira sobre el "
                "tímpano: cada estrella es la punta de un puntero que lleva su nombre. La regla, la tira del "
                "frente, gira sobre la red para leer las horas. La alidada, la tira del dorso, lleva dos pínulas, "
                "pequeñas aletas con un agujerito cada una: se apunta con ella a una estrella para medir su "
                "altura."_w1252,
            .revisedBuildText =
                "Pegue el dorso y el frente de la madre en las dos caras de una cartulina fina, mirándola a "
                "contraluz para que coincidan los dos ejes, y la red en otra cartulina; déjelas secar planas. "
                "Recorte el disco con su anillo y las dos tiras. Recorte la red por su contorno: conserve los "
                "anillos, los radios y los punteros (el material rayado) y quite los huecos entre ellos, los "
                "pequeños primero y el borde exterior al final. Con una aguja, perfore cada marca de eje, cada "
                "agujerito de mira y el agujero del anillo; agrande los agujeros de los ejes para un "
                "encuadernador de patas. Las dos tiras son iguales: en la que será la alidada, recorte las dos "
                "pínulas por tres lados y dóblelas de pie por la línea de trazos; en la otra, la regla, déjelas "
                "planas. Apile, desde el dorso: la alidada (pínulas hacia fuera), la madre, la red, la regla. "
                "Pase el encuadernador por todas las piezas y abra sus patas para que giren con un ligero roce. "
                "Ate un lazo de hilo en el anillo."_w1252,
        },
    .cutter =
        {
            .pictureCaptions = {"1  Dorso de la madre: grabado y cortado"_w1252,
                                "2  Red: acrílico transparente o lámina (sin las estrellas)"_w1252,
                                "3  Frente de la madre: grabado y cortado"_w1252,
                                "4  Reglas: grabadas y cortadas"_w1252},
            .cutoutPictureCaption = "2  Red: grabada y recortada (sin los punteros)"_w1252,
            .printHeading = "Grabar y cortar"_w1252,
            .printText =
                "Abra cada archivo al 100~% (sus unidades son milímetros): las piezas solo encajan a la escala "
                "real; la barra de escala al pie de esta página debe medir 10~cm. Grabe la capa Engrave (ENGRAVE en el "
                "DXF), marque la capa Score "
                "y corte la capa Cut al final; el láser corta los agujeros de cada pieza antes que su borde. Hechas "
                "con el ancho de corte de su láser (--kerf), las piezas conservan su tamaño dibujado. Corte la "
                "madre en cartulina, contrachapado fino o acrílico, las tiras en cartulina y la red en acrílico "
                "transparente o lámina de poliéster (nunca PVC), para que el tímpano se vea a través de ella."_w1252,
            .cutoutPrintText =
                "Abra cada archivo al 100~% (sus unidades son milímetros): las piezas solo encajan a la escala "
                "real; la barra de escala al pie de esta página debe medir 10~cm. Grabe la capa Engrave (ENGRAVE en el "
                "DXF), marque la capa Score "
                "y corte la capa Cut al final; el láser corta los agujeros de cada pieza antes que su borde. Hechas "
                "con el ancho de corte de su láser (--kerf), las piezas conservan su tamaño dibujado. Corte la "
                "madre y la red en cartulina, contrachapado fino o acrílico, y las tiras en cartulina: la red sale "
                "como una sola pieza calada."_w1252,
            .buildHeading = "Montar"_w1252,
            .buildText =
                "El láser ha cortado todos los agujeros: no hace falta aguja. Pegue el dorso y el frente de la "
                "madre espalda con espalda, con los agujeros de los ejes alineados (un tornillo que los atraviese "
                "los sujeta mientras seca la cola). Apile, desde el dorso: una tira como alidada, la madre, la red, "
                "una tira como regla. Pase un encuadernador de patas o un tornillo pequeño (M3) con tuerca por los "
                "agujeros de los ejes, para que las piezas giren con un ligero roce."_w1252,
            .revisedBuildText =
                "El láser ha cortado todos los agujeros (los de los ejes, los agujeritos de mira, el del anillo) y "
                "las ranuras alrededor de las pínulas: no hace falta aguja. Pegue el dorso y el frente de la madre "
                "espalda con espalda, con los agujeros de los ejes y los anillos alineados (un tornillo por los "
                "ejes los sujeta mientras seca la cola). Tome una tira con pínulas como alidada y doble sus dos "
                "pínulas de pie por sus líneas marcadas; una tira con la escala es la regla. Apile, desde el "
                "dorso: la alidada (pínulas hacia fuera), la madre, la red, la regla. Pase un encuadernador de "
                "patas o un tornillo pequeño (M3) con tuerca por los agujeros de los ejes, para que las piezas "
                "giren con un ligero roce. Ate un lazo de hilo en el anillo."_w1252,
            .stackLabels = {"encuadernador o tornillo"_w1252, "regla"_w1252, "red (transparente)"_w1252,
                            "madre (dos discos)"_w1252, "alidada"_w1252},
            .cutoutStackLabel = "red"_w1252,
        },
};

}  // namespace

// The only object in this file outside the unnamed namespace. It bundles the page, revised and
// guide tables above, so other files reach the Spanish texts only through it. Because of
// constinit, it must be initialized during constant initialization or the build fails. That means
// code running during other files' dynamic initialization never sees it half-built. Its three
// parts are constexpr, so it can be built from them.
constinit const LanguageTexts kSpanishLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
