// The labels of the revised plate as a reader meets them: no two touch (none
// closer than half a point, none beside another on its line closer than a
// word space, where the two would read as one word), every compass point and
// every azimuth number is there, no azimuth number stands on the plate between
// the horizon and the 10 degree almucantar (where it reads as an altitude), and every
// twilight depth stands on the deep side of its own line. The sky position of
// a label is found from its place on the page by inverting the stereographic
// projection here, apart from the program's projection.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/kit_pages.h"
#include "drawing/text_metrics.h"
#include "plates/page_texts.h"
#include "plates/revised_texts.h"
#include "plates/sky.h"
#include "revised_log.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr Vec3 kPivot{297.5, 421, 0};
constexpr double kUnit = 144;               // points per plate unit
constexpr double kPlateEdge = 1.75;         // plate units: the hour ring, inside which the plate's own labels stand
constexpr double kLeastGap = 0.5;           // points between any two labels
constexpr double kWordSpace = 0.278;        // of the type size: Helvetica's space, the least gap beside a label
constexpr double kNearAzimuth = 8;          // degrees: an azimuth number stands this near its vertical
constexpr double kTwilightSpacing = 6;      // degrees between the twilight lines
constexpr int kHighestAltitudeNumber = 70;  // the almucantars are numbered 10 to 70

double radians(double degrees) { return degrees * M_PI / 180; }

// The least distance between two boxes; 0 where they overlap.
double boxDistance(const TextBox& a, const TextBox& b)
{
    if (boxesOverlap(a, b)) return 0;
    double least = 1e300;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            least = std::fmin(least, distanceToSegment(a.corners[i], b.corners[j], b.corners[(j + 1) % 4]));
            least = std::fmin(least, distanceToSegment(b.corners[i], a.corners[j], a.corners[(j + 1) % 4]));
        }
    return least;
}

// For two texts set at the same turn: the gap between them along their
// lines of type where they stand side by side on one line (their heights
// overlapping by half the smaller), or nothing.
std::optional<double> gapOnOneLine(const Call& a, const Call& b)
{
    if (std::fabs(a.angle - b.angle) > 1e-6) return std::nullopt;
    const double t = radians(a.angle);
    const Vec3 along{std::cos(t), std::sin(t), 0}, up{-std::sin(t), std::cos(t), 0};
    const auto extent = [](const TextBox& box, Vec3 axis) {
        double low = 1e300, high = -1e300;
        for (const Vec3& c : box.corners) {
            low = std::fmin(low, vecDot(c, axis));
            high = std::fmax(high, vecDot(c, axis));
        }
        return std::pair{low, high};
    };
    const TextBox boxA = boxOf(a), boxB = boxOf(b);
    const auto [aLow, aHigh] = extent(boxA, up);
    const auto [bLow, bHigh] = extent(boxB, up);
    const double shared = std::fmin(aHigh, bHigh) - std::fmax(aLow, bLow);
    if (shared < 0.5 * std::fmin(aHigh - aLow, bHigh - bLow)) return std::nullopt;
    const auto [aStart, aEnd] = extent(boxA, along);
    const auto [bStart, bEnd] = extent(boxB, along);
    return std::fmax(bStart - aEnd, aStart - bEnd);
}

std::optional<int> numberOf(const std::string& text)
{
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    return std::stoi(text);
}

struct PlateCase {
    double latitude;  // degrees, north positive
    Language language = Language::en;
    bool twilight = false;
    const char* place = nullptr;  // a caption with the place's name and longitude
    double longitude = 0;
};

std::string describe(const PlateCase& c)
{
    return fmt::format("{} {}{}{}", c.latitude, languageCode(c.language), c.twilight ? " twilight" : "",
                       c.place ? fmt::format(" {} {}", c.place, c.longitude) : "");
}

PageInput plateInput(const PlateCase& c)
{
    PageInput input = revisedInput(std::fabs(c.latitude), c.latitude < 0 ? Hemisphere::south : Hemisphere::north);
    input.options.language = c.language;
    input.options.twilight = c.twilight;
    if (c.place) input.options.place = {c.place, c.latitude, c.longitude, "test"};
    return input;
}

