#include "app/gui/kit_feedback.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QFile>

#include "app/gui/latitude_field.h"
#include "drawing/windows1252.h"

namespace tq {
namespace {

constexpr double kLowestLatitude = 0;    // degrees: the equator
constexpr double kHighestLatitude = 90;  // degrees: the pole
constexpr int kListedRecords = 5;        // record numbers named in the one line about names left out

}  // namespace

QString displayPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path fullPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full;
}

QString latitudeNote(const QString& typed, double read, double drawn)
{
    if (read == drawn) return {};
    const QString from = typed.trimmed();
    const QString to = formatLatitudeField(drawn);
    if (read > kHighestLatitude)
        return QCoreApplication::translate("tq::KitFeedback", "%1 wird als %2 gezeichnet: höchstens 90°.")
            .arg(from, to);
    if (read < kLowestLatitude)
        return QCoreApplication::translate("tq::KitFeedback", "%1 wird als %2 gezeichnet: mindestens 0°.")
            .arg(from, to);
    return QCoreApplication::translate("tq::KitFeedback", "%1 wird als %2 gezeichnet: auf 0,1° gerundet.")
        .arg(from, to);
}

QString systemErrorText(std::error_code error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return QCoreApplication::translate("tq::KitFeedback", "keine Berechtigung");
    if (error == std::errc::no_such_file_or_directory)
        return QCoreApplication::translate("tq::KitFeedback", "Ordner nicht gefunden");
    if (error == std::errc::not_a_directory) return QCoreApplication::translate("tq::KitFeedback", "kein Ordner");
    if (error == std::errc::is_a_directory)
        return QCoreApplication::translate("tq::KitFeedback", "ein Ordner steht im Weg");
    if (error == std::errc::no_space_on_device)
        return QCoreApplication::translate("tq::KitFeedback", "kein Platz mehr auf dem Datenträger");
    if (error == std::errc::read_only_file_system)
        return QCoreApplication::translate("tq::KitFeedback", "schreibgeschützter Datenträger");
    if (error == std::errc::filename_too_long) return QCoreApplication::translate("tq::KitFeedback", "Name zu lang");
    return QCoreApplication::translate("tq::KitFeedback", "Systemfehler %1").arg(error.value());
}

QStringList catalogueWarningTexts(const CatalogueReport& report, const QString& name)
{
    QStringList warnings;
    for (const int record : report.skippedRecords) {
        const bool oversized = std::find(report.oversizedRecords.begin(), report.oversizedRecords.end(), record) !=
                               report.oversizedRecords.end();
        warnings.append((oversized ? QCoreApplication::translate("tq::KitFeedback",
                                                                 "%1: Datensatz %2 wird nicht gezeichnet: seine "
                                                                 "Helligkeit ergäbe ein Kreuz größer als die Seite.")
                                   : QCoreApplication::translate("tq::KitFeedback",
                                                                 "%1: Datensatz %2 wird nicht gezeichnet: sein Stern "
                                                                 "läge außerhalb der Seite (Deklination südlich von "
                                                                 "etwa −50°)."))
                            .arg(name)
                            .arg(record));
    }

    // The revised rete leaves out a name that finds no free place beside its
    // star: one line for all of them, however many a crowded catalogue has.
    const auto unplaced = static_cast<int>(report.unplacedNames.size());
    if (unplaced == 1)
        warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                    "%1: Der Name von Datensatz %2 findet keinen freien Platz neben "
                                                    "seinem Stern und wird weggelassen.")
                            .arg(name, QString::number(report.unplacedNames.front())));
    else if (unplaced > 1) {
        QStringList records;
        for (int k = 0; k < unplaced && k < kListedRecords; ++k)
            records.append(QString::number(report.unplacedNames[static_cast<std::size_t>(k)]));
        if (unplaced > kListedRecords) records.append(QStringLiteral("…"));
        warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                    "%1: %2 Sternnamen finden keinen freien Platz neben ihrem Stern "
                                                    "und werden weggelassen (Datensätze %3).")
                            .arg(name, QString::number(unplaced), records.join(QStringLiteral(", "))));
    }

    const int at = report.stoppedAtRecord;
    switch (report.stopReason) {
        case RecordRead::complete:
        case RecordRead::endOfCatalogue:
            break;
        case RecordRead::notANumber:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Datensatz %2 enthält keine Zahl, wo eine stehen muss; "
                                                        "ab ihm wird nichts gezeichnet.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::incomplete:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Datensatz %2 endet vor seinen sechs Zahlen und wird nicht "
                                                        "gezeichnet.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::skippedTextTooLong:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Datensatz %2 hat mehr als 255 Bytes vor seinem Komma; er "
                                                        "wird ohne Namen gezeichnet, danach wird nichts gelesen.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::nameTooLong:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Der Name von Datensatz %2 ist länger als 255 Bytes; seine "
                                                        "ersten 255 Bytes werden gezeichnet, danach wird nichts "
                                                        "gelesen.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::commaMissing:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Datensatz %2 hat kein Komma vor seinem Namen; alles "
                                                        "danach bis zum Ende des Katalogs wird überlesen und nicht "
                                                        "gezeichnet.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::loneCarriageReturn:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: Datensatz %2 enthält einen Wagenrücklauf ohne "
                                                        "Zeilenvorschub; der Text danach wird zu Datensatz %2 gelesen, "
                                                        "Datensätze dort werden nicht gezeichnet.")
                                .arg(name)
                                .arg(at));
            break;
    }
    return warnings;
}

