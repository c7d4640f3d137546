// English texts of the kit.
#include "drawing/page_text_literal.h"
#include "plates/page_texts.h"

namespace tq {

constinit const KitTexts kEnglishTexts{
    .months = {"JANUARY"_w1252, "FEBRUARY"_w1252, "MARCH"_w1252, "APRIL"_w1252, "MAY"_w1252, "JUNE"_w1252, "JULY"_w1252,
               "AUGUST"_w1252, "SEPTEMBER"_w1252, "OCTOBER"_w1252, "NOVEMBER"_w1252, "DECEMBER"_w1252},
    // The international abbreviations of the signs, the same in every language.
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pisces"},
    .localSignNames = {"Ram"_w1252, "Bull"_w1252, "Twins"_w1252, "Crab"_w1252, "Lion"_w1252, "Virgin"_w1252,
                       "Scales"_w1252, "Scorpion"_w1252, "Archer"_w1252, "Sea-goat"_w1252, "Water-bearer"_w1252,
                       "Fishes"_w1252},
    // North, west, south, east.
    .compass = {"N"_w1252, "W"_w1252, "S"_w1252, "E"_w1252},
    .latitudeCaption = "Latitude"_w1252,
    .southSuffix = "S"_w1252,
    .credits = {"Korvastelin", "Velmarquistor", "by N. Torrik and E. Quennick"_w1252},
    .northSuffix = "N"_w1252,
    .decimalSeparator = '.',
    .placement = TextFit::measured,
};

}  // namespace tq
