// The stars of the rete: the warnings of the catalogue read, a catalogue
// that cannot be used, names left out of a crowded rete, a rete without
// stars, and a catalogue of the user's own, as the command line draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include "app/catalogue_file.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "dialog_fixture.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using tq::test::choose;
using tq::test::DialogTest;
using tq::test::optionControl;

TEST_F(DialogTest, CatalogueWarningsShowInTheStatusLineWithoutABox)
{
    // The second record holds a word where its declination is due.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,Sirius\n"
                                                   "1 88.79 Beteigeuze 0.5 0 1 ,Beteigeuze\n";
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
    const QStringList lines = dialog_->statusLine()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("stars.txt: Datensatz 2 enthält keine Zahl, wo eine stehen muss; ab ihm "
                                       "wird nichts gezeichnet."));
    EXPECT_TRUE(fs::exists(folder_.path() / "tq_rete.pdf"));
}

TEST_F(DialogTest, ACatalogueThatCannotBeUsedIsToldAndTheReteHasNoStars)
{
    // A character that the page's font cannot show.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,\xe5\xa4\xa9\xe7\x8b\xbc\n";
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(statusLine().endsWith(
        QStringLiteral("\nstars.txt kann nicht verwendet werden; die Rete wird ohne Sterne gezeichnet.")))
        << statusLine().toStdString();
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_rete.pdf"), tq::makePage(tq::kRetePage, {}));
}

// A catalogue that crowds its names about one star: the revised rete leaves
// out the names that find no free place, and the status line says so.
TEST_F(DialogTest, TellsOfStarNamesLeftOutOfTheRevisedRete)
{
    std::string crowd;
    for (int k = 0; k < 60; ++k) crowd += "1 45.0 40.0 2.0 0 1 ,Crowded star " + std::to_string(k) + "\n";
    std::ofstream(folder_.path() / "stars.txt") << crowd;  // the user's catalogue, read before the installed one

    auto* layout = optionControl<QComboBox>(*dialog_, "layout");
    ASSERT_NE(layout, nullptr);
    choose(layout, tq::Layout::revised);
    typeAndPress(QStringLiteral("47.4"));

    // The driver's own count of the names left out.
    tq::CatalogueReport report;
    tq::test::RecordingCanvas page;
    tq::drawKitPage(page, tq::kRetePage,
                    {.options = {.layout = tq::Layout::revised}, .catalogue = crowd, .catalogueReport = &report});
    ASSERT_GT(report.unplacedNames.size(), 5u);

    const QStringList lines = statusLine().split(QLatin1Char('\n'));
    const QString expected = QStringLiteral(
                                 "stars.txt: %1 Sternnamen finden keinen freien Platz neben ihrem Stern und werden "
                                 "weggelassen (Datensätze %2, %3, %4, %5, %6, …).")
                                 .arg(report.unplacedNames.size())
                                 .arg(report.unplacedNames[0])
                                 .arg(report.unplacedNames[1])
                                 .arg(report.unplacedNames[2])
                                 .arg(report.unplacedNames[3])
                                 .arg(report.unplacedNames[4]);
    EXPECT_TRUE(lines.contains(expected)) << statusLine().toStdString();
    EXPECT_TRUE(messages_.empty());  // a warning, not an error: the kit is written
}

// The stars of the options: none draws the command line's rete of
// --no-stars; back on the bundled catalogue, the rete has its stars again.
TEST_F(DialogTest, NoStarsInTheOptionsDrawTheCommandLinesReteWithoutStars)
{
    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kBundledStars);
    tq::test::TempDir byCommandLine;
    const tq::test::ToolResult run =
        tq::test::runCommand("'" TESSARINDOL_BIN "' 51.1 --no-stars -o '" + byCommandLine.path().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string withoutStars = tq::test::readFile(byCommandLine.path() / "tq_rete.pdf");

    stars->setCurrentIndex(tq::CTessarindolDlg::kNoStars);
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_rete.pdf"), withoutStars);

    stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_NE(tq::test::readFile(folder_.path() / "tq_rete.pdf"), withoutStars);
}

