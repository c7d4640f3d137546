/*
 * Tests adjustLatitude's clamping and rounding, and generateKit writing the three A4 pages into a
 * fresh temporary folder from the GenerateKit fixture. The generateKit tests check that output is
 * byte-identical across runs, that the latitude is adjusted before drawing, that one unwritable
 * page leaves the others written, that the footer is drawn last, and that a requested stop writes
 * nothing.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stop_token>

#include <gtest/gtest.h>

#include "app/kit.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

TEST(AdjustLatitude, ClampsThenRoundsHalfUpToOneDecimal)
{
    struct Case {
        double input, expected;
    };
    // Inputs are clamped to [0, 90], then rounded half up to one decimal, e.g. 51.15 to 51.2,
    // 49.95 to 50.0 and 0.05 to 0.1; -0.0 passes because it compares equal to 0.
    const Case cases[] = {{-5, 0},       {95, 90},     {0, 0},        {90, 90},      {51.1, 51.1}, {51.15, 51.2},
                          {51.14, 51.1}, {0.04, 0},    {0.05, 0.1},   {89.96, 90},   {-0.0, 0},    {1e300, 90},
                          {-1e300, 0},   {36.0, 36.0}, {49.95, 50.0}, {12.345, 12.3}};
    for (const Case& c : cases) EXPECT_EQ(adjustLatitude(c.input), c.expected) << c.input;
    // Exact equality shows the rounded 51.1 is the very double the literal 51.1 gives, so it
    // divides to the same latitudeOverPi.
    EXPECT_EQ(adjustLatitude(51.1) / 180, 0.2838888888888889);
}

class GenerateKit : public ::testing::Test {
protected:
    test::TempDir dir;
    // Only the output folder is set; every other setting keeps its default.
    KitSettings settings()
    {
        KitSettings s;
        s.outputDir = dir.path();
        return s;
    }
};

TEST_F(GenerateKit, WritesThreeValidPagesAndTheSameBytesEveryRun)
{
    const KitReport first = generateKit(settings());
    ASSERT_TRUE(first.allWritten());
    // The report lists pages in this order: mater back, rete, mater front.
    const char* names[] = {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"};
    std::string bytes[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(first.pages[i].path, dir.path() / names[i]);
        bytes[i] = test::readFile(first.pages[i].path);
        const auto check = test::qpdfCheck(bytes[i]);
        EXPECT_EQ(check.status, 0) << check.output;
    }
    // The second run writes over the same paths, so equal bytes show that output depends only on
    // the settings.
    const KitReport second = generateKit(settings());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(test::readFile(second.pages[i].path), bytes[i]) << names[i];
}

TEST_F(GenerateKit, AdjustsTheLatitudeBeforeDrawing)
{
    KitSettings s = settings();
    s.latitude = 95;
    const KitReport report = generateKit(s);
    EXPECT_EQ(report.latitude, 90);
    // 95 is clamped to 90, and 90 / 180 = 0.5, so the written front must match a page drawn
    // directly at latitudeOverPi 0.5.
    EXPECT_EQ(test::readFile(report.pages[2].path),
              makePage(kMaterFrontPage, {.latitudeOverPi = 0.5, .footerText = s.footerText}));
}

TEST_F(GenerateKit, APageThatCannotBeWrittenDoesNotStopTheOthers)
{
    // A directory already at the rete's path makes only that file fail to be written.
    fs::create_directory(dir.path() / "tq_rete.pdf");
    const KitReport report = generateKit(settings());
    EXPECT_FALSE(report.allWritten());
    EXPECT_FALSE(report.pages[0].error);
    EXPECT_TRUE(report.pages[1].error);
    EXPECT_FALSE(report.pages[2].error);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "tq_materb.pdf"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "tq_mater.pdf"));
}

TEST_F(GenerateKit, FooterIsTheLastCommandOfEveryPage)
{
    KitSettings s = settings();
    s.footerText = "my club's page";
    s.catalogue.reset();
    const std::string pages[] = {makePage(kMaterBackPage, {.footerText = s.footerText}),
                                 makePage(kRetePage, {.footerText = s.footerText}),
                                 makePage(kMaterFrontPage, {.latitudeOverPi = 0.3, .footerText = s.footerText})};
    for (const std::string& page : pages) {
        const auto blocks = test::parseBlocks(test::contentStream(page));
        ASSERT_FALSE(blocks.empty());
        EXPECT_EQ(blocks.back().text, "my club's page");
        // An unrotated matrix placing the footer at x 400, y 20 points.
        EXPECT_EQ(blocks.back().geometry, " 1.000  0.000 -0.000  1.000 400.00  20.00");
    }
}

// A stop requested of a run (the dialog's Cancel), while it waits for a
// folder that another holder keeps or once it has drawn its pages in a free
// one, ends it with nothing written: an earlier kit stays as it was, and no
// temporary file is left.
TEST_F(GenerateKit, AStopRequestedWritesNothing)
{
    // A stale file whose contents must survive the cancelled run.
    std::ofstream(dir.path() / "tq_rete.pdf") << "an earlier rete";
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held by another" : "free");
        const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (held) {
            // An exclusive lock on the folder stands in for another holder, so the run has to wait
            // for it.
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        std::stop_source stop;
        // The stop is already requested before generateKit starts, so its first check of
        // stopRequested ends the run.
        stop.request_stop();
        KitSettings s = settings();
        s.stopRequested = [token = stop.get_token()] { return token.stop_requested(); };
        const KitReport report = generateKit(s);
        ::close(fd);
        EXPECT_TRUE(report.cancelled);
        EXPECT_FALSE(report.lockError);
        EXPECT_TRUE(report.pages.empty());
        EXPECT_FALSE(report.allWritten());
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
        // Only the earlier file may remain, so no temporary or partial page is left behind.
        EXPECT_EQ(left, std::vector<std::string>{"tq_rete.pdf"});
        EXPECT_EQ(test::readFile(dir.path() / "tq_rete.pdf"), "an earlier rete");
    }
}

}  // namespace
}  // namespace tq
