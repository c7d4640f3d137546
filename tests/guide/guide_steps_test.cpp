// The guide's steps followed on the drawn pages of a revised kit, as a
// reader with the printed kit would follow them, to the guide's own answers.
//
// The kit is written by the program; the guide and the plate's clock
// formula are read back by pdftotext, the plate's dotted sunrise line from
// the page's drawing. The rest comes from outside the program: the sun's
// declination and the equation of time from the Astronomical Almanac's
// low-precision formulas for the sun (Astronomical Almanac, section C,
// "Low precision formulas for the Sun": good to 0.01 degree in position and
// a few seconds in the equation of time from 1950 to 2050), and the sun's
// point on the plate from the stereographic projection itself (a parallel of
// declination d is the circle of radius tan(45 deg - d/2) about the pivot,
// the equator the unit circle of two inches).
//
// Sunrise (sunset) step: the sun's point on the dotted line in the east
// (west) and the rule over it reads the sun time; then the correction ring's
// minutes for the date, the plate's correction and summer time are added.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace tq {
namespace {

constexpr double kDegree = M_PI / 180;
constexpr double kPointsPerUnit = 144;  // the plate's unit, the equator's radius: two inches
constexpr double kPivotX = 297.5;       // the pivot on an A4 mater front, page points
constexpr double kPivotY = 421;
// A reading with the rule is good to about a minute; the plate is drawn for
// the latitude to 0.1 degree and the day's sun, and the guide's times are
// worked for the town's own coordinates at the moment of sunrise.
constexpr double kReadingMinutes = 2;
// The guide's signs: a plus, or an en dash for minus (UTF-8, as pdftotext gives it).
const std::string kDash = "\u2013";
const std::string kSign = "(?:\\+|" + kDash + ")";

struct KitRun {
    std::string guide;   // flowing text, every run of white space one space
    std::string layout;  // the guide in its layout
    std::string plate;   // the mater front's text
    std::string drawing; // the mater front's content
};

std::string readTool(const std::string& command)
{
    const test::ToolResult result = test::runCommand(command);
    EXPECT_EQ(result.status, 0) << command;
    return result.output;
}

KitRun runKit(const std::string& args)
{
    test::TempDir dir;
    const std::string out = dir.path().string();
    EXPECT_EQ(test::runCommand("'" TESSARINDOL_BIN "' " + args + " -o '" + out + "' 2>/dev/null").status, 0) << args;
    const std::string text = std::string(PDFTOTEXT_EXECUTABLE) + " -enc UTF-8 ";
    KitRun run;
    run.layout = readTool(text + "-layout '" + out + "/tq_guide.pdf' -");
    const std::string raw = readTool(text + "'" + out + "/tq_guide.pdf' -");
    run.guide = std::regex_replace(std::regex_replace(raw, std::regex("\xC2\xA0"), " "), std::regex(R"(\s+)"), " ");
    run.plate = std::regex_replace(readTool(text + "'" + out + "/tq_mater.pdf' -"), std::regex(R"(\s+)"), " ");
    std::ifstream pdf(dir.path() / "tq_mater.pdf", std::ios::binary);
    std::ostringstream bytes;
    bytes << pdf.rdbuf();
    run.drawing = bytes.str();
    return run;
}

double minutesOf(const std::string& time) { return std::stod(time.substr(0, 2)) * 60 + std::stod(time.substr(3, 2)); }

// A number as the guide prints it: an en dash or a minus for its sign, a
// point or a comma.
double numberOf(std::string text)
{
    double sign = 1;
    for (const std::string minus : {"\u2013", "-", "\u2212"})
        if (text.rfind(minus, 0) == 0) {
            sign = -1;
            text = text.substr(minus.size());
        }
    if (!text.empty() && text[0] == '+') text = text.substr(1);
    for (char& c : text)
        if (c == ',') c = '.';
    return sign * std::stod(text);
}

// The sun at 12h UT of a date, by the Almanac's low-precision formulas:
// declination in degrees, equation of time (apparent less mean) in minutes.
struct Sun {
    double declination;
    double equationOfTime;
};

Sun sunAt(int year, int month, int day)
{
    // Days from J2000.0 (2000 January 1, 12h UT) to 12h UT of the date.
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    const long jdn = day + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
    const double n = static_cast<double>(jdn) - 2451545.0;
    const double meanLongitude = std::fmod(280.460 + 0.9856474 * n, 360);
    const double anomaly = (357.528 + 0.9856003 * n) * kDegree;
    const double longitude = (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * kDegree;
    const double obliquity = (23.439 - 0.0000004 * n) * kDegree;
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude)) / kDegree;
    const double declination = std::asin(std::sin(obliquity) * std::sin(longitude)) / kDegree;
    return {declination, 4 * std::remainder(meanLongitude - rightAscension, 360)};
}