QString kitStatusText(const KitReport& report, const std::optional<std::filesystem::path>& catalogue)
{
    if (report.lockError) return kitErrorText(report);
    QStringList written;
    QStringList failed;
    std::filesystem::path folder;
    for (const PageOutcome& page : report.pages) {
        folder = fullPath(page.path).parent_path();
        (page.error ? failed : written).append(displayPath(page.path.filename()));
    }

    const QString separator = QStringLiteral(", ");
    QStringList lines;
    if (!written.isEmpty())
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Geschrieben in %1:\n%2")
                         .arg(displayPath(folder), written.join(separator)));
    if (written.isEmpty())
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Nicht geschrieben in %1:\n%2")
                         .arg(displayPath(folder), failed.join(separator)));
    else if (!failed.isEmpty())
        lines.append(
            QCoreApplication::translate("tq::KitFeedback", "Nicht geschrieben: %1").arg(failed.join(separator)));
    if (!report.removedPages.empty()) {
        QStringList removed;
        for (const std::filesystem::path& page : report.removedPages) removed.append(displayPath(page.filename()));
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Entfernt, da von einem früheren Bastelsatz: %1")
                         .arg(removed.join(separator)));
    }
    if (catalogue) lines.append(catalogueWarningTexts(report.catalogue, displayPath(*catalogue)));
    return lines.join(QLatin1Char('\n'));
}

QString catalogueRefusalText(const CatalogueText& text, const QString& name)
{
    QString reason;
    switch (text.refusal) {
        case CatalogueRefusal::none:
            return {};
        case CatalogueRefusal::unreadable:
            // A name that leads nowhere is a missing file here, not a missing folder.
            reason = text.error == std::errc::no_such_file_or_directory
                         ? QCoreApplication::translate("tq::KitFeedback", "Datei nicht gefunden")
                         : systemErrorText(text.error);
            break;
        case CatalogueRefusal::folder:
            reason = QCoreApplication::translate("tq::KitFeedback", "Das ist ein Ordner");
            break;
        case CatalogueRefusal::tooLarge:
            reason = QCoreApplication::translate("tq::KitFeedback",
                                                 "Der Katalog ist größer als %1 MiB, mehr kann eine Rete nicht tragen")
                         .arg(kCatalogueSizeLimit >> 20);
            break;
        case CatalogueRefusal::silentPipe:
            reason = QCoreApplication::translate("tq::KitFeedback",
                                                 "Durch die benannte Pipe kamen binnen %1 s keine Daten; nichts "
                                                 "schreibt hinein")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kPipePatience).count());
            break;
        case CatalogueRefusal::unshowable:
            reason = QCoreApplication::translate("tq::KitFeedback",
                                                 "Zeile %1 enthält das Zeichen %2, das die Schrift der Seiten nicht "
                                                 "zeigen kann")
                         .arg(text.line)
                         .arg(QString::fromStdString(describeCharacter(text.character)));
            break;
    }
    return QCoreApplication::translate("tq::KitFeedback",
                                       "Der Sternkatalog %1 kann nicht verwendet werden: %2. Nichts wurde geschrieben.")
        .arg(name, reason);
}

QString noCatalogueText(const std::vector<std::filesystem::path>& places)
{
    QStringList looked;
    for (const std::filesystem::path& place : places) looked.append(displayPath(fullPath(place)));
    return QCoreApplication::translate("tq::KitFeedback",
                                       "Kein Sternkatalog gefunden (gesucht: %1). Nichts wurde geschrieben.")
        .arg(looked.join(QStringLiteral(", ")));
}

QString kitErrorText(const KitReport& report)
{
    if (report.lockError == std::errc::operation_would_block)
        return QCoreApplication::translate("tq::KitFeedback",
                                           "Ein anderer Lauf schreibt in den Ordner %1 und gibt ihn nicht frei. "
                                           "Nichts wurde geschrieben.")
            .arg(displayPath(fullPath(report.folder)));
    if (report.lockError)
        return QCoreApplication::translate("tq::KitFeedback",
                                           "Der Ordner %1 kann nicht gesperrt werden (%2); dazu muss er lesbar sein. "
                                           "Nichts wurde geschrieben.")
            .arg(displayPath(fullPath(report.folder)), systemErrorText(report.lockError));
    QStringList lines;
    for (const PageOutcome& page : report.pages)
        if (page.error)
            lines.append(QStringLiteral("%1: %2").arg(displayPath(fullPath(page.path)), systemErrorText(page.error)));
    if (lines.isEmpty()) return {};
    const QString heading =
        lines.size() == 1
            ? QCoreApplication::translate("tq::KitFeedback", "Diese Seite des Bastelsatzes wurde nicht geschrieben:")
            : QCoreApplication::translate("tq::KitFeedback", "Diese Seiten des Bastelsatzes wurden nicht geschrieben:");
    return heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

}  // namespace tq