// Every file in `folder`, by name, with its bytes.
std::map<std::string, std::string> folderFiles(const fs::path& folder)
{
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
    const tq::test::TempDir place;
    const fs::path file = place.path() / "Sterne für Jö.txt";
    std::ofstream(file) << kOwnCatalogue;
    const QString chosen = QString::fromStdString(file.string());

    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->itemText(tq::CTessarindolDlg::kOwnStars), QStringLiteral("eigener Katalog…"));
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());

    // Cancelled at once: the choice before stays.
    int asked = 0;
    dialog_->setCatalogueChooser([&](const QString&) {
        ++asked;
        return QString();
    });
    stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kBundledStars);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());

    QString offeredStart;
    dialog_->setCatalogueChooser([&](const QString& start) {
        offeredStart = start;
        return chosen;
    });
    stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
    EXPECT_EQ(offeredStart, dialog_->outputFolder());
    EXPECT_EQ(stars->currentIndex(), tq::CTessarindolDlg::kOwnStars);
    EXPECT_TRUE(dialog_->catalogueField()->isVisible());
    EXPECT_EQ(dialog_->catalogueField()->text(), chosen);

    struct Case {
        const char* typed;
        const char* commandLine;
        const char* rete;
    };
    const Case cases[] = {{"51.1", "51.1", "tq_rete.pdf"}, {"-33.9", "-- -33.9", "tq_rete.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        messages_.clear();
        const tq::test::TempDir byCommandLine;
        const tq::test::ToolResult run =
            tq::test::runCommand("'" TESSARINDOL_BIN "' --stars '" + file.string() + "' -o '" +
                                 byCommandLine.path().string() + "' " + c.commandLine + " 2>&1");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("record 8"), std::string::npos) << run.output;

        typeAndPress(QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages_.empty());
        const std::map<std::string, std::string> written = folderFiles(folder_.path());
        EXPECT_EQ(written, folderFiles(byCommandLine.path()));
        ASSERT_EQ(written.count(c.rete), 1u);
        const std::string& rete = written.at(c.rete);
        EXPECT_NE(rete.find("( S\xEDrius)"), std::string::npos);  // Windows-1252 in the page
        EXPECT_NE(rete, tq::makePage(tq::kRetePage, {}));         // stars were drawn
        const tq::test::ToolResult check = tq::test::qpdfCheck(rete);
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_TRUE(statusLine().endsWith(
            QStringLiteral("\nSterne für Jö.txt: Datensatz 8 endet vor seinen sechs Zahlen und wird nicht "
                           "gezeichnet.")))
            << statusLine().toStdString();
    }

    // The bundled catalogue again, and the own one back without a question.
    stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
    EXPECT_FALSE(dialog_->catalogueField()->isVisible());
    offeredStart.clear();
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
        // Not one star: the rete would lose its stars unasked.
        {"garbage",
         [](const fs::path& p) {
             std::ofstream(p) << "Sirius Canopus Arktur\n%%%% ????\n1 2 3\nnothing to read here\n";
         },
         "not one star can be read from it", "aus ihm lässt sich kein einziger Stern lesen"},
        {"empty", [](const fs::path& p) { std::ofstream{p}; }, "it holds no star record (it is empty)",
         "er enthält keinen Sterneintrag (er ist leer)"},
    };
    auto* stars = optionControl<QComboBox>(*dialog_, "stars");
    ASSERT_NE(stars, nullptr);
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = place.path() / c.name;
        std::ofstream(file) << "1 88.7929 7.4071 0.45 0 1 , Beteigeuze\n";
        dialog_->setCatalogueChooser([&](const QString&) { return QString::fromStdString(file.string()); });
        stars->setCurrentIndex(tq::CTessarindolDlg::kBundledStars);
        stars->setCurrentIndex(tq::CTessarindolDlg::kOwnStars);
        QTest::mouseClick(dialog_->catalogueButton(), Qt::LeftButton);
        fs::remove(file);  // chosen while it could be read
        c.make(file);

        const tq::test::TempDir byCommandLine;
        const tq::test::ToolResult run = tq::test::runCommand("'" TESSARINDOL_BIN "' 51.1 --stars '" + file.string() +
                                                              "' -o '" + byCommandLine.path().string() + "' 2>&1");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.commandLine), std::string::npos) << run.output;
        EXPECT_TRUE(fs::is_empty(byCommandLine.path()));

        messages_.clear();
        typeAndPress(QStringLiteral("51.1"));
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(messages_[0].text.startsWith(QStringLiteral("Der Sternkatalog %1 kann nicht verwendet werden: ")
                                                     .arg(QString::fromStdString(file.string()))))
            << messages_[0].text.toStdString();
        EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.dialog))) << messages_[0].text.toStdString();
        EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("Nichts wurde geschrieben.")));
        EXPECT_EQ(statusLine(), QStringLiteral("Nichts geschrieben: ") + messages_[0].text);
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
        fs::remove_all(file);
    }
}

}  // namespace
