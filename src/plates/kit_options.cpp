#include "plates/kit_options.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace tq {

namespace {

template <class Value, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Value, std::string_view>, N>& names, Value value)
{
    // std::find_if rather than std::ranges::find: the web build's library has no ranges algorithms.
    const auto found =
        std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == value; });
    return found == names.end() ? std::string_view{} : found->second;
}

template <class Value, std::size_t N>
std::optional<Value> valueIn(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name)
{
    const auto found =
        std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.second == name; });
    if (found == names.end() || name.empty()) return std::nullopt;
    return found->first;
}

constexpr std::array<std::pair<Language, std::string_view>, 8> kLanguageCodes{{
    {Language::classic, ""},
    {Language::en, "en"},
    {Language::de, "de"},
    {Language::fr, "fr"},
    {Language::es, "es"},
    {Language::it, "it"},
    {Language::nl, "nl"},
    {Language::pt, "pt"},
}};

constexpr std::array<std::pair<Paper, std::string_view>, 2> kPaperNames{{
    {Paper::a4, "a4"},
    {Paper::letter, "letter"},
}};

constexpr std::array<std::pair<Layout, std::string_view>, 2> kLayoutNames{{
    {Layout::classic, "classic"},
    {Layout::revised, "revised"},
}};

constexpr std::array<std::pair<ReteStyle, std::string_view>, 2> kReteStyleNames{{
    {ReteStyle::film, "film"},
    {ReteStyle::cutout, "cutout"},
}};

}  // namespace

std::string_view formatName(OutputFormat format) { return format == OutputFormat::svg ? "svg" : "pdf"; }

std::string_view languageCode(Language language) { return nameIn(kLanguageCodes, language); }
std::optional<Language> languageFromCode(std::string_view code) { return valueIn(kLanguageCodes, code); }
std::string_view paperName(Paper paper) { return nameIn(kPaperNames, paper); }
std::optional<Paper> paperFromName(std::string_view name) { return valueIn(kPaperNames, name); }
std::string_view layoutName(Layout layout) { return nameIn(kLayoutNames, layout); }
std::optional<Layout> layoutFromName(std::string_view name) { return valueIn(kLayoutNames, name); }
std::string_view reteStyleName(ReteStyle style) { return nameIn(kReteStyleNames, style); }
std::optional<ReteStyle> reteStyleFromName(std::string_view name) { return valueIn(kReteStyleNames, name); }

std::string minWidthProblem(const KitOptions& options)
{
    // Written so that NaN fails too.
    if (options.minWidthMm >= kLeastMinWidthMm && options.minWidthMm <= kGreatestMinWidthMm) return {};
    return fmt::format("the narrowest part of a cut-out rete is from {} to {} mm", kLeastMinWidthMm,
                       kGreatestMinWidthMm);
}

}  // namespace tq
