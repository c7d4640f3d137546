#include "plates/page_texts.h"

#include <cstddef>

#include "drawing/page_text_literal.h"
#include "plates/language_texts.h"

namespace tq {
namespace {

constexpr KitTexts kClassicPage{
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

// The southern plate is the northern one mirrored: the horizon point below
// the pivot is the south point, the one above it the north point.
KitTexts southern(KitTexts texts)
{
    texts.compass = {texts.compass[2], texts.compass[1], texts.compass[0], texts.compass[3]};
    return texts;
}

// The classic kit's own page texts, with the English words it has none of.
// Every language's record is constant-initialised, so this one, and the
// southern page texts below, may be made from them while the program starts.
const LanguageTexts kClassicLanguageTexts{
    .page = kClassicPage, .revised = kEnglishLanguageTexts.revised, .guide = kEnglishLanguageTexts.guide};

// Indexed by Language, in the order of its enumerators.
const std::array<const LanguageTexts*, 8> kTable{
    &kClassicLanguageTexts, &kEnglishLanguageTexts, &kGermanLanguageTexts, &kFrenchLanguageTexts,
    &kSpanishLanguageTexts, &kItalianLanguageTexts, &kDutchLanguageTexts,  &kPortugueseLanguageTexts,
};
static_assert(static_cast<std::size_t>(Language::classic) == 0 && static_cast<std::size_t>(Language::en) == 1 &&
              static_cast<std::size_t>(Language::de) == 2 && static_cast<std::size_t>(Language::fr) == 3 &&
              static_cast<std::size_t>(Language::es) == 4 && static_cast<std::size_t>(Language::it) == 5 &&
              static_cast<std::size_t>(Language::nl) == 6 && static_cast<std::size_t>(Language::pt) == 7);

const std::array<KitTexts, 8> kSouthTables{
    southern(kTable[0]->page), southern(kTable[1]->page), southern(kTable[2]->page), southern(kTable[3]->page),
    southern(kTable[4]->page), southern(kTable[5]->page), southern(kTable[6]->page), southern(kTable[7]->page),
};

std::size_t tableIndex(Language language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < kTable.size() ? index : 0;
}

}  // namespace

const KitTexts& kClassicTexts = kClassicLanguageTexts.page;
const KitTexts& kClassicSouthTexts = kSouthTables[0];

const LanguageTexts& languageTexts(Language language) { return *kTable[tableIndex(language)]; }

const KitTexts& kitTexts(Language language, Hemisphere hemisphere)
{
    const std::size_t index = tableIndex(language);
    return hemisphere == Hemisphere::north ? kTable[index]->page : kSouthTables[index];
}

const KitTexts& kitTexts(const KitOptions& options) { return kitTexts(textLanguage(options), options.hemisphere); }

}  // namespace tq
