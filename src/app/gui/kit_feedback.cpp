/*
 * Turns the reports of a kit run into the translated texts the window shows: a summary of pages
 * written, failed and removed, warnings about catalogue records left out or read short, refusals
 * of an unusable catalogue, and errors for a folder that could not be locked or pages that could
 * not be written. kitStatusText is the summary after a run: it hands over to kitErrorText when the
 * lock failed and otherwise appends catalogueWarningTexts. systemErrorText turns common error
 * conditions into short phrases used inside the other messages, and fullPath with displayPath turn
 * paths into absolute, displayable strings.
 */
#include "app/gui/kit_feedback.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QCoreApplication>
#include <QFile>

#include "app/gui/latitude_field.h"
#include "drawing/windows1252.h"
#include "plates/rete/star_map.h"

namespace tq {
namespace {

constexpr double kLowestLatitude = 0;    // degrees: the equator
constexpr double kHighestLatitude = 90;  // degrees: the pole
constexpr int kListedRecords = 5;        // record numbers named in the one line about stars or names left out

}  // namespace

// QFile::decodeName turns the native path bytes into a QString using Qt's local 8-bit file-name
// encoding.
QString displayPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path fullPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    // When absolute() fails, the path is shown as given, so a message still names something.
    return error ? path : full;
}

// Returns an empty string when the latitude was drawn as read; otherwise the note is chosen by the
// value read, not the one drawn: 95 gets the "at most 90°" note, −3 the "at least 0°" note, and
// 51.47 (drawn 51.5) the rounding note.
QString latitudeNote(const QString& typed, double read, double drawn)
{
    // Compared exactly, so any difference between read and drawn, however small, yields a note.
    if (read == drawn) return {};
    // The note quotes what the user typed, minus surrounding spaces, rather than the parsed value.
    const QString from = typed.trimmed();
    const QString to = formatLatitudeField(drawn);
    if (read > kHighestLatitude)
        return QCoreApplication::translate("tq::KitFeedback", "%1 is drawn as %2: at most 90°.").arg(from, to);
    if (read < kLowestLatitude)
        return QCoreApplication::translate("tq::KitFeedback", "%1 is drawn as %2: at least 0°.").arg(from, to);
    return QCoreApplication::translate("tq::KitFeedback", "%1 is drawn as %2: rounded to 0.1°.").arg(from, to);
}

// Each test compares against a portable error condition, so a system error_code with the matching
// errno value also matches; anything not listed is shown by its numeric value.
QString systemErrorText(std::error_code error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return QCoreApplication::translate("tq::KitFeedback", "permission denied");
    if (error == std::errc::no_such_file_or_directory)
        return QCoreApplication::translate("tq::KitFeedback", "folder not found");
    if (error == std::errc::not_a_directory) return QCoreApplication::translate("tq::KitFeedback", "not a folder");
    if (error == std::errc::is_a_directory)
        return QCoreApplication::translate("tq::KitFeedback", "a folder is in the way");
    if (error == std::errc::no_space_on_device)
        return QCoreApplication::translate("tq::KitFeedback", "no space left on the disk");
    if (error == std::errc::read_only_file_system)
        return QCoreApplication::translate("tq::KitFeedback", "read-only disk");
    if (error == std::errc::filename_too_long) return QCoreApplication::translate("tq::KitFeedback", "name too long");
    return QCoreApplication::translate("tq::KitFeedback", "system error %1").arg(error.value());
}

