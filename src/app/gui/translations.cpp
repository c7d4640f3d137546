/*
 * Picks the first user interface language the dialog speaks and installs the dialog's own
 * translation for it from the resources, plus Qt's base translation from the system's translation
 * folder. Each installed translator is tagged and parented to the application, which is how
 * removal finds exactly these and no others. Installing always removes the earlier set first, so
 * calling it again switches language cleanly.
 */
#include "app/gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tq {
namespace {

const QString kSourceLanguage = QStringLiteral("en");         // the language of the texts in the sources
const QString kTranslationFolder = QStringLiteral(":/i18n");  // the resources built from the .ts files
const QString kTranslationName = QStringLiteral("tessarindol");
const char kTranslatorTag[] = "tessarindolTranslator";  // marks the translators installed here

// "de-DE", "pt_BR", "en" to "de", "pt", "en".
QString languageCode(const QString& uiLanguage)
{
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

void install(QCoreApplication& app, QTranslator* translator)
{
    // The tag is what removeDialogTranslations() looks for; other translators of the application
    // are left alone.
    translator->setProperty(kTranslatorTag, true);
    QCoreApplication::installTranslator(translator);
    translator->setParent(&app);
}

}  // namespace

QStringList dialogTranslations()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pt")};
}

QString installDialogTranslations(QCoreApplication& app, const QLocale& locale)
{
    // Without this, a second call would stack a new language's translators over the old ones.
    removeDialogTranslations(app);
    QString language = kSourceLanguage;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString code = languageCode(uiLanguage);
        // English counts as a match, so a list giving "en" before "de" keeps the source texts.
        if (code == kSourceLanguage || dialogTranslations().contains(code)) {
            language = code;
            break;
        }
    }

    if (language != kSourceLanguage) {
        auto* own = new QTranslator(&app);
        if (own->load(kTranslationName + QLatin1Char('_') + language, kTranslationFolder))
            install(app, own);
        else
            delete own;
    }
    // Qt's own texts: the buttons of message boxes, the folder chooser.
    auto* qt = new QTranslator(&app);
    // Tried even for English; where the system lacks the file, Qt's standard dialogs keep their
    // own texts.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(app, qt);
    else
        delete qt;
    return language;
}

void removeDialogTranslations(QCoreApplication& app)
{
    // Direct children suffice, since install() parents each translator to the application.
    for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        if (translator->property(kTranslatorTag).toBool()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
}

}  // namespace tq
