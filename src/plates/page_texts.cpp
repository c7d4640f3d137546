#include "plates/page_texts.h"

#include "drawing/page_text_literal.h"

namespace tq {

constinit const KitTexts kClassicTexts{
    .months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEZ"},
    .signAbbreviations = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQR", "PSC"},
    .latinSignNames = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Sagittarius",
                       "Capricornus", "Aquarius", "Pices"},
    .localSignNames = {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe"_w1252, "Jungfrau", "Waage", "Skorpion",
                       "Schütze"_w1252, "Steinbock", "Wassermann", "Fische"},
    .compass = {"N", "W", "S", "O"},
    .latitudeCaption = "Breite in °"_w1252,
    .southSuffix = "S",
    .credits = {"Korvastelin", "Velmarquistor", "N. Torrik, E. Quennick"},
};

namespace {

// The southern plate is the northern one mirrored: the horizon point below
// the pivot is the south point, the one above it the north point.
KitTexts southern(KitTexts texts)
{
    texts.compass = {texts.compass[2], texts.compass[1], texts.compass[0], texts.compass[3]};
    return texts;
}

struct LanguageTexts {
    Language language;
    const KitTexts* north;
};

const std::array<LanguageTexts, 8> kTables{{
    {Language::classic, &kClassicTexts},
    {Language::en, &kEnglishTexts},
    {Language::de, &kGermanTexts},
    {Language::fr, &kFrenchTexts},
    {Language::es, &kSpanishTexts},
    {Language::it, &kItalianTexts},
    {Language::nl, &kDutchTexts},
    {Language::pt, &kPortugueseTexts},
}};

// Every table is constant-initialised, so the southern variants may be made
// from them while the program starts.
const std::array<KitTexts, 8> kSouthTables{
    southern(*kTables[0].north), southern(*kTables[1].north), southern(*kTables[2].north), southern(*kTables[3].north),
    southern(*kTables[4].north), southern(*kTables[5].north), southern(*kTables[6].north), southern(*kTables[7].north),
};

}  // namespace

const KitTexts kClassicSouthTexts = southern(kClassicTexts);

const KitTexts& kitTexts(Language language, Hemisphere hemisphere)
{
    std::size_t index = 0;
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].language == language) index = i;
    if (hemisphere == Hemisphere::north) return *kTables[index].north;
    return index == 0 ? kClassicSouthTexts : kSouthTables[index];
}

const KitTexts& kitTexts(const KitOptions& options) { return kitTexts(textLanguage(options), options.hemisphere); }

}  // namespace tq
