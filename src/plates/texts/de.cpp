// Deutsche Texte des Bastelsatzes (German texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kGermanTexts{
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

}  // namespace tq
