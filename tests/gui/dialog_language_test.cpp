// The dialog in the desktop's language: English of its own, the other
// languages from the translations built into the program, English for a
// desktop in a language it has no translation for; and in every language the
// smallest window shows its texts whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "app/gui/kit_feedback.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/gui/translations.h"
#include "dialog_fixture.h"
#include "support/pdf_support.h"

namespace {

namespace fs = std::filesystem;

using Language = tq::test::DialogLanguage;

// Every text the window shows.
QStringList visibleTexts(const QWidget& window)
{
    // Only visible labels and buttons count, so a hidden section's texts are left out; the tests
    // click the options toggle first so that the options' texts are gathered too. Combo box items
    // and line edit contents are never collected.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible()) texts.append(label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) texts.append(button->text());
    return texts;
}

// English words of the dialog's own texts that no translation keeps (">folder<"
// is the text of the folder's link, whose target is named "folder" in every language).
const char* const kEnglishWords[] = {"northern", "Generate", "Output folder", "Choose",   "Written",
                                     "drawn",    "Footer",   "Open:",         ">folder<", "This page"};

// German words of the German translation that the English dialog must not show.
const char* const kGermanWords[] = {"Breitengrad", "Erzeuge",     "Bastelsatz", "Optionen", "Ausgabeordner",
                                    "Wählen",      "Geschrieben", "gezeichnet", "Öffnen",   "Ordner"};

// Each test runs with a fresh temporary folder as the current path, so whatever the dialog writes
// lands there. Message box texts are collected in messages_ for the test to read.
class DialogLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old path is saved before switching, because TearDown restores it and later tests
        // would otherwise run inside a removed temporary folder.
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        // Dropping the stored output folder key keeps a folder saved by an earlier test from
        // carrying over into this one.
        QSettings().remove(QLatin1String(tq::kOutputFolderKey));
    }
    void TearDown() override { fs::current_path(previousFolder_); }

    // The dialog is shown and the test waits until its window is exposed. EXPECT rather than
    // ASSERT lets the caller go on even if the wait times out.
    std::unique_ptr<tq::CTessarindolDlg> openDialog()
    {
        auto dialog = std::make_unique<tq::CTessarindolDlg>();
        // The hook captures this, so the dialog must not outlive the fixture. messages_ keeps
        // collecting across every dialog opened in one test until a test clears it.
        dialog->setMessageBoxHook([this](QMessageBox::Icon, const QString& text) { messages_.append(text); });
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Sets the field's text directly, with no key events, then clicks Generate and waits for the
    // run to end. A run that never finishes is reported but does not stop the test.
    static void press(tq::CTessarindolDlg& dialog, const QString& text)
    {
        dialog.latitudeField()->setText(text);
        QTest::mouseClick(dialog.generateButton(), Qt::LeftButton);
        EXPECT_TRUE(tq::test::waitForRun(dialog));
    }

    tq::test::TempDir folder_;
    fs::path previousFolder_;
    QStringList messages_;
};

// A regional variant picks its base language, for example de_AT giving de and pt_BR giving pt. A
// locale with no translation, such as ja_JP or C, falls back to en.
TEST_F(DialogLanguageTest, FollowsTheDesktopsFirstLanguageThatItSpeaks)
{
    struct Case {
        const char* locale;
        const char* chosen;
    };
    const Case cases[] = {{"de_DE", "de"}, {"de_AT", "de"}, {"en_US", "en"}, {"en_GB", "en"},
                          {"fr_FR", "fr"}, {"fr_CA", "fr"}, {"es_ES", "es"}, {"it_IT", "it"},
                          {"nl_NL", "nl"}, {"pt_BR", "pt"}, {"ja_JP", "en"}, {"C", "en"}};
    for (const Case& c : cases) {
        // Labels any failure with the locale under test, since all cases share one test.
        SCOPED_TRACE(c.locale);
        const Language language(c.locale);
        EXPECT_EQ(language.chosen(), QString::fromLatin1(c.chosen));
    }
}

