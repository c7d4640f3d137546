// The dialog as a user meets it: typing into the field, pressing the button,
// reading the field, the picture, the status line, the message boxes and the
// files written into the output folder. Each test runs in a fresh folder of
// its own, with no output folder remembered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/catalogue_file.h"
#include "app/gui/plate_preview.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;

// One message box the dialog would have shown, as the hook records it in place of the box: its
// icon and its text. Tests check both, and count the entries in messages_ to tell an error from a
// silent run.
struct Message {
    QMessageBox::Icon icon;
    QString text;
};

// The three pages the driver writes for `latitude` with the catalogue that
// the dialog reads.
std::vector<std::string> expectedKit(double latitude)
{
    // The catalogue the dialog reads by default, with no hemisphere or layout given. Its bytes, if
    // readFileIfAny finds any, go into the rete, so the expected rete carries the same stars as
    // the written one.
    const auto catalogue = tq::defaultCatalogue();
    const std::optional<std::string> stars = tq::test::readFileIfAny(catalogue);
    // The pages are in the order of kKitFiles: back, rete, front. expectKitFor pairs expected[i]
    // with kKitFiles[i], so both orders must stay the same. Only the front page takes the
    // latitude, as a fraction of 180; for 51.1 that is about 0.2839.
    return {tq::makePage(tq::kMaterBackPage, {}), tq::makePage(tq::kRetePage, {.catalogue = stars}),
            tq::makePage(tq::kMaterFrontPage, {.latitudeOverPi = latitude / 180})};
}

// The names of the three pages of the default PDF kit, in the order of expectedKit. filesWritten
// and expectKitFor index both by the same i.
const char* const kKitFiles[] = {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"};

// Each test starts in a fresh temporary folder that is also the current path. No output folder is
// remembered, and the dialog is already open and exposed. Its message boxes and URL openings go
// into messages_ and opened_ instead of reaching the screen or a viewer.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can return to it. folder_ is removed after TearDown, once it is no
        // longer the current path.
        previousFolder_ = fs::current_path();
        // The dialog's default output folder is the current path
        // (TheChosenOutputFolderGetsTheKitAndIsRemembered checks this). Switching here makes every
        // default run write into folder_.
        fs::current_path(folder_.path());
        // Another test chooses a folder that is remembered across dialogs. Without this removal, a
        // later test's dialog would write there instead of into folder_.
        QSettings().remove(QLatin1String(tq::kOutputFolderKey));
        // Opened last, after the path change and the settings removal, so the new dialog reads
        // both when it is built.
        openDialog();
    }

    // Also called in the middle of a test to reopen the dialog. The new dialog is built before the
    // unique_ptr assignment destroys the old one.
    void openDialog()
    {
        dialog_ = std::make_unique<tq::CTessarindolDlg>();
        // Every box the dialog would show is appended here and not shown, so a run never blocks on
        // a modal box. TheMessageBoxIsARealModalBoxOfTheDialog clears the hook to get the real
        // box.
        dialog_->setMessageBoxHook([this](QMessageBox::Icon icon, const QString& text) {
            messages_.push_back({icon, text});
        });
        // Records each URL and reports success, so no viewer is started.
        // TheLinksOpenTheFolderAndThePagesWritten swaps in an opener that returns false to reach
        // the error path.
        dialog_->setUrlOpener([this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        });
        dialog_->show();
        // Tests of sizes, visibility and focus need the window really shown. A failing ASSERT here
        // leaves only openDialog, not SetUp or the test, as gtest ends only the function it is in.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    void TearDown() override
    {
        // The dialog goes first, while the current path is still folder_. The path then goes back
        // before the fixture's members are destroyed and folder_ is removed.
        dialog_.reset();
        fs::current_path(previousFolder_);
    }

    // Types `text` into the emptied field.
    void type(const QString& text)
    {
        // Emptied the way a user would: select all, then Delete. Typing then starts from an empty
        // text, so no text from an earlier case is left in the field.
        QLineEdit* field = dialog_->latitudeField();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // Key by key, so textChanged fires for each character as it does for a user. An empty text
        // types nothing and leaves the field empty.
        QTest::keyClicks(field, text);
    }

    // Types `text` into the emptied field and presses the button.
    void typeAndPress(const QString& text)
    {
        // The field is emptied and retyped before every press, so each case stands alone.
        type(text);
        // Only the click. The tests read the files and the status line right after it returns.
        QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    }

    // The whole status text, its lines joined by '\n'. Tests split it or take its first section to
    // read one line.
    QString statusLine() const { return dialog_->statusLine()->text(); }

    QString field() const { return dialog_->latitudeField()->text(); }

    // The bytes of each kit page in folder_, in kKitFiles order, ready to compare with expectedKit
    // or with an earlier run.
    std::vector<std::string> filesWritten() const
    {
        std::vector<std::string> files;
        for (const char* name : kKitFiles) files.push_back(tq::test::readFile(folder_.path() / name));
        return files;
    }

    // Every page is on disk, opens in a real reader and is the driver's page for `latitude`.
    void expectKitFor(double latitude) const
    {
        // Built from the same driver functions the dialog uses, for the given latitude and the
        // default catalogue.
        const std::vector<std::string> expected = expectedKit(latitude);
        const std::vector<std::string> files = filesWritten();
        // Three, the size of kKitFiles and of expectedKit's result.
        for (int i = 0; i < 3; ++i) {
            // Names the page in every failure of this step, as the three compare alike.
            SCOPED_TRACE(kKitFiles[i]);
            EXPECT_EQ(files[i], expected[i]);
            // Beyond byte equality, qpdf must read each page; status 0 means it took the file.
            const tq::test::ToolResult check = tq::test::qpdfCheck(files[i]);
            EXPECT_EQ(check.status, 0) << check.output;
        }
    }

    // Fresh per test and declared first, so it is destroyed last, after the dialog that writes
    // into it.
    tq::test::TempDir folder_;
    fs::path previousFolder_;
    // A unique_ptr so a test can destroy the dialog (reset) or replace it (openDialog) in the
    // middle of the test.
    std::unique_ptr<tq::CTessarindolDlg> dialog_;
    // Grows over a whole test. Loops with several cases clear it before each press so a count of
    // one refers to that press.
    std::vector<Message> messages_;
    // Filled by the fixture's URL opener in the order the links are activated.
    std::vector<QUrl> opened_;
};

TEST_F(DialogTest, OpensWithTheDefaultLatitudeAndItsPlate)
{
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Tessarindol"));
    EXPECT_FALSE(dialog_->windowIcon().isNull());
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    // The field's text "51.1" and this double are exactly equal, as both come from the same
    // decimal.
    EXPECT_EQ(dialog_->latitude(), 51.1);
    // The picture starts on the same latitude as the field, before any typing.
    EXPECT_EQ(dialog_->platePreview()->latitude(), 51.1);
    EXPECT_TRUE(dialog_->statusLine()->text().isEmpty());
    EXPECT_TRUE(fs::is_empty(folder_.path()));  // nothing is written before the first press

    QStringList texts;
    // Gathers every label's text, as the test does not know the labels' names.
    for (const QLabel* label : dialog_->findChildren<QLabel*>()) texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("nördlicher Breitengrad")));
    EXPECT_TRUE(texts.contains(QStringLiteral("N.Torrik, E.Quennick")));

    // One button, and no OK or Cancel.
    const QList<QPushButton*> buttons = dialog_->findChildren<QPushButton*>();
    // Exactly one push button: the dialog has no OK or Cancel.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Erzeuge PDF Bastelsatz"));
    EXPECT_EQ(buttons[0], dialog_->generateButton());
}

TEST_F(DialogTest, TheOptionsOpenBelowThePictureAndCloseAgain)
{
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());
    // Measured while the options are closed, to compare after opening and after closing again.
    const QSize closed = dialog_->size();
    const QSize picture = dialog_->platePreview()->size();
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    // Lets the layout apply the new geometry before it is measured.
    QApplication::processEvents();
    EXPECT_TRUE(dialog_->optionsSection()->isVisible());
    EXPECT_GT(dialog_->height(), closed.height());
    // The picture may grow but must not shrink when the options open below it.
    EXPECT_GE(dialog_->platePreview()->width(), picture.width());
    EXPECT_GE(dialog_->platePreview()->height(), picture.height());
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());
    // Closing gives back the exact size of before, not merely a smaller one.
    EXPECT_EQ(dialog_->size(), closed);
}

TEST_F(DialogTest, TabOrderStartsAtTheButtonThenTheField)
{
    // The button holds the first focus, so Return or Space presses it at once. Tab then reaches
    // the field.
    EXPECT_EQ(dialog_->focusWidget(), dialog_->generateButton());
    EXPECT_EQ(dialog_->generateButton()->nextInFocusChain(), dialog_->latitudeField());
}

TEST_F(DialogTest, ThePictureGrowsWithTheWindow)
{
    const QSize before = dialog_->platePreview()->size();
    // Twice the size in both directions, so a picture that grows at all shows it.
    dialog_->resize(dialog_->size() * 2);
    // The layout resizes children only once the resize event is handled.
    QApplication::processEvents();
    const QSize after = dialog_->platePreview()->size();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
}

