/*
 * Converts kit options between their enum values and the words the front ends type or show, and
 * checks typed lengths. Small constexpr tables pair each value with its word, and nameIn and
 * valueIn search them in either direction, so a new value needs only a new row. A paper is read
 * either as a named sheet or as WIDTHxHEIGHT in millimetres, stored as whole points, and written
 * back through sideText so that a typed whole millimetre reads the same. The diameter and
 * minimum-width checks return an empty string when the value is good and a message for the user
 * when it is not.
 */
#include "plates/kit_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace tq {

namespace {

// Linear search by value; a value with no row gives an empty view, as Paper::custom does in
// kPaperTitles.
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
    // An empty name is refused even though kLanguageCodes has a row with an empty word, so
    // languageFromCode never yields Language::classic.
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

constexpr std::array<std::pair<Paper, std::string_view>, 6> kPaperNames{{
    {Paper::a4, "a4"},
    {Paper::letter, "letter"},
    {Paper::a3, "a3"},
    {Paper::a2, "a2"},
    {Paper::tabloid, "tabloid"},
    {Paper::custom, "custom"},
}};

// No custom row here: paperTitle formats a custom sheet from its size instead.
constexpr std::array<std::pair<Paper, std::string_view>, 5> kPaperTitles{{
    {Paper::a4, "A4"},
    {Paper::letter, "US Letter"},
    {Paper::a3, "A3"},
    {Paper::a2, "A2"},
    {Paper::tabloid, "US Tabloid"},
}};

// A decimal number with a point or a comma and nothing else: no sign, no
// exponent, no spaces within, nothing that is not finite.
std::optional<double> plainNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::string digits(text);
    int points = 0;
    for (char& c : digits) {
        // Each comma becomes a point before the count, so "2,5" is read as "2.5" and "2,5.1" fails
        // as two points.
        if (c == ',') c = '.';
        if (c == '.')
            ++points;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    if (points > 1 || digits == ".") return std::nullopt;
    double value = 0;
    const auto [end, error] = fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects text that from_chars reads only part of.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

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
    // Any value other than svg or dxf is named "pdf".
    return format == OutputFormat::svg ? "svg" : format == OutputFormat::dxf ? "dxf" : "pdf";
}

std::string_view purposeName(Purpose purpose) { return nameIn(kPurposeNames, purpose); }
std::optional<Purpose> purposeFromName(std::string_view name) { return valueIn(kPurposeNames, name); }

std::string_view languageCode(Language language) { return nameIn(kLanguageCodes, language); }
std::optional<Language> languageFromCode(std::string_view code) { return valueIn(kLanguageCodes, code); }
std::string_view paperName(Paper paper) { return nameIn(kPaperNames, paper); }
std::optional<Paper> paperFromName(std::string_view name)
{
    const std::optional<Paper> paper = valueIn(kPaperNames, name);
    // Typing "custom" therefore gives none here, and paperFromText falls through to its size
    // parse, which fails because the word has no x.
    if (paper == Paper::custom) return std::nullopt;  // a custom sheet is given by its size
    return paper;
}

std::optional<PaperChoice> paperFromText(std::string_view text)
{
    text = trimmed(text);
    std::string lower(text);
    // Lowercasing lets "A4" match the table and "X" match the search for x.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const std::optional<Paper> named = paperFromName(lower)) return PaperChoice{*named, {}};
    // WIDTHxHEIGHT: the sides split at an x or at the multiplication sign (UTF-8).
    std::size_t split = lower.find('x');
    std::size_t splitBytes = 1;
    if (split == std::string::npos) {
        split = lower.find("\u00d7");
        splitBytes = 2;
    }
    if (split == std::string::npos) return std::nullopt;
    const std::optional<double> width = plainNumber(trimmed(std::string_view(lower).substr(0, split)));
    const std::optional<double> height = plainNumber(trimmed(std::string_view(lower).substr(split + splitBytes)));
    if (!width || !height) return std::nullopt;
    // The negated range test also fails on NaN, and it holds each side to 100 to 3500 mm.
    for (const double side : {*width, *height})
        if (!(side >= kMinimumCustomSide && side <= kMaximumCustomSide)) return std::nullopt;
    // Sides are kept in whole points: 600 mm is about 1700.8 points and is stored as 1701.
    return PaperChoice{Paper::custom,
                       {std::round(*width / kMillimetresPerPoint), std::round(*height / kMillimetresPerPoint)}};
}

namespace {

// A side of a custom sheet in millimetres as the user typed it: the whole
// points it is kept in are within half a point (0.18 mm) of the typed size,
// so a whole millimetre that near is what was typed; else to 0.1 mm.
std::string sideText(double points)
{
    const double mm = points * kMillimetresPerPoint;
    // 1701 points is about 600.07 mm, within half a point of 600, so it prints as "600"; 420.5 mm
    // comes back as "420.5".
    if (std::fabs(mm - std::round(mm)) < 0.5 * kMillimetresPerPoint) return fmt::format("{:.0f}", std::round(mm));
    return fmt::format("{:.1f}", mm);
}

}  // namespace

std::string paperText(const KitOptions& options)
{
    // Named sheets print their table word, which paperFromText reads back.
    if (options.paper != Paper::custom) return std::string(paperName(options.paper));
    return fmt::format("{}x{}", sideText(options.customSheet.width), sideText(options.customSheet.height));
}

std::string paperTitle(const KitOptions& options)
{
    // A named paper other than custom always has a title row.
    if (options.paper != Paper::custom) return std::string(nameIn(kPaperTitles, options.paper));
    return fmt::format("{} x {} mm", sideText(options.customSheet.width), sideText(options.customSheet.height));
}

std::optional<double> millimetresFromText(std::string_view text) { return plainNumber(trimmed(text)); }

std::string diameterProblem(std::string_view text, double* diameter)
{
    const std::optional<double> value = millimetresFromText(text);
    // On failure nothing is written through diameter, and a null pointer lets a caller only check
    // the text.
    if (!value || *value < kMinimumDiameter || *value > kMaximumDiameter)
        return fmt::format("is not a diameter from {:g} to {:g} mm", kMinimumDiameter, kMaximumDiameter);
    // The pointer is written only once the value is known to be in range.
    if (diameter) *diameter = *value;
    return {};
}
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