TEST_F(DialogLanguageTest, SpeaksEnglishThroughout)
{
    const Language english("en_GB");
    auto dialog = openDialog();
    // Opening the options makes the output folder row visible, so visibleTexts picks up its label.
    dialog->optionsToggle()->click();
    EXPECT_EQ(dialog->generateButton()->text(), QStringLiteral("Generate PDF kit"));
    EXPECT_EQ(dialog->optionsToggle()->text(), QStringLiteral("Options"));
    EXPECT_TRUE(visibleTexts(*dialog).contains(QStringLiteral("northern latitude")));
    EXPECT_TRUE(visibleTexts(*dialog).contains(QStringLiteral("Output folder")));

    // "abc" is no number, so one warning is recorded and the status line gives the reason.
    press(*dialog, QStringLiteral("abc"));
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Enter a number.")});
    EXPECT_EQ(dialog->statusLine()->text(), QStringLiteral("Nothing written: the latitude is not a number."));

    fs::create_directory(folder_.path() / "tq_rete.pdf");  // one page that cannot be written
    // The first record parses. The second has "x" where a number is due, which yields the record 2
    // warning in the status line's last line.
    std::ofstream(folder_.path() / "stars.txt") << "1 101.287 -16.716 -1.46 0 1 ,Sirius\n1 88.79 x\n";
    press(*dialog, QStringLiteral("95"));
    const QStringList lines = dialog->statusLine()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("95 is drawn as 90: at most 90°."));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Written to ")));
    EXPECT_EQ(lines[3], QStringLiteral("Not written: tq_rete.pdf"));
    EXPECT_EQ(lines[4], QStringLiteral("stars.txt: record 2 holds something other than a number where a number is "
                                       "due; nothing from it on is drawn."));
    // Two messages: the "Enter a number." warning from the first press, then the box about the
    // blocked page.
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_TRUE(messages_[1].startsWith(QStringLiteral("This page of the kit was not written:\n")));
    EXPECT_TRUE(messages_[1].endsWith(QStringLiteral("tq_rete.pdf: a folder is in the way")));

    // Visible texts and every recorded message are checked together, so a German word slipping
    // into either one fails the test.
    const QString shown = visibleTexts(*dialog).join(QLatin1Char('\n')) + messages_.join(QLatin1Char('\n'));
    for (const char* word : kGermanWords)
        EXPECT_FALSE(shown.contains(QString::fromUtf8(word))) << word << " in " << shown.toStdString();
}

// For each built-in translation, the bare language code must choose that very translation. A run
// at 95 with one page blocked then brings up the adjustment note, the not-written line and the
// failure message, and none of them may keep an English word.
TEST_F(DialogLanguageTest, EveryLanguageTranslatesEveryText)
{
    for (const QString& code : tq::dialogTranslations()) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code.toLatin1().constData());
        ASSERT_EQ(language.chosen(), code);
        auto dialog = openDialog();
        dialog->optionsToggle()->click();
        fs::create_directory(folder_.path() / "tq_rete.pdf");
        press(*dialog, QStringLiteral("95"));
        // The blocking folder is removed, and messages_ cleared below, so that each language's
        // check sees only its own run.
        fs::remove(folder_.path() / "tq_rete.pdf");
        const QString shown = visibleTexts(*dialog).join(QLatin1Char('\n')) + messages_.join(QLatin1Char('\n'));
        for (const char* word : kEnglishWords)
            EXPECT_FALSE(shown.contains(QString::fromUtf8(word))) << word << " in " << shown.toStdString();
        messages_.clear();
    }
}

// The warnings of a run that only a crowded catalogue, or one of the whole
// sky, brings, in every language: names left out, stars beyond the page.
TEST_F(DialogLanguageTest, EveryLanguageTranslatesTheNamesLeftOut)
{
    // One entry against two, so that both the singular and the plural wording are checked for each
    // kind of warning.
    struct LeftOut {
        tq::CatalogueReport one;
        tq::CatalogueReport many;
    };
    const LeftOut cases[] = {
        {{.unplacedNames = {7}}, {.unplacedNames = {7, 8}}},
        {{.skippedRecords = {7}}, {.skippedRecords = {7, 8}}},
    };
    for (const LeftOut& c : cases) {
        // Gathered before any Language is set up in this test; every translated text below must
        // differ from these.
        const QString english = tq::catalogueWarningTexts(c.one, "x.txt").join(QLatin1Char('\n')) +
                                tq::catalogueWarningTexts(c.many, "x.txt").join(QLatin1Char('\n'));
        for (const QString& code : tq::dialogTranslations()) {
            SCOPED_TRACE(code.toStdString());
            const Language language(code.toLatin1().constData());
            const QStringList texts =
                tq::catalogueWarningTexts(c.one, "x.txt") + tq::catalogueWarningTexts(c.many, "x.txt");
            // Each call gives one text, so the two calls together give exactly two.
            ASSERT_EQ(texts.size(), 2);
            EXPECT_FALSE(english.contains(texts[0]));
            EXPECT_FALSE(english.contains(texts[1]));
            // " 7 " with its spaces requires the record number to stand as a word of its own. "7,
            // 8" requires the list to keep a comma and a space in every language.
            EXPECT_TRUE(texts[0].contains(QStringLiteral(" 7 ")));
            EXPECT_TRUE(texts[1].contains(QStringLiteral("7, 8")));
        }
    }
}

