#include "app/gui/tessarindol_dlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QToolButton>

#include <cmath>

#include "app/catalogue_file.h"
#include "app/gui/app_icon.h"
#include "app/gui/kit_feedback.h"
#include "app/gui/kit_run.h"
#include "app/gui/latitude_field.h"
#include "app/gui/plate_preview.h"
#include "drawing/windows1252.h"
#include "sheets/placed_sheets.h"
#include "zones/zones.h"

namespace tq {
namespace {

// The window is laid out in dialog units, which follow the dialog's font: a
// horizontal unit is a quarter of the average width of a letter, a vertical
// unit an eighth of the height of a line.
struct DialogUnits {
    double x;  // pixels per horizontal dialog unit
    double y;  // pixels per vertical dialog unit

    int width(int units) const { return qRound(units * x); }
    int height(int units) const { return qRound(units * y); }
};

constexpr int kLettersPerAverage = 52;    // the average letter is taken over A-Z and a-z
constexpr int kQuartersPerCharacter = 4;  // horizontal dialog units per average letter
constexpr int kEighthsPerLine = 8;        // vertical dialog units per line height

DialogUnits dialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double letter =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        kLettersPerAverage;
    return {letter / kQuartersPerCharacter, metrics.height() / kEighthsPerLine};
}

// The arrangement, in dialog units. The left column holds the texts, the
// button and the field; the picture fills the right and grows with the window.
constexpr int kDialogWidth = 203;          // the whole window
constexpr int kDialogHeight = 93;          // the whole window but the status line
constexpr int kMarginLeft = 7;             // left edge to the texts and the button
constexpr int kMarginTop = 1;              // top edge to the picture
constexpr int kMarginRight = 7;            // picture to the right edge
constexpr int kMarginBottom = 7;           // status line to the bottom edge
constexpr int kFieldTop = 11;              // top edge to the latitude field
constexpr int kLabelWidth = 72;            // the latitude's label, in German "nördlicher Breitengrad"
constexpr int kFieldWidth = 22;            // the latitude field
constexpr int kGap = 5;                    // between neighbouring controls
constexpr int kButtonWidth = 99;           // the button, in German "Erzeuge PDF Bastelsatz"
constexpr int kCreditsWidth = 75;          // the credit line
constexpr int kPictureWidth = 85;          // the plate
constexpr int kPictureHeight = 79;         // the plate
constexpr int kPictureBottomToStatus = 4;  // the picture to the status line
constexpr int kStatusLines = 2;            // lines of text kept free for the status line: the folder, the files
constexpr int kFolderFieldWidth = 120;     // the output folder's path, at least

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // file and folder names are never markup
    return label;
}

const QString kFolderLink = QStringLiteral("folder");

// The folder the dialog writes to when none has been chosen: the current one.
QString startFolder() { return QDir::currentPath(); }

// The output folder remembered from an earlier run, if it is still a folder.
QString rememberedFolder()
{
    const QString folder = QSettings().value(QLatin1String(kOutputFolderKey)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : startFolder();
}

}  // namespace

