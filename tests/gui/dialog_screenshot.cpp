// Grabs the dialog into a PNG: as it opens, or after one run for LATITUDE,
// optionally resized to WIDTH x HEIGHT pixels (or as small as it goes, with
// "min"), with the options open, in the language of a locale, with options
// chosen (`--choose layout=1` selects the second item of the combo box named
// "layout"; `--choose guide=1` checks the box named "guide"), and with the
// file that the star catalogue's chooser picks (`--catalogue FILE`, for
// `--choose stars=2`).
//   dialog_screenshot OUT.png [--options] [--locale LOCALE] [--catalogue FILE] [--choose NAME=N]...
//                     [LATITUDE [WIDTH HEIGHT | min]]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "app/gui/tessarindol_dlg.h"
#include "app/gui/translations.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    const bool options = args.removeAll(QStringLiteral("--options")) > 0;
    QLocale locale(QLocale::German, QLocale::Germany);
    if (const qsizetype at = args.indexOf(QStringLiteral("--locale")); at >= 0 && at + 1 < args.size()) {
        locale = QLocale(args[at + 1]);
        args.remove(at, 2);
    }
    QString catalogue;
    if (const qsizetype at = args.indexOf(QStringLiteral("--catalogue")); at >= 0 && at + 1 < args.size()) {
        catalogue = args[at + 1];
        args.remove(at, 2);
    }
    QStringList choices;
    for (qsizetype at; (at = args.indexOf(QStringLiteral("--choose"))) >= 0 && at + 1 < args.size();) {
        choices.append(args[at + 1]);
        args.remove(at, 2);
    }
    if (args.size() < 1 || args.size() > 4) {
        std::fprintf(
            stderr,
            "usage: dialog_screenshot OUT.png [--options] [--locale LOCALE] [--catalogue FILE] [--choose NAME=N]... "
            "[LATITUDE [WIDTH HEIGHT | min]]\n");
        return 2;
    }
    tq::installDialogTranslations(app, locale);
    tq::CTessarindolDlg dlg;
    if (!catalogue.isEmpty()) dlg.setCatalogueChooser([&catalogue](const QString&) { return catalogue; });
    for (const QString& choice : choices) {
        const QString name = choice.section(QLatin1Char('='), 0, 0);
        const int value = choice.section(QLatin1Char('='), 1).toInt();
        if (auto* box = dlg.findChild<QComboBox*>(name)) box->setCurrentIndex(value);
        if (auto* box = dlg.findChild<QCheckBox*>(name)) box->setChecked(value != 0);
    }
    dlg.optionsToggle()->setChecked(options);
    dlg.show();
    QApplication::processEvents();
    if (args.size() >= 2) {
        dlg.latitudeField()->setText(args[1]);
        dlg.generateButton()->click();
        while (dlg.writing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (args.size() == 3 && args[2] == QStringLiteral("min")) dlg.resize(1, 1);
    if (args.size() == 4) dlg.resize(args[2].toInt(), args[3].toInt());
    QApplication::processEvents();
    return dlg.grab().save(args[0]) ? 0 : 1;
}