TEST_F(DialogTest, AdjustsTheLatitudeWritesTheKitForItAndSaysWhy)
{
    // One typed text, what the field must show after the press, the latitude drawn, and the first
    // status line when the value changes.
    struct Case {
        const char* typed;
        const char* shown;
        double latitude;
        const char* note;  // the status line's first line when the value changes
    };
    // Traces. "95" is clamped to 90. "51.15" and "89.96" round to 51.2 and 90. "0.04" goes down to
    // 0 and "0,05" up to 0.1. A decimal comma, as in "47,5", and surrounding spaces, as in " 12.5
    // ", are read without a note, since the value itself is unchanged.
    const Case cases[] = {
        {"95", "90", 90, "95 wird als 90 gezeichnet: höchstens 90°."},
        {"51.15", "51.2", 51.2, "51.15 wird als 51.2 gezeichnet: auf 0,1° gerundet."},
        {"47,5", "47.5", 47.5, nullptr},  // the decimal comma
        {"0.04", "0", 0, "0.04 wird als 0 gezeichnet: auf 0,1° gerundet."},
        {"0,05", "0.1", 0.1, "0,05 wird als 0.1 gezeichnet: auf 0,1° gerundet."},
        {"89.96", "90", 90, "89.96 wird als 90 gezeichnet: auf 0,1° gerundet."},
        {"70", "70", 70, nullptr},
        {" 12.5 ", "12.5", 12.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // fromUtf8 as the texts hold no more than ASCII here, but the cases are kept in the same
        // form as the other tables.
        typeAndPress(QString::fromUtf8(c.typed));
        // After the press the field shows the value that was drawn, not what was typed.
        EXPECT_EQ(field(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog_->latitude(), c.latitude);
        EXPECT_EQ(dialog_->platePreview()->latitude(), c.latitude);
        // Each case writes the whole kit again for its own latitude, overwriting the pages of the
        // case before.
        expectKitFor(c.latitude);
        EXPECT_TRUE(messages_.empty());
        // Only the text before the first '\n': the note if the value changed, else the
        // "Geschrieben in" line.
        const QString first = statusLine().section(QLatin1Char('\n'), 0, 0);
        if (c.note)
            EXPECT_EQ(first, QString::fromUtf8(c.note));
        else
            EXPECT_TRUE(first.startsWith(QStringLiteral("Geschrieben in "))) << first.toStdString();
    }
}

TEST_F(DialogTest, ATextThatIsNoNumberWritesNothingAndKeepsTheTextForCorrection)
{
    // A good kit for 70 first: its bytes are compared at the end, and 70 is the latitude that must
    // survive the bad texts.
    typeAndPress(QStringLiteral("70"));
    const std::vector<std::string> kit = filesWritten();
    // Cases: letters, an empty text, a number followed by letters or a unit, a thousands
    // separator, and the words for not-a-number and infinity. "1e999" is a number too large for a
    // double. Each must be refused, not read in part.
    for (const char* typed : {"abc", "", "12.3abc", "12.5 Grad", "1.000,5", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(typed);
        messages_.clear();
        // Spoil the kit: a run would write it again.
        for (const char* name : kKitFiles) fs::remove(folder_.path() / name);

        // The empty case types nothing, so the press meets an empty field.
        typeAndPress(QString::fromUtf8(typed));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, QStringLiteral("Geben Sie eine Zahl ein."));
        EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
        // The kit was removed just before, so an empty folder proves the press wrote nothing.
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        EXPECT_EQ(statusLine(), QStringLiteral("Nichts geschrieben: Die Breite ist keine Zahl."));
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
        // The text stays, selected, in the field that has the focus.
        EXPECT_EQ(field(), QString::fromUtf8(typed));
        // Selected in full, so the next typing replaces it; the end of the test relies on this.
        EXPECT_EQ(dialog_->latitudeField()->selectedText(), QString::fromUtf8(typed));
        // The focus moves to the field so the user can correct the text at once.
        EXPECT_EQ(QApplication::focusWidget(), dialog_->latitudeField());
        // The last accepted value stays, as the refused text never reaches the member.
        EXPECT_EQ(dialog_->latitude(), 70);
    }
    // Typing over the selection corrects it.
    QTest::keyClicks(dialog_->latitudeField(), QStringLiteral("70"));
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    // The same bytes as the first run for 70.
    EXPECT_EQ(filesWritten(), kit);
}

TEST_F(DialogTest, ThePictureFollowsTheTypingAndNothingIsWritten)
{
    struct Case {
        const char* typed;
        double shown;  // the plate the button would draw
    };
    // Traces. "47," reads as 47, while "47,5x" and the empty text are no number and keep 47.5.
    // "95" shows 90. "-" alone keeps 90. "-1" shows 1, as the sign only chooses the hemisphere.
    // "33.33" rounds to 33.3.
    const Case cases[] = {{"4", 4},   {"47", 47}, {"47,", 47}, {"47,5", 47.5}, {"47,5x", 47.5},  // no number: unchanged
                          {"", 47.5}, {"9", 9},   {"95", 90},  {"-", 90},      {"-1", 1},       {"33.33", 33.3}};
    // Emptied first so the first setText starts from nothing, as a user's typing would.
    QLineEdit* field = dialog_->latitudeField();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QString text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // setText emits textChanged like typing does, but presses nothing, so the picture alone
        // must move.
        field->setText(QString::fromUtf8(c.typed));  // as if typed: textChanged, no button
        EXPECT_EQ(dialog_->platePreview()->latitude(), c.shown);
    }
    // The keyboard too, key by key.
    type(QStringLiteral("12,5"));
    EXPECT_EQ(dialog_->platePreview()->latitude(), 12.5);
    // The dialog's latitude moves only with the button.
    EXPECT_EQ(dialog_->latitude(), 51.1);  // the member moves only with the button
    // Neither the typing nor the picture writes anything or fills the status line.
    EXPECT_TRUE(fs::is_empty(folder_.path()));
    EXPECT_TRUE(statusLine().isEmpty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DialogTest, TheMessageBoxIsARealModalBoxOfTheDialog)
{
    // An empty hook: the dialog shows its own modal box, whose loop blocks the click below until
    // the box is closed.
    dialog_->setMessageBoxHook({});  // the dialog's own box

    QString boxText;
    QString boxTitle;
    // Polls inside the box's own event loop, which is the only way to reach the box while
    // mouseClick waits for it.
    QTimer closer;
    QElapsedTimer waited;
    waited.start();
    // After 10000 ms without finding a modal box the timer stops polling, so it is not left firing
    // through the rest of the test.
    const qint64 patience = 10000;  // milliseconds before the box is given up on
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The active modal widget is the dialog's box once its loop runs. Text and title are saved
        // before accept() closes it.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            boxTitle = box->windowTitle();
            box->accept();
        } else if (waited.elapsed() > patience) {
            closer.stop();
        }
    });
    // Started before the click because the click does not return while the box is open.
    closer.start(10);
    typeAndPress(QStringLiteral("abc"));
    // The box has been accepted and the click has returned; nothing is left to poll.
    closer.stop();

    EXPECT_EQ(boxText, QStringLiteral("Geben Sie eine Zahl ein."));
    // The box carries the dialog's title, so it belongs to this window.
    EXPECT_EQ(boxTitle, QStringLiteral("Tessarindol"));
    // As with the hook, the refused text stays selected for correction.
    EXPECT_EQ(field(), QStringLiteral("abc"));
    EXPECT_EQ(dialog_->latitudeField()->selectedText(), QStringLiteral("abc"));
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST_F(DialogTest, ReturnInTheFieldWritesTheKit)
{
    QLineEdit* field = dialog_->latitudeField();
    // Focus and selection first, so the typed text replaces "51.1" and Return reaches the field.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("33.33"));
    // Return in the line edit starts the same run as the button.
    QTest::keyClick(field, Qt::Key_Return);
    // "33.33" is rounded to 33.3, as with the button.
    EXPECT_EQ(this->field(), QStringLiteral("33.3"));
    expectKitFor(33.3);
}