CTessarindolDlg::CTessarindolDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tessarindol"));
    setWindowIcon(applicationIcon());
    // Caption, system menu and close box; no minimise or maximise box, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const DialogUnits du = dialogUnits(font());

    // Created in tab order: the button comes before the field.
    m_latitudeLabel = plainLabel(tr("northern latitude"), this);
    m_latitudeLabel->setObjectName(QStringLiteral("latitudeLabel"));
    m_latitudeLabel->setMinimumWidth(du.width(kLabelWidth));
    m_generate = new QPushButton(this);
    m_generate->setDefault(true);  // Return in the field writes the kit too
    m_generate->setMinimumWidth(du.width(kButtonWidth));
    m_generate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_latitudeField = new QLineEdit(this);
    m_latitudeField->setObjectName(QStringLiteral("latitude"));
    m_latitudeField->setFixedWidth(du.width(kFieldWidth));
    m_credits = plainLabel(QStringLiteral("N.Torrik, E.Quennick"), this);
    m_credits->setObjectName(QStringLiteral("credits"));
    m_credits->setMinimumWidth(du.width(kCreditsWidth));
    m_preview = new PlatePreview(this);
    m_preview->setPreferredSize(QSize(du.width(kPictureWidth), du.height(kPictureHeight)));

    // The options, closed at the start so that the window keeps its classic look.
    m_optionsToggle = new QToolButton(this);
    m_optionsToggle->setText(tr("Options"));
    m_optionsToggle->setCheckable(true);
    m_optionsToggle->setAutoRaise(true);
    m_optionsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_optionsToggle->setArrowType(Qt::RightArrow);
    m_options = new QWidget(this);
    auto* form = new QFormLayout(m_options);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_folderField = new QLineEdit(m_options);
    m_folderField->setReadOnly(true);
    m_folderField->setMinimumWidth(du.width(kFolderFieldWidth));
    m_folderButton = new QToolButton(m_options);
    m_folderButton->setText(tr("Choose…"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderField, 1);
    folderRow->addWidget(m_folderButton);
    form->addRow(tr("Output folder"), folderRow);
    m_footerField = new QLineEdit(QString::fromUtf8(kDefaultFooter.data(), kDefaultFooter.size()), m_options);
    m_footerField->setObjectName(QStringLiteral("footer"));
    form->addRow(tr("Footer"), m_footerField);
    // The stars of the rete: the catalogue installed with the program, none
    // (a rete without stars, as --no-stars), or a catalogue file of the
    // user's own (as --stars FILE), whose path is shown beside the choice.
    m_starsChoice = new QComboBox(m_options);
    m_starsChoice->setObjectName(QStringLiteral("stars"));  // both "stars" and "noStars"
    m_starsChoice->addItem(tr("bundled catalogue"));
    m_starsChoice->addItem(tr("none (rete without stars)"));
    m_starsChoice->addItem(tr("own catalogue…"));
    m_catalogueField = new QLineEdit(m_options);
    m_catalogueField->setObjectName(QStringLiteral("catalogue"));
    m_catalogueField->setReadOnly(true);
    m_catalogueButton = new QToolButton(m_options);
    m_catalogueButton->setObjectName(QStringLiteral("chooseCatalogue"));
    m_catalogueButton->setText(tr("Choose…"));
    auto* starsRow = new QHBoxLayout;
    starsRow->addWidget(m_starsChoice);
    starsRow->addWidget(m_catalogueField, 1);
    starsRow->addWidget(m_catalogueButton);
    m_catalogueField->setVisible(false);
    m_catalogueButton->setVisible(false);
    form->addRow(tr("Stars"), starsRow);
    m_optionControls = makeKitOptionControls(m_options);
    for (const KitOptionControl& control : m_optionControls) {
        control.show(KitOptions{});
        form->addRow(control.label, control.widget);
        control.onChange([this] { optionsChanged(); });
    }
    m_options->setVisible(false);

    m_openLinks = new QLabel(this);
    m_openLinks->setTextFormat(Qt::RichText);  // built from escaped names only
    m_openLinks->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_openLinks->setVisible(false);
    m_status = plainLabel(QString(), this);
    // Not wrapped: a folder's path cannot be broken between words, and the
    // window widens to show every line of the status whole.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setMinimumHeight(kStatusLines * m_status->fontMetrics().lineSpacing());  // no jump after the first run
    // Beneath the status line while a kit is being written.
    m_runRow = new QWidget(this);
    auto* runRow = new QHBoxLayout(m_runRow);
    runRow->setContentsMargins(0, 0, 0, 0);
    m_busy = new QProgressBar(m_runRow);
    m_busy->setRange(0, 0);  // no measure of the run's progress: the bar only moves
    m_busy->setTextVisible(false);
    m_cancel = new QPushButton(tr("Cancel"), m_runRow);
    m_cancel->setAutoDefault(false);  // Return keeps to the button that writes
    runRow->addWidget(m_busy, 1);
    runRow->addWidget(m_cancel);
    m_runRow->setVisible(false);
    m_run = new KitRun(this);
    setTabOrder(m_generate, m_latitudeField);
    setTabOrder(m_latitudeField, m_optionsToggle);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(du.width(kGap));
    fieldRow->addWidget(m_latitudeLabel);
    fieldRow->addWidget(m_latitudeField);

    auto* left = new QVBoxLayout;
    left->setSpacing(du.height(kGap));
    left->addSpacing(du.height(kFieldTop - kMarginTop));
    left->addLayout(fieldRow);
    left->addWidget(m_generate);
    left->addStretch(1);
    left->addWidget(m_credits);
    left->addSpacing(du.height(kGap));

    auto* top = new QHBoxLayout;
    top->setSpacing(du.width(kGap));
    top->addLayout(left);
    top->addWidget(m_preview, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(du.width(kMarginLeft), du.height(kMarginTop), du.width(kMarginRight),
                               du.height(kMarginBottom));
    window->setSpacing(du.height(kPictureBottomToStatus));
    window->addLayout(top, 1);
    window->addWidget(m_optionsToggle, 0, Qt::AlignLeft);
    window->addWidget(m_options);
    window->addWidget(m_status);
    window->addWidget(m_runRow);
    window->addWidget(m_openLinks);

    // The window of the arrangement above, with the options' toggle and the
    // status line below it.
    const QSize arrangement(du.width(kDialogWidth), du.height(kDialogHeight) + m_optionsToggle->sizeHint().height() +
                                                        m_status->minimumHeight() + 2 * window->spacing());
    resize(arrangement.expandedTo(minimumSizeHint()));

    connect(m_generate, &QPushButton::clicked, this, &CTessarindolDlg::generateKit);
    connect(m_latitudeField, &QLineEdit::textChanged, this, &CTessarindolDlg::previewTypedLatitude);
    connect(m_optionsToggle, &QToolButton::toggled, this, &CTessarindolDlg::showOptions);
    connect(m_folderButton, &QToolButton::clicked, this, &CTessarindolDlg::chooseFolder);
    connect(m_starsChoice, &QComboBox::currentIndexChanged, this, &CTessarindolDlg::starsChosen);
    connect(m_catalogueButton, &QToolButton::clicked, this, &CTessarindolDlg::chooseCatalogue);
    connect(m_openLinks, &QLabel::linkActivated, this, &CTessarindolDlg::openLink);
    connect(m_cancel, &QPushButton::clicked, this, &CTessarindolDlg::cancelRun);
    connect(m_run, &KitRun::waiting, this, &CTessarindolDlg::showLockWait);
    connect(m_run, &KitRun::finished, this, &CTessarindolDlg::runEnded);
    showOutputFolder(rememberedFolder());
    optionsChanged();
    OnInitDialog();
}

std::optional<std::string> CTessarindolDlg::footerText(const KitOptions& options, QString& problem) const
{
    const Windows1252Text converted = utf8ToWindows1252(m_footerField->text().toStdString());
    if (converted.unshowable) {
        problem = tr("The footer holds the character %1, which the page font cannot show.")
                      .arg(QString::fromStdString(describeCharacter(*converted.unshowable)));
        return std::nullopt;
    }
    const FooterFit fit = footerFit(converted.text, options);
    if (!fit.fits()) {
        problem = tr("The footer does not fit on the page: it is %1 pt wide, and between its start and the edge of the "
                     "sheet there is room for %2 pt (%3 mm), the first %4 of its %5 characters.")
                      .arg(locale().toString(fit.width, 'f', 1), locale().toString(fit.room, 'f', 1),
                           locale().toString(fit.room * 25.4 / 72, 'f', 1))
                      .arg(fit.fittingCharacters)
                      .arg(fit.characters);
        return std::nullopt;
    }
    return converted.text;
}

QString CTessarindolDlg::sheetProblemText(const KitOptions& options) const
{
    if (options.paper == Paper::custom && options.customSheet.width == 0)
        return tr("The custom paper is not a size: type width x height in mm, e.g. 600x400, each side 100 to 3500 mm.");
    if (!placedOnSheets(options)) return {};
    const SheetPlan plan = planSheets(options);
    if (plan.problem.empty()) return {};
    if (plan.neededWidth == 0)
        return tr("The parts need more than %1 sheets; choose a larger paper.").arg(kMaxPlacedSheets);
    const QString least = tr("The parts do not fit on the paper: it must be at least %1 × %2 mm.")
                              .arg(std::ceil(plan.neededWidth * kMillimetresPerPoint))
                              .arg(std::ceil(plan.neededHeight * kMillimetresPerPoint));
    KitOptions named;
    if (const std::optional<Paper> paper = paperFromName(plan.neededPaper))
        named.paper = *paper;
    else
        return least;
    return least + QLatin1Char(' ') +
           tr("The smallest paper of the list that holds them: %1.").arg(QString::fromStdString(paperTitle(named)));
}

QString CTessarindolDlg::notANumberMessage() { return tr("Enter a number."); }

KitOptions CTessarindolDlg::kitOptions() const
{
    KitOptions options;
    for (const KitOptionControl& control : m_optionControls) control.read(options);
    return options;
}

void CTessarindolDlg::OnInitDialog()
{
    m_latitude = kDefaultLatitude;
    UpdateData(false);
    m_preview->setLatitude(m_latitude);
    m_generate->setFocus();  // the first control of the tab order
}

bool CTessarindolDlg::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        m_latitudeField->setText(formatLatitudeField(m_latitude));
        return true;
    }
    const std::optional<FieldLatitude> latitude = parseFieldLatitude(m_latitudeField->text());
    if (!latitude) {
        showMessageBox(QMessageBox::Warning, notANumberMessage());
        return false;
    }
    m_latitude = latitude->degrees;
    if (latitude->hemisphere) chooseHemisphere(*latitude->hemisphere);
    return true;
}