const std::map<std::string, int> kMonths{{"March", 3}, {"June", 6}, {"September", 9}, {"December", 12}};

// The plate's dotted sunrise line as drawn: the short red strokes of the
// main width, their midpoints on one circle centred on the pivot's
// vertical. Its centre's height above the pivot and its radius, points.
struct DrawnCircle {
    double centre;
    double radius;
};

DrawnCircle sunriseLine(const std::string& drawing)
{
    // The short strokes, by their end points as written: a dot stands
    // alone, while the chords of a small circle (the highest almucantars)
    // join end to end.
    struct Stroke {
        std::string from, to;
        double x, y;  // its middle
    };
    std::vector<Stroke> strokes;
    std::map<std::string, int> ends;
    std::istringstream lines(drawing);
    std::string line, colour, width;
    const std::regex stroke(R"((([\d.]+) ([\d.]+)) m (([\d.]+) ([\d.]+)) l S)");
    for (std::smatch m; std::getline(lines, line);) {
        if (line.size() > 3 && line.substr(line.size() - 3) == " RG") colour = line;
        if (line.find(" w [] 0 d") != std::string::npos) width = line.substr(0, line.find(' '));
        if (colour != "0.75 0.00 0.00 RG" || width != "0.30" || !std::regex_match(line, m, stroke)) continue;
        const double x0 = std::stod(m[2]), y0 = std::stod(m[3]), x1 = std::stod(m[5]), y1 = std::stod(m[6]);
        ++ends[m[1]];
        ++ends[m[4]];
        if (std::hypot(x1 - x0, y1 - y0) < 1.0) strokes.push_back({m[1], m[4], (x0 + x1) / 2, (y0 + y1) / 2});
    }
    std::vector<std::pair<double, double>> dots;
    for (const Stroke& s : strokes)
        if (ends[s.from] == 1 && ends[s.to] == 1) dots.emplace_back(s.x, s.y);
    EXPECT_GT(dots.size(), 100u);
    // The circle centred on the pivot's vertical that fits the dots best:
    // with u, v the dot's offsets from the pivot, u^2 + v^2 = 2 c v + k for
    // the centre's height c and k = radius^2 - c^2, solved by least squares.
    double sv = 0, svv = 0, sw = 0, svw = 0;
    for (const auto& [x, y] : dots) {
        const double u = x - kPivotX, v = y - kPivotY, w = u * u + v * v;
        sv += v, svv += v * v, sw += w, svw += v * w;
    }
    const double n = static_cast<double>(dots.size());
    const double twoC = (n * svw - sv * sw) / (n * svv - sv * sv);
    const double k = (sw - twoC * sv) / n;
    DrawnCircle circle{twoC / 2, std::sqrt(k + twoC * twoC / 4)};
    for (const auto& [x, y] : dots)
        EXPECT_NEAR(std::hypot(x - kPivotX, y - kPivotY - circle.centre), circle.radius, 0.05) << x << " " << y;
    return circle;
}

// The rule's reading, minutes of sun time, with the sun's point where the
// sun's day circle on a plate meets the drawn line: in the east (rising)
// or the west; nothing where they do not meet. `south`: the southern plate,
// whose parallels are those of the negated declination.
std::optional<double> ruleReading(const DrawnCircle& line, double declination, bool south, bool rising)
{
    const double d = south ? -declination : declination;
    const double r = std::tan((45 - d / 2) * kDegree) * kPointsPerUnit;
    // The point at distance r from the pivot on the line's circle: its height
    // above the pivot, and its angle from the upper meridian (noon, at the top).
    const double height = (r * r + line.centre * line.centre - line.radius * line.radius) / (2 * line.centre);
    if (std::fabs(height / r) > 1) return std::nullopt;
    const double hourAngle = std::acos(height / r) / kDegree;
    return 12 * 60 + (rising ? -1 : 1) * hourAngle * 4;
}

struct Row {
    std::string date;  // "21 June"
    int day = 0, month = 0;
    double rise = 0, set = 0;  // minutes on the page's clock
};

std::vector<Row> tableRows(const std::string& layout)
{
    std::vector<Row> rows;
    const std::regex row(R"((\d+) (March|June|September|December) +(\d\d:\d\d) +\d+° +(\d\d:\d\d))");
    for (std::sregex_iterator it(layout.begin(), layout.end(), row), end; it != end; ++it) {
        const std::smatch& m = *it;
        rows.push_back({m[1].str() + " " + m[2].str(), std::stoi(m[1]), kMonths.at(m[2]), minutesOf(m[3]),
                        minutesOf(m[4])});
    }
    return rows;
}

