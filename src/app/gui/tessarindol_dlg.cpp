#include "app/gui/tessarindol_dlg.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>

#include "app/gui/app_icon.h"
#include "app/gui/kit_feedback.h"
#include "app/gui/latitude_field.h"
#include "app/gui/plate_preview.h"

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
constexpr int kLabelWidth = 72;            // "nördlicher Breitengrad"
constexpr int kFieldWidth = 22;            // the latitude field
constexpr int kGap = 5;                    // between neighbouring controls
constexpr int kButtonWidth = 99;           // "Erzeuge PDF Bastelsatz"
constexpr int kCreditsWidth = 75;          // the credit line
constexpr int kPictureWidth = 85;          // the plate
constexpr int kPictureHeight = 79;         // the plate
constexpr int kPictureBottomToStatus = 4;  // the picture to the status line
constexpr int kStatusLines = 2;            // lines of text kept free for the status line: the folder, the files

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // file and folder names are never markup
    return label;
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
    m_latitudeLabel = plainLabel(QStringLiteral("nördlicher Breitengrad"), this);
    m_latitudeLabel->setMinimumWidth(du.width(kLabelWidth));
    m_generate = new QPushButton(QStringLiteral("Erzeuge PDF Bastelsatz"), this);
    m_generate->setDefault(true);  // Return in the field writes the kit too
    m_generate->setMinimumWidth(du.width(kButtonWidth));
    m_generate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_latitudeField = new QLineEdit(this);
    m_latitudeField->setFixedWidth(du.width(kFieldWidth));
    m_credits = plainLabel(QStringLiteral("N.Torrik, E.Quennick"), this);
    m_credits->setMinimumWidth(du.width(kCreditsWidth));
    m_preview = new PlatePreview(this);
    m_preview->setPreferredSize(QSize(du.width(kPictureWidth), du.height(kPictureHeight)));
    m_status = plainLabel(QString(), this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setMinimumHeight(kStatusLines * m_status->fontMetrics().lineSpacing());  // no jump after the first run
    setTabOrder(m_generate, m_latitudeField);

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
    window->addWidget(m_status);

    // The window of the arrangement above, with the status line below it.
    const QSize arrangement(du.width(kDialogWidth),
                            du.height(kDialogHeight) + m_status->minimumHeight() + window->spacing());
    resize(arrangement.expandedTo(minimumSizeHint()));

    connect(m_generate, &QPushButton::clicked, this, &CTessarindolDlg::generateKit);
    OnInitDialog();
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
    const std::optional<double> latitude = parseLatitudeField(m_latitudeField->text());
    if (!latitude) {
        m_latitudeField->setFocus();
        showMessageBox(QMessageBox::Warning, kNotANumberMessage);
        return false;
    }
    m_latitude = *latitude;
    return true;
}

void CTessarindolDlg::generateKit()
{
    // A field that does not hold a number has been reported; the kit is then
    // drawn for the latitude the member still holds.
    UpdateData(true);

    KitSettings settings;
    settings.latitude = m_latitude;
    settings.catalogue = defaultCatalogue();
    const KitReport report = tq::generateKit(settings);

    m_latitude = report.latitude;
    UpdateData(false);
    showReport(report);
}

void CTessarindolDlg::showReport(const KitReport& report)
{
    m_preview->setLatitude(report.latitude);
    m_status->setText(kitStatusText(report));
    const QString errors = kitErrorText(report);
    if (!errors.isEmpty()) showMessageBox(QMessageBox::Critical, errors);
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