void CTessarindolDlg::chooseHemisphere(Hemisphere hemisphere)
{
    // A sign or a letter typed with the latitude sets the hemisphere's
    // selector, as the command line takes them.
    KitOptions options = kitOptions();
    if (options.hemisphere == hemisphere) return;
    options.hemisphere = hemisphere;
    for (const KitOptionControl& control : m_optionControls) {
        const QSignalBlocker quiet(control.widget);
        control.show(options);
    }
    optionsChanged();
}

void CTessarindolDlg::refuse(const QString& problem)
{
    m_status->setText(tr("Nothing written: %1").arg(problem));
    m_openLinks->setVisible(false);
    showMessageBox(QMessageBox::Critical, problem);
}

bool CTessarindolDlg::writing() const { return m_run->running(); }

void CTessarindolDlg::generateKit()
{
    if (writing()) return;  // one run at a time
    const QString typed = m_latitudeField->text();
    if (!UpdateData(true)) {
        // Nothing is written for a latitude nobody typed: the text stays,
        // selected, for the user to correct.
        m_status->setText(tr("Nothing written: the latitude is not a number."));
        m_openLinks->setVisible(false);
        m_latitudeField->setFocus();
        m_latitudeField->selectAll();
        return;
    }
    const double read = m_latitude;

    KitSettings settings;
    settings.latitude = m_latitude;
    settings.options = kitOptions();
    // The zone field as --zone: beside a town an emptied one names no zone,
    // and a zone that cannot be read writes nothing (the revised layout's only).
    if (const auto* zoneField = findChild<QLineEdit*>(QStringLiteral("zone"));
        zoneField && settings.options.layout == Layout::revised) {
        const std::string zoneText = zoneField->text().trimmed().toStdString();
        QString problem;
        if (zoneText.empty() && !settings.options.place.name.empty()) {
            problem =
                tr("The time zone is empty: type the town's zone (such as Europe/Berlin) or an offset from UTC "
                   "(such as +01:00).");
        } else if (!zoneText.empty()) {
            ZoneReading zone = readZone(zoneText);
            if (zone.rules)
                settings.zone = std::move(zone.rules);
            else
                problem = QString::fromStdString(zone.problem);
        }
        if (!problem.isEmpty()) return refuse(problem);
    }
    if (const QString problem = sheetProblemText(settings.options); !problem.isEmpty()) return refuse(problem);
    QString footerProblem;
    const std::optional<std::string> footer = footerText(settings.options, footerProblem);
    if (!footer) return refuse(footerProblem);
    settings.footerText = *footer;
    settings.outputDir = QFile::encodeName(m_outputFolder).toStdString();
    // The user's own catalogue is read as --stars FILE reads it, for either
    // hemisphere and layout: one that cannot be used writes nothing.
    std::optional<std::filesystem::path> catalogueName;
    if (m_starsChoice->currentIndex() == kOwnStars) {
        const std::filesystem::path file = QFile::encodeName(m_ownCatalogue).toStdString();
        CatalogueText text = readCatalogueFile(file);
        if (text.refusal != CatalogueRefusal::none) return refuse(catalogueRefusalText(text, displayPath(file)));
        settings.catalogue = file;
        settings.catalogueText = std::move(text.bytes);
        catalogueName = file.filename();  // the field beside the choice shows the whole path
    }
    const bool withStars = m_starsChoice->currentIndex() == kBundledStars;
    if (withStars) settings.catalogue = defaultCatalogue(settings.options.hemisphere, settings.options.layout);
    if (withStars && !settings.catalogue) {
        // A rete that lost its stars unasked is no kit; the user is told
        // where the catalogue was looked for, and how to draw none.
        const QString message =
            noCatalogueText(catalogueSearchPlaces(settings.options.hemisphere, settings.options.layout)) +
            QLatin1Char('\n') + tr("Under “Stars” in the options the rete can be drawn without stars.");
        m_status->setText(message);
        m_openLinks->setVisible(false);
        showMessageBox(QMessageBox::Critical, message);
        return;
    }
    // The catalogue is read here, so that a catalogue that cannot be used is
    // told in the dialog's language; the rete is then drawn without stars.
    QString catalogueProblem;
    if (withStars) {
        CatalogueText text = readCatalogueFile(*settings.catalogue);
        if (text.problem.empty()) {
            settings.catalogueText = std::move(text.bytes);
        } else {
            catalogueProblem =
                tr("%1 cannot be used; the rete is drawn without stars.").arg(displayPath(*settings.catalogue));
            settings.catalogue.reset();
        }
        catalogueName = settings.catalogue;
    }
    m_request = {.typed = typed,
                 .read = read,
                 .catalogue = catalogueName,
                 .catalogueProblem = catalogueProblem,
                 .folder = settings.outputDir,
                 .buttonHadFocus = m_generate->hasFocus()};
    m_status->setText(tr("Writing the kit into the folder %1 …").arg(displayPath(settings.outputDir)));
    m_openLinks->setVisible(false);
    showWriting(true);
    m_run->start(std::move(settings));
}

