// The command line against bad input and faults of its surroundings: each
// case with its exit status, its message, and the output folder either
// unchanged or holding the complete kit and nothing else afterwards.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// The three pages of a default PDF kit, in the order the program lists them.
constexpr const char* kPages[] = {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"};

// Names and contents of a folder's entries (a folder's as "<folder>").
std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    // Only the folder's direct entries are taken. Anything that is not a regular file, a folder or
    // a named pipe alike, is recorded as "<folder>", so the check below skips it.
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        entries[entry.path().filename().string()] =
            entry.is_regular_file() ? test::readFile(entry.path()) : std::string("<folder>");
    return entries;
}

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

// Runs `script` with sh in `dir`; $T is the program. Standard output and
// error go to files unless the script sends them elsewhere. A run that
// hangs is ended after 30 s (status 124).
ScriptRun runScript(const fs::path& dir, const std::string& script)
{
    // Both files lie in `dir`, beside out/, so they never show in a snapshot of out/.
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    // The script first sets T to the program's path, which the case scripts call as $T.
    std::ofstream(dir / "script.sh") << "T='" TESSARINDOL_BIN "'\n" << script << "\n";
    // timeout ends a hanging script, whose status is then 124; the subshell keeps the cd to
    // itself.
    const test::ToolResult result = test::runCommand("(cd '" + dir.string() + "' && timeout 30 sh script.sh >'" +
                                                     out.string() + "' 2>'" + err.string() + "')");
    // Both files are read after the script has ended, so they hold all it wrote.
    return {result.status, test::readFile(out), test::readFile(err)};
}

using Pages = std::set<std::string>;  // the pages a run writes
// kNone is for a run that must leave out/ as it found it, the previous tq_mater.pdf included.
const Pages kNone;
const Pages kAll(std::begin(kPages), std::end(kPages));
// The pages written when tq_rete.pdf cannot be.
const Pages kAllButRete{"tq_materb.pdf", "tq_mater.pdf"};

