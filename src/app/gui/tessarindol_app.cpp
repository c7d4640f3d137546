/*
 * Sets up the program's identity and translations when constructed; InitInstance then shows the
 * main dialog, runs it modally and turns the outcome into an exit status.
 */
#include "app/gui/tessarindol_app.h"

#include <QDebug>

#include "app/gui/app_icon.h"
#include "app/gui/tessarindol_dlg.h"
#include "app/gui/translations.h"

namespace tq {

CTessarindolApp::CTessarindolApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tessarindol"));
    // A default-constructed QSettings reads this name, so the remembered output folder is stored
    // under it.
    setOrganizationName(kSettingsKey);
    setWindowIcon(applicationIcon());
    installDialogTranslations(*this);
}

int CTessarindolApp::InitInstance()
{
    CTessarindolDlg dlg;
    dlg.show();
    // If show() left the dialog hidden, exec() is never reached and the program ends with
    // kExitNoDialog.
    if (!dlg.isVisible()) {
        qWarning().noquote() << QStringLiteral(
            "Warnung: Fehler bei der Dialogfelderstellung, unerwartetes Beenden der Anwendung.");
        qWarning().noquote() << QStringLiteral(
            "Warnung: Wenn Sie MFC-Steuerelemente im Dialogfeld verwenden, ist #define "
            "_AFX_NO_MFC_CONTROLS_IN_DIALOGS nicht möglich.");
        return kExitNoDialog;
    }
    // The dialog's own result is not used: every closing gives kExitClosed.
    dlg.exec();
    return kExitClosed;
}

}  // namespace tq