TEST_F(DialogTest, SaysWhereTheKitWentWithoutABox)
{
    typeAndPress(QStringLiteral("51.1"));
    // The status line names the folder by its absolute path, the current path here.
    const QString folder = QString::fromStdString(fs::current_path().string());
    // Two lines: the folder with a colon, then the written pages in kit order, joined by ", ".
    EXPECT_EQ(dialog_->statusLine()->text(),
              QStringLiteral("Geschrieben in %1:\ntq_materb.pdf, tq_rete.pdf, tq_mater.pdf").arg(folder));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DialogTest, TwoPressesRewriteIdenticalFiles)
{
    typeAndPress(QStringLiteral("51.1"));
    const std::vector<std::string> first = filesWritten();

    // Spoil two pages: the second press must write them again.
    std::ofstream(folder_.path() / "tq_rete.pdf", std::ios::trunc) << "not a page";
    fs::remove(folder_.path() / "tq_mater.pdf");

    // No retyping: the second press uses the field's current "51.1".
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    // Byte for byte the same as the first press, so the output is fully determined by its inputs.
    EXPECT_EQ(filesWritten(), first);
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DialogTest, APageThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    // A folder in the way of the rete: root may write anywhere, but not there.
    fs::create_directory(folder_.path() / "tq_rete.pdf");
    typeAndPress(QStringLiteral("60"));

    // Exactly one box for the whole run, not one per page tried.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
    const QString path = QString::fromStdString((fs::current_path() / "tq_rete.pdf").string());
    // The message gives the failing page's absolute path and the reason.
    EXPECT_EQ(messages_[0].text, QStringLiteral("Diese Seite des Bastelsatzes wurde nicht geschrieben:\n%1: ein "
                                                "Ordner steht im Weg")
                                     .arg(path));

    const std::vector<std::string> expected = expectedKit(60);
    // The back and the front are still written in full; the failing rete does not stop the other
    // pages.
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_materb.pdf"), expected[0]);
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_mater.pdf"), expected[2]);
    // The directory is left in place, neither removed nor overwritten.
    EXPECT_TRUE(fs::is_directory(folder_.path() / "tq_rete.pdf"));
    // The status line ends by naming the page not written.
    EXPECT_TRUE(dialog_->statusLine()->text().endsWith(QStringLiteral("Nicht geschrieben: tq_rete.pdf")));
    EXPECT_EQ(field(), QStringLiteral("60"));

    // Out of the way, the next press writes the whole kit, silently.
    fs::remove(folder_.path() / "tq_rete.pdf");
    messages_.clear();
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages_.empty());
    // A press with nothing in the way writes all three pages with no box.
    expectKitFor(60);
}

TEST_F(DialogTest, CatalogueWarningsShowInTheStatusLineWithoutABox)
{
    // The second record holds a word where its declination is due.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,Sirius\n"
                                                   "1 88.79 Beteigeuze 0.5 0 1 ,Beteigeuze\n";
    typeAndPress(QStringLiteral("51.1"));
    // A catalogue warning gives no box.
    EXPECT_TRUE(messages_.empty());
    const QStringList lines = dialog_->statusLine()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("stars.txt: Datensatz 2 enthält keine Zahl, wo eine stehen muss; ab ihm "
                                       "wird nichts gezeichnet."));
    // The rete is still written despite the warning.
    EXPECT_TRUE(fs::exists(folder_.path() / "tq_rete.pdf"));
}

}  // namespace

namespace {

TEST_F(DialogTest, TheChosenOutputFolderGetsTheKitAndIsRemembered)
{
    // With no folder remembered, the output folder is the start folder, folder_ here.
    EXPECT_EQ(dialog_->outputFolder(), QDir::currentPath());  // the start folder by default
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());

    const tq::test::TempDir chosen;
    QString offeredStart;
    // Stands in for the folder dialog: it records the folder offered first and picks `chosen`.
    dialog_->setFolderChooser([&](const QString& start) {
        offeredStart = start;
        return QString::fromStdString(chosen.path().string());
    });
    // The folder button is in the options section, which starts closed.
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    EXPECT_TRUE(dialog_->optionsSection()->isVisible());
    QTest::mouseClick(dialog_->folderButton(), Qt::LeftButton);
    // Asked for the first time, the chooser opens in the current output folder.
    EXPECT_EQ(offeredStart, QDir::currentPath());

    typeAndPress(QStringLiteral("60"));
    // The kit goes to the chosen folder only; the start folder stays empty.
    EXPECT_TRUE(fs::is_empty(folder_.path()));
    for (const char* name : kKitFiles) EXPECT_TRUE(fs::is_regular_file(chosen.path() / name)) << name;
    EXPECT_TRUE(statusLine().startsWith(
        QStringLiteral("Geschrieben in %1:").arg(QString::fromStdString(chosen.path().string()))));

    // A chooser that is cancelled changes nothing.
    dialog_->setFolderChooser([](const QString&) { return QString(); });
    QTest::mouseClick(dialog_->folderButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_->outputFolder(), QString::fromStdString(chosen.path().string()));

    // The next start writes there too.
    openDialog();
    EXPECT_EQ(dialog_->outputFolder(), QString::fromStdString(chosen.path().string()));
}

TEST_F(DialogTest, AFolderThatCannotBeWrittenGivesTheErrorAndWritesNothingElsewhere)
{
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    };
    // "gone" leaves nothing at the path once the folder is removed. "file" puts a regular file
    // there, so the path is no folder.
    const Case cases[] = {
        {"gone", [](const fs::path&) {}, "Ordner nicht gefunden"},  // removed after it was chosen
        {"file", [](const fs::path& p) { std::ofstream(p) << "a file"; }, "kein Ordner"},
    };
    const tq::test::TempDir parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = parent.path() / c.name;
        // The folder exists while it is set, so setOutputFolder takes it. It is removed and
        // replaced only afterwards, so the run meets the change.
        fs::create_directory(folder);
        dialog_->setOutputFolder(QString::fromStdString(folder.string()));
        fs::remove(folder);
        c.make(folder);

        // Cleared per case, so the single message checked below is this case's.
        messages_.clear();
        typeAndPress(QStringLiteral("50"));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        // A heading and then one line per page tried: four lines for the three pages of the kit.
        const QStringList lines = messages_[0].text.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("Diese Seiten des Bastelsatzes wurden nicht geschrieben:"));
        // The first page tried is the back, named under the folder path, with the case's reason.
        EXPECT_EQ(lines[1], QStringLiteral("%1/tq_materb.pdf: %2")
                                .arg(QString::fromStdString(folder.string()), QString::fromUtf8(c.reason)));
        EXPECT_TRUE(statusLine().startsWith(
            QStringLiteral("Nicht geschrieben in %1:").arg(QString::fromStdString(folder.string()))));
        // No fallback writes into the start folder.
        EXPECT_TRUE(fs::is_empty(folder_.path()));  // not the start folder either
        // The dialog creates nothing under the parent. For "gone" the parent stays empty; for
        // "file" it holds only that file.
        EXPECT_EQ(std::distance(fs::directory_iterator(parent.path()), fs::directory_iterator()),
                  std::string(c.name) == "gone" ? 0 : 1);
    }
}

TEST_F(DialogTest, TheLinksOpenTheFolderAndThePagesWritten)
{
    EXPECT_FALSE(dialog_->openLinks()->isVisible());
    // A directory under the rete's name, so the rete is not written and must get no link.
    fs::create_directory(folder_.path() / "tq_rete.pdf");  // in the way: no link for the rete
    typeAndPress(QStringLiteral("51.1"));
    // The links appear only after a run has written something.
    ASSERT_TRUE(dialog_->openLinks()->isVisible());
    const QString links = dialog_->openLinks()->text();
    // Pages are linked by their bare file names, not by full paths.
    EXPECT_TRUE(links.contains(QStringLiteral("href=\"tq_mater.pdf\"")));
    EXPECT_FALSE(links.contains(QStringLiteral("tq_rete.pdf")));

    // Emitted by hand, as if the link were clicked: "folder" opens the output folder itself.
    emit dialog_->openLinks()->linkActivated(QStringLiteral("folder"));
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_mater.pdf"));
    // The rete was not written, so its name opens nothing and adds no entry to opened_.
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_rete.pdf"));  // not written: nothing to open
    ASSERT_EQ(opened_.size(), 2u);
    // The folder and the page go out as file URLs built from their absolute paths.
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QString::fromStdString(folder_.path().string())));
    EXPECT_EQ(opened_[1], QUrl::fromLocalFile(QString::fromStdString((folder_.path() / "tq_mater.pdf").string())));

    // A viewer that cannot be started is reported.
    messages_.clear();
    // An opener that reports failure, as when no viewer can be started.
    dialog_->setUrlOpener([](const QUrl&) { return false; });
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_mater.pdf"));
    ASSERT_EQ(messages_.size(), 1u);
    // The failure comes as a box naming the file that could not be opened.
    EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("tq_mater.pdf konnte nicht geöffnet werden.")));
}

TEST_F(DialogTest, TheFormatOptionWritesSvgPages)
{
    // Looked up by object name under the options section; the other option tests find controls the
    // same way.
    auto* format = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("format"));
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(dialog_->kitOptions().format, tq::OutputFormat::pdf);
    // Chosen by the item's text, as the items are named by format.
    format->setCurrentIndex(format->findText(QStringLiteral("SVG")));
    EXPECT_EQ(dialog_->kitOptions().format, tq::OutputFormat::svg);
    // The button names the format it writes.
    EXPECT_EQ(dialog_->generateButton()->text(), QStringLiteral("Erzeuge SVG Bastelsatz"));

    typeAndPress(QStringLiteral("40"));
    const std::optional<std::string> stars = tq::test::readFileIfAny(tq::defaultCatalogue());
    // The same options, latitude and catalogue the dialog used, so makePage must give the written
    // bytes. 40/180 is about 0.2222.
    const tq::PageInput input{
        .options = {.format = tq::OutputFormat::svg}, .latitudeOverPi = 40.0 / 180, .catalogue = stars};
    for (const tq::KitPage& page : tq::kKitPages) {
        // The file name comes from the same function the dialog uses, with the SVG extension.
        const std::string name = tq::pageFileName(page, tq::OutputFormat::svg);
        SCOPED_TRACE(name);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(page, input));
        // librsvg reads it as a picture.
        const tq::test::ToolResult render =
            tq::test::runCommand("rsvg-convert -f png '" + (folder_.path() / name).string() + "' > /dev/null");
        EXPECT_EQ(render.status, 0) << render.output;
    }
    // With SVG chosen none of the PDF pages is written.
    for (const char* name : kKitFiles) EXPECT_FALSE(fs::exists(folder_.path() / name));
}

