// Every text of a language in one record: the page texts, the revised
// layout's words and the guide's texts. Each language's record is in its own
// file in plates/texts/; one table, indexed by the language, finds it. A
// translation is one more file and one more row of the table.
#pragma once

#include "plates/guide/guide_texts.h"
#include "plates/kit_options.h"
#include "plates/page_texts.h"
#include "plates/revised_texts.h"

namespace tq {

struct LanguageTexts {
    KitTexts page;              // the texts of the pages, for a northern kit (kitTexts gives the southern ones)
    RevisedMaterTexts revised;  // the words the revised mater pages add
    GuideTexts guide;           // the guide page
};

// The records of the languages, one file each in plates/texts/.
extern const LanguageTexts kEnglishLanguageTexts;
extern const LanguageTexts kGermanLanguageTexts;
extern const LanguageTexts kFrenchLanguageTexts;
extern const LanguageTexts kSpanishLanguageTexts;
extern const LanguageTexts kItalianLanguageTexts;
extern const LanguageTexts kDutchLanguageTexts;
extern const LanguageTexts kPortugueseLanguageTexts;

// The record of a language. The classic kit has page texts of its own and
// borrows the English words for what it has none of (the guide).
const LanguageTexts& languageTexts(Language language);

}  // namespace tq
