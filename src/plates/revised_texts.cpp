#include "plates/revised_texts.h"

#include "plates/language_texts.h"

namespace tq {

const RevisedMaterTexts& revisedMaterTexts(Language language) { return languageTexts(language).revised; }

const RevisedMaterTexts& revisedMaterTexts(const KitOptions& options)
{
    return revisedMaterTexts(textLanguage(options));
}

}  // namespace tq
