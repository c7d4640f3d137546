// What the dialog's tests share: the dialog opened in a fresh folder, typed
// into and pressed as a user does, with its message boxes and the links it
// opens recorded instead of shown; the kit the driver writes to compare with;
// the options' controls found by their names; and the dialog's language for
// the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "app/gui/tessarindol_dlg.h"
#include "app/gui/translations.h"
#include "app/kit.h"
#include "support/pdf_support.h"

namespace tq::test {

// Installs the dialog's translations for one locale for the length of a test.
class DialogLanguage {
public:
    explicit DialogLanguage(const char* locale)
        : chosen_(installDialogTranslations(*qApp, QLocale(QString::fromLatin1(locale))))
    {
    }
    ~DialogLanguage() { removeDialogTranslations(*qApp); }
    DialogLanguage(const DialogLanguage&) = delete;
    DialogLanguage& operator=(const DialogLanguage&) = delete;
    const QString& chosen() const { return chosen_; }

private:
    QString chosen_;
};

struct Message {
    QMessageBox::Icon icon;
    QString text;
};

// The three pages the driver writes for `latitude` with the catalogue that
// the dialog reads.
inline std::vector<std::string> expectedKit(double latitude)
{
    const auto catalogue = defaultCatalogue();
    const std::optional<std::string> stars = readFileIfAny(catalogue);
    return {makePage(kMaterBackPage, {}), makePage(kRetePage, {.catalogue = stars}),
            makePage(kMaterFrontPage, {.latitudeOverPi = latitude / 180})};
}

// How long a test waits for the dialog's run to end at most: a bound for a
// loaded machine, not a measure.
inline constexpr int kRunBound = 120000;  // milliseconds

// Waits, with the events processed, until the dialog's run (if any) has
// ended; false if it has not within kRunBound.
inline bool waitForRun(const CTessarindolDlg& dialog)
{
    return QTest::qWaitFor([&dialog] { return !dialog.writing(); }, kRunBound);
}

inline constexpr const char* kKitFiles[] = {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"};

// The controls of the options section, found by their names.
template <class Control>
Control* optionControl(const CTessarindolDlg& dialog, const char* name)
{
    return dialog.optionsSection()->findChild<Control*>(QString::fromLatin1(name));
}

template <class Enum>
void choose(QComboBox* box, Enum value)
{
    box->setCurrentIndex(box->findData(static_cast<int>(value)));
}

// Each test runs in a fresh folder of its own, with no output folder
// remembered, and with the dialog in German: the texts a test reads are those
// of a German desktop, whichever language the sources are written in.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
        QSettings().remove(QLatin1String(kOutputFolderKey));
        openDialog();
    }

    void openDialog()
    {
        dialog_ = std::make_unique<CTessarindolDlg>();
        dialog_->setMessageBoxHook([this](QMessageBox::Icon icon, const QString& text) {
            messages_.push_back({icon, text});
        });
        dialog_->setUrlOpener([this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        });
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    void TearDown() override
    {
        dialog_.reset();
        std::filesystem::current_path(previousFolder_);
    }

    // Types `text` into the emptied field.
    void type(const QString& text)
    {
        QLineEdit* field = dialog_->latitudeField();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Presses the button and waits for the run to end.
    void press()
    {
        QTest::mouseClick(dialog_->generateButton(), Qt::LeftButton);
        EXPECT_TRUE(waitForRun(*dialog_));
    }

    // Types `text` into the emptied field and presses the button.
    void typeAndPress(const QString& text)
    {
        type(text);
        press();
    }

    QString statusLine() const { return dialog_->statusLine()->text(); }

    QString field() const { return dialog_->latitudeField()->text(); }

    std::vector<std::string> filesWritten() const
    {
        std::vector<std::string> files;
        for (const char* name : kKitFiles) files.push_back(readFile(folder_.path() / name));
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
            const ToolResult check = qpdfCheck(files[i]);
            EXPECT_EQ(check.status, 0) << check.output;
        }
    }

    // Empties the test's folder, for the next kit.
    void clearFolder() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            std::filesystem::remove(entry.path());
    }

    // The command line run with `arguments` writes the very files the dialog
    // wrote, byte for byte, and no others; each PDF opens in qpdf.
    void expectTheCommandLinesFiles(const std::string& arguments) const
    {
        SCOPED_TRACE("tessarindol " + arguments);
        TempDir byCommandLine;
        const ToolResult run =
            runCommand("'" TESSARINDOL_BIN "' " + arguments + " -o '" + byCommandLine.path().string() + "' 2>&1");
        ASSERT_EQ(run.status, 0) << run.output;
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(byCommandLine.path())) {
            ++files;
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            const std::string written = readFile(entry.path());
            EXPECT_EQ(readFile(folder_.path() / name), written);
            if (entry.path().extension() == ".pdf") {
                const ToolResult check = qpdfCheck(written);
                EXPECT_EQ(check.status, 0) << check.output;
            }
        }
        EXPECT_GE(files, 1u);
        EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.path()),
                                                         std::filesystem::directory_iterator{})),
                  files);
    }

    const DialogLanguage german_{"de_DE"};
    TempDir folder_;
    std::filesystem::path previousFolder_;
    std::unique_ptr<CTessarindolDlg> dialog_;
    std::vector<Message> messages_;
    std::vector<QUrl> opened_;
};

}  // namespace tq::test
