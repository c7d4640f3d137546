// Textos en español del recortable (Spanish texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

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

constexpr RevisedMaterTexts kRevised{
    .umbraRecta = "umbra recta: sombra en el suelo"_w1252,
    .umbraVersa = "umbra versa: sombra en la pared"_w1252,
    .fold = "doblar"_w1252,
    .vane = "pínula"_w1252,
    .sunDeclination = "Declinación del Sol"_w1252,
};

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
};

}  // namespace

constinit const LanguageTexts kSpanishLanguageTexts{.page = kPage, .revised = kRevised, .guide = kGuide};

}  // namespace tq
