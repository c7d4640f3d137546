// Nederlandse teksten van de bouwplaat (Dutch texts of the kit).
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kDutchTexts{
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

}  // namespace tq