// The cutter's row: the laser SVG, its texts as outlines and the kerf are
// offered where the format takes them, and the kit written is the one the
// command line writes with the same options.
TEST_F(DialogTest, TheCutterOptionsWriteLaserFiles)
{
    auto* format = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("format"));
    auto* laser = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("laser"));
    auto* outlines = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("textOutlines"));
    auto* kerf = dialog_->optionsSection()->findChild<QDoubleSpinBox*>(QStringLiteral("kerf"));
    ASSERT_NE(format, nullptr);
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(outlines, nullptr);
    ASSERT_NE(kerf, nullptr);
    // PDF: nothing for a cutter.
    EXPECT_FALSE(laser->isEnabled());
    EXPECT_FALSE(kerf->isEnabled());
    // Even when the disabled box is checked, a PDF kit stays for print; kitOptions ignores it.
    laser->setChecked(true);
    EXPECT_EQ(dialog_->kitOptions().purpose, tq::Purpose::print);

    struct Case {
        const char* name;
        const char* format;
        bool outlines;
        double kerf;
        tq::KitOptions expected;
    };
    // For DXF the expected options leave purpose and textOutlines at KitOptions' defaults, though
    // the boxes stay checked from the case before. kitOptions must drop them for DXF and keep only
    // the kerf.
    const Case cases[] = {
        {"laser SVG",
         "SVG",
         true,
         0.2,
         {.format = tq::OutputFormat::svg, .purpose = tq::Purpose::laser, .textOutlines = true, .kerf = 0.2}},
        {"DXF", "DXF", true, 0.3, {.format = tq::OutputFormat::dxf, .kerf = 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the format first enables the kerf, which the loop checks below.
        format->setCurrentIndex(format->findText(QString::fromLatin1(c.format)));
        outlines->setChecked(c.outlines);
        kerf->setValue(c.kerf);
        EXPECT_TRUE(kerf->isEnabled());
        const tq::KitOptions options = dialog_->kitOptions();
        EXPECT_EQ(options.format, c.expected.format);
        EXPECT_EQ(options.purpose, c.expected.purpose);
        EXPECT_EQ(options.textOutlines, c.expected.textOutlines);
        EXPECT_DOUBLE_EQ(options.kerf, c.expected.kerf);
        // For both cases cutterProblem returns an empty text.
        EXPECT_EQ(tq::cutterProblem(options), "");

        typeAndPress(QStringLiteral("40"));
        // No catalogue, since only the back is compared and it takes no stars.
        const tq::PageInput input{.options = options, .latitudeOverPi = 40.0 / 180, .catalogue = std::nullopt};
        // The back's name for this case's format, e.g. with the SVG or DXF extension.
        const std::string name = tq::pageFileName(tq::kMaterBackPage, options.format);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(tq::kMaterBackPage, input));
    }
}

// A sign or a hemisphere's letter typed with the latitude chooses the
// hemisphere and sets its selector; a plain number leaves the selector.
TEST_F(DialogTest, ASignOrALetterChoosesTheHemisphere)
{
    auto* hemisphere = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("hemisphere"));
    ASSERT_NE(hemisphere, nullptr);
    struct Case {
        const char* typed;
        double latitude;
        tq::Hemisphere chosen;
    };
    // Traces. "-33.9" gives 33.9 south. The plain "51.1" that follows keeps south from the case
    // before, since a number without sign or letter leaves the selector. "51.1° N" and "+10"
    // choose north. "33.9S", "−33,9" with the minus sign U+2212 and a decimal comma, and "-10"
    // choose south.
    const Case cases[] = {
        {"-33.9", 33.9, tq::Hemisphere::south},
        {"51.1", 51.1, tq::Hemisphere::south},
        {"51.1\u00b0 N", 51.1, tq::Hemisphere::north},
        {"33.9S", 33.9, tq::Hemisphere::south},
        {"+10", 10, tq::Hemisphere::north},
        {"\u221233,9", 33.9, tq::Hemisphere::south},
        {"-10", 10, tq::Hemisphere::south},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Pasted: the test keyboard has no degree sign nor minus sign.
        dialog_->latitudeField()->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
        EXPECT_TRUE(messages_.empty());
        EXPECT_EQ(dialog_->latitude(), c.latitude);
        // Both the options the dialog reads and the selector shown must agree with the typed sign
        // or letter.
        EXPECT_EQ(dialog_->kitOptions().hemisphere, c.chosen);
        // The selector's item data holds the Hemisphere as an int.
        EXPECT_EQ(static_cast<tq::Hemisphere>(hemisphere->currentData().toInt()), c.chosen);
        // The first eleven characters are "Geschrieben": every case writes its kit.
        EXPECT_EQ(statusLine().section(QLatin1Char('\n'), 0, 0).left(11), QStringLiteral("Geschrieben"));
    }
}

TEST_F(DialogTest, TheHemisphereAndTwilightOptionsWriteTheSouthernKit)
{
    auto* hemisphere = dialog_->optionsSection()->findChild<QComboBox*>(QStringLiteral("hemisphere"));
    auto* twilight = dialog_->optionsSection()->findChild<QCheckBox*>(QStringLiteral("twilight"));
    ASSERT_NE(hemisphere, nullptr);
    ASSERT_NE(twilight, nullptr);
    // By default the kit is northern and has no twilight.
    EXPECT_EQ(dialog_->kitOptions().hemisphere, tq::Hemisphere::north);
    EXPECT_FALSE(dialog_->kitOptions().twilight);
    // Found by the item's data, the Hemisphere as an int.
    hemisphere->setCurrentIndex(hemisphere->findData(static_cast<int>(tq::Hemisphere::south)));
    twilight->setChecked(true);
    EXPECT_EQ(dialog_->kitOptions().hemisphere, tq::Hemisphere::south);
    EXPECT_TRUE(dialog_->kitOptions().twilight);

    // A decimal comma, with the hemisphere taken from the selector, since the text has no sign.
    typeAndPress(QStringLiteral("33,9"));
    // The southern kit draws from the southern default catalogue.
    const std::optional<std::string> stars = tq::test::readFileIfAny(tq::defaultCatalogue(tq::Hemisphere::south));
    const tq::PageInput input{.options = {.hemisphere = tq::Hemisphere::south, .twilight = true},
                              .latitudeOverPi = 33.9 / 180,
                              .catalogue = stars};
    // Every page of the default kit list, PDF names, each the page built for these options.
    for (const tq::KitPage& page : tq::kKitPages) {
        SCOPED_TRACE(page.stem);
        EXPECT_EQ(tq::test::readFile(folder_.path() / tq::pageFileName(page, tq::OutputFormat::pdf)),
                  tq::makePage(page, input));
    }
}

}  // namespace

namespace {

TEST_F(DialogTest, ACatalogueThatCannotBeUsedIsToldAndTheReteHasNoStars)
{
    // A character that the page's font cannot show.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,\xe5\xa4\xa9\xe7\x8b\xbc\n";
    typeAndPress(QStringLiteral("51.1"));
    // The unusable catalogue gives no box; the kit is still written.
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(statusLine().endsWith(
        QStringLiteral("\nstars.txt kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.")))
        << statusLine().toStdString();
    // Byte for byte the rete built with no catalogue at all, i.e. without stars.
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_rete.pdf"), tq::makePage(tq::kRetePage, {}));
}

}  // namespace

namespace {

// The controls of the options section, found by their names.
template <class Control>
Control* optionControl(const tq::CTessarindolDlg& dialog, const char* name)
{
    // findChild by object name under the options section. It gives nullptr for a name or type not
    // found, which the tests ASSERT against.
    return dialog.optionsSection()->findChild<Control*>(QString::fromLatin1(name));
}

// Selects the item whose data is the enum's int value. A value with no item gives findData's -1,
// and setCurrentIndex(-1) leaves no item current.
template <class Enum>
void choose(QComboBox* box, Enum value)
{
    // Goes through setCurrentIndex, so the box's change signals fire as for a user's choice.
    box->setCurrentIndex(box->findData(static_cast<int>(value)));
}

TEST_F(DialogTest, TheLanguageOfferedIsTheClassicTextsOrOneOfTheKitsEachInItsOwnName)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    ASSERT_NE(language, nullptr);
    QStringList names;
    // Item 0 is the classic texts; item i after it holds kLanguages[i - 1], e.g. item 1 holds
    // kLanguages[0].
    for (int i = 0; i < language->count(); ++i) {
        names.append(language->itemText(i));
        const auto value = static_cast<tq::Language>(language->itemData(i).toInt());
        EXPECT_EQ(value, i == 0 ? tq::Language::classic : tq::kLanguages[static_cast<std::size_t>(i - 1)]);
    }
    // Each language offered in its own name, after the classic entry.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("klassisch (Deutsch, Englisch, Latein)"), QStringLiteral("English"),
                           QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Español"),
                           QStringLiteral("Italiano"), QStringLiteral("Nederlands"), QStringLiteral("Português")}));
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(layout, nullptr);
    // One item per entry of the paper table, and one per entry of the layout table.
    EXPECT_EQ(paper->count(), static_cast<int>(tq::kPapers.size()));
    EXPECT_EQ(layout->count(), static_cast<int>(tq::kLayouts.size()));
}

