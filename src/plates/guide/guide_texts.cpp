#include "plates/guide/guide_texts.h"

#include "plates/language_texts.h"

namespace tq {

const GuideTexts& guideTexts(Language language) { return languageTexts(language).guide; }

}  // namespace tq
