// The mater front as a whole: the rim, the caption, the order of the page,
// its byte counts, and every latitude the driver can produce through a real
// PDF reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/kit.h"
#include "drawing/conventions.h"
#include "drawing_log.h"
#include "pdf/page.h"
#include "plates/mater_front/front_rim.h"
#include "plates/mater_front/mater_front.h"
#include "plates/mater_front/plate_caption.h"
#include "plates/rule_strips.h"
#include "support/pdf_support.h"

namespace tq::test {
namespace {

constexpr std::string_view kFooter = "www.tessarindol.org";

// Distance of a page point from (297.5, 421), the centre the rim circles are checked against;
// plate radius r lies 144 x r points out.
double pageRadius(Vec3 p) { return std::hypot(p.x - 297.5, p.y - 421); }

// Draws one section on a fresh page and returns only its content stream. It takes a function
// pointer, so only captureless lambdas fit, and some of them ignore the latitude.
std::string streamOf(void (*draw)(Canvas&, double), double latitudeOverPi)
{
    PdfPage page;
    draw(page, latitudeOverPi);
    return std::string(contentStream(std::move(page).finish()));
}

// ---------------------------------------------------------------------------
// Rim

// Walks the rim's commands in the order they are drawn.
class RimReader {
public:
    explicit RimReader(std::vector<Op> ops) : ops_(std::move(ops)) {}

