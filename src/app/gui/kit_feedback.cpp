#include "app/gui/kit_feedback.h"

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QStringList>

namespace tq {
namespace {

QString displayPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

// The full path of a page: pages without a folder go to the current one.
std::filesystem::path fullPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full;
}

}  // namespace

QString kitStatusText(const KitReport& report)
{
    QStringList written;
    QStringList failed;
    std::filesystem::path folder;
    for (const PageOutcome& page : report.pages) {
        folder = fullPath(page.path).parent_path();
        (page.error ? failed : written).append(displayPath(page.path.filename()));
    }

    QStringList lines;
    if (!written.isEmpty())
        lines.append(
            QStringLiteral("Geschrieben in %1:\n%2").arg(displayPath(folder), written.join(QStringLiteral(", "))));
    if (written.isEmpty())
        lines.append(
            QStringLiteral("Nicht geschrieben in %1:\n%2").arg(displayPath(folder), failed.join(QStringLiteral(", "))));
    else if (!failed.isEmpty())
        lines.append(QStringLiteral("Nicht geschrieben: %1").arg(failed.join(QStringLiteral(", "))));
    for (const std::string& warning : report.warnings) lines.append(QString::fromStdString(warning));
    return lines.join(QLatin1Char('\n'));
}

QString kitErrorText(const KitReport& report)
{
    QStringList lines;
    for (const PageOutcome& page : report.pages)
        if (page.error)
            lines.append(QStringLiteral("%1: %2").arg(displayPath(fullPath(page.path)),
                                                      QString::fromLocal8Bit(page.error.message())));
    if (lines.isEmpty()) return {};
    const QString heading = lines.size() == 1
                                ? QStringLiteral("Diese Seite des Bastelsatzes wurde nicht geschrieben:")
                                : QStringLiteral("Diese Seiten des Bastelsatzes wurden nicht geschrieben:");
    return heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

}  // namespace tq
