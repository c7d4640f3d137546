// Textos portugueses do recortável (Portuguese texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kPortugueseTexts{
    .months = {"JANEIRO"_w1252, "FEVEREIRO"_w1252, "MARÇO"_w1252, "ABRIL"_w1252, "MAIO"_w1252, "JUNHO"_w1252,
               "JULHO"_w1252, "AGOSTO"_w1252, "SETEMBRO"_w1252, "OUTUBRO"_w1252, "NOVEMBRO"_w1252, "DEZEMBRO"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Carneiro"_w1252, "Touro"_w1252, "Gémeos"_w1252, "Caranguejo"_w1252, "Leão"_w1252,
                       "Virgem"_w1252, "Balança"_w1252, "Escorpião"_w1252, "Sagitário"_w1252, "Capricórnio"_w1252,
                       "Aquário"_w1252, "Peixes"_w1252},
    // Norte, oeste, sul, este.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "por N. Torrik e E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

}  // namespace tq
