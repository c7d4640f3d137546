// The revised rete, read back from what it draws: the ecliptic touches the
// revised plate's tropics, every text reads upright at the top of the rete,
// no text covers another text, a scale line or a star, nothing lies in the
// pivot hole, 6 and 9 are told apart, and Polaris is named, for the northern
// and the southern kit with the bundled catalogues; and the pages are read
// by readers we did not write.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/catalogue_warnings.h"
#include "app/kit.h"
#include "app/kit_pages.h"
#include "plates/rete/rete.h"
#include "plates/rete/revised_rete.h"
#include "drawing/conventions.h"
#include "drawing/text_box.h"
#include "plates/layout.h"
#include "plates/page_texts.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/revised_ecliptic.h"
#include "plates/rete/revised_rete.h"
#include "plates/rete/revised_star_map.h"
#include "plates/sky.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kTangencyTolerance = 0.01 * kPointsPerMillimetre;  // 0.01 mm on paper
constexpr double kHoleRadius = kPivotHoleRadius * kPointsPerPlateUnit;
constexpr double kReteOuter = kReteHourRingOuter * kPointsPerPlateUnit;
constexpr double kDegree = 3.141592653589793 / 180;

std::string readData(const char* file) { return readFile(fs::path(TESSARINDOL_SOURCE_DIR) / "data" / file); }

struct Kit {
    const char* name;
    Hemisphere hemisphere;
    const char* catalogue;
};
constexpr Kit kKits[] = {{"north", Hemisphere::north, "stars_revised.txt"},
                         {"south", Hemisphere::south, "stars_south_revised.txt"}};

// The revised rete of a kit drawn onto a recording canvas, as the pages draw
// it (the southern one through its mirror), with what it reports.
struct DrawnRete {
    RecordingCanvas page;
    CatalogueReport report;
};

DrawnRete drawRevisedRete(const Kit& kit)
{
    DrawnRete drawn;
    const std::string stars = readData(kit.catalogue);
    const PageInput input{.options = {.hemisphere = kit.hemisphere, .layout = Layout::revised},
                          .catalogue = stars,
                          .catalogueReport = &drawn.report};
    drawKitPage(drawn.page, kRetePage, input);
    return drawn;
}

TextBox boxOf(const RecordingCanvas::Text& t) { return textBox(t.size, t.at, t.angle, t.text); }

Vec3 centreOf(const TextBox& box) { return vecScale(0.5, vecAdd(box.corners[0], box.corners[2])); }

double distanceToSegment(Vec3 p, Vec3 a, Vec3 b)
{
    const Vec3 d = vecAdd(b, vecScale(-1, a));
    const double length2 = vecDot(d, d);
    const double t = length2 == 0 ? 0 : std::clamp(vecDot(vecAdd(p, vecScale(-1, a)), d) / length2, 0.0, 1.0);
    return vecDist(p, vecAdd(a, vecScale(t, d)));
}

bool isBlack(Vec3 c) { return c.x == 0 && c.y == 0 && c.z == 0; }
bool isBlue(Vec3 c) { return c.x == 0 && c.y == 0 && c.z == 1; }

// A star's cross: a blue arm, exactly level, upright or diagonal, and short.
// (A figure line is hardly ever both.)
bool isCrossArm(const RecordingCanvas::Line& l)
{
    const double dx = std::fabs(l.to.x - l.from.x), dy = std::fabs(l.to.y - l.from.y);
    return isBlue(l.colour) && (dx == 0 || dy == 0 || std::fabs(dx - dy) < 1e-9) && vecDist(l.from, l.to) < 7;
}

// The texts on the rete itself (not the scale bar or the footer beside it).
bool onRete(const RecordingCanvas::Text& t) { return vecDist(centreOf(boxOf(t)), transl) < kReteOuter; }