// The minutes summer time adds on each date, from the note under the table:
// "summer time (UTC+2) 21 June, 23 September; standard time (UTC+1) ...".
std::map<std::string, double> summerMinutes(const std::string& guide)
{
    std::map<std::string, double> offsets;
    std::optional<double> standard;
    const std::regex state(R"((summer|standard) time \(UTC(?:()" + kSign + R"()(\d+)(?::(\d\d))?)?\) ([^;.]*))");
    const std::regex date(R"((\d+ (?:March|June|September|December)))");
    std::map<std::string, double> of;
    for (std::sregex_iterator it(guide.begin(), guide.end(), state), end; it != end; ++it) {
        const std::smatch& m = *it;
        double offset = m[3].matched ? std::stod(m[3]) * 60 + (m[4].matched ? std::stod(m[4]) : 0) : 0;
        if (m[2].matched && m[2].str() != "+") offset = -offset;
        if (m[1] == "standard") standard = offset;
        const std::string dates = m[5];
        for (std::sregex_iterator d(dates.begin(), dates.end(), date); d != end; ++d) of[(*d)[1]] = offset;
    }
    for (const auto& [day, offset] : of) offsets[day] = standard ? offset - *standard : 0;
    return offsets;
}

struct Case {
    const char* args;
    int year;
    bool south;
    bool clock;  // a place's clock, else local sun time
};

// Every sunrise and sunset of the table, read off the plate by the guide's
// step and brought to the clock by the ring, the plate's formula and
// summer time, is the table's time.
void checkTable(const Case& c, const KitRun& run, const DrawnCircle& line)
{
    double plate = 0;
    if (c.clock) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.plate, m, std::regex(R"(clock = sundial \+ correction ([+-]) ([\d.]+) min)")))
            << run.plate;
        plate = (m[1] == "-" ? -1 : 1) * std::stod(m[2]);
    }
    const std::map<std::string, double> summer = c.clock ? summerMinutes(run.guide) : std::map<std::string, double>{};
    const std::vector<Row> rows = tableRows(run.layout);
    ASSERT_GE(rows.size(), 3u) << run.layout;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.date);
        const Sun sun = sunAt(c.year, row.month, row.day);
        const double ring = c.clock ? std::round(-sun.equationOfTime) : 0;  // read to the minute
        const double added = c.clock ? ring + plate + summer.at(row.date) : 0;
        const std::optional<double> rise = ruleReading(line, sun.declination, c.south, true);
        const std::optional<double> set = ruleReading(line, sun.declination, c.south, false);
        ASSERT_TRUE(rise && set);
        EXPECT_NEAR(*rise + added, row.rise, kReadingMinutes);
        EXPECT_NEAR(std::fmod(*set + added, 24 * 60), row.set, kReadingMinutes);
    }
}

