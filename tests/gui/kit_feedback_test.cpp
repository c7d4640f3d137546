// What the dialog says after a run, from the driver's report, in German: the
// texts are those of a German desktop, whichever language the sources are
// written in.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <QStringList>

#include "app/gui/kit_feedback.h"
#include "dialog_fixture.h"

namespace {

// Each test builds german_ before its body and destroys it after, so whatever language setting
// DialogLanguage makes holds through every comparison in that test.
class KitFeedback : public ::testing::Test {
protected:
    const tq::test::DialogLanguage german_{"de_DE"};
};

// Builds a successful report with one page outcome per page that kitPages gives for default
// options, in that order. Each path is folder joined with the page's PDF file name, and its error
// is left empty. An empty folder yields bare file names.
tq::KitReport reportIn(const std::filesystem::path& folder)
{
    tq::KitReport report;
    report.latitude = 51.1;
    for (const tq::KitPage& page : tq::kitPages(tq::KitOptions{}))
        report.pages.push_back({folder / tq::pageFileName(page, tq::OutputFormat::pdf), {}});
    return report;
}

TEST_F(KitFeedback, NamesTheFolderAndThePagesWritten)
{
    // The status line names the folder once, then the file names in page order. Because no page
    // carries an error, there is no text for a message box.
    const tq::KitReport report = reportIn("/home/ada/Bastelsatz");
    EXPECT_EQ(tq::kitStatusText(report, std::nullopt),
              QStringLiteral("Geschrieben in /home/ada/Bastelsatz:\ntq_materb.pdf, tq_rete.pdf, tq_mater.pdf"));
    EXPECT_TRUE(tq::kitErrorText(report).isEmpty());
}

TEST_F(KitFeedback, PagesInTheCurrentFolderAreShownWithItsFullPath)
{
    // Here the page paths are bare file names, so the expected folder is the process's current
    // directory rather than an empty string.
    const tq::KitReport report = reportIn("");
    const QString folder = QString::fromStdString(std::filesystem::current_path().string());
    EXPECT_TRUE(tq::kitStatusText(report, std::nullopt).startsWith(QStringLiteral("Geschrieben in %1:\n").arg(folder)));
}

TEST_F(KitFeedback, NamesEachPageNotWrittenWithTheReason)
{
    tq::KitReport report = reportIn("/srv/kit");
    // The second page is tq_rete.pdf. The test expects EISDIR to read as "ein Ordner steht im Weg"
    // in the box, while the status line only moves the name to a "Nicht geschrieben" line.
    report.pages[1].error = std::error_code(EISDIR, std::generic_category());

    EXPECT_EQ(tq::kitStatusText(report, std::nullopt),
              QStringLiteral("Geschrieben in /srv/kit:\ntq_materb.pdf, tq_mater.pdf\nNicht geschrieben: tq_rete.pdf"));
    EXPECT_EQ(
        tq::kitErrorText(report),
        QStringLiteral(
            "Diese Seite des Bastelsatzes wurde nicht geschrieben:\n/srv/kit/tq_rete.pdf: ein Ordner steht im Weg"));

    // When every page fails, the first status line switches to "Nicht geschrieben in". The box
    // uses the plural heading, with one full path and reason per page.
    for (tq::PageOutcome& page : report.pages) page.error = std::error_code(EACCES, std::generic_category());
    EXPECT_EQ(tq::kitStatusText(report, std::nullopt),
              QStringLiteral("Nicht geschrieben in /srv/kit:\ntq_materb.pdf, tq_rete.pdf, tq_mater.pdf"));
    const QStringList lines = tq::kitErrorText(report).split(QLatin1Char('\n'));
    // Four lines: the plural heading plus one line for each of the three pages.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Diese Seiten des Bastelsatzes wurden nicht geschrieben:"));
    EXPECT_EQ(lines[3], QStringLiteral("/srv/kit/tq_mater.pdf: keine Berechtigung"));
}

TEST_F(KitFeedback, AddsTheCatalogueWarningsInTheDialogsLanguage)
{
    tq::KitReport report = reportIn("/srv/kit");
    // Record 5 is in both lists but gets a single line, with the oversize reason. Record 7 gets
    // the off-the-page reason, and the stop at record 9 comes last.
    report.catalogue.skippedRecords = {5, 7};
    report.catalogue.oversizedRecords = {5};
    report.catalogue.stoppedAtRecord = 9;
    report.catalogue.stopReason = tq::RecordRead::notANumber;
    // The expected five lines (folder, names, three catalogue warnings) leave no room for this
    // driver text, so it must be dropped.
    report.warnings = {"stars.txt: English text from the driver"};  // never shown in the dialog
    const QStringList lines = tq::kitStatusText(report, std::filesystem::path("stars.txt")).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("stars.txt: Datensatz 5 wird nicht gezeichnet: seine Helligkeit ergäbe ein "
                                       "Kreuz größer als die Seite."));
    EXPECT_EQ(lines[3], QStringLiteral("stars.txt: Datensatz 7 wird nicht gezeichnet: sein Stern läge außerhalb der "
                                       "Seite oder reichte über ihren Rand (Deklination jenseits von −50° bis −72°, "
                                       "je nach Rektaszension)."));
    EXPECT_EQ(lines[4], QStringLiteral("stars.txt: Datensatz 9 enthält keine Zahl, wo eine stehen muss; ab ihm wird "
                                       "nichts gezeichnet."));
    EXPECT_TRUE(tq::kitErrorText(report).isEmpty());  // warnings never open a box