void CTessarindolDlg::cancelRun()
{
    if (!writing()) return;
    m_run->cancel();
    m_cancel->setEnabled(false);  // once is enough; the run ends at its next look
}

void CTessarindolDlg::showWriting(bool writing)
{
    m_generate->setEnabled(!writing);
    m_cancel->setEnabled(writing);
    m_runRow->setVisible(writing);
}

void CTessarindolDlg::showLockWait()
{
    m_status->setText(tr("Waiting for another run writing into the folder %1 …").arg(displayPath(m_request.folder)));
}

void CTessarindolDlg::runEnded(const KitReport& report)
{
    showWriting(false);
    if (m_request.buttonHadFocus) m_generate->setFocus();
    if (report.cancelled) {
        m_status->setText(tr("Cancelled: nothing was written."));
        m_openLinks->setVisible(false);
        return;
    }
    m_latitude = report.latitude;
    UpdateData(false);
    m_lastReport = report;
    showReport(report, m_request.catalogue, m_request.typed, m_request.read);
    if (!m_request.catalogueProblem.isEmpty())
        m_status->setText(m_status->text() + QLatin1Char('\n') + m_request.catalogueProblem);
}

void CTessarindolDlg::showReport(const KitReport& report, const std::optional<std::filesystem::path>& catalogue,
                                 const QString& typed, double read)
{
    m_preview->setLatitude(report.latitude);

    QStringList lines;
    const QString note = latitudeNote(typed, read, report.latitude);
    if (!note.isEmpty()) lines.append(note);
    lines.append(kitStatusText(report, catalogue));
    m_status->setText(lines.join(QLatin1Char('\n')));

    QStringList links{QStringLiteral("<a href=\"%1\">%2</a>").arg(kFolderLink, tr("folder").toHtmlEscaped())};
    for (const PageOutcome& page : report.pages)
        if (!page.error) {
            const QString name = displayPath(page.path.filename()).toHtmlEscaped();
            links.append(QStringLiteral("<a href=\"%1\">%1</a>").arg(name));
        }
    m_openLinks->setText(tr("Open:") + QLatin1Char(' ') + links.join(QStringLiteral(" · ")));
    m_openLinks->setVisible(!report.pages.empty());

    const QString errors = kitErrorText(report);
    if (!errors.isEmpty()) showMessageBox(QMessageBox::Critical, errors);
}

