// The command line, run as the real program.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/kit_pages.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// One run of the program: its exit status and what it wrote to standard output and to standard
// error, kept apart so a test can demand that either one is empty.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs tessarindol with `args` in `cwd`, stdout and stderr apart.
ToolRun runTool(const fs::path& cwd, const std::string& args)
{
    // Standard error goes to a file in the folder's parent, named after the folder (e.g.
    // "/tmp/x.stderr" for "/tmp/x"), so it never counts among the folder's entries that the tests
    // compare with entriesIn.
    const fs::path err = cwd.parent_path() / (cwd.filename().string() + ".stderr");
    // The subshell keeps the cd to itself. `args` is pasted in unquoted, so callers quote any word
    // the shell must keep whole, as "''" for an empty argument or "'US Letter'" for one with a
    // space.
    const test::ToolResult result =
        test::runCommand("(cd '" + cwd.string() + "' && '" TESSARINDOL_BIN "' " + args + " 2>'" + err.string() + "')");
    // Standard error went to the file, so the command's captured output is standard output alone.
    ToolRun run{result.status, result.output, test::readFile(err)};
    // The file lies outside the TempDir, so it is removed here; nothing else would clear it.
    fs::remove(err);
    return run;
}

// Counts the folder's direct entries only, not those of its subfolders; the directory_iterator
// throws if the folder does not exist.
std::size_t entriesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