// The revised layout always has the guide page: the box shows it checked and
// cannot be changed; back in the classic layout it shows the user's choice.
TEST_F(DialogTest, TheRevisedLayoutHoldsTheGuideBox)
{
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* guide = optionControl<QCheckBox>(*dialog_, "guide");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(guide, nullptr);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        // Set while the layout is classic, where the box can be changed.
        guide->setChecked(chosen);
        EXPECT_EQ(dialog_->kitOptions().guide, chosen);
        choose(layout, tq::Layout::revised);
        // In the revised layout the box shows checked and is disabled, whatever was chosen.
        EXPECT_TRUE(guide->isChecked());
        EXPECT_FALSE(guide->isEnabled());
        // kitOptions still gives the user's choice, while hasGuide gives true for the revised
        // layout.
        EXPECT_EQ(dialog_->kitOptions().guide, chosen);  // the options say what the user chose, as --guide does
        EXPECT_TRUE(tq::hasGuide(dialog_->kitOptions()));
        choose(layout, tq::Layout::classic);
        // Back in classic, the box shows the choice again and can be changed.
        EXPECT_EQ(guide->isChecked(), chosen);
        EXPECT_TRUE(guide->isEnabled());
        EXPECT_EQ(tq::hasGuide(dialog_->kitOptions()), chosen);
    }
}

// One file: the kit written is tq_kit.pdf alone, each of its pages the page
// the dialog writes without the option (pdftotext reads them alike), the
// pages of the run before removed; SVG, which has no pages, holds the box.
TEST_F(DialogTest, TheOneFileOptionWritesTheWholeKitAsOnePdf)
{
    auto* format = optionControl<QComboBox>(*dialog_, "format");
    auto* oneFile = optionControl<QCheckBox>(*dialog_, "oneFile");
    // One ASSERT for both controls: a missing one ends the test before either is used.
    ASSERT_TRUE(format && oneFile);
    EXPECT_FALSE(oneFile->isChecked());
    EXPECT_FALSE(dialog_->kitOptions().oneFile);

    // A normal kit first: its rete is kept to compare with the second page of the one file, and
    // its pages must vanish.
    typeAndPress(QStringLiteral("47.4"));
    const std::string rete = tq::test::readFile(folder_.path() / "tq_rete.pdf");
    oneFile->setChecked(true);
    // writesOneFile must say yes for PDF with the box checked.
    EXPECT_TRUE(tq::writesOneFile(dialog_->kitOptions()));
    typeAndPress(QStringLiteral("47.4"));
    const std::vector<std::string> entries = [&] {
        std::vector<std::string> names;
        // The folder's entries by file name, after the second press.
        for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
        return names;
    }();
    // Only tq_kit.pdf: the separate pages of the first press were removed.
    EXPECT_EQ(entries, std::vector<std::string>{"tq_kit.pdf"});
    EXPECT_TRUE(statusLine().contains(QStringLiteral("tq_kit.pdf"))) << statusLine().toStdString();
    // The status line names the one file and also the pages it holds.
    EXPECT_TRUE(statusLine().contains(QStringLiteral("tq_materb.pdf, tq_rete.pdf, tq_mater.pdf")))
        << statusLine().toStdString();
    EXPECT_TRUE(dialog_->openLinks()->text().contains(QStringLiteral("href=\"tq_kit.pdf\"")));
    const std::string kit = tq::test::readFile(folder_.path() / "tq_kit.pdf");
    EXPECT_EQ(tq::test::qpdfCheck(kit).status, 0);
    // Written after the listing above, so it does not count as an entry of the folder.
    std::ofstream(folder_.path() / "rete.pdf", std::ios::binary) << rete;
    const tq::test::ToolResult own =
        tq::test::runCommand("pdftotext '" + (folder_.path() / "rete.pdf").string() + "' -");
    // Page 2 alone (-f 2 -l 2), the rete's place in the kit order.
    const tq::test::ToolResult second =
        tq::test::runCommand("pdftotext -f 2 -l 2 '" + (folder_.path() / "tq_kit.pdf").string() + "' -");
    // Not empty, so the equality below compares real text.
    EXPECT_FALSE(own.output.empty());
    EXPECT_EQ(second.output, own.output);

    choose(format, tq::OutputFormat::svg);
    // SVG has no pages to put in one file: the box is disabled and shows unchecked.
    EXPECT_FALSE(oneFile->isEnabled());
    EXPECT_FALSE(oneFile->isChecked());
    EXPECT_FALSE(tq::writesOneFile(dialog_->kitOptions()));
    choose(format, tq::OutputFormat::pdf);
    EXPECT_TRUE(oneFile->isEnabled());
    // The choice was kept while SVG was chosen and comes back with PDF.
    EXPECT_TRUE(oneFile->isChecked());  // the choice comes back with PDF
}

// The year: held back with the classic layout, which keeps its calendar;
// with the revised layout the back and the guide written are those of the year.
TEST_F(DialogTest, TheYearReachesTheRevisedKitOnly)
{
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* year = optionControl<QSpinBox>(*dialog_, "year");
    ASSERT_TRUE(layout && year);
    // With the classic layout the year is disabled and absent from the options.
    EXPECT_FALSE(year->isEnabled());
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());
    // The spin box allows 1899 to 2100.
    EXPECT_EQ(year->minimum(), 1899);
    EXPECT_EQ(year->maximum(), 2100);
    choose(layout, tq::Layout::revised);
    EXPECT_TRUE(year->isEnabled());
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());  // the decade's mean until a year is chosen
    // A value set by hand is the first one the options carry.
    year->setValue(2028);
    EXPECT_EQ(dialog_->kitOptions().year, 2028);

    typeAndPress(QStringLiteral("47.4"));
    const tq::KitOptions options{.layout = tq::Layout::revised, .year = 2028};
    const tq::PageInput input{.options = options, .latitudeOverPi = 47.4 / 180};
    // The back and the guide are compared, for the revised layout and the year 2028.
    for (const tq::KitPage* page : {&tq::kMaterBackPage, &tq::kGuidePage}) {
        const std::string name = tq::pageFileName(*page, tq::OutputFormat::pdf);
        SCOPED_TRACE(name);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::makePage(*page, input));
    }

    choose(layout, tq::Layout::classic);
    // The classic layout drops the year from the options again.
    EXPECT_FALSE(year->isEnabled());
    EXPECT_FALSE(dialog_->kitOptions().year.has_value());
    choose(layout, tq::Layout::revised);
    // The year chosen is kept and returns with the revised layout.
    EXPECT_EQ(dialog_->kitOptions().year, 2028);  // kept for the revised layout
}

// The rete's style and the minimum width: the width is held back with the
// film rete; with the cut-out rete the page written is the cut-out rete of
// that width, read by a real reader.
TEST_F(DialogTest, TheCutOutReteAndItsMinimumWidthReachTheKit)
{
    auto* rete = optionControl<QComboBox>(*dialog_, "rete");
    auto* width = optionControl<QDoubleSpinBox>(*dialog_, "minWidth");
    ASSERT_TRUE(rete && width);
    EXPECT_EQ(dialog_->kitOptions().rete, tq::ReteStyle::film);
    // With the film rete the width is disabled.
    EXPECT_FALSE(width->isEnabled());
    // The width's range is 0.5 to 10 mm.
    EXPECT_DOUBLE_EQ(width->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(width->maximum(), 10);
    choose(rete, tq::ReteStyle::cutout);
    EXPECT_TRUE(width->isEnabled());
    // 2 mm until the user sets another width.
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 2);
    width->setValue(3);
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 3);

    typeAndPress(QStringLiteral("51.1"));
    const auto catalogue = tq::defaultCatalogue();
    // The test needs the bundled catalogue's path; without it the comparison below means nothing.
    ASSERT_TRUE(catalogue);
    const std::string stars = tq::test::readFile(*catalogue);
    // The input leaves the latitude at its default, and the written rete for 51.1 must still
    // match.
    const tq::PageInput input{.options = {.rete = tq::ReteStyle::cutout, .minWidthMm = 3}, .catalogue = stars};
    const std::string written = tq::test::readFile(folder_.path() / "tq_rete.pdf");
    EXPECT_EQ(written, tq::makePage(tq::kRetePage, input));
    // Besides matching, the cut-out rete must be read by qpdf.
    const tq::test::ToolResult check = tq::test::qpdfCheck(written);
    EXPECT_EQ(check.status, 0) << check.output;

    choose(rete, tq::ReteStyle::film);
    EXPECT_FALSE(width->isEnabled());
    // Back to film, the options give the default 2 again though 3 was set.
    EXPECT_DOUBLE_EQ(dialog_->kitOptions().minWidthMm, 2);  // the film rete keeps the default
}

