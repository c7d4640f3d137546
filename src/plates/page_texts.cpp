#include "plates/page_texts.h"

namespace tq {

const KitTexts kClassicTexts{
    .months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEZ"},
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pices"},
    .localSignNames = {"Widder", "Stier", "Zwillinge", "Krebs", "L\xF6we", "Jungfrau", "Waage", "Skorpion",
                       "Sch\xFCtze", "Steinbock", "Wassermann", "Fische"},
    .compass = {"N", "W", "S", "O"},
    .latitudeCaption = "Breite in \xB0",
    .southSuffix = "S",
    .credits = {"Korvastelin", "Velmarquistor", "N. Torrik, E. Quennick"},
};

namespace {

KitTexts southern(KitTexts texts)
{
    texts.compass = {texts.compass[2], texts.compass[1], texts.compass[0], texts.compass[3]};
    return texts;
}

}  // namespace

const KitTexts kClassicSouthTexts = southern(kClassicTexts);

const KitTexts& kitTexts(const KitOptions& options)
{
    return options.hemisphere == Hemisphere::south ? kClassicSouthTexts : kClassicTexts;
}

}  // namespace tq