    // Without a catalogue there is nothing to warn about.
    EXPECT_EQ(tq::kitStatusText(report, std::nullopt).count(QLatin1Char('\n')), 1);
}

// A run that wrote nothing for want of the folder's lock says so, naming the
// folder, in the status line and the message box; pages of an earlier kit
// removed are named.
TEST_F(KitFeedback, TellsOfALockedFolderAndOfPagesRemoved)
{
    // Only the opening of each expected text is compared. For permission_denied the text stops at
    // the parenthesis, leaving the reason after it unchecked.
    struct Case {
        std::error_code lockError;
        const char* says;
    };
    const Case cases[] = {
        {std::make_error_code(std::errc::operation_would_block),
         "Ein anderer Lauf schreibt in den Ordner /home/ada/kit und gibt ihn nicht frei. Nichts wurde geschrieben."},
        {std::make_error_code(std::errc::permission_denied), "Der Ordner /home/ada/kit kann nicht gesperrt werden ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // This report has no pages, only the folder and the lock error. The status line and the
        // message box are both expected to begin with the same sentence.
        tq::KitReport report;
        report.folder = "/home/ada/kit";
        report.lockError = c.lockError;
        EXPECT_TRUE(tq::kitStatusText(report, std::nullopt).startsWith(QString::fromUtf8(c.says)));
        EXPECT_TRUE(tq::kitErrorText(report).startsWith(QString::fromUtf8(c.says)));
    }

    tq::KitReport report = reportIn("/home/ada/kit");
    // Removed pages are listed by file name only, on a last status line after the pages written.
    report.removedPages = {"/home/ada/kit/tq_guide.pdf", "/home/ada/kit/tq_rules.pdf"};
    EXPECT_TRUE(
        tq::kitStatusText(report, std::nullopt)
            .endsWith(QStringLiteral("\nEntfernt, da von einem früheren Bastelsatz: tq_guide.pdf, tq_rules.pdf")));
    // The text names each path searched, in parentheses.
    EXPECT_EQ(tq::noCatalogueText({"/usr/share/tessarindol/stars.txt"}),
              QStringLiteral("Kein Sternkatalog gefunden (gesucht: /usr/share/tessarindol/stars.txt). Nichts wurde "
                             "geschrieben."));
}

TEST_F(KitFeedback, EveryStopOfTheCatalogueHasItsOwnText)
{
    QStringList texts;
    // Each of the six stop reasons must give exactly one warning that starts with the catalogue's
    // name and contains the stopping record number, 4, between spaces.
    for (const tq::RecordRead stop :
         {tq::RecordRead::notANumber, tq::RecordRead::incomplete, tq::RecordRead::skippedTextTooLong,
          tq::RecordRead::nameTooLong, tq::RecordRead::commaMissing, tq::RecordRead::loneCarriageReturn}) {
        const QStringList warnings =
            tq::catalogueWarningTexts({.recordsRead = 3, .stoppedAtRecord = 4, .stopReason = stop}, "x.txt");
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("x.txt: ")));
        EXPECT_TRUE(warnings[0].contains(QStringLiteral(" 4 ")));
        texts.append(warnings[0]);
    }
    // Six texts left after removing duplicates shows that no two stop reasons share a wording.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 6);
    // A catalogue read to its end gives no warning, even though three records were read.
    for (const tq::RecordRead end : {tq::RecordRead::complete, tq::RecordRead::endOfCatalogue})
        EXPECT_TRUE(tq::catalogueWarningTexts({.recordsRead = 3, .stopReason = end}, "x.txt").isEmpty());
}

