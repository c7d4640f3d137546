// Textes français de la maquette (French texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kFrenchTexts{
    .months = {"JANVIER"_w1252, "FÉVRIER"_w1252, "MARS"_w1252, "AVRIL"_w1252, "MAI"_w1252, "JUIN"_w1252,
               "JUILLET"_w1252, "AOÛT"_w1252, "SEPTEMBRE"_w1252, "OCTOBRE"_w1252, "NOVEMBRE"_w1252, "DÉCEMBRE"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Bélier"_w1252, "Taureau"_w1252, "Gémeaux"_w1252, "Cancer"_w1252, "Lion"_w1252, "Vierge"_w1252,
                       "Balance"_w1252, "Scorpion"_w1252, "Sagittaire"_w1252, "Capricorne"_w1252, "Verseau"_w1252,
                       "Poissons"_w1252},
    // Nord, ouest, sud, est.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "par N. Torrik et E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

}  // namespace tq
