// --place, --longitude and --zone, run as the real program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status;
    std::string err;
};

ProgramRun runIn(const fs::path& dir, const std::string& program, const std::string& args)
{
    const fs::path err = dir.parent_path() / (dir.filename().string() + ".stderr");
    const test::ToolResult result =
        test::runCommand("(cd '" + dir.string() + "' && '" + program + "' " + args + " 2>'" + err.string() + "')");
    ProgramRun run{result.status, test::readFile(err)};
    fs::remove(err);
    return run;
}

TEST(PlaceOptions, ATownGivesTheKitOfItsLatitude)
{
    // The place sets the latitude (rounded to 0.1 as a typed one is). The
    // classic pages draw nothing else of it.
    struct Case {
        const char* placeArgs;
        const char* latitudeArgs;  // the same kit by its latitude
    };
    const Case cases[] = {
        {"--place Sydney", "-33.9"},
        {"--place 'São Paulo'", "23.5S"},
        {"--place Pontianak", "0"},  // 0.03 S: the equator's kit is the northern one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeArgs);
        test::TempDir byPlace, byLatitude;
        ASSERT_EQ(runIn(byPlace.path(), TESSARINDOL_BIN, c.placeArgs).status, 0);
        ASSERT_EQ(runIn(byLatitude.path(), TESSARINDOL_BIN, c.latitudeArgs).status, 0);
        std::size_t pages = 0;
        for (const auto& entry : fs::directory_iterator(byLatitude.path())) {
            ++pages;
            EXPECT_EQ(test::readFile(entry.path()), test::readFile(byPlace.path() / entry.path().filename()))
                << entry.path().filename();
        }
        EXPECT_GE(pages, 3u);
    }
    // The revised kit of a town is the kit of its latitude but for the
    // mater's two faces, which name the place and give its clock corrections,
    // and the guide, which gives its times on the place's clock.
    test::TempDir byPlace, byLatitude;
    ASSERT_EQ(runIn(byPlace.path(), TESSARINDOL_BIN, "--place Reykjavik --layout revised").status, 0);
    ASSERT_EQ(runIn(byLatitude.path(), TESSARINDOL_BIN, "64.1 --layout revised").status, 0);
    EXPECT_EQ(test::readFile(byLatitude.path() / "tq_rete.pdf"), test::readFile(byPlace.path() / "tq_rete.pdf"));
    for (const char* page : {"tq_mater.pdf", "tq_materb.pdf", "tq_guide.pdf"})
        EXPECT_NE(test::readFile(byLatitude.path() / page), test::readFile(byPlace.path() / page)) << page;
}

TEST(PlaceOptions, WhatCannotBeUnderstoodExitsWithTwoAndWritesNothing)
{
    struct Case {
        const char* args;
        std::vector<const char*> said;  // in the message
    };
    const Case cases[] = {
        {"--place Frankfurt",
         {"matches 2 towns", "Frankfurt am Main  (DE-05", "Frankfurt (Oder)  (DE-11", "51,691 people"}},
        {"--place Xyzzyville", {"Xyzzyville", "no such town"}},
        {"--place Berlin --zone Europe/Atlantis", {"Europe/Atlantis"}},
        {"--zone +25:00", {"+25:00"}},
        {"--longitude 181", {"--longitude '181'"}},
        {"--longitude 3.7X", {"--longitude '3.7X'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        const ProgramRun run = runIn(dir.path(), TESSARINDOL_BIN, c.args);
        EXPECT_EQ(run.status, 2);
        for (const char* said : c.said) EXPECT_NE(run.err.find(said), std::string::npos) << said << "\n" << run.err;
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

TEST(PlaceOptions, ATownTakenAmongOthersNamesThem)
{
    test::TempDir dir;
    const ProgramRun run = runIn(dir.path(), TESSARINDOL_BIN, "--place Berlin");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("Berlin, US-NH"), std::string::npos) << run.err;
}

TEST(PlaceOptions, AMissingGazetteerIsAUsageError)
{
    // The program alone, without share/tessarindol beside it.
    test::TempDir install, work;
    fs::create_directories(install.path() / "bin");
    const fs::path program = install.path() / "bin" / "tessarindol";
    fs::copy_file(TESSARINDOL_BIN, program);
    const ProgramRun run = runIn(work.path(), program.string(), "--place Berlin --no-stars");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("places.txt"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(work.path()));
    EXPECT_EQ(runIn(work.path(), program.string(), "--longitude 13.4 --zone UTC --layout revised --no-stars").status,
              0);
}

}  // namespace
}  // namespace tq
