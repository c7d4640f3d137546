// Grabs the dialog into a PNG: as it opens, or after one run for LATITUDE,
// optionally resized to WIDTH x HEIGHT pixels.
//   dialog_screenshot OUT.png [LATITUDE [WIDTH HEIGHT]]
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/gui/tessarindol_dlg.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: dialog_screenshot OUT.png [LATITUDE [WIDTH HEIGHT]]\n");
        return 2;
    }
    tq::CTessarindolDlg dlg;
    if (argc == 5) dlg.resize(std::atoi(argv[3]), std::atoi(argv[4]));
    dlg.show();
    QApplication::processEvents();
    if (argc >= 3) {
        dlg.latitudeField()->setText(QString::fromLocal8Bit(argv[2]));
        dlg.generateButton()->click();
        QApplication::processEvents();
    }
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