void expectLabelsApartAndPresent(const PlateCase& c)
{
    SCOPED_TRACE(describe(c));
    const PageInput input = plateInput(c);
    const bool south = c.latitude < 0;
    const double phi = std::fabs(c.latitude);
    const OrderedLog log = drawRevised(kMaterFrontPage, input);
    const std::vector<Call> texts = log.texts();

    // No two texts of the page touch.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const double apart = boxDistance(boxOf(texts[i]), boxOf(texts[j]));
            if (apart < kLeastGap)
                ADD_FAILURE() << "'" << texts[i].text << "' and '" << texts[j].text << "' " << apart << " pt apart";
            const std::optional<double> gap = gapOnOneLine(texts[i], texts[j]);
            if (gap && *gap < kWordSpace * std::max(texts[i].size, texts[j].size))
                ADD_FAILURE() << "'" << texts[i].text << "' beside '" << texts[j].text << "' " << *gap << " pt apart";
        }

    // The plate's own labels, inside the hour ring.
    std::vector<Call> plate;
    for (const Call& t : texts)
        if (vecDist(boxCentre(boxOf(t)), kPivot) < kPlateEdge * kUnit) plate.push_back(t);

    // The eight compass points, each once.
    const CompassTexts& cardinal = kitTexts(textLanguage(input.options), Hemisphere::north).compass;
    const auto& between = revisedMaterTexts(input.options).intercardinal;
    for (const std::string_view name :
         {cardinal[0], cardinal[1], cardinal[2], cardinal[3], between[0], between[1], between[2], between[3]})
        if (const auto n = std::count_if(plate.begin(), plate.end(), [&](const Call& t) { return t.text == name; });
            n != 1)
            ADD_FAILURE() << "compass point " << name << " " << n << " times";

    // The plate's edge, the tropic of Capricorn: outside it no almucantar
    // is drawn, and a number there reads as no altitude.
    const double capricorn = kUnit * std::tan(radians(90 + kRevisedObliquityDegrees) / 2);
    // Every azimuth number near its vertical, none on the plate in the band of the
    // lowest altitudes. (The altitude numbers 10 to 70 stand at or near the
    // cardinal points: such a number nearer a cardinal point's vertical than
    // its own is not taken for an azimuth.)
    for (int azimuth = 10; azimuth < 360; azimuth += 10) {
        if (azimuth % 90 == 0) continue;
        bool found = false;
        for (const Call& t : plate) {
            if (numberOf(t.text) != azimuth) continue;
            const SkyPoint at = skyOf(boxCentre(boxOf(t)), phi, south);
            const double off = angleBetween(at.azimuth, azimuth);
            const double offCardinal = std::fmin(angleBetween(at.azimuth, std::round(at.azimuth / 90) * 90), 45.0);
            if (off > kNearAzimuth || (azimuth <= kHighestAltitudeNumber && off >= offCardinal)) continue;
            found = true;
            const bool onThePlate = vecDist(boxCentre(boxOf(t)), kPivot) < capricorn;
            if (onThePlate && at.altitude > 0 && at.altitude < 10)
                ADD_FAILURE() << azimuth << " at altitude " << at.altitude;
        }
        if (!found) ADD_FAILURE() << "no azimuth " << azimuth;
    }

    // Each twilight depth beyond its line, short of the next.
    for (const Call& t : plate) {
        if (t.text.size() < 3 || t.text.front() != '-' || t.text.back() != '\xB0') continue;
        const int depth = std::stoi(t.text.substr(1));
        const SkyPoint at = skyOf(boxCentre(boxOf(t)), phi, south);
        if (!(at.altitude < -depth && at.altitude > -depth - kTwilightSpacing))
            ADD_FAILURE() << t.text << " at altitude " << at.altitude;
    }
}

