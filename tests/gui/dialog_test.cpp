// The dialog as a user meets it: typing into the field, pressing the button,
// reading the field, the status line, the message boxes and the files written
// into the current folder. Each test runs in a fresh folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/gui/plate_preview.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;

struct Message {
    QMessageBox::Icon icon;
    QString text;
};

// The three pages the driver writes for `latitude` with the catalogue that
// the dialog reads.
std::vector<std::string> expectedKit(double latitude)
{
    std::ifstream stars;
    const auto catalogue = tq::defaultCatalogue();
    if (catalogue) stars.open(*catalogue);
    return {tq::makePage(tq::kMaterBackPage, {}),
            tq::makePage(tq::kRetePage, {.catalogue = catalogue ? &stars : nullptr}),
            tq::makePage(tq::kMaterFrontPage, {.latitudeOverPi = latitude / 180})};
}

const char* const kKitFiles[] = {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        dialog_ = std::make_unique<tq::CTessarindolDlg>();
        dialog_->setMessageBoxHook([this](QMessageBox::Icon icon, const QString& text) {
            messages_.push_back({icon, text});
        });
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    void TearDown() override
    {
        dialog_.reset();
        fs::current_path(previousFolder_);
    }

    // Types `text` into the emptied field and presses the button.
    void typeAndPress(const QString& text)
    {
        QLineEdit* field = dialog_->latitudeField();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    }

    QString field() const { return dialog_->latitudeField()->text(); }

    std::vector<std::string> filesWritten() const
    {
        std::vector<std::string> files;
        for (const char* name : kKitFiles) files.push_back(tq::test::readFile(folder_.path() / name));
        return files;
    }

    // Every page is on disk, opens in a real reader and is the driver's page for `latitude`.
    void expectKitFor(double latitude) const
    {
        const std::vector<std::string> expected = expectedKit(latitude);
        const std::vector<std::string> files = filesWritten();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kKitFiles[i]);
            EXPECT_EQ(files[i], expected[i]);
            const tq::test::ToolResult check = tq::test::qpdfCheck(files[i]);
            EXPECT_EQ(check.status, 0) << check.output;
        }
    }

    tq::test::TempDir folder_;
    fs::path previousFolder_;
    std::unique_ptr<tq::CTessarindolDlg> dialog_;
    std::vector<Message> messages_;
};

TEST_F(DialogTest, OpensWithTheDefaultLatitudeAndItsPlate)
{
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Tessarindol"));
    EXPECT_FALSE(dialog_->windowIcon().isNull());
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    EXPECT_EQ(dialog_->latitude(), 51.1);
    EXPECT_EQ(dialog_->platePreview()->latitude(), 51.1);
    EXPECT_TRUE(dialog_->statusLine()->text().isEmpty());
    EXPECT_TRUE(fs::is_empty(folder_.path()));  // nothing is written before the first press

    QStringList texts;
    for (const QLabel* label : dialog_->findChildren<QLabel*>()) texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("nördlicher Breitengrad")));
    EXPECT_TRUE(texts.contains(QStringLiteral("N.Torrik, E.Quennick")));

    // One button, and no OK or Cancel.
    const QList<QPushButton*> buttons = dialog_->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Erzeuge PDF Bastelsatz"));
    EXPECT_EQ(buttons[0], dialog_->generateButton());
}

TEST_F(DialogTest, TabOrderStartsAtTheButtonThenTheField)
{
    EXPECT_EQ(dialog_->focusWidget(), dialog_->generateButton());
    EXPECT_EQ(dialog_->generateButton()->nextInFocusChain(), dialog_->latitudeField());
}

TEST_F(DialogTest, ThePictureGrowsWithTheWindow)
{
    const QSize before = dialog_->platePreview()->size();
    dialog_->resize(dialog_->size() * 2);
    QApplication::processEvents();
    const QSize after = dialog_->platePreview()->size();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
}

