// Where the dialog writes the kit: the output folder chosen and remembered,
// pages and folders that cannot be written, the links that open what was
// written, and the whole kit as one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "dialog_fixture.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using tq::test::choose;
using tq::test::DialogTest;
using tq::test::expectedKit;
using tq::test::kKitFiles;
using tq::test::optionControl;

TEST_F(DialogTest, APageThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    // A folder in the way of the rete: root may write anywhere, but not there.
    fs::create_directory(folder_.path() / "tq_rete.pdf");
    // Typing "60" writes the kit; the folder named tq_rete.pdf stands where that page would go.
    typeAndPress(QStringLiteral("60"));

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
    // The expected path joins the current directory, which is where the dialog writes by default.
    const QString path = QString::fromStdString((fs::current_path() / "tq_rete.pdf").string());
    EXPECT_EQ(messages_[0].text, QStringLiteral("Diese Seite des Bastelsatzes wurde nicht geschrieben:\n%1: ein "
                                                "Ordner steht im Weg")
                                     .arg(path));

    // expectedKit(60) holds the pages in kit order: index 0 is the mater back, 1 the blocked rete
    // and 2 the mater.
    const std::vector<std::string> expected = expectedKit(60);
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_materb.pdf"), expected[0]);
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_mater.pdf"), expected[2]);
    EXPECT_TRUE(fs::is_directory(folder_.path() / "tq_rete.pdf"));
    EXPECT_TRUE(dialog_->statusLine()->text().endsWith(QStringLiteral("Nicht geschrieben: tq_rete.pdf")));
    // The field still holds "60" after the failure, so press() alone can try again.
    EXPECT_EQ(field(), QStringLiteral("60"));

    // Out of the way, the next press writes the whole kit, silently.
    fs::remove(folder_.path() / "tq_rete.pdf");
    messages_.clear();
    press();
    EXPECT_TRUE(messages_.empty());
    // expectKitFor(60) checks the whole kit once the way is clear.
    expectKitFor(60);
}

TEST_F(DialogTest, TheChosenOutputFolderGetsTheKitAndIsRemembered)
{
    // The output folder defaults to the current directory, and the options section starts hidden.
    EXPECT_EQ(dialog_->outputFolder(), QDir::currentPath());  // the start folder by default
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());

    const tq::test::TempDir chosen;
    QString offeredStart;
    // The chooser is replaced by a lambda that records the start folder it is offered and returns
    // the temporary folder.
    dialog_->setFolderChooser([&](const QString& start) {
        offeredStart = start;
        return QString::fromStdString(chosen.path().string());
    });
    // The toggle shows the options section, where the folder button is.
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    EXPECT_TRUE(dialog_->optionsSection()->isVisible());
    QTest::mouseClick(dialog_->folderButton(), Qt::LeftButton);
    EXPECT_EQ(offeredStart, QDir::currentPath());

    typeAndPress(QStringLiteral("60"));
    // folder_ stays empty, so nothing goes to the start folder once another folder is chosen.
    EXPECT_TRUE(fs::is_empty(folder_.path()));
    for (const char* name : kKitFiles) EXPECT_TRUE(fs::is_regular_file(chosen.path() / name)) << name;
    EXPECT_TRUE(statusLine().startsWith(
        QStringLiteral("Geschrieben in %1:").arg(QString::fromStdString(chosen.path().string()))));

    // A chooser that is cancelled changes nothing.
    dialog_->setFolderChooser([](const QString&) { return QString(); });
    // An empty string from the chooser counts as a cancel, and the chosen folder stays.
    QTest::mouseClick(dialog_->folderButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_->outputFolder(), QString::fromStdString(chosen.path().string()));

    // The next start writes there too.
    openDialog();
    // After the dialog is opened again it still writes to the chosen folder.
    EXPECT_EQ(dialog_->outputFolder(), QString::fromStdString(chosen.path().string()));
}

TEST_F(DialogTest, AFolderThatCannotBeWrittenGivesTheErrorAndWritesNothingElsewhere)
{
    // make sets up the case in the removed folder's place, and reason is the text expected after
    // the page's path.
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"gone", [](const fs::path&) {}, "Ordner nicht gefunden"},  // removed after it was chosen
        {"file", [](const fs::path& p) { std::ofstream(p) << "a file"; }, "kein Ordner"},
    };
    const tq::test::TempDir parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = parent.path() / c.name;
        // The folder exists when it is chosen, then is removed and, for "file", replaced by a
        // file, so the chosen folder fails only at the press.
        fs::create_directory(folder);
        dialog_->setOutputFolder(QString::fromStdString(folder.string()));
        fs::remove(folder);
        c.make(folder);

        messages_.clear();
        typeAndPress(QStringLiteral("50"));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        const QStringList lines = messages_[0].text.split(QLatin1Char('\n'));
        // Four lines: the heading, then one line for each of the three pages of the default kit,
        // the mater back first.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("Diese Seiten des Bastelsatzes wurden nicht geschrieben:"));
        EXPECT_EQ(lines[1], QStringLiteral("%1/tq_materb.pdf: %2")
                                .arg(QString::fromStdString(folder.string()), QString::fromUtf8(c.reason)));
        EXPECT_TRUE(statusLine().startsWith(
            QStringLiteral("Nicht geschrieben in %1:").arg(QString::fromStdString(folder.string()))));
        EXPECT_TRUE(fs::is_empty(folder_.path()));  // not the start folder either
        // The parent ends with nothing for "gone" and only the file for "file", so the dialog
        // never creates the missing folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(parent.path()), fs::directory_iterator()),
                  std::string(c.name) == "gone" ? 0 : 1);
    }
}