// The own catalogue's choice and its refusals, in every language: the
// reason of each refusal, never the English one, with its figures.
TEST_F(DialogLanguageTest, EveryLanguageTranslatesTheOwnCatalogue)
{
    tq::CatalogueText unshowable{.refusal = tq::CatalogueRefusal::unshowable, .line = 7, .character = U'\u5929'};
    const tq::CatalogueText refused[] = {
        {.refusal = tq::CatalogueRefusal::unreadable,
         .error = std::make_error_code(std::errc::no_such_file_or_directory)},
        {.refusal = tq::CatalogueRefusal::folder},
        {.refusal = tq::CatalogueRefusal::tooLarge},
        {.refusal = tq::CatalogueRefusal::silentPipe},
        {.refusal = tq::CatalogueRefusal::stalledPipe},
        {.refusal = tq::CatalogueRefusal::noStar, .line = 0},
        {.refusal = tq::CatalogueRefusal::noStar, .line = 1},
        unshowable,
    };
    // Figures are paired with refused by index; each translated refusal text must contain its
    // figure.
    const char* const figures[] = {"", "", "8", "30", "30", "", "", "U+5929"};
    QStringList english;
    for (const tq::CatalogueText& text : refused) english.append(tq::catalogueRefusalText(text, "x.txt"));
    // Taken from a dialog opened before any Language in this test. The temporary dialog is
    // destroyed at the end of the statement.
    const QString ownEnglish = openDialog()->starsChoice()->itemText(tq::CTessarindolDlg::kOwnStars);
    for (const QString& code : tq::dialogTranslations()) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code.toLatin1().constData());
        // Each language's own-catalogue entry must differ from that one and end with an ellipsis
        // character.
        const QString own = openDialog()->starsChoice()->itemText(tq::CTessarindolDlg::kOwnStars);
        EXPECT_NE(own, ownEnglish);
        EXPECT_TRUE(own.endsWith(QStringLiteral("…"))) << own.toStdString();
        for (std::size_t k = 0; k < std::size(refused); ++k) {
            const QString text = tq::catalogueRefusalText(refused[k], "x.txt");
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(text.contains(QStringLiteral("x.txt")));
            EXPECT_TRUE(text.contains(QString::fromLatin1(figures[k])));
            // Neither the English frame nor the English reason.
            const QString frame = english[static_cast<qsizetype>(k)].section(QStringLiteral(": "), 0, 0);
            const QString reason = english[static_cast<qsizetype>(k)].section(QStringLiteral(": "), 1);
            // Only short prefixes are compared, so a translation fails only if it repeats the
            // opening of the English wording exactly.
            EXPECT_FALSE(text.contains(reason.left(12)));
            EXPECT_FALSE(text.contains(frame.left(18))) << frame.toStdString();
        }
    }
}

// For each locale, with the options both closed and open: after a run at 95 fills the status line,
// the window is shrunk as far as it goes. Every unwrapped label line must then fit its label, and
// every button and combo box must keep at least its size hint.
TEST_F(DialogLanguageTest, TheSmallestWindowShowsEveryTextWhole)
{
    for (const char* locale : {"de_DE", "en_GB", "fr_FR", "es_ES", "it_IT", "nl_NL", "pt_PT"}) {
        for (const bool optionsOpen : {false, true}) {
            SCOPED_TRACE(std::string(locale) + (optionsOpen ? " with the options" : ""));
            const Language language(locale);
            auto dialog = openDialog();
            dialog->optionsToggle()->setChecked(optionsOpen);
            press(*dialog, QStringLiteral("95"));
            dialog->resize(1, 1);  // as small as the window lets itself be made
            QApplication::processEvents();
            // Qt clamps a resize to the minimum size, so asking for 1 by 1 must leave exactly
            // minimumSize.
            EXPECT_EQ(dialog->size(), dialog->minimumSize());

            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                // Word-wrapped labels fold their lines to fit, so measuring them as single lines
                // would not show clipping.
                if (!label->isVisible() || label->wordWrap()) continue;
                for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                    // Rich text is reduced to plain text so that markup such as link tags is not
                    // counted in the width.
                    const QString plain = label->textFormat() == Qt::RichText
                                              ? QTextDocumentFragment::fromHtml(line).toPlainText()
                                              : line;
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(plain), label->contentsRect().width())
                        << plain.toStdString();
                }
            }
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->isVisible()) {
                    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                    // The failure output adds the class and its minimum size hint height to tell
                    // which button came out too short.
                    EXPECT_GE(button->height(), button->sizeHint().height())
                        << button->text().toStdString() << " " << button->metaObject()->className() << " min "
                        << button->minimumSizeHint().height();
                }
            for (const QComboBox* box : dialog->findChildren<QComboBox*>())
                if (box->isVisible()) {
                    EXPECT_GE(box->width(), box->sizeHint().width());
                }
        }
    }
}

}  // namespace