bool isNumber(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

// The hour numbers and the ecliptic's numbers and sign names (of the
// classic texts, which the kits drawn here use).
bool isRingLabel(const RecordingCanvas::Text& t)
{
    const auto& signs = kClassicTexts.signAbbreviations;
    return onRete(t) && (isNumber(t.text) || std::find(signs.begin(), signs.end(), t.text) != signs.end());
}

// What pdftotext makes of a page, without the spaces and line ends it puts
// between the letters of a turned text.
std::string pageLetters(const std::string& text)
{
    std::string letters;
    for (const char c : text)
        if (c != ' ' && c != '\n') letters += c;
    return letters;
}

TEST(RevisedEcliptic, TouchesTheRevisedTropicsOnThePage)
{
    const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        RecordingCanvas page;
        drawRevisedEclipticRing(page, kClassicTexts.signAbbreviations, sign);
        // The outer circle is drawn first: 160 segments.
        ASSERT_GT(page.lines.size(), 160u);
        double nearest = INFINITY, farthest = 0;
        for (std::size_t k = 0; k < 160; ++k)
            for (const Vec3 end : {page.lines[k].from, page.lines[k].to}) {
                nearest = std::min(nearest, vecDist(end, transl));
                farthest = std::max(farthest, vecDist(end, transl));
            }
        EXPECT_NEAR(nearest, tropics.cancer * kPointsPerPlateUnit, kTangencyTolerance);
        EXPECT_NEAR(farthest, tropics.capricorn * kPointsPerPlateUnit, kTangencyTolerance);
    }
}

TEST(RevisedEcliptic, LongitudesLieOnTheCircleAndTheSignsStartWhereTheSunIs)
{
    const double r = revisedEclipticRadius();
    for (const double sign : {1.0, -1.0}) {
        const Vec3 c = revisedEclipticCentre(sign);
        for (double lambda = 0; lambda < 360; lambda += 7.5)
            EXPECT_NEAR(vecDist(revisedEclipticPoint(lambda, sign), c), r, 1e-12) << lambda;
        // The solstices touch the tropics (with negated declinations the
        // summer solstice lies on the outer one); the equinoxes lie on the equator.
        const TropicRadii tropics = tropicRadii(kRevisedObliquityDegrees);
        EXPECT_NEAR(vecNorm(revisedEclipticPoint(90, sign)), sign > 0 ? tropics.cancer : tropics.capricorn, 1e-12);
        EXPECT_NEAR(vecNorm(revisedEclipticPoint(270, sign)), sign > 0 ? tropics.capricorn : tropics.cancer, 1e-12);
        EXPECT_NEAR(vecNorm(revisedEclipticPoint(0, sign)), 1, 1e-15);
        EXPECT_NEAR(vecNorm(revisedEclipticPoint(180, sign)), 1, 1e-15);
    }
    // The division at the start of each sign runs across the ring from the
    // point of that longitude; the sign's name stands at its middle.
    RecordingCanvas page;
    drawRevisedEclipticRing(page, kClassicTexts.signAbbreviations);
    for (int sign = 0; sign < 12; ++sign) {
        const Vec3 start = toPage(revisedEclipticPoint(30.0 * sign));
        EXPECT_TRUE(std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordingCanvas::Line& l) {
            return vecDist(l.to, start) < 1e-9 && std::fabs(vecDist(l.from, l.to) - 0.1 * kPointsPerPlateUnit) < 1e-6;
        })) << sign;
        const auto name = std::find_if(page.texts.begin(), page.texts.end(), [&](const RecordingCanvas::Text& t) {
            return t.text == kClassicTexts.signAbbreviations[static_cast<std::size_t>(sign)];
        });
        ASSERT_NE(name, page.texts.end());
        // The middle of the name's box lies on the ray square to the ring through longitude 30 k + 15.
        const Vec3 middle = toPage(revisedEclipticPoint(30.0 * sign + 15));
        EXPECT_LT(vecDist(centreOf(boxOf(*name)), middle), 0.1 * kPointsPerPlateUnit) << sign;
    }
}

// The ring's labels in every language: each keeps clear of the ring's lines
// and of the other labels (sign abbreviations differ in length from
// language to language).
TEST(RevisedEcliptic, LabelsKeepClearOfTheScaleInEveryLanguage)
{
    for (const Language language : kLanguages)
        for (const double sign : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(languageCode(language)) + (sign > 0 ? " north" : " south"));
            RecordingCanvas page;
            drawRevisedEclipticRing(page,
                                    kitTexts({.hemisphere = sign > 0 ? Hemisphere::north : Hemisphere::south,
                                              .language = language,
                                              .layout = Layout::revised})
                                        .signAbbreviations,
                                    sign);
            ASSERT_EQ(page.texts.size(), 36u);
            for (std::size_t a = 0; a < page.texts.size(); ++a) {
                const TextBox box = boxOf(page.texts[a]);
                for (std::size_t b = a + 1; b < page.texts.size(); ++b)
                    EXPECT_FALSE(boxesOverlap(box, boxOf(page.texts[b]))) << page.texts[a].text;
                for (const RecordingCanvas::Line& l : page.lines)
                    EXPECT_FALSE(segmentCrossesBox(l.from, l.to, box)) << page.texts[a].text;
            }
        }
}