// The places whose captions ran into the azimuth numbers, and the
// latitudes where compass points, numbers or the twilight labels went
// astray, in every language.
TEST(RevisedLabels, NoneTouchesAnotherAndEveryOneIsThereAtTheNamedPlaces)
{
    const PlateCase places[] = {
        {-33.87, Language::de, false, "Sydney", 151.21},
        {-0.22, Language::en, false, "Quito", -78.51},
        {52.52, Language::en, false, "Berlin", 13.41},
        {64.15, Language::en, false, "Reykjav\xEDk", -21.94},
        {-33.9, Language::en, true},
        {0.2},
        {-0.2},
        {1},
    };
    for (const PlateCase& c : places) expectLabelsApartAndPresent(c);
    // Each language's words at a few latitudes, north and south, with the
    // twilight lines and a place's caption or without.
    for (const Language language : kLanguages)
        for (const double latitude : {-30.0, 0.0, 15.0, 66.6}) {
            expectLabelsApartAndPresent({latitude, language});
            expectLabelsApartAndPresent({-latitude, language, true, "Sydney", 151.21});
        }
}

// The place captions as pdftotext reads their words off the written page:
// a clear word space between the caption and every word around it.
TEST(RevisedLabels, ThePlaceCaptionStandsApartForAReader)
{
    const PlateCase places[] = {{-33.87, Language::de, false, "Sydney", 151.21},
                                {-0.22, Language::en, false, "Quito", -78.51},
                                {52.52, Language::en, false, "Berlin", 13.41},
                                {64.15, Language::en, false, "Reykjav\xEDk", -21.94},
                                {0.2, Language::fr, true, "Quito", -78.51}};
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    struct Word {
        double left, top, right, bottom;  // pdftotext's box, y from the top of the sheet
        std::string text;
    };
    for (const PlateCase& c : places) {
        SCOPED_TRACE(describe(c));
        const std::string pdf = makePage(kMaterFrontPage, plateInput(c));
        const TempDir dir;
        const std::filesystem::path path = dir.path() / "plate.pdf";
        std::ofstream(path, std::ios::binary) << pdf;
        const ToolResult read = runCommand("pdftotext -enc Latin1 -bbox '" + path.string() + "' -");
        ASSERT_EQ(read.status, 0) << read.output;
        std::vector<Word> words;
        for (auto m = std::sregex_iterator(read.output.begin(), read.output.end(), word); m != std::sregex_iterator();
             ++m)
            words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]), (*m)[5]});
        // The caption: the place's name and the words on its line of type.
        const auto name = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == c.place; });
        ASSERT_NE(name, words.end());
        Word caption = *name;
        std::vector<const Word*> others;
        for (const Word& w : words)
            if (w.top == name->top && w.bottom == name->bottom) {
                caption.left = std::fmin(caption.left, w.left);
                caption.right = std::fmax(caption.right, w.right);
            }
        for (const Word& w : words) {
            if (w.top == name->top && w.bottom == name->bottom) continue;
            const double across = std::fmax(0, std::fmax(w.left - caption.right, caption.left - w.right));
            const double down = std::fmax(0, std::fmax(w.top - caption.bottom, caption.top - w.bottom));
            EXPECT_GE(std::hypot(across, down), kWordSpace * 7) << "'" << w.text << "'";
        }
    }
}

// Every latitude from pole to pole in steps of half a degree.
class RevisedLabelsEveryLatitude : public testing::TestWithParam<int> {};

TEST_P(RevisedLabelsEveryLatitude, NoneTouchesAnotherAndEveryOneIsThere)
{
    for (int halves = GetParam(); halves < GetParam() + 36 && halves <= 180; ++halves) {
        const double latitude = halves / 2.0;
        expectLabelsApartAndPresent({latitude, Language::de, true, "Sydney", 151.21});
        expectLabelsApartAndPresent({latitude, Language::en});
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, RevisedLabelsEveryLatitude, testing::Range(-180, 181, 36));

}  // namespace
}  // namespace tq::test