TEST_F(DialogTest, TheLinksOpenTheFolderAndThePagesWritten)
{
    // The links are hidden until something has been written.
    EXPECT_FALSE(dialog_->openLinks()->isVisible());
    fs::create_directory(folder_.path() / "tq_rete.pdf");  // in the way: no link for the rete
    typeAndPress(QStringLiteral("51.1"));
    ASSERT_TRUE(dialog_->openLinks()->isVisible());
    const QString links = dialog_->openLinks()->text();
    EXPECT_TRUE(links.contains(QStringLiteral("href=\"tq_mater.pdf\"")));
    // The blocked rete appears nowhere in the links.
    EXPECT_FALSE(links.contains(QStringLiteral("tq_rete.pdf")));

    // Emitting linkActivated runs the handler as a click would; "folder" opens the output folder
    // itself.
    emit dialog_->openLinks()->linkActivated(QStringLiteral("folder"));
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_mater.pdf"));
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_rete.pdf"));  // not written: nothing to open
    // opened_ records the URLs handed to the opener. Only two arrive, as the rete link leads
    // nowhere.
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QString::fromStdString(folder_.path().string())));
    EXPECT_EQ(opened_[1], QUrl::fromLocalFile(QString::fromStdString((folder_.path() / "tq_mater.pdf").string())));

    // A viewer that cannot be started is reported.
    messages_.clear();
    // An opener that returns false stands for a viewer that cannot be started.
    dialog_->setUrlOpener([](const QUrl&) { return false; });
    emit dialog_->openLinks()->linkActivated(QStringLiteral("tq_mater.pdf"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("tq_mater.pdf konnte nicht geöffnet werden.")));
}

// One file: the kit written is tq_kit.pdf alone, each of its pages the page
// the dialog writes without the option (pdftotext reads them alike), the
// pages of the run before removed; SVG, which has no pages, holds the box.
TEST_F(DialogTest, TheOneFileOptionWritesTheWholeKitAsOnePdf)
{
    auto* format = optionControl<QComboBox>(*dialog_, "format");
    auto* oneFile = optionControl<QCheckBox>(*dialog_, "oneFile");
    ASSERT_TRUE(format && oneFile);
    EXPECT_FALSE(oneFile->isChecked());
    EXPECT_FALSE(dialog_->kitOptions().oneFile);

    // A first run without the option writes the separate pages, and its rete is kept to compare
    // with later.
    typeAndPress(QStringLiteral("47.4"));
    const std::string rete = tq::test::readFile(folder_.path() / "tq_rete.pdf");
    oneFile->setChecked(true);
    EXPECT_TRUE(tq::writesOneFile(dialog_->kitOptions()));
    typeAndPress(QStringLiteral("47.4"));
    // Only tq_kit.pdf may remain, so the separate pages of the first run are removed.
    const std::vector<std::string> entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
        return names;
    }();
    EXPECT_EQ(entries, std::vector<std::string>{"tq_kit.pdf"});
    EXPECT_TRUE(statusLine().contains(QStringLiteral("tq_kit.pdf"))) << statusLine().toStdString();
    // The status line lists the pages inside the kit in order: mater back, rete, mater.
    EXPECT_TRUE(statusLine().contains(QStringLiteral("tq_materb.pdf, tq_rete.pdf, tq_mater.pdf")))
        << statusLine().toStdString();
    EXPECT_TRUE(dialog_->openLinks()->text().contains(QStringLiteral("href=\"tq_kit.pdf\"")));
    const std::string kit = tq::test::readFile(folder_.path() / "tq_kit.pdf");
    EXPECT_EQ(tq::test::qpdfCheck(kit).status, 0);
    // The stored rete is written to its own file for pdftotext. The rete is the kit's second page,
    // so page 2 of the kit is extracted.
    std::ofstream(folder_.path() / "rete.pdf", std::ios::binary) << rete;
    const tq::test::ToolResult own =
        tq::test::runCommand("pdftotext '" + (folder_.path() / "rete.pdf").string() + "' -");
    const tq::test::ToolResult second =
        tq::test::runCommand("pdftotext -f 2 -l 2 '" + (folder_.path() / "tq_kit.pdf").string() + "' -");
    // The rete's own text must not be empty; otherwise two empty outputs would compare equal.
    EXPECT_FALSE(own.output.empty());
    EXPECT_EQ(second.output, own.output);

    // Under SVG the box is disabled and unchecked, and writesOneFile is false.
    choose(format, tq::OutputFormat::svg);
    EXPECT_FALSE(oneFile->isEnabled());
    EXPECT_FALSE(oneFile->isChecked());
    EXPECT_FALSE(tq::writesOneFile(dialog_->kitOptions()));
    choose(format, tq::OutputFormat::pdf);
    EXPECT_TRUE(oneFile->isEnabled());
    EXPECT_TRUE(oneFile->isChecked());  // the choice comes back with PDF
}

}  // namespace