class RevisedRete : public ::testing::TestWithParam<Kit> {};

TEST_P(RevisedRete, TextsKeepClearOfEachOtherOfTheScalesAndOfTheStars)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    const auto& texts = drawn.page.texts;
    ASSERT_GT(texts.size(), 24u + 36u + 40u);
    for (std::size_t a = 0; a < texts.size(); ++a) {
        const TextBox box = boxOf(texts[a]);
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(boxesOverlap(box, boxOf(texts[b]))) << texts[a].text << " / " << texts[b].text;
        // The rings' own labels stand where their scale puts them, and a
        // star on the ring may lie under one; a star's name keeps off every
        // star's cross.
        const bool starName = !isRingLabel(texts[a]);
        for (const RecordingCanvas::Line& l : drawn.page.lines)
            if (isBlack(l.colour) || (starName && isCrossArm(l))) {
                EXPECT_FALSE(segmentCrossesBox(l.from, l.to, box))
                    << texts[a].text << " crosses the line " << l.from.x << " " << l.from.y << " - " << l.to.x << " "
                    << l.to.y;
            }
    }
    // Every name of the bundled catalogue found a place.
    EXPECT_TRUE(drawn.report.unplacedNames.empty()) << drawn.report.unplacedNames.size();
}

TEST_P(RevisedRete, NothingIsDrawnInsideThePivotHole)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    for (const RecordingCanvas::Line& l : drawn.page.lines)
        EXPECT_GE(distanceToSegment(transl, l.from, l.to), kHoleRadius - 1e-9) << l.from.x << " " << l.from.y;
    for (const RecordingCanvas::Text& t : drawn.page.texts) {
        const TextBox box = boxOf(t);
        EXPECT_FALSE(segmentCrossesBox(transl, transl, box)) << t.text;
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_GE(distanceToSegment(transl, box.corners[k], box.corners[(k + 1) % 4]), kHoleRadius) << t.text;
    }
    // The pierce point's four strokes mark the pivot, and the hole is left empty.
    const auto strokes = std::count_if(
        drawn.page.lines.begin(), drawn.page.lines.end(),
        [](const RecordingCanvas::Line& l) { return distanceToSegment(transl, l.from, l.to) < 2 * kHoleRadius; });
    EXPECT_GE(strokes, 4);
}

// A text's top points away from the pivot: its up direction is the
// direction from the pivot to the middle of its box. Hour numbers stand
// centred on their ray; the ecliptic's labels stand square to their ring,
// their tops away from its centre (at the top of the rete, away from the
// pivot too); a star's name is turned by
// its star's direction and stands beside the star, so it may lie a little
// off that direction.
TEST_P(RevisedRete, EveryTextReadsUprightAtTheTopOfTheRete)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    double worstName = 0;
    int checked = 0;
    for (const RecordingCanvas::Text& t : drawn.page.texts) {
        if (!onRete(t)) continue;
        const Vec3 up{-std::sin(t.angle * kDegree), std::cos(t.angle * kDegree), 0};
        const bool hour = vecDist(centreOf(boxOf(t)), transl) > kReteHourRingInner * kPointsPerPlateUnit;
        const double sign = GetParam().hemisphere == Hemisphere::south ? -1.0 : 1.0;
        const Vec3 from = isRingLabel(t) && !hour ? toPage(revisedEclipticCentre(sign)) : transl;
        const Vec3 out = vecAdd(centreOf(boxOf(t)), vecScale(-1, from));
        const double off = std::acos(std::clamp(vecDot(up, out) / vecNorm(out), -1.0, 1.0)) / kDegree;
        if (isRingLabel(t))
            EXPECT_LT(off, 0.01) << t.text;
        else
            worstName = std::max(worstName, off);
        ++checked;
    }
    EXPECT_GT(checked, 24 + 36 + 30);
    EXPECT_LT(worstName, 60.0);
    std::printf("%s: worst star name %.1f degrees off its direction from the pivot\n", GetParam().name, worstName);

    // At the top of the rete the hour 6 (the sixth hour of right ascension
    // on the meridian) reads like a line of print: angle 0.
    const auto six = std::find_if(drawn.page.texts.begin(), drawn.page.texts.end(),
                                  [](const RecordingCanvas::Text& t) { return t.text == "6"; });
    ASSERT_NE(six, drawn.page.texts.end());
    EXPECT_NEAR(six->angle, 0, 1e-9);
    EXPECT_GT(centreOf(boxOf(*six)).y, transl.y + kReteHourRingInner * kPointsPerPlateUnit);
}

