// The dialog tests need one QApplication for the whole program. Without a
// display they run on the offscreen platform, which CTest also sets. The
// settings the dialog keeps go to a folder of the test's own, never to the
// user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tessarindol tests"));
    QApplication::setApplicationName(QStringLiteral("gui_test"));
    const QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settings.path());
    return RUN_ALL_TESTS();
}