// Names the revised rete left out: one line, however many, naming the first
// five records.
TEST_F(KitFeedback, TellsOfStarNamesLeftOutInOneLine)
{
    // The cases cover no name, one name (singular sentence), and three names (plural, all listed).
    // Seven names give the count, the first five records, then an ellipsis.
    struct Case {
        std::vector<int> unplaced;
        const char* line;  // empty: no line
    };
    const Case cases[] = {
        {{}, ""},
        {{12}, "x.txt: Der Name von Datensatz 12 findet keinen freien Platz neben seinem Stern und wird weggelassen."},
        {{3, 9, 40},
         "x.txt: 3 Sternnamen finden keinen freien Platz neben ihrem Stern und werden weggelassen "
         "(Datensätze 3, 9, 40)."},
        {{1, 2, 3, 4, 5, 6, 7},
         "x.txt: 7 Sternnamen finden keinen freien Platz neben ihrem Stern und werden "
         "weggelassen (Datensätze 1, 2, 3, 4, 5, …)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList warnings =
            tq::catalogueWarningTexts({.recordsRead = 60, .unplacedNames = c.unplaced}, "x.txt");
        EXPECT_EQ(warnings, *c.line ? QStringList{QString::fromUtf8(c.line)} : QStringList{});
    }
}

TEST_F(KitFeedback, SaysWhyALatitudeIsDrawnForAnotherValue)
{
    // typed is the field's text, read the number parsed from it, and drawn the value actually
    // used. The note is expected to be empty when drawn equals read.
    struct Case {
        const char* typed;
        double read;
        double drawn;
        const char* note;
    };
    // The note quotes the typed text trimmed but with its own separator, and gives the drawn value
    // with a point. For example, " 51,15 " rounds to 51.2 at 0.1°, so the note reads "51,15 wird
    // als 51.2 gezeichnet". Values above 90 or below 0 are clamped, each with its own reason.
    const Case cases[] = {
        {"95", 95, 90, "95 wird als 90 gezeichnet: höchstens 90°."},
        {"-10", -10, 0, "-10 wird als 0 gezeichnet: mindestens 0°."},
        {" 51,15 ", 51.15, 51.2, "51,15 wird als 51.2 gezeichnet: auf 0,1° gerundet."},
        {"0.04", 0.04, 0, "0.04 wird als 0 gezeichnet: auf 0,1° gerundet."},
        {"47,5", 47.5, 47.5, ""},
        {"90", 90, 90, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(tq::latitudeNote(QString::fromUtf8(c.typed), c.read, c.drawn), QString::fromUtf8(c.note));
    }
}

}  // namespace
