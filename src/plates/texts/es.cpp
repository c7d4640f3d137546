// Textos en español del recortable (Spanish texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kSpanishTexts{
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

}  // namespace tq