// 6 and 9 carry a line under them, parallel to their baseline, as long as
// the digit; no other hour does.
TEST_P(RevisedRete, SixAndNineAreUnderlined)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    int hours = 0;
    for (const RecordingCanvas::Text& t : drawn.page.texts) {
        if (!isNumber(t.text) || t.size != kRevisedHourLabelSize || !onRete(t) ||
            vecDist(centreOf(boxOf(t)), transl) < kReteHourRingInner * kPointsPerPlateUnit)
            continue;
        ++hours;
        const TextBox box = boxOf(t);
        const Vec3 along = vecAdd(box.corners[1], vecScale(-1, box.corners[0]));
        const Vec3 underMiddle = vecScale(0.5, vecAdd(box.corners[0], box.corners[1]));
        const bool underlined =
            std::any_of(drawn.page.lines.begin(), drawn.page.lines.end(), [&](const RecordingCanvas::Line& l) {
                const Vec3 d = vecAdd(l.to, vecScale(-1, l.from));
                const double cross = std::fabs(d.x * along.y - d.y * along.x) / (vecNorm(d) * vecNorm(along));
                const Vec3 middle = vecScale(0.5, vecAdd(l.from, l.to));
                return cross < 1e-6 && vecDist(middle, underMiddle) < 1.5 &&
                       std::fabs(vecNorm(d) - vecNorm(along)) < 0.01;
            });
        EXPECT_EQ(underlined, t.text == "6" || t.text == "9") << t.text;
    }
    EXPECT_EQ(hours, 24);
}

TEST_P(RevisedRete, PagesAreReadByRealReaders)
{
    const Kit& kit = GetParam();
    TempDir dir;
    for (const OutputFormat format : {OutputFormat::pdf, OutputFormat::svg}) {
        const std::string stars = readData(kit.catalogue);
        const PageInput input{.options = {.format = format, .hemisphere = kit.hemisphere, .layout = Layout::revised},
                              .catalogue = stars};
        const std::string bytes = makePage(kRetePage, input);
        const fs::path file = dir.path() / pageFileName(kRetePage, format);
        std::ofstream(file, std::ios::binary) << bytes;
        if (format == OutputFormat::pdf) {
            const ToolResult check = qpdfCheck(bytes);
            EXPECT_EQ(check.status, 0) << check.output;
            const ToolResult text = runCommand("pdftotext -raw '" + file.string() + "' -");
            EXPECT_EQ(text.status, 0) << text.output;
            const std::string letters = pageLetters(text.output);
            for (const char* word : {"ARI", "PSC", "Sirius", "10cm"})
                EXPECT_NE(letters.find(word), std::string::npos) << word;
            if (kit.hemisphere == Hemisphere::north) {
                EXPECT_NE(letters.find("Polaris"), std::string::npos);
            }
            EXPECT_EQ(renderPage(bytes).status, 0);
        } else {
            const ToolResult render =
                runCommand("rsvg-convert -o '" + (dir.path() / "rete.png").string() + "' '" + file.string() + "'");
            EXPECT_EQ(render.status, 0) << render.output;
        }
    }
}

