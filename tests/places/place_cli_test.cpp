// --place, --longitude and --zone, run as the real program.
#include <filesystem>
#include <string>
#include <vector>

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
        {"--place Berlin --zone '' --layout revised", {"--zone '' names no time zone"}},
        {"--longitude 13.4 --zone '' --layout revised", {"--zone '' names no time zone"}},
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

// The text of a PDF page as poppler reads it, each run of white space one space.
std::string pageWords(const fs::path& pdf)
{
    const test::ToolResult text =
        test::runCommand(std::string("'" PDFTOTEXT_EXECUTABLE "' -enc UTF-8 '") + pdf.string() + "' -");
    EXPECT_EQ(text.status, 0) << pdf;
    std::string words;
    for (const char c : text.output) {
        const bool space = c == ' ' || c == '\n' || c == '\f' || c == '\t';
        if (!space)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return words;
}

TEST(PlaceOptions, TheClockIsNamedForEveryZoneAndYear)
{
    // Each zone's standard and summer offsets in the year, from a second
    // reader of the zone data: Python 3.11's zoneinfo (offsets at 15 January
    // and 15 July, noon UT), which reads the closing rule of each zone file
    // itself; from 2038 on no change is listed in the files. Summer time is
    // the higher of the two (Ireland's UTC+1, though its law calls it
    // standard time). The guide names each date's time with its offset; the
    // plate gives the standard offset and adds the hour of summer time.
    struct Case {
        const char* args;
        const char* standard;  // as printed: "UTC+1", "UTC", "UTC–8"
        const char* summer;    // none: no summer time
    };
    const Case cases[] = {
        {"52.5 --longitude 13.4 --zone Europe/Berlin --year 2037", "UTC+1", "UTC+2"},
        {"52.5 --longitude 13.4 --zone Europe/Berlin --year 2038", "UTC+1", "UTC+2"},
        {"52.5 --longitude 13.4 --zone Europe/Berlin --year 2050", "UTC+1", "UTC+2"},
        {"52.5 --longitude 13.4 --zone Europe/Berlin --year 2100", "UTC+1", "UTC+2"},
        {"34.1 --longitude 118.24W --zone America/Los_Angeles --year 2038", "UTC\u20138", "UTC\u20137"},
        {"34.1 --longitude 118.24W --zone America/Los_Angeles --year 2050", "UTC\u20138", "UTC\u20137"},
        {"33.9S --longitude 151.21 --zone Australia/Sydney --year 2040", "UTC+10", "UTC+11"},
        {"33.9S --longitude 151.21 --zone Australia/Sydney --year 2100", "UTC+10", "UTC+11"},
        {"53.3 --longitude 6.26W --zone Europe/Dublin --year 2029", "UTC", "UTC+1"},
        {"53.3 --longitude 6.26W --zone Europe/Dublin --year 2100", "UTC", "UTC+1"},
        {"44.0S --longitude 176.56W --zone Pacific/Chatham --year 2038", "UTC+12:45", "UTC+13:45"},
        {"35.7 --longitude 139.69 --zone Asia/Tokyo --year 2100", "UTC+9", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        ASSERT_EQ(runIn(dir.path(), TESSARINDOL_BIN, std::string(c.args) + " --layout revised --no-stars").status, 0);
        const std::string guide = pageWords(dir.path() / "tq_guide.pdf");
        const std::string plate = pageWords(dir.path() / "tq_mater.pdf");
        const std::string standard = std::string("standard time (") + c.standard + ")";
        EXPECT_NE(guide.find(standard), std::string::npos) << guide;
        // The plate writes a west offset with the formula's hyphen-minus.
        const std::string westOnPlate =
            std::string(c.standard).starts_with("UTC\u2013")
                ? "UTC-" + std::string(c.standard).substr(std::string_view("UTC\u2013").size())
                : std::string(c.standard);
        EXPECT_NE(plate.find(" in " + westOnPlate + ")"), std::string::npos) << plate;
        if (c.summer) {
            EXPECT_NE(guide.find(std::string("summer time (") + c.summer + ")"), std::string::npos) << guide;
            EXPECT_NE(plate.find("in summer time add 1 h"), std::string::npos) << plate;
            // Summer time is never the lower offset, nor standard time the higher.
            EXPECT_EQ(guide.find(std::string("summer time (") + c.standard + ")"), std::string::npos) << guide;
            EXPECT_EQ(guide.find(std::string("standard time (") + c.summer + ")"), std::string::npos) << guide;
        } else {
            EXPECT_EQ(guide.find("summer time ("), std::string::npos) << guide;
            EXPECT_EQ(plate.find("in summer time add 1 h"), std::string::npos) << plate;
        }
    }
}

TEST(PlaceOptions, ATypedLatitudeBesideATownIsSaid)
{
    test::TempDir dir;
    const ProgramRun run = runIn(dir.path(), TESSARINDOL_BIN, "40 --place Berlin --layout revised --no-stars");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("the plate is drawn for the latitude typed, 40.0 N, not for the town's 52.52 N"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace tq