// The worked paragraph: its rule reading is the plate's, its ring figure
// the ring's for the date and its plate figure the plate's own; its sums
// add up and arrive at the table's first sunrise; and the watch's time
// worked back is the rule's setting that gives that time again.
void checkWorkedExample(const Case& c, const KitRun& run, const DrawnCircle& line)
{
    const std::vector<Row> rows = tableRows(run.layout);
    ASSERT_FALSE(rows.empty());
    const Row& first = rows.front();
    const Sun sun = sunAt(c.year, first.month, first.day);
    const std::optional<double> drawn = ruleReading(line, sun.declination, c.south, true);
    ASSERT_TRUE(drawn);
    std::smatch m;
    if (!c.clock) {
        ASSERT_TRUE(std::regex_search(run.guide, m,
                                      std::regex("on " + first.date +
                                                 R"( the rule over the sun's point on the dotted line in the east shows (\d\d:\d\d), the table's sunrise)")))
            << run.guide;
        EXPECT_EQ(minutesOf(m[1]), first.rise);
        EXPECT_NEAR(minutesOf(m[1]), *drawn, kReadingMinutes);
        return;
    }
    ASSERT_TRUE(std::regex_search(
        run.guide, m,
        std::regex("sunrise on " + first.date +
                   R"(: with the sun's point on the dotted line in the east, the rule shows (\d\d:\d\d) sun time\. )" +
                   R"(With the ring and the plate: (\d\d:\d\d) ()" + kSign + R"() (\d+) ()" + kSign +
                   R"() ([\d.]+) min = (\d\d:\d\d) standard time \(UTC[^)]*\))" +
                   R"((?:; in summer time (\d\d:\d\d) \(UTC[^)]*\))?, as in the table\.)")))
        << run.guide;
    // The sum as written starts at the rule's reading; its terms are the
    // ring's minutes and the plate's correction.
    const double reading = minutesOf(m[1]);
    EXPECT_EQ(minutesOf(m[2]), reading);
    const double ring = numberOf(m[3].str() + m[4].str()), plate = numberOf(m[5].str() + m[6].str());
    const double standard = minutesOf(m[7]);
    // The figures are those of the drawn pages.
    EXPECT_NEAR(reading, *drawn, kReadingMinutes);
    EXPECT_NEAR(ring, -sun.equationOfTime, 1);
    std::smatch formula;
    ASSERT_TRUE(std::regex_search(run.plate, formula, std::regex(R"(correction ([+-]) ([\d.]+) min)")));
    EXPECT_EQ(plate, (formula[1] == "-" ? -1 : 1) * std::stod(formula[2]));
    // The sum rounds to its answer.
    EXPECT_NEAR(reading + ring + plate, standard, 0.5);
    // In summer time, the table's sunrise an hour on; else the table's.
    const double summer = c.clock ? summerMinutes(run.guide).at(first.date) : 0;
    EXPECT_EQ(m[8].matched ? minutesOf(m[8]) : standard, first.rise);
    EXPECT_EQ(m[8].matched ? minutesOf(m[8]) - standard : 0, summer);

    // Back from 21:00 on the watch: summer time, the plate's and the ring's
    // corrections taken off give the rule's setting, and the corrections
    // added to it give 21:00 again.
    std::smatch back;
    ASSERT_TRUE(std::regex_search(
        run.guide, back,
        std::regex(R"(Back from 21:00 on your watch: 21:00(?: )" + kDash + R"( (\d+) h)? ()" + kSign +
                   R"() ([\d.]+) min ()" + kSign + R"() (\d+) min = (\d\d:\d\d) sun time)")))
        << run.guide;
    EXPECT_EQ((back[1].matched ? std::stod(back[1]) * 60 : 0), summer);
    EXPECT_EQ(numberOf(back[2].str() + back[3].str()), -plate);
    EXPECT_EQ(numberOf(back[4].str() + back[5].str()), -ring);
    const double setting = minutesOf(back[6]);
    EXPECT_NEAR(21 * 60 - summer - plate - ring, setting, 0.5);
    EXPECT_NEAR(setting + ring + plate + summer, 21 * 60, 0.5);
}

// The star example's clock time: the rule's sun time with the ring's
// minutes for the night's morning, the plate's correction and the zone's
// summer time.
void checkStar(const Case& c, const KitRun& run)
{
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        run.guide, m,
        std::regex(R"(Night of (\d+)/(\d+) (June|December):.* shows (\d\d:\d\d) sun time, on the clock (\d\d:\d\d) (summer|standard) time)")))
        << run.guide;
    const double sunTime = minutesOf(m[4]), clock = minutesOf(m[5]);
    const int day = sunTime < 12 * 60 ? std::stoi(m[2]) : std::stoi(m[1]);
    const Sun sun = sunAt(c.year, kMonths.at(m[3]), day);
    std::smatch formula;
    ASSERT_TRUE(std::regex_search(run.plate, formula, std::regex(R"(correction ([+-]) ([\d.]+) min)")));
    const double plate = (formula[1] == "-" ? -1 : 1) * std::stod(formula[2]);
    const double summer = m[6] == "summer" ? 60 : 0;
    const double expected = std::fmod(sunTime + std::round(-sun.equationOfTime) + plate + summer + 24 * 60, 24 * 60);
    EXPECT_NEAR(clock, expected, 1);
}

class GuideSteps : public testing::TestWithParam<Case> {};

TEST_P(GuideSteps, OnTheDrawnPagesGiveTheGuidesAnswers)
{
    const Case& c = GetParam();
    const KitRun run = runKit(c.args);
    const DrawnCircle line = sunriseLine(run.drawing);
    {
        SCOPED_TRACE("the table");
        checkTable(c, run, line);
    }
    {
        SCOPED_TRACE("the worked example");
        checkWorkedExample(c, run, line);
    }
    if (c.clock) {  // else the star's time is the rule's, sun time
        SCOPED_TRACE("the star");
        checkStar(c, run);
    }
}

// Berlin in summer time; Reykjavik far west of its zone's meridian, at a
// high latitude; Sydney in the south, in summer time in December; and a kit
// without a place, in sun time.
INSTANTIATE_TEST_SUITE_P(Kits, GuideSteps,
                         testing::Values(Case{"--place Berlin --layout revised --year 2026", 2026, false, true},
                                         Case{"--place Reykjavik --layout revised --year 2026", 2026, false, true},
                                         Case{"--place Sydney --layout revised --year 2026", 2026, true, true},
                                         Case{"51.1 --layout revised --year 2026", 2026, false, false}));

}  // namespace
}  // namespace tq