void CTessarindolDlg::openLink(const QString& key)
{
    std::filesystem::path path;
    if (key == kFolderLink) {
        path = fullPath(QFile::encodeName(m_outputFolder).toStdString());
    } else {
        for (const PageOutcome& page : m_lastReport.pages)
            if (!page.error && displayPath(page.path.filename()) == key) path = fullPath(page.path);
    }
    if (path.empty()) return;
    const QUrl url = QUrl::fromLocalFile(displayPath(path));
    const bool opened = m_openUrl ? m_openUrl(url) : QDesktopServices::openUrl(url);
    if (!opened) showMessageBox(QMessageBox::Warning, tr("%1 could not be opened.").arg(displayPath(path)));
}

void CTessarindolDlg::setOutputFolder(const QString& folder)
{
    showOutputFolder(folder);
    QSettings().setValue(QLatin1String(kOutputFolderKey), m_outputFolder);
}

void CTessarindolDlg::showOutputFolder(const QString& folder)
{
    m_outputFolder = QDir::cleanPath(QDir(folder).absolutePath());
    m_folderField->setText(QDir::toNativeSeparators(m_outputFolder));
    m_folderField->setToolTip(m_folderField->text());
}

void CTessarindolDlg::chooseFolder()
{
    const QString folder =
        m_chooseFolder ? m_chooseFolder(m_outputFolder)
                       : QFileDialog::getExistingDirectory(this, tr("Choose the output folder"), m_outputFolder);
    if (!folder.isEmpty()) setOutputFolder(folder);
}