// In the locking case, flock(1) holds out/ for 5 s in the background. The program starts 0.3 s
// later, waits 1.2 s and gives up with status 1; kill $! then ends the holder, and exit $s returns
// the program's status. In the unreadable case, out/ is made write-and-search only. Under root the
// program runs as user 65534, so the mode applies to it, and chmod 755 restores out/ for the
// snapshot.
TEST(Faults, EachEndsWithItsStatusItsMessageAndAWholeFolder)
{
    // A 30000-digit latitude, read as a number and clamped to 90.
    const std::string longLatitude(30000, '7');
    const std::string stars = "1 101.2872 -16.7161 -1.46 0 1 HIP 32349, Sirius\n";
    // A case: a script, its exit status, the lines its standard error must hold, and the pages it
    // must leave complete. Every name in written must pass qpdfCheck, so an SVG or other non-PDF
    // file that must remain goes in kept.
    struct Case {
        const char* what;
        std::string script;  // run in a folder holding out/ (with a previous page in it)
        int status;
        std::string message;  // parts of standard error, one a line; empty: not checked
        Pages written;        // written and complete afterwards; every other entry of out/ as before (or a folder)
        Pages kept = {};      // made by the script in out/ and still there afterwards
    };
    // The 400-digit decimal is "0.", 400 zeros and a 1: 2 + 400 + 1 = 403 bytes, the length the
    // note quotes. Temporaries such as .tq_rete.pdf.tmp999-0 and .tq_guide.svg.tmp12-3 must be
    // gone afterwards, while .notes.txt.tmp1-0 and .tq_rete.pdf.tmpx stay. The strace case counts
    // fsync calls before the first rename, demands three renames with an fsync as the last traced
    // call, and then prints "synced" to standard error.
    const Case cases[] = {
        {"a 30000-digit latitude is a number", "$T " + longLatitude + " --no-stars -o out", 0, "is drawn as 90.0",
         kAll},
        {"a 400-digit decimal rounds like any other, with the note",
         "$T 0." + std::string(400, '0') + "1 --no-stars -o out", 0, "(403 bytes) is drawn as 0.0 N", kAll},
        {"a negative latitude that starts with its point", "$T -.5 --no-stars -o out", 0, "", kAll},
        {"a latitude after the end of the options", "$T --no-stars -o out -- -.5", 0, "", kAll},
        {"a format by number", "$T --format 1 --no-stars -o out", 2,
         "--format: unknown format '1'; choose one of pdf, svg", kNone},
        {"a format by another number", "$T --format 0 --no-stars -o out", 2, "unknown format '0'", kNone},
        {"a long word is refused", "$T " + longLatitude + "x -o out", 2, "is not a decimal number", kNone},
        {"a named pipe as the catalogue is read once",
         "mkfifo pipe; (printf '" + stars + "' > pipe &); $T --stars pipe -o out", 0, "", kAll},
        {"standard error full", "$T 95 --no-stars -o out 2>/dev/full", 0, "", kAll},
        {"standard error closed, a catalogue warning",
         "printf '1 0 -89 1 0 1 x, Far south\\n' > s.txt; $T --stars s.txt -o out 2>&-", 0, "", kAll},
        {"standard error closed, a page error", "mkdir out/tq_rete.pdf; $T --no-stars -o out 2>&-", 1, "", kAllButRete},
        {"standard output full", "$T --no-stars -o out >/dev/full", 0, "", kAll},
        {"standard output a closed pipe", "$T --no-stars -o out | true", 0, "", kAll},
        {"a usage error with standard error full", "$T 47x -o out 2>/dev/full", 2, "", kNone},
        {"the file-size limit", "ulimit -f 8; $T --no-stars -o out", 1, "cannot write out/tq_mater.pdf: File too large",
         kNone},
        {"a file-size limit between the pages", "ulimit -f 200; $T --no-stars -o out", 1,
         "cannot write out/tq_materb.pdf: File too large", Pages{"tq_rete.pdf"}},
        {"a folder in place of a page", "mkdir out/tq_rete.pdf; $T --no-stars -o out", 1,
         "cannot write out/tq_rete.pdf", kAllButRete},
        {"a footer in UTF-8", "$T --footer 'Z\xC3\xBCrich' --no-stars -o out", 0, "", kAll},
        {"a footer the font cannot show", "$T --footer '\xCE\xB1 Lyr' --no-stars -o out", 2,
         "--footer holds the character U+03B1", kNone},
        {"a catalogue in UTF-8", "printf '1 1 1 1 0 1 x, Z\\303\\274rich\\n' > s.txt; $T --stars s.txt -o out", 0, "",
         kAll},
        {"a catalogue name the font cannot show",
         "printf '" + stars + "1 1 1 1 0 1 x, \\316\\261 Lyr\\n' > s.txt; $T --stars s.txt -o out", 2,
         "line 2 holds the character U+03B1", kNone},
        // Control codes show nothing on a page, and a message must not act on the terminal.
        {"a control code in the footer", "$T --footer \"$(printf 'a\\001b')\" --no-stars -o out", 2,
         "--footer holds the character U+0001, which the page font cannot show", kNone},
        {"a control code in a Windows-1252 footer", "$T --footer \"$(printf 'Z\\374rich\\033')\" --no-stars -o out",
         2, "--footer holds the character U+001B", kNone},
        {"a control code in a star's name",
         "printf '" + stars + "1 1 1 1 0 1 x, Bell\\007\\n' > s.txt; $T --stars s.txt -o out", 2,
         "line 2 holds the character U+0007", kNone},
        {"an escape sequence in a town's name is not echoed raw",
         "$T --place \"$(printf 'Ber\\033[2Jlin\\302\\233')\" --no-stars -o out", 2,
         "'Ber\\x1B[2Jlin\\xC2\\x9B'", kNone},
        {"a catalogue in Windows-1252", "printf '1 1 1 1 0 1 x, Z\\374rich\\n' > s.txt; $T --stars s.txt -o out", 0, "",
         kAll},
        {"a catalogue beyond the size limit", "truncate -s 9M s.txt; $T --stars s.txt -o out", 2, "larger than 8 MiB",
         kNone},
        {"a magnitude too large to draw", "printf '1 10 10 1e300 0 1 x, Big\\n' > s.txt; $T --stars s.txt -o out", 0,
         "record 1 is not drawn: its magnitude would draw a cross larger than the page", kAll},
        {"an empty output folder", "$T --no-stars -o ''", 2, "--output '' is not an existing folder", kNone},
        {"an empty catalogue name", "$T --stars '' -o out", 2, "--stars '' names no star catalogue file", kNone},
        {"a folder as the catalogue", "mkdir s; $T --stars s -o out", 2, "--stars 's' cannot be used", kNone},
        {"temporaries that killed runs left",
         "printf x > out/.tq_rete.pdf.tmp999-0; printf x > out/.tq_guide.svg.tmp12-3; $T --no-stars -o out", 0, "",
         kAll},
        {"a temporary of another file is kept",
         "printf x > out/.notes.txt.tmp1-0; printf x > out/.tq_rete.pdf.tmpx; $T --no-stars -o out", 0, "", kAll,
         Pages{".notes.txt.tmp1-0", ".tq_rete.pdf.tmpx"}},
        {"a folder locked by another program",
         "flock out sleep 5 & sleep 0.3; $T --no-stars --wait 1.2 -o out; s=$?; kill $!; exit $s", 1,
         "waiting for another run writing into the folder out\nthe folder out stayed locked by another run for 1.2 s; "
         "nothing was written",
         kNone},
        {"a folder that cannot be read, so not locked",
         // Written by a user without the right to read it (root reads any folder).
         "chmod 711 .; chmod 333 out; if [ \"$(id -u)\" = 0 ]; then setpriv --reuid=65534 --regid=65534 "
         "--clear-groups \"$T\" --no-stars -o out; else $T --no-stars -o out; fi; s=$?; chmod 755 out; exit $s",
         1, "cannot lock the folder out: Permission denied", kNone},
        {"the guide of an earlier kit", "$T 10 --guide --no-stars -o out >/dev/null; $T 50 --no-stars -o out", 0,
         "removed out/tq_guide.pdf, a page of an earlier kit", kAll},
        {"the rule strips of an earlier kit on Letter",
         "$T --paper letter --no-stars -o out >/dev/null; $T --no-stars -o out", 0, "removed out/tq_rules.pdf", kAll},
        {"the pages of the other format are kept",
         "$T --format svg --guide --no-stars -o out >/dev/null; $T --no-stars -o out", 0, "", kAll,
         Pages{"tq_materb.svg", "tq_rete.svg", "tq_mater.svg", "tq_guide.svg"}},
        // One kit in a folder, whether as pages or as one file: each kind
        // removes the other's files of the same format, never the other format's.
        {"an earlier kit's pages give way to the one file",
         "$T --guide --no-stars -o out >/dev/null; $T --one-file --no-stars -o out", 0,
         "removed out/tq_materb.pdf, a page of an earlier kit\nremoved out/tq_mater.pdf\nremoved out/tq_guide.pdf",
         Pages{"tq_kit.pdf"}},
        {"an earlier one file gives way to the pages",
         "$T --one-file --no-stars -o out >/dev/null; $T --no-stars -o out", 0, "removed out/tq_kit.pdf", kAll},
        {"an SVG kit keeps the one file",
         "$T --one-file --no-stars -o out >/dev/null; $T --format svg --no-stars -o out", 0, "", kNone,
         Pages{"tq_kit.pdf", "tq_materb.svg", "tq_rete.svg", "tq_mater.svg"}},
        {"a one file that cannot be written removes nothing", "mkdir out/tq_kit.pdf; $T --one-file --no-stars -o out",
         1, "cannot write out/tq_kit.pdf", kNone},
        {"a temporary of the one file that a killed run left",
         "printf x > out/.tq_kit.pdf.tmp999-0; $T --one-file --no-stars -o out", 0, "", Pages{"tq_kit.pdf"}},
        {"one file of SVG pages", "$T --one-file --format svg --no-stars -o out", 2, "--one-file makes one PDF", kNone},
        {"a named pipe without a writer", "mkfifo pipe; $T --stars pipe --wait 0.3 -o out", 2,
         "--stars 'pipe' cannot be used: no data came through the named pipe within 0.3 s", kNone},
        {"a named pipe that stalls after its first data",
         "mkfifo pipe; (printf '" + stars + "'; sleep 4) > pipe 2>/dev/null & $T --stars pipe --wait 0.3 -o out", 2,
         "--stars 'pipe' cannot be used: the named pipe stopped sending data for 0.3 s before its end", kNone},
        {"an empty catalogue", "$T --stars /dev/null -o out", 2,
         "--stars '/dev/null' cannot be used: it holds no star record (it is empty); to draw the rete without stars, "
         "use --no-stars",
         kNone},
        {"a catalogue from which no star can be read",
         "printf 'alpha beta\ngamma delta\n' > s.txt; $T --stars s.txt -o out", 2,
         "--stars 's.txt' cannot be used: not one star can be read from it", kNone},
        {"no catalogue beside a copied program", "cp \"$T\" ./copy; ./copy -o out", 2,
         "no star catalogue found: looked for stars.txt in the current folder and ", kNone},
        {"the ways on without a catalogue", "cp \"$T\" ./copy; ./copy -o out", 2,
         "; name one with --stars FILE, or draw the rete without stars with --no-stars", kNone},
        {"a catalogue without commas",
         "printf '1 10 40 1 0 1 Sirius\\n1 20 30 1 0 1 Vega\\n' > s.txt; $T --stars s.txt -o out", 0,
         "s.txt: record 1 has no comma before its name", kAll},
        {"a catalogue with line ends of a carriage return alone",
         "printf '1 10 40 1 0 1 x, Sirius\\r1 20 30 1 0 1 x, Vega\\r' > s.txt; $T --stars s.txt -o out", 0,
         "s.txt: record 1 holds a carriage return that ends no line", kAll},
        {"out of memory for the rete",
         "awk 'BEGIN{for(i=0;i<150000;i++) printf \"1 %d %d 3 0 1 x, S%d\\n\", i%360, i%80-10, i}' > s.txt; "
         "ulimit -v 60000; $T --stars s.txt -o out",
         1,
         "cannot write out/tq_rete.pdf: out of memory while drawing it\npages written: out/tq_materb.pdf, "
         "out/tq_mater.pdf",
         kAllButRete},
        // The zone data of the machine, through TZDIR: a damaged file is
        // the machine's fault (1), named with its zone, before any page.
        {"a zone file of random bytes",
         "mkdir -p tz/Europe; head -c 3000 /dev/urandom > tz/Europe/Berlin; "
         "TZDIR=$PWD/tz $T --place Berlin --layout revised --no-stars -o out",
         1, "tz/Europe/Berlin of the zone Europe/Berlin is damaged\nnothing was written", kNone},
        {"an empty zone file",
         "mkdir -p tz/Europe; : > tz/Europe/Berlin; TZDIR=$PWD/tz $T --longitude 13.4 --zone Europe/Berlin "
         "--layout revised --no-stars -o out",
         1, "tz/Europe/Berlin of the zone Europe/Berlin is damaged: it is empty", kNone},
        {"a zone file cut short",
         "mkdir -p tz/Europe; head -c 1000 /usr/share/zoneinfo/Europe/Berlin > tz/Europe/Berlin; "
         "TZDIR=$PWD/tz $T --longitude 13.4 --zone Europe/Berlin --layout revised --no-stars -o out",
         1, "is damaged: it ends within its 64-bit data", kNone},
        {"no zone database", "TZDIR=$PWD/none $T --longitude 13.4 --zone Europe/Berlin --layout revised -o out", 1,
         "the time-zone database is not installed: there is no folder ", kNone},
        // The gazetteer's own lines, in a copy of the program with its data:
        // each fault worded as the file's, never as the user's --zone.
        {"a gazetteer with Windows line ends",
         "mkdir -p g/bin g/share/tessarindol; cp \"$T\" g/bin/; "
         "sed 's/$/\\r/' \"$(dirname \"$T\")/../share/tessarindol/places.txt\" > g/share/tessarindol/places.txt; "
         "g/bin/tessarindol --place Berlin --no-stars -o out",
         0, "", kAll},
        {"a town whose zone the database lacks",
         "mkdir -p g/bin g/share/tessarindol; cp \"$T\" g/bin/; "
         "sed 's|\tEurope/Berlin$|\tEurope/Berlinn|' \"$(dirname \"$T\")/../share/tessarindol/places.txt\" "
         "> g/share/tessarindol/places.txt; g/bin/tessarindol --place Berlin --no-stars -o out",
         1, "is damaged: line ", kNone},
        {"a town whose zone the database lacks, named",
         "mkdir -p g/bin g/share/tessarindol; cp \"$T\" g/bin/; "
         "sed 's|\tEurope/Berlin$|\tEurope/Berlinn|' \"$(dirname \"$T\")/../share/tessarindol/places.txt\" "
         "> g/share/tessarindol/places.txt; g/bin/tessarindol --place Berlin --no-stars -o out",
         1, ": the time zone 'Europe/Berlinn' of Berlin is not in the time-zone database", kNone},
        {"a gazetteer cut in mid-line",
         "mkdir -p g/bin g/share/tessarindol; cp \"$T\" g/bin/; "
         "head -c 5000000 \"$(dirname \"$T\")/../share/tessarindol/places.txt\" > g/share/tessarindol/places.txt; "
         "g/bin/tessarindol --place Berlin --no-stars -o out",
         1, "the line ends without a line end: the file is cut short", kNone},
        {"a long zone is quoted short", "$T --longitude 13.4 --zone \"$(head -c 100000 /dev/zero | tr '\\0' x)\" "
         "--layout revised --no-stars -o out",
         2, "--zone 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)' is neither a time zone", kNone},
        {"a town taken by its rank", "$T --place 'Frankfurt #2' --no-stars -o out", 0,
         "--place 'Frankfurt #2' is taken as the 2nd largest town of that name; the others:", kAll},
        {"a zone without a longitude", "$T --zone Europe/Berlin --layout revised --no-stars -o out", 0,
         "--zone changes nothing without a longitude", Pages{"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf",
                                                               "tq_guide.pdf"}},
        {"a zone folder without the zone",
         "mkdir tz; TZDIR=$PWD/tz $T --longitude 13.4 --zone Europe/Berlin --layout revised --no-stars -o out", 2,
         "--zone 'Europe/Berlin' is neither a time zone", kNone},
        {"a zone of a copy of the data",
         "cp -rL /usr/share/zoneinfo/Europe tz; TZDIR=$PWD $T --longitude 13.4 --zone tz/Berlin --layout revised "
         "--no-stars -o out >/dev/null",
         0, "", Pages{"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf", "tq_guide.pdf"}},
        {"an empty zone beside a town", "$T --place Berlin --zone '' --layout revised --no-stars -o out", 2,
         "--zone '' names no time zone", kNone},
        {"a zone outside the zone folder",
         "$T --longitude 13.4 --zone ../zoneinfo/UTC --layout revised --no-stars -o out", 2,
         "--zone '../zoneinfo/UTC' is neither", kNone},
        // The pages are synced together before the first rename.
        {"every page synced before its rename, the folder after the last",
         "strace -o trace.txt -e trace=fsync,rename,renameat,renameat2 $T --no-stars -o out && awk '/fsync\\(/ "
         "{if (!renames) synced++; last = \"sync\"} /rename/ {renames++; last = \"rename\"} END "
         "{if (renames == 3 && synced >= 3 && last == \"sync\") print \"synced\"}' trace.txt >&2",
         0, "synced", kAll},
    };
    // Each case gets a fresh folder whose out/ holds a tq_mater.pdf of bytes that are no PDF. A
    // page in `written` that kept those bytes fails qpdfCheck, and one that is not written must
    // still hold them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path out = dir.path() / "out";
        fs::create_directory(out);
        std::ofstream(out / "tq_mater.pdf") << "previous kit";
        const auto before = snapshot(out);
        const auto start = std::chrono::steady_clock::now();
        const ScriptRun run = runScript(dir.path(), c.script);
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The exit status and time of each case go to standard output, for reading a slow or
        // failing run.
        std::cout << "[ fault    ] " << c.what << ": exit " << run.status << " in " << took << " s\n";

        EXPECT_EQ(run.status, c.status) << run.err;
        // The message is split at its newlines, and each line is looked for on its own. An empty
        // message yields no line, so nothing is checked.
        std::istringstream parts(c.message);
        for (std::string part; std::getline(parts, part);) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        const auto after = snapshot(out);
        for (const auto& [name, bytes] : after) {
            SCOPED_TRACE(name);
            if (c.written.count(name)) {
                const test::ToolResult check = test::qpdfCheck(bytes);
                EXPECT_EQ(check.status, 0) << check.output;
            } else if (c.kept.count(name)) {
            } else if (bytes != "<folder>") {
                // Any other entry must have been there before, with the same bytes: a leftover
                // temporary or a half-replaced page fails here.
                EXPECT_TRUE(before.count(name)) << "left behind";
                if (before.count(name)) {
                    EXPECT_EQ(bytes, before.at(name)) << "changed";
                }
            }
        }
        // The loop above sees only what is present; these checks catch a written page or kept file
        // that is missing.
        for (const std::string& name : c.written) EXPECT_TRUE(after.count(name)) << "missing: " << name;
        for (const std::string& name : c.kept) EXPECT_TRUE(after.count(name)) << "removed: " << name;
    }
}

