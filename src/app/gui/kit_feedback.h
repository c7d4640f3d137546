// What the dialog tells the user after a run: what the latitude was drawn as,
// where the kit went, which pages could not be written and why, and what was
// wrong with the star catalogue. Every text is in the dialog's language (the
// translation installed in the application; English without one).
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/catalogue_file.h"
#include "app/kit.h"
#include "plates/rete/catalogue_report.h"

namespace tq {

// Why the latitude typed as `typed` (the field's text) and read as `read` is
// drawn for `drawn` degrees: above 90, below 0 or rounded to a tenth of a
// degree. Empty when the plate is drawn for the value read.
QString latitudeNote(const QString& typed, double read, double drawn);

// The reason of a failed file operation, in words of the dialog's language.
QString systemErrorText(std::error_code error);

// What was wrong with the catalogue `name`, one text per problem; the stars
// beyond the page of the hemisphere's rete share one.
QStringList catalogueWarningTexts(const CatalogueReport& report, const QString& name,
                                  Hemisphere hemisphere = Hemisphere::north);

// The status line: the folder and the pages written to it, the pages that
// were not written, then the catalogue warnings, one per line. `catalogue` is
// the catalogue the run read, if any.
QString kitStatusText(const KitReport& report, const std::optional<std::filesystem::path>& catalogue);

// The text of the message box for pages that could not be written, each named
// with its full path and the reason; empty when every page was written.
QString kitErrorText(const KitReport& report);

// Why the catalogue `name` cannot be used (text.refusal is not none), as the
// command line refuses it: nothing is written then.
QString catalogueRefusalText(const CatalogueText& text, const QString& name);

// The message for a kit that found no star catalogue to read: where it was
// looked for (catalogueSearchPlaces). Nothing is written then.
QString noCatalogueText(const std::vector<std::filesystem::path>& places);

// The full path of a page: pages without a folder go to the current one.
std::filesystem::path fullPath(const std::filesystem::path& path);

// A path as the desktop shows it.
QString displayPath(const std::filesystem::path& path);

}  // namespace tq