// Adds lines in a fixed order: one per oversized record, one line for all records outside the
// page, one for all names without a place, and at most one for where reading stopped.
QStringList catalogueWarningTexts(const CatalogueReport& report, const QString& name, Hemisphere hemisphere)
{
    QStringList warnings;
    QStringList outside;  // stars beyond the page's edge: one line for all of them
    int outsideCount = 0;
    for (const int record : report.skippedRecords) {
        // A skipped record that is also oversized gets its own line and is not counted among those
        // outside the page.
        if (std::find(report.oversizedRecords.begin(), report.oversizedRecords.end(), record) !=
            report.oversizedRecords.end()) {
            warnings.append(QCoreApplication::translate(
                                "tq::KitFeedback",
                                "%1: record %2 is not drawn: its magnitude would draw a cross larger than the page.")
                                .arg(name)
                                .arg(record));
            continue;
        }
        // All outside records are counted but only the first five are named: with eight outside,
        // five numbers and an ellipsis are listed and the count reads 8.
        if (++outsideCount <= kListedRecords) outside.append(QString::number(record));
    }
    if (outsideCount > 0) {
        if (outsideCount > kListedRecords) outside.append(QStringLiteral("…"));
        // In whole degrees, signed for the hemisphere's rete, with the
        // typographic minus the dialog writes.
        const PageEdge edge = pageEdgeDeclinations();
        // For a southern rete the edge declinations are turned negative.
        const double sign = hemisphere == Hemisphere::south ? -1 : 1;
        const auto degrees = [](double value) {
            // A value of zero, even −0 from the southern sign, prints as +0, since −0 is not less
            // than 0.
            return (value < 0 ? QStringLiteral("−") : QStringLiteral("+")) + QString::number(std::abs(value));
        };
        // −floor(−x) is ceil(x) and −ceil(−x) is floor(x): with edges at 23.4 and 45.7 the text
        // reads +24° to +45°, or −24° to −45° in the south.
        const QString from = degrees(sign * -std::floor(-edge.nearest));
        const QString to = degrees(sign * -std::ceil(-edge.farthest));
        // A single outside record gets the singular sentence, naming it alone.
        if (outsideCount == 1)
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: record %2 is not drawn: its star would fall outside the "
                                                        "page or reach beyond its edge (declination beyond %3° to "
                                                        "%4°, depending on the right ascension).")
                                .arg(name, outside.front(), from, to));
        else
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: %2 stars are not drawn (records %3): they would fall "
                                                        "outside the page or reach beyond its edge (declination "
                                                        "beyond %4° to %5°, depending on the right ascension).")
                                .arg(name, QString::number(outsideCount), outside.join(QStringLiteral(", ")), from,
                                     to));
    }

    // The revised rete leaves out a name that finds no free place beside its
    // star: one line for all of them, however many a crowded catalogue has.
    const auto unplaced = static_cast<int>(report.unplacedNames.size());
    // The same rule as for outside stars: one record is named in the singular, more are counted
    // and at most five named.
    if (unplaced == 1)
        warnings.append(
            QCoreApplication::translate(
                "tq::KitFeedback", "%1: the name of record %2 finds no free place beside its star and is left out.")
                .arg(name, QString::number(report.unplacedNames.front())));
    else if (unplaced > 1) {
        QStringList records;
        // Bounded by both, so at most five numbers are read from unplacedNames.
        for (int k = 0; k < unplaced && k < kListedRecords; ++k)
            records.append(QString::number(report.unplacedNames[static_cast<std::size_t>(k)]));
        if (unplaced > kListedRecords) records.append(QStringLiteral("…"));
        warnings.append(QCoreApplication::translate(
                            "tq::KitFeedback",
                            "%1: %2 star names find no free place beside their star and are left out (records %3).")
                            .arg(name, QString::number(unplaced), records.join(QStringLiteral(", "))));
    }

    // stoppedAtRecord only appears in the messages of the cases that warn.
    const int at = report.stoppedAtRecord;
    switch (report.stopReason) {
        // A catalogue read to its end, or to the point where it ends, adds no line.
        case RecordRead::complete:
        case RecordRead::endOfCatalogue:
            break;
        case RecordRead::notANumber:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: record %2 holds something other than a number where a "
                                                        "number is due; nothing from it on is drawn.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::incomplete:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: record %2 ends before its six numbers and is not drawn.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::skippedTextTooLong:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: record %2 has more than 255 bytes before its comma; it is "
                                                        "drawn without a name, and nothing after it is read.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::nameTooLong:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: the name of record %2 is longer than 255 bytes; its first "
                                                        "255 bytes are drawn, and nothing after it is read.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::commaMissing:
            warnings.append(QCoreApplication::translate("tq::KitFeedback",
                                                        "%1: record %2 has no comma before its name; everything after "
                                                        "it up to the end of the catalogue is skipped and not drawn.")
                                .arg(name)
                                .arg(at));
            break;
        case RecordRead::loneCarriageReturn:
            // The record number fills both %2 places in the sentence.
            warnings.append(
                QCoreApplication::translate("tq::KitFeedback",
                                            "%1: record %2 holds a carriage return without a line feed; the text after "
                                            "it is read into record %2, and the records there are not drawn.")
                    .arg(name)
                    .arg(at));
            break;
    }
    return warnings;
}

// Lists pages by file name only, under one folder heading; the catalogue warnings follow when a
// catalogue was used, each on its own line.
QString kitStatusText(const KitReport& report, const std::optional<std::filesystem::path>& catalogue)
{
    // A lock failure replaces the whole summary with kitErrorText's message.
    if (report.lockError) return kitErrorText(report);
    QStringList written;
    QStringList failed;
    std::filesystem::path folder;
    for (const PageOutcome& page : report.pages) {
        // Each page overwrites folder, so the folder named is the last page's parent.
        folder = fullPath(page.path).parent_path();
        (page.error ? failed : written).append(displayPath(page.path.filename()));
    }

    const QString separator = QStringLiteral(", ");
    QStringList lines;
    if (!written.isEmpty())
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Written to %1:\n%2")
                         .arg(displayPath(folder), written.join(separator)));
    // When nothing was written the failures are listed under the folder's name; otherwise they
    // follow the written pages on one short line.
    if (written.isEmpty())
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Not written to %1:\n%2")
                         .arg(displayPath(folder), failed.join(separator)));
    else if (!failed.isEmpty())
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Not written: %1").arg(failed.join(separator)));
    // Pages removed from the folder are named too, by file name.
    if (!report.removedPages.empty()) {
        QStringList removed;
        for (const std::filesystem::path& page : report.removedPages) removed.append(displayPath(page.filename()));
        lines.append(QCoreApplication::translate("tq::KitFeedback", "Removed, being pages of an earlier kit: %1")
                         .arg(removed.join(separator)));
    }
    // The catalogue's display path names it in every warning line.
    if (catalogue) lines.append(catalogueWarningTexts(report.catalogue, displayPath(*catalogue), report.hemisphere));
    return lines.join(QLatin1Char('\n'));
}