bool CTessarindolDlg::chooseCatalogue()
{
    const QString start = m_ownCatalogue.isEmpty() ? m_outputFolder : QFileInfo(m_ownCatalogue).absolutePath();
    const QString file = m_chooseCatalogue ? m_chooseCatalogue(start)
                                           : QFileDialog::getOpenFileName(this, tr("Choose a star catalogue"), start,
                                                                          tr("Star catalogues (*.txt);;All files (*)"));
    if (file.isEmpty()) return false;
    m_ownCatalogue = QFileInfo(file).absoluteFilePath();
    m_catalogueField->setText(QDir::toNativeSeparators(m_ownCatalogue));
    m_catalogueField->setToolTip(m_catalogueField->text());
    return true;
}

void CTessarindolDlg::starsChosen(int index)
{
    if (index == kOwnStars && m_ownCatalogue.isEmpty() && !chooseCatalogue()) {
        // No file, no own catalogue: the choice before stays.
        const QSignalBlocker quiet(m_starsChoice);
        m_starsChoice->setCurrentIndex(m_starsShown);
        return;
    }
    m_starsShown = index;
    m_catalogueField->setVisible(index == kOwnStars);
    m_catalogueButton->setVisible(index == kOwnStars);
}

void CTessarindolDlg::showOptions(bool open)
{
    // The window grows by the section, so that the picture keeps its size,
    // and takes its former size again when the section closes.
    m_optionsToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    if (open == m_options->isVisible()) return;
    if (open) m_sizeWithoutOptions = size();
    const int section = m_options->sizeHint().height() + layout()->spacing();
    m_options->setVisible(open);
    layout()->activate();
    const QSize wanted = open ? QSize(width(), height() + section) : m_sizeWithoutOptions;
    resize(wanted.expandedTo(minimumSizeHint()));
}

void CTessarindolDlg::previewTypedLatitude()
{
    // The plate for the value that the button would draw; nothing is written.
    if (const std::optional<FieldLatitude> latitude = parseFieldLatitude(m_latitudeField->text())) {
        if (latitude->hemisphere) chooseHemisphere(*latitude->hemisphere);
        m_preview->setLatitude(adjustLatitude(latitude->degrees));
    }
}

void CTessarindolDlg::optionsChanged()
{
    // An option may bear on another's control (the revised layout holds the
    // guide page): every control shows the options as they now are.
    KitOptions options = kitOptions();
    // A town just chosen brings its latitude into the field and its hemisphere.
    if (options.place.latitude != m_placeLatitude) {
        m_placeLatitude = options.place.latitude;
        if (m_placeLatitude) {
            // As on the command line: a latitude that rounds to the equator is the northern kit.
            const double drawn = adjustLatitude(std::fabs(*m_placeLatitude));
            options.hemisphere = *m_placeLatitude < 0 && drawn != 0 ? Hemisphere::south : Hemisphere::north;
            m_latitudeField->setText(formatLatitudeField(drawn));
        }
    }
    for (const KitOptionControl& control : m_optionControls) {
        const QSignalBlocker quiet(control.widget);
        control.show(options);
    }

    const QString format = QString::fromLatin1(formatName(options.format)).toUpper();
    m_generate->setText(tr("Generate %1 kit").arg(format));
    const bool south = options.hemisphere == Hemisphere::south;
    m_latitudeLabel->setText(south ? tr("southern latitude") : tr("northern latitude"));
    m_preview->setKitOptions(options);
}

void CTessarindolDlg::showMessageBox(QMessageBox::Icon icon, const QString& text)
{
    if (m_messageBox) {
        m_messageBox(icon, text);
        return;
    }
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tq
