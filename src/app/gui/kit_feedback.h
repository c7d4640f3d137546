// What the dialog tells the user after a run: where the kit went, which pages
// could not be written and why, and what was wrong with the star catalogue.
#pragma once

#include <QString>

#include "app/kit.h"

namespace tq {

// The status line: the folder and the pages written to it, the pages that
// were not written, then the catalogue warnings, one per line.
QString kitStatusText(const KitReport& report);

// The text of the message box for pages that could not be written, each named
// with its full path and the system's reason; empty when every page was written.
QString kitErrorText(const KitReport& report);

}  // namespace tq
