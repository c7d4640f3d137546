// The main window: a field for the northern latitude, the one button that
// writes the kit, and a live picture of the latitude plate that the kit's
// front page will carry. A collapsible "Options" section holds the output
// folder and the kit's options; after a run the status line says what was
// drawn and written, with links that open the folder or a page.
//
// The dialog only moves the latitude and the options between its controls and
// the driver and shows what came of a run; the geometry is all in the driver
// and the plates.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QUrl>

#include "app/gui/kit_option_controls.h"
#include "app/kit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace tq {

class KitRun;
class PlatePreview;

// The settings key under which the chosen output folder is remembered.
inline constexpr char kOutputFolderKey[] = "outputFolder";

class CTessarindolDlg final : public QDialog {
    Q_OBJECT

public:
    // Shows a modal message box. The dialog's own opens a QMessageBox and
    // waits for it; tests put in one that records the message instead.
    using MessageBoxHook = std::function<void(QMessageBox::Icon icon, const QString& text)>;
    // Asks for a folder, starting at the given one; empty when cancelled.
    using FolderChooser = std::function<QString(const QString& start)>;
    // Asks for a star catalogue file, starting in the given folder; empty when cancelled.
    using CatalogueChooser = std::function<QString(const QString& start)>;
    // Opens a file or folder in the desktop's viewer; false if it could not.
    using UrlOpener = std::function<bool(const QUrl& url)>;

    // The output folder is the one remembered from an earlier choice, else
    // the current folder.
    explicit CTessarindolDlg(QWidget* parent = nullptr);

    double latitude() const { return m_latitude; }
    QString outputFolder() const { return m_outputFolder; }
    KitOptions kitOptions() const;
    void chooseHemisphere(Hemisphere hemisphere);
    // The message that the field does not hold a number.
    static QString notANumberMessage();

