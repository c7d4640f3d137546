// The main window: a field for the northern latitude, the one button that
// writes the kit into the current folder, and a live picture of the latitude
// plate that the kit's front page will carry.
//
// The dialog only moves the latitude between its field and the driver and
// shows what came of a run; the geometry is all in the driver and the plates.
#pragma once

#include <functional>

#include <QDialog>
#include <QLatin1String>
#include <QMessageBox>
#include <QString>

#include "app/kit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class PlatePreview;

// Shown when the latitude field does not hold a number.
inline constexpr QLatin1String kNotANumberMessage("Geben Sie eine Zahl ein.");

class CTessarindolDlg final : public QDialog {
    Q_OBJECT

public:
    // Shows a modal message box. The dialog's own opens a QMessageBox and
    // waits for it; tests put in one that records the message instead.
    using MessageBoxHook = std::function<void(QMessageBox::Icon icon, const QString& text)>;

    explicit CTessarindolDlg(QWidget* parent = nullptr);

    double latitude() const { return m_latitude; }
    void setMessageBoxHook(MessageBoxHook hook) { m_messageBox = std::move(hook); }

    QPushButton* generateButton() const { return m_generate; }
    QLineEdit* latitudeField() const { return m_latitudeField; }
    PlatePreview* platePreview() const { return m_preview; }
    QLabel* statusLine() const { return m_status; }

public slots:
    // One run, for a click of the button: field to member, the driver (which
    // adjusts the latitude and writes the three pages), member to field, and
    // what came of it.
    void generateKit();

private:
    void OnInitDialog();
    // Moves the latitude between the field and m_latitude: into the member when
    // `saveAndValidate`, else into the field. A field that does not hold a number
    // leaves the member as it was, says so in a message box and gives false.
    bool UpdateData(bool saveAndValidate);
    void showReport(const KitReport& report);
    void showMessageBox(QMessageBox::Icon icon, const QString& text);

    double m_latitude = 0;  // degrees north
    MessageBoxHook m_messageBox;

    QLabel* m_latitudeLabel = nullptr;
    QPushButton* m_generate = nullptr;
    QLineEdit* m_latitudeField = nullptr;
    QLabel* m_credits = nullptr;
    PlatePreview* m_preview = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace tq