// Returns an empty string when nothing was refused; otherwise the reason is wrapped in one
// sentence that also says nothing was written.
QString catalogueRefusalText(const CatalogueText& text, const QString& name)
{
    QString reason;
    switch (text.refusal) {
        case CatalogueRefusal::none:
            return {};
        case CatalogueRefusal::unreadable:
            // A name that leads nowhere is a missing file here, not a missing folder.
            reason = text.error == std::errc::no_such_file_or_directory
                         ? QCoreApplication::translate("tq::KitFeedback", "file not found")
                         : systemErrorText(text.error);
            break;
        case CatalogueRefusal::folder:
            reason = QCoreApplication::translate("tq::KitFeedback", "it is a folder");
            break;
        case CatalogueRefusal::tooLarge:
            reason = QCoreApplication::translate("tq::KitFeedback",
                                                 "the catalogue is larger than %1 MiB, the most a rete can take")
                         .arg(kCatalogueSizeLimit >> 20);
            break;
        case CatalogueRefusal::silentPipe:
            reason = QCoreApplication::translate(
                         "tq::KitFeedback", "no data came through the named pipe within %1 s; nothing is writing to it")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kPipePatience).count());
            break;
        case CatalogueRefusal::stalledPipe:
            reason = QCoreApplication::translate(
                         "tq::KitFeedback",
                         "the named pipe stopped sending data for %1 s before its end; whatever writes to it has stalled")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kPipePatience).count());
            break;
        case CatalogueRefusal::noStar:
            reason = text.line == 0 ? QCoreApplication::translate("tq::KitFeedback",
                                                                  "it holds no star record (it is empty); for a rete "
                                                                  "without stars, choose “none” under “Stars”")
                                    : QCoreApplication::translate("tq::KitFeedback",
                                                                  "not one star can be read from it: its first record "
                                                                  "is not six numbers, and reading stops there");
            break;
        case CatalogueRefusal::unshowable:
            reason = QCoreApplication::translate("tq::KitFeedback",
                                                 "line %1 holds the character %2, which the page font cannot show")
                         .arg(text.line)
                         .arg(QString::fromStdString(describeCharacter(text.character)));
            break;
    }
    return QCoreApplication::translate("tq::KitFeedback",
                                       "The star catalogue %1 cannot be used: %2. Nothing was written.")
        .arg(name, reason);
}

QString noCatalogueText(const std::vector<std::filesystem::path>& places)
{
    QStringList looked;
    // Each place searched is shown as an absolute path, separated by commas.
    for (const std::filesystem::path& place : places) looked.append(displayPath(fullPath(place)));
    return QCoreApplication::translate("tq::KitFeedback",
                                       "No star catalogue found (looked for: %1). Nothing was written.")
        .arg(looked.join(QStringLiteral(", ")));
}

QString kitErrorText(const KitReport& report)
{
    // operation_would_block is the lock's time-out; every other lock error, operation_canceled
    // included, is worded through systemErrorText, which shows canceled as a system error number.
    if (report.lockError == std::errc::operation_would_block)
        return QCoreApplication::translate(
                   "tq::KitFeedback",
                   "Another run is writing into the folder %1 and does not let go of it. Nothing was written.")
            .arg(displayPath(fullPath(report.folder)));
    if (report.lockError)
        return QCoreApplication::translate(
                   "tq::KitFeedback",
                   "The folder %1 cannot be locked (%2); it must be readable for that. Nothing was written.")
            .arg(displayPath(fullPath(report.folder)), systemErrorText(report.lockError));
    // Without a lock error, each failed page is named by its full path with its reason; an empty
    // result means no page failed.
    QStringList lines;
    for (const PageOutcome& page : report.pages)
        if (page.error)
            lines.append(QStringLiteral("%1: %2").arg(displayPath(fullPath(page.path)), systemErrorText(page.error)));
    if (lines.isEmpty()) return {};
    // The heading is singular for one failed page and plural for more.
    const QString heading =
        lines.size() == 1 ? QCoreApplication::translate("tq::KitFeedback", "This page of the kit was not written:")
                          : QCoreApplication::translate("tq::KitFeedback", "These pages of the kit were not written:");
    return heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

}  // namespace tq