TEST_F(DialogTest, AdjustsTheLatitudeAndWritesTheKitForIt)
{
    struct Case {
        const char* typed;
        const char* shown;
        double latitude;
    };
    const Case cases[] = {
        {"95", "90", 90},    {"-5", "0", 0},   {"51.15", "51.2", 51.2},
        {"47,5", "47", 47},  {"0.04", "0", 0}, {"0.05", "0.1", 0.1},
        {"89.96", "90", 90}, {"70", "70", 70}, {"12.5 Grad", "12.5", 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndPress(QString::fromUtf8(c.typed));
        EXPECT_EQ(field(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog_->latitude(), c.latitude);
        EXPECT_EQ(dialog_->platePreview()->latitude(), c.latitude);
        expectKitFor(c.latitude);
        EXPECT_TRUE(messages_.empty());
    }
}

TEST_F(DialogTest, ATextThatIsNoNumberKeepsTheLatitudeAndSaysSo)
{
    typeAndPress(QStringLiteral("70"));
    for (const char* typed : {"abc", "nan", "inf", "", ",5", "1e999"}) {
        SCOPED_TRACE(typed);
        messages_.clear();
        typeAndPress(QString::fromUtf8(typed));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, QStringLiteral("Geben Sie eine Zahl ein."));
        EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
        // The run goes on with the latitude of the previous one.
        EXPECT_EQ(field(), QStringLiteral("70"));
        EXPECT_EQ(dialog_->latitude(), 70);
        expectKitFor(70);
    }
}

TEST_F(DialogTest, TheMessageBoxIsARealModalBoxOfTheDialog)
{
    dialog_->setMessageBoxHook({});  // the dialog's own box

    QString boxText;
    QString boxTitle;
    QTimer closer;
    QElapsedTimer waited;
    waited.start();
    const qint64 patience = 10000;  // milliseconds before the box is given up on
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            boxTitle = box->windowTitle();
            box->accept();
        } else if (waited.elapsed() > patience) {
            closer.stop();
        }
    });
    closer.start(10);
    typeAndPress(QStringLiteral("abc"));
    closer.stop();

    EXPECT_EQ(boxText, QStringLiteral("Geben Sie eine Zahl ein."));
    EXPECT_EQ(boxTitle, QStringLiteral("Tessarindol"));
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    expectKitFor(51.1);
}

TEST_F(DialogTest, ReturnInTheFieldWritesTheKit)
{
    QLineEdit* field = dialog_->latitudeField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("33.33"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(this->field(), QStringLiteral("33.3"));
    expectKitFor(33.3);
}

TEST_F(DialogTest, SaysWhereTheKitWentWithoutABox)
{
    typeAndPress(QStringLiteral("51.1"));
    const QString folder = QString::fromStdString(fs::current_path().string());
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

    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    EXPECT_EQ(filesWritten(), first);
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DialogTest, APageThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    // A folder in the way of the rete: root may write anywhere, but not there.
    fs::create_directory(folder_.path() / "tq_rete.pdf");
    typeAndPress(QStringLiteral("60"));

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
    const QString path = QString::fromStdString((fs::current_path() / "tq_rete.pdf").string());
    const QString reason = QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message());
    EXPECT_TRUE(messages_[0].text.contains(path + QStringLiteral(": ") + reason)) << messages_[0].text.toStdString();

    const std::vector<std::string> expected = expectedKit(60);
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_materb.pdf"), expected[0]);
    EXPECT_EQ(tq::test::readFile(folder_.path() / "tq_mater.pdf"), expected[2]);
    EXPECT_TRUE(fs::is_directory(folder_.path() / "tq_rete.pdf"));
    EXPECT_TRUE(dialog_->statusLine()->text().endsWith(QStringLiteral("Nicht geschrieben: tq_rete.pdf")));
    EXPECT_EQ(field(), QStringLiteral("60"));

    // Out of the way, the next press writes the whole kit, silently.
    fs::remove(folder_.path() / "tq_rete.pdf");
    messages_.clear();
    QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
    EXPECT_TRUE(messages_.empty());
    expectKitFor(60);
}

TEST_F(DialogTest, CatalogueWarningsShowInTheStatusLineWithoutABox)
{
    // The second record holds a word where its declination is due.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,Sirius\n"
                                                   "1 88.79 Beteigeuze 0.5 0 1 ,Beteigeuze\n";
    typeAndPress(QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
    const QStringList lines = dialog_->statusLine()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("stars.txt: record 2"))) << lines[2].toStdString();
    EXPECT_TRUE(fs::exists(folder_.path() / "tq_rete.pdf"));
}

}  // namespace