// Text typed in UTF-8 reaches the page in its encoding.
TEST(Faults, Utf8TextIsDrawnInThePageEncoding)
{
    test::TempDir dir;
    // A one-record catalogue whose star name is in UTF-8.
    std::ofstream(dir.path() / "s.txt") << "1 10 40 1 0 1 x, G\xC3\xA4nsefu\xC3\x9F\n";
    // Both the footer and the name are in UTF-8; the pages go into `dir` itself, the default
    // folder.
    const ScriptRun run = runScript(dir.path(), "$T --footer 'Z\xC3\xBCrich' --stars s.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string rete = test::readFile(dir.path() / "tq_rete.pdf");
    const std::string_view stream = test::contentStream(rete);
    // Each two-byte UTF-8 sequence must reach the Tj string as one byte of the page encoding.
    EXPECT_NE(stream.find("(Z\xFCrich) Tj"), std::string_view::npos);
    EXPECT_NE(stream.find("G\xE4nsefu\xDF) Tj"), std::string_view::npos);
    // The byte \xC3 begins each UTF-8 sequence in these words, so its absence shows that none
    // reached the stream unconverted.
    EXPECT_EQ(stream.find("\xC3"), std::string_view::npos);
    // The converted page must still render.
    EXPECT_EQ(test::renderPage(rete).status, 0);
}

// A run waits for the folder while another run holds it, and runs side by
// side into one folder leave the three pages of one of them.
TEST(Faults, RunsIntoOneFolderTakeTurns)
{
    test::TempDir dir;
    const fs::path out = dir.path() / "out";
    fs::create_directory(out);
    // The folder is opened only to hold a lock on it. O_CLOEXEC keeps the descriptor out of the
    // shell started below, so closing it here ends the lock.
    const int fd = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // An exclusive flock on the folder, the kind the locking case takes with flock(1); the program
    // waits on it.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const fs::path done = dir.path() / "done";
    // In the background, with nothing of the test's pipe left open.
    test::runCommand("('" TESSARINDOL_BIN "' --no-stars -o '" + out.string() + "'; echo $? > '" + done.string() +
                     "') >/dev/null 2>&1 </dev/null &");
    // 300 ms gives the run time to start. It must still be waiting, with the folder empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(fs::is_empty(out)) << "a page was written into a locked folder";
    ::close(fd);
    // Waits up to 300 × 20 ms = 6 s for the run's status to land in `done`; echo writes it only
    // after the program has ended.
    for (int i = 0; i < 300 && !(fs::exists(done) && fs::file_size(done) > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // "0\n" is the run's exit status as written by echo $?.
    EXPECT_EQ(test::readFile(done), "0\n");
    // The waiting run wrote its three pages and left nothing else.
    EXPECT_EQ(snapshot(out).size(), 3u);

    // Forty runs, each with its own footer, side by side.
    std::string script;
    // Each run's footer is "run" and its number, e.g. "run17", so every page tells which run wrote
    // it; the final wait holds the script until all forty have ended.
    for (int i = 0; i < 40; ++i) script += "$T --no-stars --footer run" + std::to_string(i) + " -o out >/dev/null & ";
    script += "wait";
    ASSERT_EQ(runScript(dir.path(), script).status, 0);
    std::set<std::string> footers;
    for (const char* name : kPages) {
        const std::string page = test::readFile(out / name);
        const std::string_view stream = test::contentStream(page);
        // The footer appears in the content stream as a string starting "(run". The text up to the
        // closing parenthesis, e.g. "(run17", names the run.
        const std::size_t at = stream.find("(run");
        ASSERT_NE(at, std::string_view::npos);
        footers.insert(std::string(stream.substr(at, stream.find(')', at) - at)));
    }
    // One footer across the three pages: all of them come from a single run, never a mix.
    EXPECT_EQ(footers.size(), 1u) << "the pages come from different runs";
    // Still three entries: the forty runs left no temporary behind.
    EXPECT_EQ(snapshot(out).size(), 3u);
}

}  // namespace
}  // namespace tq
