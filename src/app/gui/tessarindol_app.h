// The application: it shows the main dialog in the desktop's language, runs it
// modally and ends when the dialog is closed. Only the output folder chosen is
// kept between runs.
#pragma once

#include <QApplication>
#include <QLatin1String>

namespace tq {

// The name under which the desktop keeps the program's settings (QSettings):
// the output folder chosen last.
inline constexpr QLatin1String kSettingsKey("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

inline constexpr int kExitClosed = 0;    // the user closed the dialog
inline constexpr int kExitNoDialog = 1;  // the dialog could not be shown

class CTessarindolApp final : public QApplication {
    Q_OBJECT

public:
    CTessarindolApp(int& argc, char** argv);

    // Shows the dialog and runs it until it is closed; gives the exit status.
    int InitInstance();
};

}  // namespace tq
