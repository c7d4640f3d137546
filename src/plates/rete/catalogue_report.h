// What the rete learnt while it read and drew a star catalogue.
#pragma once

#include <vector>

#include "plates/rete/star_catalogue.h"

namespace tq {

// What happened while the catalogue was read and drawn. Record numbers count
// from 1 in file order.
struct CatalogueReport {
    int recordsRead = 0;                           // complete records read
    std::vector<int> skippedRecords;               // records whose star has no drawable image
    std::vector<int> oversizedRecords;             // those of them whose position fits but whose magnitude
                                                   // makes the cross larger than the page can carry
    std::vector<int> unplacedNames;                // records whose name found no free place beside its star
                                                   // (the revised rete) and is left out
    int stoppedAtRecord = 0;                       // record at which reading stopped early; 0 at a clean end
    RecordRead stopReason = RecordRead::complete;  // why it stopped; complete at a clean end
};

}  // namespace tq