// What an office laser at 100 % prints clearly, often in grey: no text below
// 6 points, no line below 0.2 points, the rings and the ecliptic at 0.3, and
// no colour lighter in grey (Rec. 709 luminance) than a mid grey.
TEST_P(RevisedRete, PrintsOnAMonochromeOfficePrinter)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    for (const RecordingCanvas::Text& t : drawn.page.texts)
        if (onRete(t)) {
            EXPECT_GE(t.size, 6) << t.text;
        }
    int mainRing = 0;
    for (const RecordingCanvas::Line& l : drawn.page.lines) {
        if (vecDist(l.from, transl) > kReteOuter + 1) continue;  // the scale bar beside the rete
        EXPECT_GE(l.width, 0.2) << l.from.x << " " << l.from.y;
        const double luminance = 0.2126 * l.colour.x + 0.7152 * l.colour.y + 0.0722 * l.colour.z;
        EXPECT_LE(luminance, 0.45);
        // The inner edge of the hour ring, a circle of the main pen.
        if (std::fabs(vecDist(l.from, transl) - kReteHourRingInner * kPointsPerPlateUnit) < 0.01 &&
            std::fabs(vecDist(l.to, transl) - kReteHourRingInner * kPointsPerPlateUnit) < 0.01) {
            EXPECT_EQ(l.width, 0.3);
            ++mainRing;
        }
    }
    EXPECT_GT(mainRing, 100);
}

// A catalogue record as the file format defines it, read here on its own.
struct Record {
    bool drawn;
    double ra, dec, magnitude;
    bool labelled;
    std::string name;
};

std::vector<Record> readRecords(const std::string& text)
{
    std::vector<Record> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line.substr(0, line.find(',')));
        int draw = 0, lineFlag = 0, label = 0;
        Record r{};
        fields >> draw >> r.ra >> r.dec >> r.magnitude >> lineFlag >> label;
        r.drawn = draw == 1;
        r.labelled = label == 1;
        r.name = line.substr(line.find(',') + 1);
        r.name.erase(0, r.name.find_first_not_of(' '));
        records.push_back(r);
    }
    return records;
}

// The brightest stars stand out: a star's cross is longer and drawn with a
// pen at least as heavy as that of any fainter star, and every star of the
// first magnitude (1.5 or brighter) is named, beside its own cross.
TEST_P(RevisedRete, BrighterStarsHaveBiggerCrossesAndTheFirstMagnitudeIsNamed)
{
    const DrawnRete drawn = drawRevisedRete(GetParam());
    const std::vector<Record> records = readRecords(readData(GetParam().catalogue));
    struct Cross {
        double magnitude, arm, width;
    };
    std::vector<Cross> crosses;
    // A star that shares its place with a brighter one (the two stars of
    // Rigil Kentaurus) shares its cross too.
    const auto companion = [&records](const Record& r) {
        return std::any_of(records.begin(), records.end(), [&](const Record& o) {
            return o.drawn && o.magnitude < r.magnitude && std::fabs(o.ra - r.ra) < 0.01 &&
                   std::fabs(o.dec - r.dec) < 0.01;
        });
    };
    for (const Record& r : records) {
        if (!r.drawn || companion(r) || std::any_of(records.begin(), records.end(), [&](const Record& o) {
                return &o != &r && o.drawn && companion(o) && std::fabs(o.ra - r.ra) < 0.01 &&
                       std::fabs(o.dec - r.dec) < 0.01;
            }))
            continue;
        // The star's page point, from the stereographic projection of the
        // (mirrored in the south) sky: radius tan(45 - dec / 2) plate units.
        const double dec = GetParam().hemisphere == Hemisphere::south ? -r.dec : r.dec;
        const double radius = std::tan((45 - dec / 2) * kDegree) * kPointsPerPlateUnit;
        const double x =
            GetParam().hemisphere == Hemisphere::south ? -std::cos(r.ra * kDegree) : std::cos(r.ra * kDegree);
        const Vec3 at{transl.x + radius * x, transl.y + radius * std::sin(r.ra * kDegree), 0};
        if (radius > kReteHourRingInner * kPointsPerPlateUnit || radius < 2 * kHoleRadius) continue;
        // Its level arm: the cross arm whose middle is the star.
        const auto arm = std::find_if(drawn.page.lines.begin(), drawn.page.lines.end(), [&](const auto& l) {
            return isCrossArm(l) && l.from.y == l.to.y && vecDist(vecScale(0.5, vecAdd(l.from, l.to)), at) < 0.01;
        });
        ASSERT_NE(arm, drawn.page.lines.end()) << r.name << " " << r.ra << " " << r.dec;
        crosses.push_back({r.magnitude, vecDist(arm->from, arm->to), arm->width});
        if (r.magnitude <= 1.5 && r.labelled) {
            const auto name = std::find_if(drawn.page.texts.begin(), drawn.page.texts.end(),
                                           [&](const RecordingCanvas::Text& t) { return t.text == r.name; });
            ASSERT_NE(name, drawn.page.texts.end()) << r.name;
            EXPECT_LT(vecDist(centreOf(boxOf(*name)), at), 40.0) << r.name;  // points: beside its star
        }
    }
    std::sort(crosses.begin(), crosses.end(), [](const Cross& a, const Cross& b) { return a.magnitude < b.magnitude; });
    for (std::size_t k = 1; k < crosses.size(); ++k) {
        EXPECT_GE(crosses[k - 1].arm, crosses[k].arm - 1e-9) << crosses[k].magnitude;
        EXPECT_GE(crosses[k - 1].width, crosses[k].width) << crosses[k].magnitude;
    }
    ASSERT_GT(crosses.size(), 300u);
    EXPECT_GT(crosses.front().arm, 2.5 * crosses.back().arm);
    EXPECT_GT(crosses.front().width, 2 * crosses.back().width);
    // Every first-magnitude star is named, unless it shares its place with a
    // brighter one, which is.
    for (const Record& r : records)
        if (r.drawn && r.magnitude <= 1.5 && !companion(r)) {
            EXPECT_TRUE(r.labelled) << "unnamed first-magnitude star at " << r.ra << " " << r.dec;
        }
}