    // A circle polyline of 201 segments (25 for the pivot hole), every end on the radius.
    std::vector<Op> circle(double plateRadius, std::size_t segments)
    {
        std::vector<Op> lines = take(segments);
        for (const Op& op : lines) {
            EXPECT_FALSE(op.isText);
            EXPECT_NEAR(pageRadius(op.from), 144 * plateRadius, 1e-9);
            EXPECT_NEAR(pageRadius(op.to), 144 * plateRadius, 1e-9);
        }
        return lines;
    }
    std::vector<Op> take(std::size_t n)
    {
        // Asking for more than remains records a failure and then returns only the rest, so later
        // reads stay in range.
        EXPECT_LE(pos_ + n, ops_.size());
        if (pos_ + n > ops_.size()) n = ops_.size() - pos_;
        std::vector<Op> out(ops_.begin() + static_cast<std::ptrdiff_t>(pos_),
                            ops_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return out;
    }
    bool done() const { return pos_ == ops_.size(); }

private:
    std::vector<Op> ops_;
    std::size_t pos_ = 0;
};

// Ring by ring, 25 + 201 + 97 + 201 + 25 + 201 + 361 + 201 + 201 = 1513 lines, and 25 hour numbers
// plus 37 degree numbers make 62 texts. Bytes are 1513 x 70 + 62 x 99 = 112048.
TEST(FrontRim, Draws1513LinesAnd62NumbersIn112048Bytes)
{
    DrawingLog log;
    drawFrontRim(log);
    EXPECT_EQ(log.lines().size(), 1513u);
    ASSERT_EQ(log.texts().size(), 62u);
    for (const Op& t : log.texts()) EXPECT_EQ(t.text.size(), 3u) << t.text;
    for (const Op& op : log.ops) EXPECT_EQ(printedColour(op.colour), "0.00 0.00 0.00");
    EXPECT_EQ(streamBytes([](Canvas& page) { drawFrontRim(page); }), 112048);
}

TEST(FrontRim, CirclesTicksAndNumbersComeInRingOrder)
{
    DrawingLog log;
    drawFrontRim(log);
    RimReader rim(log.ops);

    // Pivot hole: 25 segments, the 25th retracing the first.
    const std::vector<Op> hole = rim.circle(0.03, 25);
    // The hole's radius is 0.03 x 144 = 4.32 and it steps 15 degrees: 4.32 x cos 15 = 4.17 and
    // 4.32 x sin 15 = 1.12 give 301.67, 422.12.
    EXPECT_EQ(printed(hole[0].from), "301.82 421.00");
    EXPECT_EQ(printed(hole[0].to), "301.67 422.12");
    EXPECT_EQ(printed(hole[24].from), printed(hole[0].from));
    EXPECT_EQ(printed(hole[24].to), printed(hole[0].to));

    // A 201-segment circle runs past its start: the last nine retrace the first.
    const std::vector<Op> inner = rim.circle(1.75, 201);
    EXPECT_EQ(printed(inner[0].from), "549.50 421.00");
    // 192 steps close the circle, 1.875 degrees each, so segment 192 starts where segment 0 did.
    EXPECT_EQ(printed(inner[192].from), printed(inner[0].from));

    for (const Op& tick : rim.take(97)) {
        EXPECT_NEAR(pageRadius(tick.from), 144 * 1.75, 1e-9);
        EXPECT_NEAR(pageRadius(tick.to), 144 * 1.77, 1e-9);
    }
    rim.circle(1.77, 201);

    // Hours: tick, then number, 25 times; counterclockwise from the right
    // 6 down to 0 at the top, 11 to 0 again at the bottom, and 6 once more.
    const char* hours[] = {"  6", "  5", "  4", "  3", "  2", "  1", "  0", " 11", " 10", "  9", "  8", "  7", "  6",
                           "  5", "  4", "  3", "  2", "  1", "  0", " 11", " 10", "  9", "  8", "  7", "  6"};
    std::vector<Op> hourOps = rim.take(50);
    // Hour h occupies blocks 2h and 2h + 1. The angle of its number rises 15 degrees per hour from
    // -90, so the 25th hour reaches 270 at the first hour's place.
    for (std::size_t h = 0; h < 25; ++h) {
        SCOPED_TRACE(h);
        const Op& tick = hourOps[2 * h];
        const Op& number = hourOps[2 * h + 1];
        EXPECT_NEAR(pageRadius(tick.from), 144 * 1.77, 1e-9);
        EXPECT_NEAR(pageRadius(tick.to), 144 * 1.84, 1e-9);
        ASSERT_TRUE(number.isText);
        EXPECT_EQ(number.text, hours[h]);
        EXPECT_EQ(number.size, 5);
        EXPECT_EQ(number.angle, 15.0 * static_cast<double>(h) - 90.0);
        EXPECT_NEAR(pageRadius(number.at), 144 * 1.78, 1e-9);
    }
    EXPECT_EQ(printed(hourOps[1].at), "553.72 428.16");
    EXPECT_EQ(hourOps[49].angle, 270);
    EXPECT_EQ(printed(hourOps[48].from), printed(hourOps[0].from));
    EXPECT_EQ(printed(hourOps[49].at), printed(hourOps[1].at));

    rim.circle(1.84, 201);

    // Degrees: a tick for each, a number for every tenth, 2.6 degrees past it.
    std::vector<Op> degreeOps = rim.take(361 + 37);
    std::vector<Op> ticks, numbers;
    for (const Op& op : degreeOps) (op.isText ? numbers : ticks).push_back(op);
    ASSERT_EQ(ticks.size(), 361u);
    ASSERT_EQ(numbers.size(), 37u);
    EXPECT_EQ(printed(ticks[0].from), "562.46 421.00");
    EXPECT_EQ(printed(ticks[0].to), "575.42 421.00");
    for (std::size_t g = 0; g <= 360; ++g) {
        // Multiples of ten reach 1.93, other multiples of five reach 1.9, and the rest reach 1.86;
        // tick 360 repeats tick 0.
        const double outer = g % 10 == 0 ? 1.93 : g % 5 == 0 ? 1.9 : 1.86;
        EXPECT_NEAR(pageRadius(ticks[g].from), 144 * 1.84, 1e-9) << g;
        EXPECT_NEAR(pageRadius(ticks[g].to), 144 * outer, 1e-9) << g;
    }
    for (std::size_t i = 0; i < 37; ++i) {
        SCOPED_TRACE(i * 10);
        // Number i reads (450 - 10i) mod 360: i = 0 gives 90, and i = 9 gives 0, printed as "  0"
        // in three columns.
        EXPECT_EQ(numbers[i].text, fmt::format("{:3d}", (450 - 10 * static_cast<int>(i)) % 360));
        EXPECT_EQ(numbers[i].size, 7);
        EXPECT_EQ(numbers[i].angle, 10.0 * static_cast<double>(i) - 89.0);
    }
    EXPECT_EQ(printed(numbers[0].at), "565.78 433.18");
    EXPECT_EQ(numbers[9].text, "  0");
    EXPECT_EQ(printed(numbers[9].at), "285.32 689.28");
    EXPECT_EQ(numbers[9].angle, 1);
    EXPECT_EQ(numbers[36].angle, 271);
    EXPECT_EQ(printed(numbers[36].at), printed(numbers[0].at));

    rim.circle(1.93, 201);
    rim.circle(1.954, 201);
    EXPECT_TRUE(rim.done());
}

// ---------------------------------------------------------------------------
// Caption

TEST(PlateCaption, NamesTheLatitudeAndTheMakers)
{
    struct Case {
        double latitude;
        const char* printed;
    } cases[] = {{0, " 0.0"}, {51.1, "51.1"}, {90, "90.0"}, {5.5, " 5.5"}};
    // Each latitude prints as four characters with one decimal, so the byte count stays 541
    // whatever the value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        DrawingLog log;
        drawPlateCaption(log, c.latitude / 180, kClassicTexts);
        ASSERT_EQ(log.texts().size(), 5u);
        const std::vector<Op> t = log.texts();
        struct Line {
            std::string text;
            const char* at;
            int size;
        } expected[] = {
            {"Breite in \xB0", "304.70 245.32", 6},
            {c.printed, "333.50 245.32", 6},
            {"Korvastelin", "304.70 233.80", 4},
            {"Velmarquistor", "304.70 228.04", 4},
            {"N. Torrik, E. Quennick", "304.70 222.28", 4},
        };
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(t[i].text, expected[i].text);
            EXPECT_EQ(printed(t[i].at), expected[i].at);
            EXPECT_EQ(t[i].size, expected[i].size);
            EXPECT_EQ(t[i].angle, 0);
        }
        // 541 = 5 texts x 96 plus 11 + 4 + 11 + 13 + 22 text bytes.
        EXPECT_EQ(streamBytes([&](Canvas& page) { drawPlateCaption(page, c.latitude / 180, kClassicTexts); }), 541);
    }
    // The degree sign is one Windows-1252 byte, not a UTF-8 pair.
    DrawingLog log;
    drawPlateCaption(log, 0, kClassicTexts);
    // Ten characters precede the degree sign, so a length of eleven proves the sign is one byte.
    EXPECT_EQ(log.texts()[0].text.size(), 11u);
    EXPECT_EQ(static_cast<unsigned char>(log.texts()[0].text.back()), 0xB0);
}

// ---------------------------------------------------------------------------
// The page

TEST(MaterFrontPage, IsThePlateTheRimTheCaptionTheStripsAndTheFooterInThisOrder)
{
    for (const double latitude : {0.0, 51.1, 90.0}) {
        SCOPED_TRACE(latitude);
        const double latitudeOverPi = latitude / 180;
        // The page must equal five separately drawn streams concatenated, which holds only while
        // no section's commands depend on what was drawn before it.
        const std::string expected =
            streamOf([](Canvas& p, double l) { drawLatitudePlate(p, {.latitudeOverPi = l}); }, latitudeOverPi) +
            streamOf([](Canvas& p, double) { drawFrontRim(p); }, 0) +
            streamOf([](Canvas& p, double l) { drawPlateCaption(p, l, kClassicTexts); }, latitudeOverPi) +
            streamOf([](Canvas& p, double) { drawRuleStrips(p, true); }, 0) +
            streamOf([](Canvas& p, double) { drawFooter(p, kFooter); }, 0);
        const std::string file = makePage(kMaterFrontPage, {.latitudeOverPi = latitudeOverPi, .footerText = kFooter});
        // EXPECT_TRUE on == reports a mismatch without printing both long streams.
        EXPECT_TRUE(contentStream(file) == expected);
        EXPECT_EQ(qpdfCheck(file).status, 0) << qpdfCheck(file).output;
        EXPECT_EQ(renderPage(file).status, 0);
    }
}

TEST(MaterFrontPage, CountsItsBytesBeforeTheFooter)
{
    struct Case {
        double latitude;
        std::int64_t beforeFooter;
    } cases[] = {{51.1, 370779}, {0, 412774}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        PdfPage page;
        drawMaterFront(page, {.latitudeOverPi = c.latitude / 180, .footerText = kFooter});
        // The footer is one text: 96 bytes plus its characters.
        const auto footer = static_cast<std::int64_t>(96 + kFooter.size());
        // At 51.1 this is the plate's 226628 bytes, the rim's 112048, the caption's 541 and the
        // strips' 31562, which sum to 370779.
        EXPECT_EQ(page.streamLength() - footer, c.beforeFooter);
        // Apart from the stream, the file puts 532 bytes before the cross-reference table.
        EXPECT_EQ(page.xrefOffset(), 532 + page.streamLength());
        const std::string file = std::move(page).finish();
        EXPECT_EQ(qpdfCheck(file).status, 0);
    }
    // At 51.1 the plate is 3133 lines and 74 texts (214 bytes of text), then
    // the rim, the caption and the two strips with their declination scales.
    EXPECT_EQ(streamBytes([](Canvas& page) { drawLatitudePlate(page, {.latitudeOverPi = 51.1 / 180}); }),
              3133 * 70 + 74 * 96 + 214);
    EXPECT_EQ(streamBytes([](Canvas& page) { drawRuleStrips(page, true); }), 31562);
}

TEST(MaterFrontPage, TheCommandLineDrawsTheRoundedLatitude)
{
    TempDir dir;
    // 51.15 given on the command line must yield exactly the page made directly at 51.2 with the
    // default footer.
    const ToolResult run =
        runCommand(std::string(TESSARINDOL_BIN) + " 51.15 --no-stars -o '" + dir.path().string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string file = readFile(dir.path() / "tq_mater.pdf");
    EXPECT_TRUE(file == makePage(kMaterFrontPage, {.latitudeOverPi = 51.2 / 180, .footerText = kDefaultFooter}));
    EXPECT_NE(contentStream(file).find("(51.2) Tj"), std::string_view::npos);
    EXPECT_EQ(qpdfCheck(file).status, 0);
}

// A regression guard over the figures checked above: the whole plate with its
// rim and caption, byte for byte. Changed only on purpose.
TEST(MaterFrontPage, PlateBytesAreUnchanged)
{
    struct Case {
        double latitude;
        std::uint64_t digest;
    } cases[] = {{0, 11873612173499632260ull},
                 {36.0, 3871522316245439070ull},
                 {51.1, 8695020259114803914ull},
                 {89.9, 11420682861502855001ull},
                 {90, 11023026247015675464ull}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        PdfPage page;
        drawLatitudePlate(page, {.latitudeOverPi = c.latitude / 180});
        drawFrontRim(page);
        drawPlateCaption(page, c.latitude / 180, kClassicTexts);
        // Each digest covers the plate, rim and caption together, so a change in any of them is
        // expected to alter it.
        EXPECT_EQ(fingerprint(contentStream(std::move(page).finish())), c.digest);
    }
}

// ---------------------------------------------------------------------------
// Every latitude the driver can produce: 0.0 to 90.0 in steps of 0.1, in ten
// interleaved slices so that they can run side by side.

class EveryLatitude : public ::testing::TestWithParam<int> {};

TEST_P(EveryLatitude, KeepsEveryNumberInItsFieldAndPassesQpdf)
{
    // Slice p runs i = p, p + 10, ... up to 900: slice 0 covers 91 latitudes and each other slice
    // 90, so every tenth of a degree is covered once.
    for (int i = GetParam(); i <= 900; i += 10) {
        const double latitude = adjustLatitude(i / 10.0);
        SCOPED_TRACE(latitude);
        DrawingLog log;
        // The first pass goes to a log, to collect every point and predict the stream length.
        drawMaterFront(log, {.latitudeOverPi = latitude / 180, .footerText = kFooter});
        std::int64_t expectedBytes = 0;
        bool inside = true;
        for (const Op& op : log.ops) {
            // Texts are checked at their anchor and lines at both ends, against 16 to 810 on each
            // axis.
            for (const Vec3 p : op.isText ? std::vector<Vec3>{op.at} : std::vector<Vec3>{op.from, op.to})
                inside = inside && p.x >= 16 && p.x <= 810 && p.y >= 16 && p.y <= 810;
            // Each line writes 70 bytes and each text 96 plus its length, so a number wider than
            // its field makes the real stream longer than this sum.
            expectedBytes += op.isText ? 96 + static_cast<std::int64_t>(op.text.size()) : 70;
        }
        EXPECT_TRUE(inside) << "a point left the sheet's drawing area";

        // The second pass draws the same latitude onto a real page for the byte and qpdf checks.
        PdfPage page;
        drawMaterFront(page, {.latitudeOverPi = latitude / 180, .footerText = kFooter});
        EXPECT_EQ(page.streamLength(), expectedBytes) << "a number overflowed its field";
        const std::string file = std::move(page).finish();
        const ToolResult check = qpdfCheck(file);
        EXPECT_EQ(check.status, 0) << check.output;
        // Ends this slice at the first failing latitude.
        if (HasFailure()) return;
    }
}

// Ten instances with parameters 0 to 9, one per slice.
INSTANTIATE_TEST_SUITE_P(Slices, EveryLatitude, ::testing::Range(0, 10));

}  // namespace
}  // namespace tq::test