// The four options reach the kit: the pages written are those of kitPages()
// for the options chosen, each the page built for them, and the status line
// and the links name every one of them.
TEST_F(DialogTest, TheLanguagePaperLayoutAndGuideOptionsReachTheKit)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* guide = optionControl<QCheckBox>(*dialog_, "guide");
    ASSERT_TRUE(language && paper && layout && guide);
    // The defaults: classic texts, A4, classic layout, no guide.
    EXPECT_EQ(dialog_->kitOptions().language, tq::Language::classic);  // the classic kit by default
    EXPECT_EQ(dialog_->kitOptions().paper, tq::Paper::a4);
    EXPECT_EQ(dialog_->kitOptions().layout, tq::Layout::classic);
    EXPECT_FALSE(dialog_->kitOptions().guide);

    // Cases: a language with Letter, a language with the revised layout, the guide alone, all four
    // together, and the defaults last, to see that the earlier choices come undone.
    const tq::KitOptions cases[] = {
        {.language = tq::Language::de, .paper = tq::Paper::letter},
        {.language = tq::Language::fr, .layout = tq::Layout::revised},
        {.guide = true},
        {.language = tq::Language::pt, .paper = tq::Paper::letter, .layout = tq::Layout::revised, .guide = true},
        {},
    };
    for (const tq::KitOptions& options : cases) {
        // The catalogue follows the hemisphere and the layout of the case.
        const auto catalogue = tq::defaultCatalogue(options.hemisphere, options.layout);
        SCOPED_TRACE(std::string(tq::languageCode(options.language)) + " " + std::string(tq::paperName(options.paper)) +
                     " " + std::string(tq::layoutName(options.layout)) + (options.guide ? " guide" : ""));
        // Emptied per case, so the count of entries below counts this case's pages only.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        choose(language, options.language);
        choose(paper, options.paper);
        // The guide box is disabled in the revised layout, so it is set while classic is chosen,
        // and only then the case's layout.
        choose(layout, tq::Layout::classic);
        guide->setChecked(options.guide);
        choose(layout, options.layout);
        const tq::KitOptions read = dialog_->kitOptions();
        EXPECT_EQ(read.language, options.language);
        EXPECT_EQ(read.paper, options.paper);
        EXPECT_EQ(read.layout, options.layout);
        EXPECT_EQ(read.guide, options.guide);

        typeAndPress(QStringLiteral("47.4"));
        const std::optional<std::string> stars = tq::test::readFileIfAny(catalogue);
        // The case's options with the latitude of the press and the catalogue the dialog read.
        const tq::PageInput input{.options = options, .latitudeOverPi = 47.4 / 180, .catalogue = stars};
        QStringList names;
        // kitPages gives the pages these options write, e.g. with the guide for the revised
        // layout.
        for (const tq::KitPage& page : tq::kitPages(options)) {
            const std::string name = tq::pageFileName(page, tq::OutputFormat::pdf);
            SCOPED_TRACE(name);
            names.append(QString::fromStdString(name));
            const std::string file = tq::test::readFile(folder_.path() / name);
            EXPECT_EQ(file, tq::makePage(page, input));
            EXPECT_EQ(tq::test::qpdfCheck(file).status, 0);
            // Each page written also has its link.
            EXPECT_TRUE(dialog_->openLinks()->text().contains(QStringLiteral("href=\"%1\"").arg(names.back())));
        }
        // No extra file: the folder holds exactly the pages of kitPages.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {})),
                  tq::kitPages(options).size());
        // The status line ends with a colon, a line break and the pages' names joined by ", ".
        EXPECT_TRUE(statusLine().endsWith(QStringLiteral(":\n") + names.join(QStringLiteral(", "))))
            << statusLine().toStdString();
        EXPECT_TRUE(messages_.empty());
    }
}

// The picture shows the plate the front page gets: it follows the layout,
// the language and the hemisphere as they are chosen.
TEST_F(DialogTest, ThePictureFollowsTheLayoutLanguageAndHemisphere)
{
    auto* language = optionControl<QComboBox>(*dialog_, "language");
    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    auto* hemisphere = optionControl<QComboBox>(*dialog_, "hemisphere");
    ASSERT_TRUE(language && layout && hemisphere);
    // The picture is asked for its own options, not the dialog's.
    EXPECT_EQ(dialog_->platePreview()->kitOptions().layout, tq::Layout::classic);

    // Three choices in a row: the picture must follow each.
    choose(layout, tq::Layout::revised);
    choose(language, tq::Language::it);
    choose(hemisphere, tq::Hemisphere::south);
    const tq::KitOptions shown = dialog_->platePreview()->kitOptions();
    EXPECT_EQ(shown.layout, tq::Layout::revised);
    EXPECT_EQ(shown.language, tq::Language::it);
    EXPECT_EQ(shown.hemisphere, tq::Hemisphere::south);

    // Back to classic, the picture returns to it too.
    choose(layout, tq::Layout::classic);
    EXPECT_EQ(dialog_->platePreview()->kitOptions().layout, tq::Layout::classic);
}

// A catalogue that crowds its names about one star: the revised rete leaves
// out the names that find no free place, and the status line says so.
TEST_F(DialogTest, TellsOfStarNamesLeftOutOfTheRevisedRete)
{
    std::string crowd;
    // Sixty records at the same place and brightness, each with its own name, "Crowded star 0" to
    // "Crowded star 59", so most names find no free place.
    for (int k = 0; k < 60; ++k) crowd += "1 45.0 40.0 2.0 0 1 ,Crowded star " + std::to_string(k) + "\n";
    // Named stars.txt in the current folder.
    std::ofstream(folder_.path() / "stars.txt") << crowd;  // the user's catalogue, read before the installed one

    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    ASSERT_NE(layout, nullptr);
    choose(layout, tq::Layout::revised);
    typeAndPress(QStringLiteral("47.4"));

    // The driver's own count of the names left out.
    tq::CatalogueReport report;
    tq::test::RecordingCanvas page;
    // The same rete drawn by the driver onto a RecordingCanvas. Its report gives the record
    // numbers of the names left out.
    tq::drawKitPage(page, tq::kRetePage,
                    {.options = {.layout = tq::Layout::revised}, .catalogue = crowd, .catalogueReport = &report});
    // More than five, so the message lists five record numbers and then the ellipsis.
    ASSERT_GT(report.unplacedNames.size(), 5u);

    const QStringList lines = statusLine().split(QLatin1Char('\n'));
    // The count of names left out, then the first five record numbers from the driver's report.
    const QString expected = QStringLiteral(
                                 "stars.txt: %1 Sternnamen finden keinen freien Platz neben ihrem Stern und werden "
                                 "weggelassen (Datensätze %2, %3, %4, %5, %6, …).")
                                 .arg(report.unplacedNames.size())
                                 .arg(report.unplacedNames[0])
                                 .arg(report.unplacedNames[1])
                                 .arg(report.unplacedNames[2])
                                 .arg(report.unplacedNames[3])
                                 .arg(report.unplacedNames[4]);
    // One line of the status line, not necessarily the last.
    EXPECT_TRUE(lines.contains(expected)) << statusLine().toStdString();
    EXPECT_TRUE(messages_.empty());  // a warning, not an error: the kit is written
}

}  // namespace