INSTANTIATE_TEST_SUITE_P(Kits, RevisedRete, ::testing::ValuesIn(kKits));

// Polaris lies 0.9 points from the pivot, inside the hole: its cross is cut
// away with the hole, and its name stands beside the hole.
TEST(RevisedStarMap, PolarisIsNamedBesideThePivotHole)
{
    const DrawnRete drawn = drawRevisedRete(kKits[0]);
    const auto polaris = std::find_if(drawn.page.texts.begin(), drawn.page.texts.end(),
                                      [](const RecordingCanvas::Text& t) { return t.text == "Polaris"; });
    ASSERT_NE(polaris, drawn.page.texts.end());
    EXPECT_LT(vecDist(centreOf(boxOf(*polaris)), transl), 30.0);  // points: beside the pivot
}

// A figure line across the pivot is cut at the hole's edge into two pieces
// that keep their direction; a cross inside the hole is not drawn at all.
TEST(RevisedStarMap, LinesStopAtTheEdgeOfThePivotHole)
{
    const std::string_view stars = "1 0 80 3 0 0 ,\n1 180 80 3 1 0 ,\n1 0 89.9 3 0 0 ,\n";
    RecordingCanvas page;
    drawKitPage(page, kRetePage, {.options = {.layout = Layout::revised}, .catalogue = stars});
    std::vector<RecordingCanvas::Line> blue;
    for (const RecordingCanvas::Line& l : page.lines)
        if (isBlue(l.colour)) blue.push_back(l);
    // Two crosses of two arms, the line in two pieces; no cross at dec 89.9.
    ASSERT_EQ(blue.size(), 6u);
    const double r = std::tan((45 - 80.0 / 2) * kDegree) * kPointsPerPlateUnit;  // points from the pivot
    const RecordingCanvas::Line& first = blue[4];
    const RecordingCanvas::Line& second = blue[5];
    // Drawn from the new star (ra 180, on the left) towards the previous one.
    EXPECT_NEAR(first.from.x, transl.x - r, 1e-9);
    EXPECT_NEAR(first.to.x, transl.x - kHoleRadius, 1e-9);
    EXPECT_NEAR(second.from.x, transl.x + kHoleRadius, 1e-9);
    EXPECT_NEAR(second.to.x, transl.x + r, 1e-9);
    for (const RecordingCanvas::Line& l : {first, second}) {
        EXPECT_NEAR(l.from.y, transl.y, 1e-9);
        EXPECT_NEAR(l.to.y, transl.y, 1e-9);
    }
}

