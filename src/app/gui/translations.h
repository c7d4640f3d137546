// The dialog's languages. English is the language of its texts in the
// sources; German, French, Spanish, Italian, Dutch and Portuguese come from
// translations built into the program.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace tq {

// The languages with a translation of the dialog, as ISO 639-1 codes.
QStringList dialogTranslations();

// Installs into `app` the translations for the first language of `locale`'s
// list of user interface languages that the dialog speaks (English or one of
// dialogTranslations()): the dialog's own texts, and Qt's for its standard
// dialogs where the system has them. A desktop in another language gets the
// English dialog. Gives the language chosen.
QString installDialogTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

// Removes what installDialogTranslations() installed: the dialog speaks English again.
void removeDialogTranslations(QCoreApplication& app);

}  // namespace tq