namespace {

// The place: a town typed into the options fills the latitude, the
// hemisphere, the longitude and the zone, and the kit written is the command
// line's for the same town.
TEST_F(DialogTest, ATownFillsTheLatitudeLongitudeAndZoneAndWritesTheCommandLinesKit)
{
    // Opened by the toggle, so the town field is visible for typing.
    dialog_->optionsToggle()->click();
    auto* town = optionControl<QLineEdit>(*dialog_, "town");
    auto* longitude = optionControl<QLineEdit>(*dialog_, "longitude");
    auto* zone = optionControl<QLineEdit>(*dialog_, "zone");
    auto* hemisphere = optionControl<QComboBox>(*dialog_, "hemisphere");
    ASSERT_NE(town, nullptr);
    ASSERT_NE(longitude, nullptr);
    ASSERT_NE(zone, nullptr);
    // No place chosen by default.
    EXPECT_EQ(dialog_->kitOptions().place.name, "");

    // A shared name offers its towns and chooses none.
    QTest::keyClicks(town, QStringLiteral("Frankfurt"));
    ASSERT_NE(town->completer(), nullptr);
    QStringList offered;
    for (int i = 0; i < town->completer()->model()->rowCount(); ++i)
        offered.append(town->completer()->model()->index(i, 0).data().toString());
    // The completer offers both full names.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Frankfurt am Main"), QStringLiteral("Frankfurt (Oder)")}));
    // Emitted by hand, as when the field loses focus. A shared name chooses no town and leaves the
    // latitude at 51.1.
    emit town->editingFinished();
    EXPECT_EQ(dialog_->kitOptions().place.name, "");
    EXPECT_EQ(field(), QStringLiteral("51.1"));

    town->clear();
    // Lower case still finds the town, whose name comes back as "Sydney".
    QTest::keyClicks(town, QStringLiteral("sydney"));
    emit town->editingFinished();
    const tq::KitOptions options = dialog_->kitOptions();
    EXPECT_EQ(options.place.name, "Sydney");
    EXPECT_EQ(options.place.zone, "Australia/Sydney");
    ASSERT_TRUE(options.place.longitude);
    // About 151.2, within 0.05 either way.
    EXPECT_NEAR(*options.place.longitude, 151.2, 0.05);
    // The town fills the latitude with its magnitude, 33.9, and sets the hemisphere to south.
    EXPECT_EQ(field(), QStringLiteral("33.9"));
    EXPECT_EQ(hemisphere->currentData().toInt(), static_cast<int>(tq::Hemisphere::south));
    // The longitude field shows the value with its letter: east as "E".
    EXPECT_EQ(longitude->text(), QStringLiteral("151.2073E"));
    EXPECT_EQ(zone->text(), QStringLiteral("Australia/Sydney"));

    // A zone typed by hand replaces the town's; an unknown one is no zone.
    zone->setText(QStringLiteral("+10:00"));
    EXPECT_EQ(dialog_->kitOptions().place.zone, "UTC+10:00");
    // A name of no known zone gives an empty zone.
    zone->setText(QStringLiteral("Australia/Atlantis"));
    EXPECT_EQ(dialog_->kitOptions().place.zone, "");

    // Pressed with that empty zone; the pages must still equal those of --place Sydney.
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    tq::test::TempDir byCommandLine;
    const tq::test::ToolResult run =
        tq::test::runCommand("'" TESSARINDOL_BIN "' --place Sydney -o '" + byCommandLine.path().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The three pages, byte for byte.
    for (const char* name : kKitFiles) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tq::test::readFile(folder_.path() / name), tq::test::readFile(byCommandLine.path() / name));
    }
}

}  // namespace
// The stars of the options: none draws the command line's rete of
// --no-stars; back on the bundled catalogue, the rete has its stars again.
TEST_F(DialogTest, NoStarsInTheOptionsDrawTheCommandLinesReteWithoutStars)
{
    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    // The bundled catalogue is chosen by default.
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kBundledStars);
    tq::test::TempDir byCommandLine;
    const tq::test::ToolResult run =
        tq::test::runCommand("'" TESSARINDOL_BIN "' 51.1 --no-stars -o '" + byCommandLine.path().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string withoutStars = tq::test::readFile(byCommandLine.path() / "tq_rete.pdf");

    // The dialog's choice of no stars must give the same bytes.
    stars->setCurrentIndex(tq::CTessarindolDlg::kNoStars);
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_rete.pdf"), withoutStars);

    // Back on the bundled catalogue, the rete differs from the starless one.
    stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_NE(tq::test::readFile(folder_.path() / "tq_rete.pdf"), withoutStars);
}

// The footer typed in the options: one that fits is printed on every page;
// one that runs off the sheet, or holds a character the pages' font lacks,
// writes nothing and says why, with how much fits.
// The instrument's size and a paper of one's own size among the options:
// the sheets the command line writes for them, and a paper too small for a
// part refused with the least paper that holds it, nothing written.
TEST_F(DialogTest, TheDiameterAndAPaperOfOnesOwnSizeWriteTheCommandLinesSheets)
{
    auto* diameter = optionControl<QDoubleSpinBox>(*dialog_, "diameter");
    auto* customPaper = optionControl<QComboBox>(*dialog_, "customPaper");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    ASSERT_TRUE(diameter && customPaper && paper);
    // No diameter until one is chosen.
    EXPECT_FALSE(dialog_->kitOptions().diameter.has_value());  // the kit's own size until one is chosen
    struct Case {
        const char* name;
        double diameter;  // mm; 0: the kit's own size
        QString custom;
        tq::Paper paper;
        const char* says;  // in the message; empty: the kit is written
    };
    // Cases: 300 mm on a 600 × 400 mm paper and 150 mm on A3 are written. 300 mm on A4 is refused,
    // giving the least paper that holds the part, 314 × 333 mm. "600 by 400" is no size at all.
    const Case cases[] = {
        {"300 mm on 600 x 400 mm", 300, QStringLiteral("600x400"), tq::Paper::a4, ""},
        {"150 mm on A3", 150, QStringLiteral("A3"), tq::Paper::a4, ""},
        {"300 mm on A4", 300, QString(), tq::Paper::a4, "mindestens 314 × 333 mm"},
        {"a paper that is no size", 0, QStringLiteral("600 by 400"), tq::Paper::a4, "keine Größe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        // Emptied per case, so the files compared are this case's.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        choose(paper, c.paper);
        // An empty text leaves the chosen paper; A4 is used for the refused 300 mm case.
        customPaper->setEditText(c.custom);
        // A diameter of 0 stands for the kit's own size, set as the spin box's minimum, which the
        // end of the test shows gives no diameter.
        diameter->setValue(c.diameter == 0 ? diameter->minimum() : c.diameter);
        typeAndPress(QStringLiteral("51.1"));
        // A non-empty text means the press must be refused.
        if (*c.says != 0) {
            EXPECT_TRUE(fs::is_empty(folder_.path()));
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.says))) << messages_[0].text.toStdString();
            continue;
        }
        EXPECT_TRUE(messages_.empty());
        // The command line's pages for the same options, byte for byte.
        tq::test::TempDir cli;
        // std::to_string gives the diameter with six decimals, e.g. 300 as "300.000000". The paper
        // is the custom text if any, else the paper's name.
        std::string command = std::string(TESSARINDOL_BIN) + " 51.1 -o '" + cli.path().string() + "' --diameter " +
                              std::to_string(c.diameter) + " --paper " +
                              (c.custom.isEmpty() ? std::string(tq::paperName(c.paper)) : c.custom.toStdString());
        const tq::test::ToolResult run = tq::test::runCommand(command);
        ASSERT_EQ(run.status, 0) << run.output;
        std::size_t sheets = 0;
        // Every file the command line wrote must be in the dialog's folder with the same bytes.
        for (const auto& entry : fs::directory_iterator(cli.path())) {
            ++sheets;
            EXPECT_EQ(tq::test::readFile(folder_.path() / entry.path().filename()), tq::test::readFile(entry.path()))
                << entry.path().filename();
        }
        EXPECT_GE(sheets, 1u);
        // With a diameter and a paper of its own, the kit is written as sheets, tq_sheet1.pdf and
        // on, and not as the named pages.
        EXPECT_TRUE(fs::exists(folder_.path() / "tq_sheet1.pdf"));
        EXPECT_FALSE(fs::exists(folder_.path() / "tq_mater.pdf"));
    }
    // Cleared and set back to the minimum: the options return to A4 and no diameter.
    customPaper->setEditText(QString());
    diameter->setValue(diameter->minimum());
    EXPECT_EQ(dialog_->kitOptions().paper, tq::Paper::a4);
    EXPECT_FALSE(dialog_->kitOptions().diameter.has_value());
}

TEST_F(DialogTest, AFooterThatDoesNotFitWritesNothingAndSaysHowMuchFits)
{
    auto* footer = optionControl<QLineEdit>(*dialog_, "footer");
    auto* paper = optionControl<QComboBox>(*dialog_, "paper");
    ASSERT_TRUE(footer && paper);
    // The footer field starts with this text.
    EXPECT_EQ(footer->text(), QStringLiteral("www.tessarindol.org"));
    const QString club = QStringLiteral("Sternwarte Südstadt e.V., Jugendgruppe Astronomie, Klasse 9b, Schuljahr 2026");
    struct Case {
        const char* name;
        QString footer;
        tq::Paper paper;
        const char* says;  // in the message; empty: the kit is written
    };
    // Cases: a short footer fits. Twice the long text runs off the sheet, with room for 195 on A4
    // and 212 on Letter. "Ω" is a character the font lacks, named as U+03A9.
    const Case cases[] = {
        {"the club fits", QStringLiteral("Sternwarte Südstadt e.V."), tq::Paper::a4, ""},
        {"a long footer on A4", club + club, tq::Paper::a4, "Platz für 195"},
        {"a long footer on Letter", club + club, tq::Paper::letter, "Platz für 212"},
        {"a character the font lacks", QStringLiteral("Ω"), tq::Paper::a4, "U+03A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        // Set before the paper, and both before the press.
        footer->setText(c.footer);
        choose(paper, c.paper);
        typeAndPress(QStringLiteral("51.1"));
        // An empty text means the kit is written.
        if (*c.says == 0) {
            EXPECT_TRUE(messages_.empty());
            const std::string file = tq::test::readFile(folder_.path() / "tq_mater.pdf");
            // The footer written in Windows-1252, ü as 0xFC. The literal is split because "d" is a
            // hex digit and would join the escape as \xFCd.
            EXPECT_NE(file.find("(Sternwarte S\xFC"
                                "dstadt e.V.)"),
                      std::string::npos);
            continue;
        }
        // A refused footer writes none of the pages.
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.says))) << messages_[0].text.toStdString();
        // The status line starts with "Nichts geschrieben: ", as for the other refusals.
        EXPECT_TRUE(statusLine().startsWith(QStringLiteral("Nichts geschrieben: "))) << statusLine().toStdString();
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
    }
}

