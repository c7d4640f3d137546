// The dialog's window and its latitude, as a user meets them: typing into
// the field, pressing the button, reading the field, the picture, the status
// line and the message boxes, and the kit written for the latitude shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/gui/plate_preview.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/kit.h"
#include "dialog_fixture.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;
using tq::test::DialogTest;
using tq::test::expectedKit;
using tq::test::kKitFiles;

TEST_F(DialogTest, OpensWithTheDefaultLatitudeAndItsPlate)
{
    // These expected texts are the German ones; the tests in this file expect the dialog's German
    // wording throughout.
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Tessarindol"));
    EXPECT_FALSE(dialog_->windowIcon().isNull());
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    EXPECT_EQ(dialog_->latitude(), 51.1);
    EXPECT_EQ(dialog_->platePreview()->latitude(), 51.1);
    EXPECT_TRUE(dialog_->statusLine()->text().isEmpty());
    EXPECT_TRUE(fs::is_empty(folder_.path()));  // nothing is written before the first press

    const auto* latitudeLabel = dialog_->findChild<QLabel*>(QStringLiteral("latitudeLabel"));
    const auto* credits = dialog_->findChild<QLabel*>(QStringLiteral("credits"));
    ASSERT_TRUE(latitudeLabel && credits);
    EXPECT_EQ(latitudeLabel->text(), QStringLiteral("nördlicher Breitengrad"));
    EXPECT_EQ(credits->text(), QStringLiteral("N.Torrik, E.Quennick"));

    // One button in sight, and no OK or Cancel: the Cancel of a run shows
    // only while a kit is being written.
    QList<QPushButton*> buttons = dialog_->findChildren<QPushButton*>();
    // Hidden buttons are dropped so that the run's Cancel button, kept hidden while idle, does not
    // count.
    buttons.removeIf([](const QPushButton* button) { return !button->isVisible(); });
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Erzeuge PDF Bastelsatz"));
    EXPECT_EQ(buttons[0], dialog_->generateButton());
}

// Opening the options must make the window taller without shrinking the picture. Closing them must
// bring back exactly the earlier size.
TEST_F(DialogTest, TheOptionsOpenBelowThePictureAndCloseAgain)
{
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());
    const QSize closed = dialog_->size();
    const QSize picture = dialog_->platePreview()->size();
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    // Lets the layout apply the new size before anything is measured.
    QApplication::processEvents();
    EXPECT_TRUE(dialog_->optionsSection()->isVisible());
    EXPECT_GT(dialog_->height(), closed.height());
    EXPECT_GE(dialog_->platePreview()->width(), picture.width());
    EXPECT_GE(dialog_->platePreview()->height(), picture.height());
    QTest::mouseClick(dialog_->optionsToggle(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog_->optionsSection()->isVisible());
    EXPECT_EQ(dialog_->size(), closed);
}

TEST_F(DialogTest, TabOrderStartsAtTheButtonThenTheField)
{
    // Focus starts on Generate, and Tab moves to the latitude field next.
    EXPECT_EQ(dialog_->focusWidget(), dialog_->generateButton());
    EXPECT_EQ(dialog_->generateButton()->nextInFocusChain(), dialog_->latitudeField());
}

TEST_F(DialogTest, ThePictureGrowsWithTheWindow)
{
    const QSize before = dialog_->platePreview()->size();
    // Doubling the window must enlarge the picture in both directions, so the picture has to take
    // the extra space.
    dialog_->resize(dialog_->size() * 2);
    QApplication::processEvents();
    const QSize after = dialog_->platePreview()->size();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
}

TEST_F(DialogTest, AdjustsTheLatitudeWritesTheKitForItAndSaysWhy)
{
    struct Case {
        const char* typed;
        const char* shown;
        double latitude;
        const char* note;  // the status line's first line when the value changes
    };
    // The cases cover clamping to 90, rounding to 0.1 (0.04 gives 0, 0,05 gives 0.1, 89.96 gives
    // 90), the decimal comma and surrounding spaces. A note appears only when the value itself
    // changes: "47,5" and " 12.5 " get none. The note quotes the input exactly as typed, comma
    // included, while the field shows a point.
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
        typeAndPress(QString::fromUtf8(c.typed));
        EXPECT_EQ(field(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog_->latitude(), c.latitude);
        EXPECT_EQ(dialog_->platePreview()->latitude(), c.latitude);
        expectKitFor(c.latitude);
        // Adjusting the value is reported in the status line only, never in a box.
        EXPECT_TRUE(messages_.empty());
        const QString first = statusLine().section(QLatin1Char('\n'), 0, 0);
        if (c.note)
            EXPECT_EQ(first, QString::fromUtf8(c.note));
        else
            EXPECT_TRUE(first.startsWith(QStringLiteral("Geschrieben in "))) << first.toStdString();
    }
}

