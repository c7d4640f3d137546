// The rete: the rotating star map of the astrolabe, with its 24-hour ring,
// the eccentric ecliptic ring and the stars of a catalogue.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/canvas.h"
#include "plates/rete/star_catalogue.h"

namespace tq {

// What happened while the catalogue was read and drawn. Record numbers count
// from 1 in file order.
struct CatalogueReport {
    int recordsRead = 0;                           // complete records read
    std::vector<int> skippedRecords;               // records whose star has no drawable image
    std::vector<int> oversizedRecords;             // those of them whose position fits but whose magnitude
                                                   // makes the cross larger than the page can carry
    int stoppedAtRecord = 0;                       // record at which reading stopped early; 0 at a clean end
    RecordRead stopReason = RecordRead::complete;  // why it stopped; complete at a clean end
};

// Draws the whole page, ending with the footer. `catalogue` may be null: the
// rete is then drawn without stars.
CatalogueReport drawRete(Canvas& page, std::istream* catalogue, std::string_view footerText);

// One line per problem of the report, for the user; `name` names the catalogue.
std::vector<std::string> catalogueWarnings(const CatalogueReport& report, std::string_view name);

}  // namespace tq
