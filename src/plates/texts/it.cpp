// Testi italiani del kit (Italian texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kItalianTexts{
    .months = {"GENNAIO"_w1252, "FEBBRAIO"_w1252, "MARZO"_w1252, "APRILE"_w1252, "MAGGIO"_w1252, "GIUGNO"_w1252,
               "LUGLIO"_w1252, "AGOSTO"_w1252, "SETTEMBRE"_w1252, "OTTOBRE"_w1252, "NOVEMBRE"_w1252, "DICEMBRE"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Ariete"_w1252, "Toro"_w1252, "Gemelli"_w1252, "Cancro"_w1252, "Leone"_w1252, "Vergine"_w1252,
                       "Bilancia"_w1252, "Scorpione"_w1252, "Sagittario"_w1252, "Capricorno"_w1252, "Acquario"_w1252,
                       "Pesci"_w1252},
    // Nord, ovest, sud, est.
    .compass = {"N"_w1252, "O"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitudine"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "di N. Torrik ed E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = ',',
    .placement = TextFit::measured,
};

}  // namespace tq