// The kit written for 70 is the reference. Each rejected text, whether empty, trailing letters,
// thousands-style grouping, nan, inf, or 1e999 (which overflows), must leave the latitude at 70.
TEST_F(DialogTest, ATextThatIsNoNumberWritesNothingAndKeepsTheTextForCorrection)
{
    typeAndPress(QStringLiteral("70"));
    const std::vector<std::string> kit = filesWritten();
    for (const char* typed : {"abc", "", "12.3abc", "12.5 Grad", "1.000,5", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(typed);
        messages_.clear();
        // Spoil the kit: a run would write it again.
        for (const char* name : kKitFiles) fs::remove(folder_.path() / name);

        typeAndPress(QString::fromUtf8(typed));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, QStringLiteral("Geben Sie eine Zahl ein."));
        EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(fs::is_empty(folder_.path()));
        EXPECT_EQ(statusLine(), QStringLiteral("Nichts geschrieben: Die Breite ist keine Zahl."));
        // The links to the written files stay hidden after a failed press.
        EXPECT_FALSE(dialog_->openLinks()->isVisible());
        // The text stays, selected, in the field that has the focus.
        EXPECT_EQ(field(), QString::fromUtf8(typed));
        EXPECT_EQ(dialog_->latitudeField()->selectedText(), QString::fromUtf8(typed));
        EXPECT_EQ(QApplication::focusWidget(), dialog_->latitudeField());
        EXPECT_EQ(dialog_->latitude(), 70);
    }
    // Typing over the selection corrects it.
    QTest::keyClicks(dialog_->latitudeField(), QStringLiteral("70"));
    press();
    EXPECT_EQ(filesWritten(), kit);
}

TEST_F(DialogTest, ThePictureFollowsTheTypingAndNothingIsWritten)
{
    struct Case {
        const char* typed;
        double shown;  // the plate the button would draw
    };
    // Setting the text fires textChanged, which redraws the preview without pressing. A partial
    // "47," already shows 47. A text that is no number ("47,5x", "", "-") keeps the previous
    // plate. "-1" shows 1, since the sign only picks the hemisphere. "95" clamps to 90 and "33.33"
    // rounds to 33.3.
    const Case cases[] = {{"4", 4},   {"47", 47}, {"47,", 47}, {"47,5", 47.5}, {"47,5x", 47.5},  // no number: unchanged
                          {"", 47.5}, {"9", 9},   {"95", 90},  {"-", 90},      {"-1", 1},       {"33.33", 33.3}};
    QLineEdit* field = dialog_->latitudeField();
    // The field is emptied first so that the cases start from a blank field.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QString text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setText(QString::fromUtf8(c.typed));  // as if typed: textChanged, no button
        EXPECT_EQ(dialog_->platePreview()->latitude(), c.shown);
    }
    // The keyboard too, key by key.
    type(QStringLiteral("12,5"));
    EXPECT_EQ(dialog_->platePreview()->latitude(), 12.5);
    // Only the button updates latitude(); typing moves only the preview.
    EXPECT_EQ(dialog_->latitude(), 51.1);  // the member moves only with the button
    EXPECT_TRUE(fs::is_empty(folder_.path()));
    EXPECT_TRUE(statusLine().isEmpty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DialogTest, TheMessageBoxIsARealModalBoxOfTheDialog)
{
    // An empty hook makes the dialog show its own modal QMessageBox.
    dialog_->setMessageBoxHook({});  // the dialog's own box

    QString boxText;
    QString boxTitle;
    QTimer closer;
    QElapsedTimer waited;
    waited.start();
    const qint64 patience = 10000;  // milliseconds before the box is given up on
    // Every 10 ms the timer looks for the active modal widget. It keeps firing inside the box's
    // own event loop, which is how the box gets read and accepted while typeAndPress is still
    // waiting. After patience it stops polling.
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
    EXPECT_EQ(field(), QStringLiteral("abc"));
    EXPECT_EQ(dialog_->latitudeField()->selectedText(), QStringLiteral("abc"));
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST_F(DialogTest, ReturnInTheFieldWritesTheKit)
{
    QLineEdit* field = dialog_->latitudeField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("33.33"));
    // Return in the field starts a run just as the button does, and 33.33 is rounded to 33.3.
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(tq::test::waitForRun(*dialog_));
    EXPECT_EQ(this->field(), QStringLiteral("33.3"));
    expectKitFor(33.3);
}

TEST_F(DialogTest, SaysWhereTheKitWentWithoutABox)
{
    typeAndPress(QStringLiteral("51.1"));
    const QString folder = QString::fromStdString(fs::current_path().string());
    // The folder shown is the current path, which the fixture set to the temporary folder. The
    // three pages follow in this order.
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

    press();
    EXPECT_EQ(filesWritten(), first);
    EXPECT_EQ(field(), QStringLiteral("51.1"));
    EXPECT_TRUE(messages_.empty());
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
    // Order matters: "51.1" carries no sign, so it keeps the south chosen by "-33.9" before it.
    // U+2212 is the minus sign, and the degree sign with N chooses north.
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
        press();
        EXPECT_TRUE(messages_.empty());
        EXPECT_EQ(dialog_->latitude(), c.latitude);
        EXPECT_EQ(dialog_->kitOptions().hemisphere, c.chosen);
        // The combo box's current data, read as the enum, must agree with kitOptions().
        EXPECT_EQ(static_cast<tq::Hemisphere>(hemisphere->currentData().toInt()), c.chosen);
        // "Geschrieben" as the first word means no adjustment note, so removing a sign or a letter
        // does not count as a change.
        EXPECT_EQ(statusLine().section(QLatin1Char('\n'), 0, 0).left(11), QStringLiteral("Geschrieben"));
    }
}

}  // namespace