// The revised catalogue is the classic one with Polaris named, and nothing else changed.
TEST(RevisedStarMap, TheRevisedCatalogueDiffersFromTheClassicOneOnlyByPolarisName)
{
    std::istringstream classic(readData("stars.txt")), revised(readData("stars_revised.txt"));
    std::string a, b;
    int differing = 0;
    while (std::getline(classic, a) && std::getline(revised, b))
        if (a != b) {
            ++differing;
            EXPECT_EQ(a, "1 37.9545 89.2641 1.97 1 0 HIP 11767,");
            EXPECT_EQ(b, "1 37.9545 89.2641 1.97 1 1 HIP 11767, Polaris");
        }
    EXPECT_FALSE(std::getline(classic, a) || std::getline(revised, b));
    EXPECT_EQ(differing, 1);
}

// The southern revised catalogue is the southern one with Hadar and Mimosa
// named, Rigil Kentaurus shortened and Alsephina unnamed, nothing else changed.
TEST(RevisedStarMap, TheSouthernRevisedCatalogueDiffersFromTheSouthernOneOnlyByItsNames)
{
    struct Change {
        const char *classic, *revised;
    };
    const Change kChanges[] = {
        {"1 131.1759 -54.7088 1.93 1 1 HIP 42913, Alsephina", "1 131.1759 -54.7088 1.93 1 0 HIP 42913,"},
        {"1 210.9559 -60.3730 0.61 1 0 HIP 68702,", "1 210.9559 -60.3730 0.61 1 1 HIP 68702, Hadar"},
        {"1 191.9303 -59.6888 1.25 0 0 HIP 62434,", "1 191.9303 -59.6888 1.25 0 1 HIP 62434, Mimosa"},
        {"1 219.9021 -60.8340 -0.01 0 1 HIP 71683, Rigil Kentaurus",
         "1 219.9021 -60.8340 -0.01 0 1 HIP 71683, Rigil Kent"},
    };
    std::istringstream classic(readData("stars_south.txt")), revised(readData("stars_south_revised.txt"));
    std::string a, b;
    std::size_t differing = 0;
    while (std::getline(classic, a) && std::getline(revised, b))
        if (a != b) {
            ASSERT_LT(differing, std::size(kChanges)) << b;
            EXPECT_EQ(a, kChanges[differing].classic);
            EXPECT_EQ(b, kChanges[differing].revised);
            ++differing;
        }
    EXPECT_FALSE(std::getline(classic, a) || std::getline(revised, b));
    EXPECT_EQ(differing, std::size(kChanges));
}

// A crowd of names around one point: those that find no place are left out,
// counted, and told in a warning; the others keep clear of each other.
TEST(RevisedStarMap, NamesWithoutAFreePlaceAreLeftOutAndReported)
{
    std::string catalogue;
    for (int k = 0; k < 60; ++k) catalogue += "1 45.0 40.0 2.0 0 1 ,Crowded star " + std::to_string(k) + "\n";
    CatalogueReport report;
    RecordingCanvas page;
    drawKitPage(page, kRetePage,
                {.options = {.layout = Layout::revised}, .catalogue = catalogue, .catalogueReport = &report});
    const auto names = std::count_if(page.texts.begin(), page.texts.end(),
                                     [](const RecordingCanvas::Text& t) { return t.text.rfind("Crowded", 0) == 0; });
    EXPECT_GE(names, 4);  // 6-point names around one cross
    EXPECT_EQ(static_cast<std::size_t>(names) + report.unplacedNames.size(), 60u);
    ASSERT_FALSE(report.unplacedNames.empty());
    EXPECT_TRUE(std::is_sorted(report.unplacedNames.begin(), report.unplacedNames.end()));
    const std::vector<std::string> warnings = catalogueWarnings(report, "crowd.txt");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(
        warnings[0].rfind("crowd.txt: " + std::to_string(report.unplacedNames.size()) + " star names are left out", 0),
        0u)
        << warnings[0];
}

