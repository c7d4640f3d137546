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

constexpr std::array<std::pair<Purpose, std::string_view>, 2> kPurposeNames{{
    {Purpose::print, "print"},
    {Purpose::laser, "laser"},
}};

}  // namespace

std::string_view formatName(OutputFormat format)
{
    return format == OutputFormat::svg ? "svg" : format == OutputFormat::dxf ? "dxf" : "pdf";
}

std::string_view purposeName(Purpose purpose) { return nameIn(kPurposeNames, purpose); }
std::optional<Purpose> purposeFromName(std::string_view name) { return valueIn(kPurposeNames, name); }

std::string cutterProblem(const KitOptions& options)
{
    if (options.purpose == Purpose::laser && options.format == OutputFormat::pdf)
        return "--for laser writes SVG or DXF files: add --format svg or --format dxf";
    if (!(options.kerf >= 0 && options.kerf <= kMaxKerf))
        return "--kerf must be a width from 0 to 0.5 mm (a laser's kerf is 0.1 to 0.4 mm)";
    if (options.kerf > 0 && !forCutter(options))
        return "--kerf offsets the cut outlines of a cutter's file: add --for laser --format svg, or --format dxf";
    if (options.textOutlines && !(options.format == OutputFormat::svg && options.purpose == Purpose::laser))
        return options.format == OutputFormat::dxf
                   ? "--text-outlines is for the laser SVG: a DXF drawing always has its texts as outlines"
                   : "--text-outlines is for the laser SVG: add --for laser --format svg";
    return {};
}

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
