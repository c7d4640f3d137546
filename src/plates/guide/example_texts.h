// The worked examples in words: the table of sunrise and sunset, the notes
// under it, the conversion to a place's clock and the star example, set in
// the guide's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "plates/guide/guide_texts.h"
#include "plates/guide/text_flow.h"
#include "plates/guide/worked_examples.h"

namespace tq {

inline constexpr int kTableShrink = 1;  // points the table is smaller than the running text

// `pattern` with every "{name}" replaced by its value.
std::string fillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The worked examples: the table of sunrise and sunset, the note, the star.
void setExamples(Flow& flow, const GuideTexts& texts, const WorkedExamples& examples, int bodySize, char separator,
                 double columnWidth);

}  // namespace tq
