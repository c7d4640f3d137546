// The latitude plate: its projection and its four kinds of grid lines,
// against the figures of the plate at the latitudes where they are known.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/conventions.h"
#include "drawing_log.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/mater_front/plate_projection.h"

namespace tq::test {
namespace {

// Radians per degree. Every degree figure in these tests is multiplied by it before it reaches a
// standard trigonometric function.
constexpr double kDegree = pi / 180;

// A direction in the horizon frame: azimuth from north through west, altitude.
Vec3 horizonPoint(double azimuthDeg, double altitudeDeg)
{
    // x points north, y points west and z points to the zenith. For example, azimuth 90 at
    // altitude 0 gives about (0, 1, 0), the west point, and altitude 90 gives about (0, 0, 1).
    const double A = azimuthDeg * kDegree, h = altitudeDeg * kDegree;
    return {std::cos(A) * std::cos(h), std::sin(A) * std::cos(h), std::sin(h)};
}

// The y coordinate of a printed page point.
std::string pageY(const std::string& at) { return at.substr(at.find(' ') + 1); }

// Draws one section into a fresh log, with a zero-initialised point buffer that is thrown away
// afterwards. plateValues takes the latitude as a fraction of 180 degrees, so 51.1 is passed as
// about 0.2839.
DrawingLog drawSection(double latitude, void (*section)(Canvas&, const PlateValues&, PointBuffer&))
{
    DrawingLog log;
    PointBuffer points{};
    section(log, plateValues(latitude / 180), points);
    return log;
}

// The unequal hour lines take no point buffer, so they cannot go through drawSection.
DrawingLog drawHours(double latitude)
{
    DrawingLog log;
    drawUnequalHourLines(log, plateValues(latitude / 180));
    return log;
}

// ---------------------------------------------------------------------------
// The projection

TEST(PlateProjection, PutsTheHorizonLandmarksWhereTheAstrolabeHasThem)
{
    // At 51.1 degrees the north point lands at y = -tan(25.55°) ≈ -0.478 and the zenith at
    // tan(19.45°) ≈ 0.353. On the page (pivot 297.5, 421, at 144 points per unit) these become y
    // 352.16 and about 471.85, the figures used by the later tests.
    const double latitude = 51.1;
    const PlateValues plate = plateValues(latitude / 180);
    const double phi = latitude * kDegree;
    struct Case {
        const char* name;
        Vec3 sphere;
        double x, y;
    } cases[] = {
        {"north point below the centre", horizonPoint(0, 0), 0, -std::tan(phi / 2)},
        {"zenith above the centre", horizonPoint(0, 90), 0, std::tan(pi / 4 - phi / 2)},
        {"west point to the right, on the equator", horizonPoint(90, 0), 1, 0},
        {"east point to the left, on the equator", horizonPoint(270, 0), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clip test is on. All four landmarks must still survive it, and once rotated onto the
        // plate they must lie in its plane, z = 0.
        const Projected p = projectOntoPlate(plate, c.sphere, true);
        ASSERT_EQ(p.rejection, Rejection::none);
        const Vec3 q = rotateToPlate(plate, p.q);
        EXPECT_NEAR(q.x, c.x, 1e-12);
        EXPECT_NEAR(q.y, c.y, 1e-12);
        EXPECT_NEAR(q.z, 0, 1e-12);
    }
}

// The south celestial pole sits at azimuth 180, altitude -phi, which is (-cos phi, 0, -sin phi) in
// the horizon frame. The two south-point cases bracket the clip radius: cot 35° ≈ 1.43 is kept and
// cot 30° ≈ 1.73 is clipped. The nadir is rejected only while the clip flag is set.
TEST(PlateProjection, RejectsThePoleTheCentreAndWhatLiesOutsideTheClipCircle)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double latitude;
        Vec3 sphere;
        bool clip;
        Rejection expected;
    } cases[] = {
        // The projection pole has no image: the angle is undefined and must reject.
        {"south pole at 51.1", 51.1, {-std::cos(51.1 * kDegree), 0, -std::sin(51.1 * kDegree)}, true, Rejection::far},
        {"south pole at 0", 0, {-1, 0, 0}, false, Rejection::far},
        {"south pole at 90", 90, {0, 0, -1}, true, Rejection::far},
        {"undefined sample", 51.1, {nan, nan, nan}, false, Rejection::far},
        // Declination -85: plate radius tan(87.5 deg), beyond the far limit.
        {"5 degrees from the south pole", 51.1, horizonPoint(180, -51.1 + 5), false, Rejection::far},
        {"celestial north pole on the centre", 51.1, horizonPoint(0, 51.1), true, Rejection::centre},
        {"north point at latitude 0 is the pole", 0, horizonPoint(0, 0), true, Rejection::centre},
        {"nadir outside the clip circle", 51.1, horizonPoint(0, -90), true, Rejection::clip},
        {"nadir kept without the clip test", 51.1, horizonPoint(0, -90), false, Rejection::none},
        {"south point at 70, inside", 70, horizonPoint(180, 0), true, Rejection::none},
        {"south point at 60, outside", 60, horizonPoint(180, 0), true, Rejection::clip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own plate from its own latitude, so the cases share no state.
        EXPECT_EQ(projectOntoPlate(plateValues(c.latitude / 180), c.sphere, c.clip).rejection, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Azimuth lines

void classicAzimuthLines(Canvas& page, const PlateValues& plate, PointBuffer& points)
{
    // Adapts drawAzimuthLines to the section signature that drawSection expects, fixing the
    // compass letters to the classic texts.
    drawAzimuthLines(page, plate, points, kClassicTexts.compass);
}

// There are 36 lines at 10 degree steps. The lines at 0, 90, 180 and 270 carry compass letters.
// Every other line carries its distance in degrees from the nearer of W and O, so 10 reads " 80"
// and 100 reads " 10".
TEST(AzimuthLines, LabelEveryLineOnceWithItsCompassLetterOrAngle)
{
    const std::vector<std::string> expected = {"N", " 80", " 70", " 60", " 50", " 40", " 30", " 20", " 10",
                                               "W", " 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80",
                                               "S", " 80", " 70", " 60", " 50", " 40", " 30", " 20", " 10",
                                               "O", " 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80"};
    for (const double latitude : {0.0, 36.0, 51.1, 89.9, 90.0}) {
        SCOPED_TRACE(latitude);
        const std::vector<Labelled> lines = labelFirst(drawSection(latitude, classicAzimuthLines).ops);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, expected[i]) << "line " << i;
    }
}

TEST(AzimuthLines, FollowTheMeridianAndStopAtTheClipCircle)
{
    const DrawingLog log = drawSection(51.1, classicAzimuthLines);
    const std::vector<Labelled> lines = labelFirst(log.ops);
    ASSERT_EQ(lines.size(), 36u);
    // At 51.1 degrees, 25 whole lines of 23 segments make 575 commands. The other 218 belong to
    // the 11 clipped lines, between 18 and 22 segments each.
    EXPECT_EQ(log.lines().size(), 793u);
    for (const Op& op : log.lines()) EXPECT_EQ(printedColour(op.colour), "1.00 0.60 0.60");
    for (const Op& op : log.texts()) EXPECT_EQ(op.size, 4);

    const Labelled& north = lines[0];
    // The north line starts on the north point and climbs the meridian. It stops at y 461.88,
    // short of the zenith at about 471.85.
    EXPECT_EQ(north.at, "297.50 352.16");
    ASSERT_EQ(north.segments.size(), 23u);
    EXPECT_EQ(printed(north.segments.front().from), "297.50 352.16");
    EXPECT_EQ(printed(north.segments.back().to), "297.50 461.88");
    for (const Op& s : north.segments) EXPECT_EQ(printed(s.from).substr(0, 6), "297.50") << "straight up the meridian";

    // W and O stand at x = ±1 unit (297.5 ± 144) on the pivot's horizontal.
    EXPECT_EQ(lines[9].at, "441.50 421.00");   // W, on the equator
    EXPECT_EQ(lines[27].at, "153.50 421.00");  // O
    EXPECT_EQ(lines[18].at, "297.50 630.13");  // S, first inside the clip circle at 18 degrees
    EXPECT_EQ(lines[18].segments.size(), 18u);

    // The lines from 130 to 230 degrees leave the clip circle; the rest are whole.
    for (std::size_t i = 0; i < 36; ++i) {
        SCOPED_TRACE(i * 10);
        const std::size_t n = lines[i].segments.size();
        if (i < 13 || i > 23) {
            EXPECT_EQ(n, 23u);
        } else {
            EXPECT_GE(n, 18u);
            EXPECT_LE(n, 22u);
        }
        EXPECT_EQ(n, lines[(36 - i) % 36].segments.size()) << "east and west mirror each other";
        // Each segment starts where the one before ended: no sample lifts the pen.
        for (std::size_t k = 1; k < n; ++k)
            EXPECT_EQ(printed(lines[i].segments[k].from), printed(lines[i].segments[k - 1].to));
    }
}

// A zero lineCommands or an empty northAt means that figure is not checked for the case. At
// latitude 0, N's y of 425.53 is 4.53 pt, or tan(1.8°), from the centre. That is the radius of a
// point 3.6 degrees from the pole.
TEST(AzimuthLines, AtTheEquatorAndThePole)
{
    struct Case {
        double latitude;
        std::size_t lineCommands;
        std::string northAt;
        std::size_t northSegments;
    } cases[] = {
        // The north point is the celestial pole: its sample is dropped and N
        // stands at 3.6 degrees of altitude.
        {0, 610, "297.50 425.53", 22},
        // A sample of the north line falls on the celestial pole; it is
        // bridged by one segment across the centre.
        {36.0, 0, "", 22},
        // The zenith is the plate centre: straight radial lines.
        {90, 828, "297.50 277.00", 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        const DrawingLog log = drawSection(c.latitude, classicAzimuthLines);
        const std::vector<Labelled> lines = labelFirst(log.ops);
        ASSERT_EQ(lines.size(), 36u);
        if (c.lineCommands) {
            EXPECT_EQ(log.lines().size(), c.lineCommands);
        }
        if (!c.northAt.empty()) {
            EXPECT_EQ(lines[0].at, c.northAt);
        }
        EXPECT_EQ(lines[0].segments.size(), c.northSegments);
        for (std::size_t k = 1; k < lines[0].segments.size(); ++k)
            EXPECT_EQ(printed(lines[0].segments[k].from), printed(lines[0].segments[k - 1].to));
    }

    const std::vector<Labelled> equator = labelFirst(drawSection(0, classicAzimuthLines).ops);
    for (std::size_t i = 1; i <= 11; ++i) {
        EXPECT_EQ(pageY(equator[i].at), "421.00") << i * 10 << " stands on the straight horizon";
        EXPECT_EQ(pageY(equator[36 - i].at), "421.00") << 360 - i * 10;
    }
    EXPECT_EQ(equator[12].segments.size(), 12u);
    EXPECT_EQ(equator[24].segments.size(), 12u);
    for (std::size_t i = 16; i <= 20; ++i) EXPECT_EQ(equator[i].segments.size(), 4u) << i * 10;

    const std::vector<Labelled> pole = labelFirst(drawSection(90, classicAzimuthLines).ops);
    // At the pole the horizon is the unit circle, so W lands at the same place as on a plate at
    // 51.1 degrees.
    EXPECT_EQ(pole[9].at, "441.50 421.00");
    for (const Labelled& line : pole) EXPECT_EQ(line.segments.size(), 23u) << line.text;
}

// ---------------------------------------------------------------------------
// Almucantars

struct AlmucantarCase {
    // Zero in numbers means the count of texts is not checked.
    const char* name;
    double latitude;
    std::size_t lineCommands;
    std::size_t numbers;
    // The runs are counted from the first pen run of the section.
    std::vector<int> leadingRuns;  // segments of the first runs, in order
    // Printed as "x y" to two decimals.
    std::string firstPoint;
};

TEST(Almucantars, DrawTheHorizonAndTheAltitudeCirclesCutAtTheClipCircle)
{
    // At 90 degrees, nine closed runs of 100 segments make all 900 commands: the horizon and the
    // circles from 10 to 80. At 51.1 degrees the 27 numbers are one short of the pole's 28.
    const AlmucantarCase cases[] = {
        // Horizon 35 + (34 + closing), 10 degrees 41 + (40 + closing), then whole circles.
        {"51.1", 51.1, 852, 27, {35, 35, 41, 41, 100, 100, 100, 100, 100, 100, 100}, "297.50 352.16"},
        // Horizon: the pole is dropped, 30 segments out to the west, 30 in from the
        // east, and the closing segment onto the centre.
        {"0", 0, 663, 0, {30, 31}, "302.03 421.00"},
        // Concentric circles about the pole.
        {"90", 90, 900, 28, {100, 100, 100, 100, 100, 100, 100, 100, 100}, "297.50 277.00"},
    };
    for (const AlmucantarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawingLog log = drawSection(c.latitude, drawAlmucantars);
        EXPECT_EQ(log.lines().size(), c.lineCommands);
        if (c.numbers) {
            EXPECT_EQ(log.texts().size(), c.numbers);
        }
        for (const Op& op : log.lines()) EXPECT_EQ(printedColour(op.colour), "1.00 0.00 0.00");
        const std::vector<PenRun> runs = runsOf(log.ops);
        // Asserted before indexing, so a short section fails here and never reads past the end of
        // runs.
        ASSERT_GE(runs.size(), c.leadingRuns.size());
        for (std::size_t i = 0; i < c.leadingRuns.size(); ++i) EXPECT_EQ(runs[i].segments, c.leadingRuns[i]) << i;
        EXPECT_EQ(runs[0].first, c.firstPoint);
    }
}

// The horizon's two runs end and start at mirror points, 297.5 ± 184.66. Both are about 212 pt, or
// 1.47 units, from the pivot. The pen lifts between them, so no chord crosses the clipped part.
TEST(Almucantars, LeaveOutThePartBeyondTheClipCircleWithoutAChord)
{
    const std::vector<PenRun> runs = runsOf(drawSection(51.1, drawAlmucantars).ops);
    EXPECT_EQ(runs[0].last, "482.16 525.41");
    EXPECT_EQ(runs[1].first, "112.84 525.41");
    EXPECT_EQ(runs[1].last, "297.50 352.16") << "closed back to the north point";

    // At latitude 0 the cut points are 297.5 ± 211.89 on the straight horizon, again about 1.47
    // units out.
    const std::vector<PenRun> equator = runsOf(drawSection(0, drawAlmucantars).ops);
    EXPECT_EQ(equator[0].last, "509.39 421.00");
    EXPECT_EQ(equator[1].first, "85.61 421.00");
    EXPECT_EQ(equator[1].last, "297.50 421.00") << "the closing segment ends on the centre";
}

TEST(Almucantars, NumberTheCirclesFrom10To70AtTheCardinalPointsInside)
{
    const DrawingLog log = drawSection(51.1, drawAlmucantars);
    const std::vector<Op> texts = log.texts();
    ASSERT_EQ(texts.size(), 27u);
    // The 10 degree circle: north, west and east; its south point is off the plate.
    EXPECT_EQ(texts[0].text, " 10");
    // The 10 degree number stands 14.86 pt above the north point (352.16). Its west and east
    // numbers mirror each other at 297.5 ± 124.93.
    EXPECT_EQ(printed(texts[0].at), "297.50 367.02");
    EXPECT_EQ(printed(texts[1].at), "422.43 434.83");
    EXPECT_EQ(printed(texts[2].at), "172.57 434.83");
    EXPECT_EQ(texts[3].text, " 20");
    EXPECT_EQ(texts.back().text, " 70");
    for (const Op& t : texts) {
        EXPECT_EQ(t.size, 4);
        EXPECT_EQ(t.angle, 0);
    }

    // At the pole every circle from 10 to 70 carries all four numbers, at the
    // radius tan((90 - h) / 2); the 80 degree circle carries none.
    const std::vector<Op> pole = drawSection(90, drawAlmucantars).texts();
    ASSERT_EQ(pole.size(), 28u);
    for (std::size_t i = 0; i < pole.size(); ++i) {
        // Integer division groups the numbers four to a circle. Entries 0 to 3 are 10 and entries
        // 24 to 27 are 70. For example, entry 5 gives h = 20 and a radius of 144 · tan 35° ≈
        // 100.83 pt.
        const double h = 10.0 * static_cast<double>(i / 4 + 1);
        EXPECT_EQ(pole[i].text, fmt::format("{:3.0f}", h));
        const double r = std::hypot(pole[i].at.x - 297.5, pole[i].at.y - 421);
        EXPECT_NEAR(r, 144 * std::tan((90 - h) / 2 * kDegree), 1e-9) << pole[i].text;
    }
}

// At 50 degrees the 50 degree circle passes through the celestial pole. Its first sample is
// rejected as the centre, and the run closes back onto that point.
TEST(Almucantars, CloseACircleThroughThePoleOnItsDroppedFirstSample)
{
    struct Case {
        double latitude;
        std::string closingEnd;
    } cases[] = {
        {50.0, "297.50 421.00"},  // the 50 degree circle's first sample is the pole itself
        {49.9, "297.40 421.00"},  // 0.00087 units off the centre: its unrotated projection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        const std::vector<PenRun> runs = runsOf(drawSection(c.latitude, drawAlmucantars).ops);
        bool found = false;
        for (const PenRun& run : runs) {
            // The run is picked out by its first printed point. found guards against neither point
            // appearing at all.
            if (run.first != "300.41 421.07" && run.first != "300.41 421.20") continue;
            found = true;
            EXPECT_EQ(run.segments, 99) << "98 segments and the closing segment";
            EXPECT_EQ(run.last, c.closingEnd);
        }
        EXPECT_TRUE(found);
    }
}

// ---------------------------------------------------------------------------
// Unequal hours

TEST(UnequalHourLines, FanOutFromTheNorthPointToTheClipCircle)
{
    // There are 11 lines of 108 segments each, making 1188 commands. labelLast pairs each number
    // with the segments before it.
    const DrawingLog log = drawHours(51.1);
    EXPECT_EQ(log.lines().size(), 1188u);
    const std::vector<Labelled> lines = labelLast(log.ops);
    ASSERT_EQ(lines.size(), 11u);
    const std::pair<const char*, const char*> numbers[] = {
        {" 11", "84.33 464.06"},  {" 10", "82.62 387.49"},  {"  9", "107.56 315.08"}, {"  8", "156.06 255.80"},
        {"  7", "222.11 217.01"}, {"  6", "297.50 203.52"}, {"  5", "372.89 217.01"}, {"  4", "438.94 255.80"},
        {"  3", "487.44 315.08"}, {"  2", "512.38 387.49"}, {"  1", "510.67 464.06"}};
    // The numbers run from 11 on the left, round below the pivot, to 1 on the right. "6" stands on
    // the meridian at y 203.52, 1.51 units below the pivot.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(numbers[i].first);
        EXPECT_EQ(lines[i].text, numbers[i].first);
        EXPECT_EQ(lines[i].at, numbers[i].second);
        ASSERT_EQ(lines[i].segments.size(), 108u);
        EXPECT_EQ(printed(lines[i].segments.front().from), "297.50 352.16");
        EXPECT_EQ(printed(lines[i].segments.back().to), lines[i].at) << "the number stands at the outer end";
        EXPECT_EQ(runsOf(lines[i].segments).size(), 1u);
    }
    // Every op, texts included, must be black.
    for (const Op& op : log.ops) EXPECT_EQ(printedColour(op.colour), "0.00 0.00 0.00");
    for (const Op& t : log.texts()) EXPECT_EQ(t.size, 7);
}

TEST(UnequalHourLines, AtTheEquatorAndInTheFarNorth)
{
    // At 70 degrees the lines start on the north point, 421 - 144 · tan 35° = 320.17. At 89.9
    // degrees every number sits on the north point, 144 · tan(44.95°) ≈ 143.75 pt below the pivot.
    struct Case {
        double latitude;
        std::size_t segmentsPerLine;
        std::string start;
        std::string sixAt;
    } cases[] = {
        {0, 197, "297.50 421.00", "297.50 203.96"},  // straight lines out of the centre
        {70, 69, "297.50 320.17", "297.50 217.12"},  // ending where the night parallels stop rising
        {89.9, 0, "", "297.50 277.25"},              // one sample per line: numbers only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        const std::vector<Labelled> lines = labelLast(drawHours(c.latitude).ops);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[5].text, "  6");
        EXPECT_EQ(lines[5].at, c.sixAt);
        for (const Labelled& line : lines) {
            EXPECT_EQ(line.segments.size(), c.segmentsPerLine) << line.text;
            if (!line.segments.empty()) {
                EXPECT_EQ(printed(line.segments.front().from), c.start) << line.text;
            }
            // This branch is reached only by the 89.9 case, where the lines have no segments left.
            if (c.segmentsPerLine == 0) {
                EXPECT_EQ(line.at, c.sixAt) << "all numbers on the north point";
            }
        }
    }
    // At the pole every quotient is undefined: no sample, no segment, no number.
    EXPECT_TRUE(drawHours(90).ops.empty());
}

// ---------------------------------------------------------------------------
// Tropics and equator

TEST(TropicsAndEquator, AreTheSameThreeClosedCirclesAtEveryLatitude)
{
    // The three radii are 219.22, 144 and 94.59 pt, and none of them depends on the latitude.
    for (const double latitude : {0.0, 36.0, 51.1, 70.0, 90.0}) {
        SCOPED_TRACE(latitude);
        const DrawingLog log = drawSection(latitude, drawTropicsAndEquator);
        const std::vector<Op> lines = log.lines();
        ASSERT_EQ(lines.size(), 300u);
        EXPECT_TRUE(log.texts().empty());
        const std::vector<PenRun> runs = runsOf(log.ops);
        ASSERT_EQ(runs.size(), 3u);
        // The starts are the outer tropic, the equator at exactly one unit, and the inner tropic,
        // each on the +x axis.
        const char* starts[] = {"516.72 421.00", "441.50 421.00", "392.09 421.00"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(runs[i].segments, 100);
            EXPECT_EQ(runs[i].first, starts[i]);
            EXPECT_EQ(runs[i].last, starts[i]) << "closed";
        }
        // Each run takes 100 steps of 3.6 degrees. 219.22 · cos 3.6° ≈ 218.79 and 219.22 · sin
        // 3.6° ≈ 13.77, which gives 516.29 434.76 for the first step up from the axis and its
        // mirror below for the last.
        EXPECT_EQ(printed(lines[0].to), "516.29 434.76") << "counterclockwise from the right";
        EXPECT_EQ(printed(lines[99].from), "516.29 407.24");
        for (const Op& op : lines) EXPECT_EQ(printedColour(op.colour), "0.00 0.00 0.00");
    }
}

}  // namespace
}  // namespace tq::test