namespace {

// Every file in `folder`, by name, with its bytes.
std::map<std::string, std::string> folderFiles(const fs::path& folder)
{
    // Keyed by file name, so comparing two maps checks the same names with the same bytes,
    // whatever order the folder lists them in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = tq::test::readFile(entry.path());
    return files;
}

// A catalogue of the user's own: UTF-8 with a name the pages write in
// Windows-1252, a record too many for its numbers, in a folder and under a
// name that are not ASCII.
constexpr char kOwnCatalogue[] =
    "1 88.7929 7.4071 0.45 0 1 HIP 27989, Beteigeuze\n"
    "1 81.2828 6.3497 1.64 1 1 HIP 25336, Bellatrix\n"
    "1 78.6345 -8.2016 0.18 0 1 HIP 24436, Rigel\n"
    "1 101.2872 -16.7161 -1.46 0 1 HIP 32349, Sírius\n"
    "1 213.9153 19.1824 -0.05 0 1 HIP 69673, Arktur\n"
    "1 279.2347 38.7837 0.03 0 1 HIP 91262, Wega\n"
    "1 95.9880 -52.6957 -0.74 0 1 HIP 30438, Canopus\n"
    "1 83.8583 -5.3911 4.0\n";

// The user's own catalogue, chosen in the options, writes the pages that
// --stars FILE writes, in either hemisphere (the file is read as given, not
// the southern default), with the catalogue's warnings named by its file.
TEST_F(DialogTest, AnOwnCatalogueWritesTheCommandLinesKitInEitherHemisphere)
{
    // A folder apart from the output folder, so the chooser's start folder can be told from it.
    // The file name holds non-ASCII characters.
    const tq::test::TempDir place;
    const fs::path file = place.path() / "Sterne für Jö.txt";
    std::ofstream(file) << kOwnCatalogue;
    const QString chosen = QString::fromStdString(file.string());

    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    // The own catalogue's entry in the stars box, read by its index.
    EXPECT_EQ(stars->itemText(tq::CTessarindolDlg::kOwnStars), QStringLiteral("eigener Katalog…"));
    // The options are opened so the catalogue field's visibility can be checked.
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());

    // Cancelled at once: the choice before stays.
    int asked = 0;
    // A chooser that cancels, returning an empty text.
    dialog_->setCatalogueChooser([&](const QString&) {
        ++asked;
        return QString();
    });
    // Choosing the entry asks the chooser once. On cancel the box goes back to the bundled
    // catalogue and the field stays hidden.
    stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kBundledStars);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());

    QString offeredStart;
    // Now a chooser that picks the file and records the folder it is offered first.
    dialog_->setCatalogueChooser([&](const QString& start) {
        offeredStart = start;
        return chosen;
    });
    stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
    // With no own catalogue yet, the chooser starts in the output folder.
    EXPECT_EQ(offeredStart, dialog_->outputFolder());
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kOwnStars);
    // Once chosen, the field shows the file's full path.
    EXPECT_TRUE(dialog_->catalogueField()->isVisible());
    EXPECT_EQ(dialog_->catalogueField()->text(), chosen);

    struct Case {
        const char* typed;
        const char* commandLine;
        const char* rete;
    };
    // The negative latitude needs "--" on the command line, so it is not taken as an option. The
    // dialog gets the bare "-33.9".
    const Case cases[] = {{"51.1", "51.1", "tq_rete.pdf"}, {"-33.9", "-- -33.9", "tq_rete.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied per case, so the two folders hold only this run's pages.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        messages_.clear();
        const tq::test::TempDir byCommandLine;
        const tq::test::ToolResult run =
            tq::test::runCommand("'" TESSARINDOL_BIN "' --stars '" + file.string() + "' -o '" +
                                 byCommandLine.path().string() + "' " + c.commandLine + " 2>&1");
        ASSERT_EQ(run.status, 0) << run.output;
        // The command line warns of record 8, the last one, which has only three numbers.
        EXPECT_NE(run.output.find("record 8"), std::string::npos) << run.output;

        typeAndPress(QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages_.empty());
        const std::map<std::string, std::string> written = folderFiles(folder_.path());
        // Same names and same bytes as the command line's kit.
        EXPECT_EQ(written, folderFiles(byCommandLine.path()));
        ASSERT_EQ(written.count(c.rete), 1u);
        const std::string& rete = written.at(c.rete);
        // "Sírius" is written in Windows-1252, í as 0xED, after the space that follows the comma
        // in the record.
        EXPECT_NE(rete.find("( S\xEDrius)"), std::string::npos);  // Windows-1252 in the page
        // Not the rete drawn without stars.
        EXPECT_NE(rete, tq::makePage(tq::kRetePage, {}));         // stars were drawn
        const tq::test::ToolResult check = tq::test::qpdfCheck(rete);
        EXPECT_EQ(check.status, 0) << check.output;
        // The warning names the catalogue by its file name, not its path.
        EXPECT_TRUE(statusLine().endsWith(
            QStringLiteral("\nSterne für Jö.txt: Datensatz 8 endet vor seinen sechs Zahlen und wird nicht "
                           "gezeichnet.")))
            << statusLine().toStdString();
    }

    // The bundled catalogue again, and the own one back without a question.
    stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());
    offeredStart.clear();
    // Choosing the own catalogue again reuses the remembered file without asking: offeredStart
    // stays empty.
    stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
    EXPECT_TRUE(offeredStart.isEmpty());
    EXPECT_EQ(dialog_->ownCatalogue(), chosen);
    // The button asks again, starting in the catalogue's folder.
    QTest::mouseClick(dialog_->catalogueButton(), Qt::LeftButton);
    EXPECT_EQ(offeredStart, QString::fromStdString(place.path().string()));
}

// A catalogue that --stars refuses is refused in the dialog, with the
// command line's reason in the dialog's words, and nothing is written by
// either.
TEST_F(DialogTest, AnOwnCatalogueThatTheCommandLineRefusesWritesNothing)
{
    const tq::test::TempDir place;
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* commandLine;  // the command line's reason
        const char* dialog;       // the dialog's
    };
    const Case cases[] = {
        {"too large",
         [](const fs::path& p) {
             std::ofstream(p) << "1 88.7929 7.4071 0.45 0 1 , Beteigeuze\n";
             // Padded past the limit, which both messages give as 8 MiB.
             fs::resize_file(p, tq::kCatalogueSizeLimit + 1);
         },
         "the catalogue is larger than 8 MiB", "Der Katalog ist größer als 8 MiB"},
        {"unshowable",
         [](const fs::path& p) {
             std::ofstream(p) << "1 88.7929 7.4071 0.45 0 1 , Beteigeuze\n1 101.287 -16.716 -1.46 0 1 ,\xe5\xa4\xa9\n";
         },
         "line 2 holds the character U+5929", "Zeile 2 enthält das Zeichen U+5929"},
        {"gone", [](const fs::path&) {}, "No such file or directory", "Datei nicht gefunden"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder", "Das ist ein Ordner"},
    };
    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = place.path() / c.name;
        // A good file first, so choosing it is accepted.
        std::ofstream(file) << "1 88.7929 7.4071 0.45 0 1 , Beteigeuze\n";
        dialog_->setCatalogueChooser([&](const QString&) { return QString::fromStdString(file.string()); });
        // Via the bundled catalogue and back, so the own entry is chosen afresh in every case.
        stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
        stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
        // Reselecting the entry does not ask once a catalogue is remembered, so the button makes
        // the chooser pick this case's file.
        QTest::mouseClick(dialog_->catalogueButton(), Qt::LeftButton);
        // Removed after being chosen, then made unusable by the case.
        fs::remove(file);  // chosen while it could be read
        c.make(file);

        const tq::test::TempDir byCommandLine;
        const tq::test::ToolResult run = tq::test::runCommand("'" TESSARINDOL_BIN "' 51.1 --stars '" + file.string() +
                                                              "' -o '" + byCommandLine.path().string() + "' 2>&1");
        // The command line refuses with exit status 2, gives its reason and writes nothing.
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.commandLine), std::string::npos) << run.output;
        EXPECT_TRUE(fs::is_empty(byCommandLine.path()));

        messages_.clear();
        typeAndPress(QStringLiteral("51.1"));
        // Refused before any page is written.
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        // The message names the catalogue's path, gives the case's reason in German and ends with
        // "Nichts wurde geschrieben.".
        EXPECT_TRUE(messages_[0].text.startsWith(QStringLiteral("Der Sternkatalog %1 kann nicht verwendet werden: ")
                                                     .arg(QString::fromStdString(file.string()))))
            << messages_[0].text.toStdString();
        EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.dialog))) << messages_[0].text.toStdString();
        EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("Nichts wurde geschrieben.")));
        // The status line is the same message after "Nichts geschrieben: ".
        EXPECT_EQ(statusLine(), QStringLiteral("Nichts geschrieben: ") + messages_[0].text);
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
        // remove_all also clears the folder case.
        fs::remove_all(file);
    }
}

}  // namespace