// A spot crowded with thousands of lines fills its cells: a text near it is
// refused even where the few lines kept would leave room, and one further
// off is not; figure lines fill a cell only for texts that avoid them.
TEST(FreePlaces, ACellCrowdedPastItsCapacityTakesNoText)
{
    // Two points into one 8-point cell of the grid that starts at the
    // corner of the field.
    constexpr double kReach = kReteOuter + 10;
    const Vec3 star{transl.x - kReach + 8 * 50 + 2, transl.y - kReach + 8 * 50 + 4, 0};
    const auto box = [](Vec3 at) { return textBox(6, at, 0, "Name"); };
    const Vec3 beside{star.x + 2.5, star.y - 2, 0};  // right of the star, in its cell
    const Vec3 farOff{star.x + 40, star.y - 2, 0};   // five cells away
    struct Case {
        int lines;
        LineKind kind;
        bool besideFree, besideFreeAcrossFigures;
    };
    const Case kCases[] = {
        {1, LineKind::hard, true, true},
        {10'000, LineKind::hard, false, false},
        {1, LineKind::figure, true, true},
        {10'000, LineKind::figure, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.kind == LineKind::hard ? " hard" : " figure"));
        FreePlaces field(transl, kReach);
        for (int k = 0; k < c.lines; ++k) field.addLine({star.x - 1, star.y, 0}, {star.x + 1, star.y, 0}, c.kind);
        EXPECT_EQ(field.isFree(box(beside), true), c.besideFree);
        EXPECT_EQ(field.isFree(box(beside), false), c.besideFreeAcrossFigures);
        EXPECT_TRUE(field.isFree(box(farOff), true));
        EXPECT_FALSE(field.isFree(box({star.x - 5, star.y - 2, 0}), true));  // across the lines
    }
}

// Thousands of named stars at one spot: a few names are placed, clear of
// every cross, and the rest are reported.
TEST(RevisedStarMap, ThousandsOfStarsAtOneSpotLeaveTheirNamesOut)
{
    std::string catalogue;
    for (int k = 0; k < 5000; ++k) catalogue += "1 45.0 40.0 2.0 0 1 ,Crowded star " + std::to_string(k) + "\n";
    CatalogueReport report;
    RecordingCanvas page;
    drawKitPage(page, kRetePage,
                {.options = {.layout = Layout::revised}, .catalogue = catalogue, .catalogueReport = &report});
    std::vector<TextBox> names;
    for (const RecordingCanvas::Text& t : page.texts)
        if (t.text.rfind("Crowded", 0) == 0) names.push_back(boxOf(t));
    EXPECT_GE(names.size(), 4u);
    EXPECT_EQ(names.size() + report.unplacedNames.size(), 5000u);
    for (const TextBox& name : names)
        for (const RecordingCanvas::Line& l : page.lines)
            if (isCrossArm(l)) {
                ASSERT_FALSE(segmentCrossesBox(l.from, l.to, name));
            }
}

// The classic rete is untouched by the revised layout's choices.
TEST(RevisedRete, TheClassicKitStillDrawsTheClassicRete)
{
    EXPECT_EQ(kRetePage.sections(KitOptions{}).data(), reteSections().data());
    EXPECT_EQ(kRetePage.sections(KitOptions{.layout = Layout::revised}).data(), revisedReteSections().data());
    EXPECT_EQ(bundledCatalogueName(Hemisphere::north, Layout::classic), "stars.txt");
    EXPECT_EQ(bundledCatalogueName(Hemisphere::north, Layout::revised), "stars_revised.txt");
    EXPECT_EQ(bundledCatalogueName(Hemisphere::south, Layout::classic), "stars_south.txt");
    EXPECT_EQ(bundledCatalogueName(Hemisphere::south, Layout::revised), "stars_south_revised.txt");

    // Without a catalogue of the user's in the current folder, the installed
    // one for the kit is read: the revised one for a northern revised kit.
    TempDir empty;
    const fs::path before = fs::current_path();
    fs::current_path(empty.path());
    const auto revised = defaultCatalogue(Hemisphere::north, Layout::revised);
    const auto classic = defaultCatalogue(Hemisphere::north, Layout::classic);
    std::ofstream(empty.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,Sirius\n";
    const auto own = defaultCatalogue(Hemisphere::north, Layout::revised);
    fs::current_path(before);
    ASSERT_TRUE(revised && classic && own);
    EXPECT_EQ(revised->filename(), "stars_revised.txt");
    EXPECT_EQ(readFile(*revised), readData("stars_revised.txt"));
    EXPECT_EQ(classic->filename(), "stars.txt");
    EXPECT_EQ(*own, fs::path("stars.txt"));
}

}  // namespace
}  // namespace tq::test