    void setMessageBoxHook(MessageBoxHook hook) { m_messageBox = std::move(hook); }
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }
    void setCatalogueChooser(CatalogueChooser chooser) { m_chooseCatalogue = std::move(chooser); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    QPushButton* generateButton() const { return m_generate; }
    // While a kit is being written: the busy indicator and the button that
    // cancels the run, shown beneath the status line; hidden otherwise.
    QProgressBar* busyIndicator() const { return m_busy; }
    QPushButton* cancelButton() const { return m_cancel; }
    // A kit is being written (the button's run has not ended yet).
    bool writing() const;
    QLineEdit* latitudeField() const { return m_latitudeField; }
    PlatePreview* platePreview() const { return m_preview; }
    QLabel* statusLine() const { return m_status; }
    QLabel* openLinks() const { return m_openLinks; }
    QToolButton* optionsToggle() const { return m_optionsToggle; }
    QWidget* optionsSection() const { return m_options; }
    QToolButton* folderButton() const { return m_folderButton; }
    QLineEdit* footerField() const { return m_footerField; }
    // The stars of the rete: kBundledStars (the default), kNoStars, or
    // kOwnStars, the catalogue file the user chose (as --stars FILE).
    QComboBox* starsChoice() const { return m_starsChoice; }
    static constexpr int kBundledStars = 0;
    static constexpr int kNoStars = 1;
    static constexpr int kOwnStars = 2;
    // The user's own catalogue file: its path, shown while kOwnStars is
    // chosen, and the button that chooses another.
    QLineEdit* catalogueField() const { return m_catalogueField; }
    QToolButton* catalogueButton() const { return m_catalogueButton; }
    QString ownCatalogue() const { return m_ownCatalogue; }

public slots:
    // One run, for a click of the button: field to member, the driver (which
    // adjusts the latitude and writes the pages of the kit), member to field, and
    // what came of it. A field that does not hold a number writes nothing.
    // The driver runs beside the window, which keeps answering; while it
    // runs, the button is disabled and a second press starts nothing.
    void generateKit();
    // Stops the run going, if any: nothing is written, and the status line says so.
    void cancelRun();
    // Makes `folder` the output folder and remembers it for the next start.
    void setOutputFolder(const QString& folder);
    // Opens the link `key` of the status line: "folder", or a page's file name.
    void openLink(const QString& key);

private:
    // What the end of a run needs to tell of it.
    struct RunRequest {
        QString typed;                                   // the field's text when pressed
        double read = 0;                                 // the latitude read from it
        std::optional<std::filesystem::path> catalogue;  // the catalogue named in the status line
        QString catalogueProblem;                        // why the bundled catalogue is not used
        std::filesystem::path folder;                    // the output folder
        bool buttonHadFocus = false;                     // the button had the focus, which it gives up while disabled
    };

    void OnInitDialog();
    // The state of a run shown: the button, the busy indicator and Cancel.
    void showWriting(bool writing);
    void showLockWait();
    void runEnded(const KitReport& report);
    // Moves the latitude between the field and m_latitude: into the member when
    // `saveAndValidate`, else into the field. A field that does not hold a number
    // leaves the member as it was, says so in a message box and gives false.
    bool UpdateData(bool saveAndValidate);
    // The note on the latitude, the pages written, the catalogue's warnings
    // and the links; a box for the pages that could not be written.
    void showReport(const KitReport& report, const std::optional<std::filesystem::path>& catalogue,
                    const QString& typed, double read);
    void showMessageBox(QMessageBox::Icon icon, const QString& text);
    // Nothing is written, for `problem`: the status line and a box say why.
    void refuse(const QString& problem);
    void chooseFolder();
    // Asks for the user's own catalogue; false when none was chosen.
    bool chooseCatalogue();
    // For a choice in "Stars": a file for the own catalogue when it has
    // none yet (without one the choice goes back), and its row shown.
    void starsChosen(int index);
    // Makes `folder` the output folder for this session only.
    void showOutputFolder(const QString& folder);
    void showOptions(bool open);
    void previewTypedLatitude();
    // The footer of the field in the pages' font, or why it cannot be
    // printed with these options (then nothing is written).
    std::optional<std::string> footerText(const KitOptions& options, QString& problem) const;
    // Empty when the kit's parts fit its paper; else why not, in the dialog's language.
    QString sheetProblemText(const KitOptions& options) const;
    void optionsChanged();

    double m_latitude = 0;                  // degrees north
    std::optional<double> m_placeLatitude;  // the latitude of the town last chosen among the options
    QString m_outputFolder;
    QSize m_sizeWithoutOptions;  // the window's size before the options opened
    KitReport m_lastReport;
    RunRequest m_request;  // of the run going or the last one
    MessageBoxHook m_messageBox;
    FolderChooser m_chooseFolder;
    CatalogueChooser m_chooseCatalogue;
    QString m_ownCatalogue;            // the user's own catalogue file, for this session only; empty: none chosen
    int m_starsShown = kBundledStars;  // the stars chosen before the current choice
    UrlOpener m_openUrl;

    QLabel* m_latitudeLabel = nullptr;
    QPushButton* m_generate = nullptr;
    QLineEdit* m_latitudeField = nullptr;
    QLabel* m_credits = nullptr;
    PlatePreview* m_preview = nullptr;
    QToolButton* m_optionsToggle = nullptr;
    QWidget* m_options = nullptr;
    QLineEdit* m_folderField = nullptr;
    QToolButton* m_folderButton = nullptr;
    QLineEdit* m_footerField = nullptr;
    QComboBox* m_starsChoice = nullptr;
    QLineEdit* m_catalogueField = nullptr;
    QToolButton* m_catalogueButton = nullptr;
    std::vector<KitOptionControl> m_optionControls;
    QLabel* m_openLinks = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_runRow = nullptr;
    QProgressBar* m_busy = nullptr;
    QPushButton* m_cancel = nullptr;
    KitRun* m_run = nullptr;
};

}  // namespace tq
