// The application: it shows the main dialog, runs it modally and ends when
// the dialog is closed. Nothing is kept between runs.
#pragma once

#include <QApplication>
#include <QLatin1String>

namespace tq {

// The name under which the desktop would keep the program's settings; the
// program itself stores nothing there.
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