// Help and version both succeed, and neither writes a page into the folder they run in.
TEST(CommandLine, HelpAndVersion)
{
    test::TempDir dir;
    const ToolRun help = runTool(dir.path(), "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("LATITUDE"), std::string::npos);
    // Each option must appear in the help exactly as written here, with its placeholder, e.g.
    // "--lang CODE".
    for (const char* option :
         {"--stars", "--lang CODE", "--paper PAPER", "--layout LAYOUT", "--guide", "--year YYYY", "--one-file"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ToolRun version = runTool(dir.path(), "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_FALSE(version.out.empty());
    EXPECT_EQ(entriesIn(dir.path()), 0u);
}

TEST(CommandLine, UsageErrorsExitWithTwoAndTouchNothing)
{
    struct Case {
        const char* args;
        const char* named;  // the message must name the argument
    };
    // Each case is a malformed latitude, an unknown option or value, or options that conflict. "51
    // 52" is refused by naming its second latitude, 52. A --year is refused unless --layout
    // revised is given, whether the classic layout is left as the default or named.
    const Case cases[] = {
        {"47,5,1", "47,5,1"},
        {"abc", "abc"},
        {"''", "LATITUDE"},
        {"nan", "nan"},
        {"inf", "inf"},
        {"-inf", "-inf"},
        {"1e1", "1e1"},
        {"0x10", "0x10"},
        {"51.1.1", "51.1.1"},
        {"-33.9S", "-33.9S"},
        {"33.9SS", "33.9SS"},
        {"S", "S"},
        {"33.9E", "33.9E"},
        {"-o missing", "missing"},
        {"--stars missing.txt", "missing.txt"},
        {"--stars .", "--stars"},
        {"--bogus", "--bogus"},
        {"51 52", "52"},
        {"--no-stars --stars x", "--stars"},
        {"--format png", "--format"},
        {"--format", "--format"},
        {"--lang xx", "--lang: unknown language 'xx'; choose one of en, de, fr, es, it, nl, pt"},
        {"--lang ''", "--lang: unknown language ''; choose one of en, de, fr, es, it, nl, pt"},
        {"--lang classic", "--lang: unknown language 'classic'"},
        {"--lang en-GB", "--lang: unknown language 'en-GB'"},
        {"--lang", "--lang"},
        {"--paper b5", "--paper: unknown paper 'b5'; choose one of a4, letter"},
        {"--paper 'US Letter'", "--paper: unknown paper 'US Letter'; choose one of a4, letter"},
        {"--paper", "--paper"},
        {"--layout modern", "--layout: unknown layout 'modern'; choose one of classic, revised"},
        {"--layout", "--layout"},
        {"--guide=maybe", "--guide"},
        {"--year 2027", "--year 2027: the classic layout keeps its calendar"},
        {"--year 2027 --layout classic --guide", "--year 2027: the classic layout"},
        {"--year 1899 --layout revised", "--year 1899: the calendar is drawn for the years 1900 to 2100"},
        {"--year 2101 --layout revised", "--year 2101"},
        {"--year 20x7 --layout revised", "--year '20x7' is not a year: give one from 1900 to 2100"},
        {"--year=-2027 --layout revised", "--year '-2027' is not a year"},
        {"--year ' 2027' --layout revised", "--year ' 2027' is not a year"},
        {"--year '' --layout revised", "--year '' is not a year"},
        {"--year --layout revised", "--year"},
        {"--one-file --format svg", "--one-file makes one PDF of the kit's pages; an SVG file has no pages"},
        {"--one-file --diameter 300 --paper 600x400",
         "--one-file makes one PDF of the pages laid out on A4 or US Letter"},
        {"--one-file --format dxf", "--one-file makes one PDF of the kit's pages; a DXF file has no pages"},
        {"--one-file=maybe", "--one-file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        const ToolRun run = runTool(dir.path(), c.args);
        // Status 2 marks a usage error, as against the status 1 of a page that cannot be written
        // in the tests below.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // Exactly one newline: the message is a single line, with no help text or second message
        // after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Nothing is written: the usage error is found before any page is made.
        EXPECT_EQ(entriesIn(dir.path()), 0u);
    }
}

TEST(CommandLine, ClampedLatitudeIsReportedAndTheKitWritten)
{
    struct Case {
        const char* args;
        const char* note;  // empty: the latitude is drawn as given
    };
    // A latitude out of range is clamped to 90, and any other is rounded to one decimal. A note is
    // printed only when the drawn value differs from the one given: -33.95 becomes 34.0 S, -0.04
    // becomes 0.0 and is drawn as north, and 51.15 becomes 51.2. "-5", "33.9S" and "51.1" draw as
    // given.
    const Case cases[] = {{"95", "latitude 95 is drawn as 90.0 N"},
                          {"-95", "latitude -95 is drawn as 90.0 S"},
                          {"-33.95", "latitude -33.95 is drawn as 34.0 S"},
                          {"33.95s", "latitude 33.95s is drawn as 34.0 S"},
                          {"-0.04", "latitude -0.04 is drawn as 0.0 N"},
                          {"-5", ""},
                          {"33.9S", ""},
                          {"51.1N", ""},
                          {"51.15", "latitude 51.15 is drawn as 51.2"},
                          {"51.1", ""},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        fs::create_directory(dir.path() / "out");
        // With empty args the command is just " --no-stars -o out": no latitude is given, and none
        // is noted.
        const ToolRun run = runTool(dir.path(), std::string(c.args) + " --no-stars -o out");
        EXPECT_EQ(run.status, 0) << run.err;
        // The pages are listed one per line in this order, each with the -o folder, as given, in
        // front of its name.
        EXPECT_EQ(run.out, "out/tq_materb.pdf\nout/tq_rete.pdf\nout/tq_mater.pdf\n");
        if (*c.note)
            EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
        else
            EXPECT_EQ(run.err, "");
        // Every page must pass test::qpdfCheck, whether or not its latitude was noted.
        for (const char* name : {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"}) {
            const auto check = test::qpdfCheck(test::readFile(dir.path() / "out" / name));
            EXPECT_EQ(check.status, 0) << name << check.output;
        }
    }
}

// Without -o the pages go into the current folder and are listed by their bare names.
TEST(CommandLine, WritesIntoTheCurrentFolderByDefault)
{
    test::TempDir dir;
    const ToolRun run = runTool(dir.path(), "--no-stars");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tq_materb.pdf\ntq_rete.pdf\ntq_mater.pdf\n");
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "tq_mater.pdf"));
}

TEST(CommandLine, FormatSvgWritesTheSvgPagesOfTheSameKit)
{
    test::TempDir dir;
    // The footer holds &, < and >, so the check below can see them escaped in the SVG text.
    const ToolRun run = runTool(dir.path(), "47.4 --no-stars --format svg --footer 'A & B <kit>'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "tq_materb.svg\ntq_rete.svg\ntq_mater.svg\n");
    EXPECT_EQ(entriesIn(dir.path()), 3u);
    // The page built in memory for the same input. latitudeOverPi is the latitude in degrees over
    // 180: here 47.4 / 180, about 0.2633.
    const PageInput input{
        .options = {.format = OutputFormat::svg}, .latitudeOverPi = 47.4 / 180, .footerText = "A & B <kit>"};
    // Each file must equal, byte for byte, the page makePage builds in memory, so the writing step
    // adds or changes nothing.
    for (const KitPage& page : kitPages(KitOptions{}))
        EXPECT_EQ(test::readFile(dir.path() / pageFileName(page, OutputFormat::svg)), makePage(page, input))
            << page.stem;
    // In the SVG text, the footer's &, < and > appear as entities.
    EXPECT_NE(test::readFile(dir.path() / "tq_rete.svg").find(">A &amp; B &lt;kit&gt;</text>"), std::string::npos);
}

// The language, paper, layout and guide reach the kit: the program lists and
// writes the pages of kitPages() for those options, each the page built in
// memory for them.
TEST(CommandLine, KitOptionsReachTheKit)
{
    // A command line and the KitOptions it must produce; the kit is rebuilt in memory from those
    // options and compared with the files.
    struct Case {
        const char* args;
        KitOptions options;
    };
    // Option values are taken in any case ("FR", "A4", "Revised"). "--layout classic" and "--paper
    // A4" give the same options as leaving them out.
    const Case cases[] = {
        // the latitude is 51.1, or -33.9 for the southern kit
        {"", {}},
        {"--lang en --guide --format svg", {.format = OutputFormat::svg, .language = Language::en, .guide = true}},
        {"--lang de --paper letter", {.language = Language::de, .paper = Paper::letter}},
        {"--lang FR", {.language = Language::fr}},
        {"--lang es --guide", {.language = Language::es, .guide = true}},
        {"--lang it --paper A4 --layout classic", {.language = Language::it}},
        {"--lang nl --paper letter --layout revised",
         {.language = Language::nl, .paper = Paper::letter, .layout = Layout::revised}},
        {"--lang pt --layout revised",
         {.hemisphere = Hemisphere::south, .language = Language::pt, .layout = Layout::revised}},
        {"--layout revised", {.layout = Layout::revised}},
        {"--layout Revised --guide --paper letter", {.paper = Paper::letter, .layout = Layout::revised, .guide = true}},
        {"--guide", {.guide = true}},
        {"--layout revised --year 2028", {.layout = Layout::revised, .year = 2028}},
        {"--layout revised --year 1900 --lang de", {.language = Language::de, .layout = Layout::revised, .year = 1900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir dir;
        // The hemisphere in the expected options decides which latitude goes on the command line.
        const bool south = c.options.hemisphere == Hemisphere::south;
        // The latitude handed to makePage is unsigned, 33.9 for the south too; the options'
        // hemisphere carries the side.
        const double latitude = south ? 33.9 : 51.1;
        const ToolRun run = runTool(dir.path(), fmt::format("{} --no-stars {}", south ? "-33.9" : "51.1", c.args));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const PageInput input{.options = c.options, .latitudeOverPi = latitude / 180};
        std::string listed;
        // The expected listing is built from kitPages in its own order, so the program must list
        // the same pages in the same order.
        for (const KitPage& page : kitPages(c.options)) {
            const std::string name = pageFileName(page, c.options.format);
            listed += name + "\n";
            const std::string file = test::readFile(dir.path() / name);
            EXPECT_EQ(file, makePage(page, input)) << name;
            // PDF pages are checked with qpdf. SVG pages must render through rsvg-convert, and the
            // PNG it makes is thrown away.
            const test::ToolResult read =
                c.options.format == OutputFormat::pdf
                    ? test::qpdfCheck(file)
                    : test::runCommand("rsvg-convert -f png '" + (dir.path() / name).string() + "' > /dev/null");
            EXPECT_EQ(read.status, 0) << name << read.output;
        }
        EXPECT_EQ(run.out, listed);
        // The folder holds exactly the kit's pages and nothing more.
        EXPECT_EQ(entriesIn(dir.path()), kitPages(c.options).size());
    }
}

// A folder stands where tq_rete.pdf would go. The run ends with status 1, yet the two other pages
// are written and listed.
TEST(CommandLine, UnwritablePageExitsWithOneAndTheOthersAreWritten)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "tq_rete.pdf");
    const ToolRun run = runTool(dir.path(), "60 --no-stars");
    EXPECT_EQ(run.status, 1);
    // The page that failed is left out of the listing on standard output.
    EXPECT_EQ(run.out, "tq_materb.pdf\ntq_mater.pdf\n");
    EXPECT_NE(run.err.find("cannot write tq_rete.pdf: "), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "tq_materb.pdf"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "tq_mater.pdf"));
}

// A southern latitude, signed or lettered, writes the same southern kit, with
// the southern catalogue; --twilight changes the plate alone, in both hemispheres.
TEST(CommandLine, SouthernLatitudesAndTwilight)
{
    // Runs `args` in a fresh folder, demands a silent success, and returns the contents of the
    // three pages in the order materb, rete, mater.
    const auto pages = [](const std::string& args) {
        test::TempDir dir;
        const ToolRun run = runTool(dir.path(), args);
        EXPECT_EQ(run.status, 0) << args << run.err;
        EXPECT_EQ(run.err, "") << args;
        std::vector<std::string> files;
        for (const char* name : {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"}) {
            files.push_back(test::readFile(dir.path() / name));
            EXPECT_EQ(test::qpdfCheck(files.back()).status, 0) << args << name;
        }
        return files;
    };
    // Named with an underscore because signed is a C++ keyword.
    const auto signed_ = pages("-33.9");
    // A trailing S, in either case, gives pages byte-identical to those from a minus sign.
    EXPECT_EQ(pages("33.9S"), signed_);
    EXPECT_EQ(pages("33.9s"), signed_);
    const auto north = pages("33.9");
    EXPECT_EQ(pages("33.9N"), north);
    // Each of the three pages differs between the hemispheres.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NE(signed_[k], north[k]) << k;
    // Each pair holds one hemisphere's plain pages and the arguments that add --twilight to the
    // same latitude.
    for (const auto& [plain, args] :
         {std::pair{north, std::string("33.9 --twilight")}, std::pair{signed_, std::string("-33.9 --twilight")}}) {
        const auto twilight = pages(args);
        // Indices 0 and 1 (materb and rete) stay byte-identical; only index 2, tq_mater.pdf,
        // changes.
        EXPECT_EQ(twilight[0], plain[0]);
        EXPECT_EQ(twilight[1], plain[1]);
        EXPECT_NE(twilight[2], plain[2]);
    }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// The footer words of every page as pdftotext finds them (a reader we did
// not write, measuring with the PDF's own font): the left end of the first
// and the right end of the last, and the page's width.
struct FooterExtent {
    // left and right start beyond any coordinate, so the first footer word sets them. A page with
    // no footer word keeps them, and its width, right - left = -2e9, then fails the check on the
    // room used.
    double left = 1e9, right = -1e9, pageWidth = 0;
    std::string text;
};

// Runs pdftotext with -bbox, writing to standard output ("-"), and reads its listing line by line.
// A page line starts a new extent, and each word line after it may join that page's footer.
std::vector<FooterExtent> footerExtents(const fs::path& pdf)
{
    const test::ToolResult read = test::runCommand(fmt::format("{} -bbox '{}' -", PDFTOTEXT_EXECUTABLE, pdf.string()));
    EXPECT_EQ(read.status, 0) << read.output;
    std::vector<FooterExtent> pages;
    double height = 0;
    // The page line gives the width and height. The word pattern captures xMin, yMin, xMax and the
    // word, and skips yMax.
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re");
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page)) {
            pages.push_back({.pageWidth = std::stod(m[1])});
            // The height is kept for the word lines of this page that follow.
            height = std::stod(m[2]);
        } else if (std::regex_search(line, m, word) && !pages.empty() && std::stod(m[2]) > height - 30) {
            FooterExtent& f = pages.back();
            f.left = std::min(f.left, std::stod(m[1]));
            f.right = std::max(f.right, std::stod(m[3]));
            // Words are joined with single spaces, so the text matches a footer typed with single
            // spaces, as the club's name is.
            if (!f.text.empty()) f.text.push_back(' ');
            f.text.append(m[4].first, m[4].second);
        }
    }
    return pages;
}

// An 80-character club and class name runs off the sheet: it is refused
// with how much fits, and nothing is written. The longest start of it that
// fits is printed whole on every page; one character more is refused.
TEST(CommandLine, AFooterThatRunsOffTheSheetIsRefusedWithHowMuchFits)
{
    // The name has exactly 80 characters, as the assertion demands, so the refusal for the whole
    // of it reads "of its 80 characters".
    const std::string club = "Astronomy Club of Greater Springfield, Year 9 Science Class 2026/27, Room B-104x";
    ASSERT_EQ(club.size(), 80u);
    struct Case {
        const char* args;
        std::size_t fitting;  // characters of the club's name that fit
    };
    // 70 characters fit on A4 and 75 on Letter, the same for both hemispheres and both layouts.
    const Case cases[] = {
        {"51.1", 70},
        {"-33.9", 70},
        {"51.1 --paper letter", 75},
        {"-33.9 --paper letter", 75},
        {"51.1 --layout revised", 70},
        {"-33.9 --layout revised", 70},
        {"51.1 --layout revised --paper letter", 75},
        {"-33.9 --layout revised --paper letter", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // --footer ends the arguments, so each run appends the quoted name after it.
        const std::string args = fmt::format("--no-stars {} --footer", c.args);
        test::TempDir dir;
        // The footer is refused twice: once for all 80 characters, and once for one more than
        // fits. On A4 that is 71, and the message must read "room for the first 70 of its 71
        // characters".
        for (const std::size_t length : {club.size(), c.fitting + 1}) {
            const ToolRun refused = runTool(dir.path(), fmt::format("{} '{}'", args, club.substr(0, length)));
            EXPECT_EQ(refused.status, 2);
            EXPECT_NE(refused.err.find(fmt::format("--footer does not fit on the page: it is ")), std::string::npos);
            EXPECT_NE(refused.err.find(fmt::format("room for the first {} of its {} characters", c.fitting, length)),
                      std::string::npos)
                << refused.err;
            // The folder stays empty after each refusal; it is reused for the run that writes.
            EXPECT_EQ(entriesIn(dir.path()), 0u);
        }
        const std::string fits = club.substr(0, c.fitting);
        // Exactly the fitting start of the name is accepted.
        const ToolRun written = runTool(dir.path(), fmt::format("{} '{}'", args, fits));
        ASSERT_EQ(written.status, 0) << written.err;
        std::size_t pages = 0;
        // Every file written is read, and each of its pages must show the whole fitting text
        // within the sheet.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            for (const FooterExtent& page : footerExtents(entry.path())) {
                SCOPED_TRACE(entry.path().filename().string());
                ++pages;
                EXPECT_EQ(page.text, fits);
                EXPECT_GE(page.left, 0);
                EXPECT_LE(page.right, page.pageWidth);
                EXPECT_GT(page.right - page.left, 180);  // the room is used: at least 180 of its 195 or 212 points
            }
        // At least three pages were read, so an empty result from footerExtents cannot pass
        // unnoticed.
        EXPECT_GE(pages, 3u);
    }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// The sample catalogue offered on the web page is read whole by the reader,
// with no word about it, for either hemisphere and layout: its first line,
// which explains the columns, draws nothing; its stars are named.
TEST(CommandLine, TheSampleCatalogueIsReadWholeAndItsExplanationDrawsNothing)
{
    // The sample lies in the source tree, found through the TESSARINDOL_SOURCE_DIR macro.
    const std::string sample = TESSARINDOL_SOURCE_DIR "/data/stars_sample.txt";
    for (const char* args : {"51.1", "-33.9", "51.1 --layout revised", "-33.9 --layout revised"}) {
        SCOPED_TRACE(args);
        test::TempDir dir;
        const ToolRun run = runTool(dir.path(), fmt::format("{} --stars '{}'", args, sample));
        ASSERT_EQ(run.status, 0) << run.err;
        // No warning on standard error: the sample's first line is passed over without a word.
        EXPECT_EQ(run.err, "");
        // The rete's text is read with pdftotext, which writes it to standard output ("-").
        const test::ToolResult text = test::runCommand("pdftotext '" + (dir.path() / "tq_rete.pdf").string() + "' -");
        for (const char* name : {"Betelgeuse", "Rigel", "Sirius", "Saiph"})
            EXPECT_NE(text.output.find(name), std::string::npos) << name;
        // The word "columns" from the explaining first line must not appear on the rete.
        EXPECT_EQ(text.output.find("columns"), std::string::npos);
    }
}

}  // namespace
}  // namespace tq
