#include "app/catalogue_warnings.h"

#include <algorithm>

#include <fmt/format.h>

namespace tq {

std::vector<std::string> catalogueWarnings(const CatalogueReport& report, std::string_view name)
{
    std::vector<std::string> warnings;
    for (const int record : report.skippedRecords)
        if (std::find(report.oversizedRecords.begin(), report.oversizedRecords.end(), record) !=
            report.oversizedRecords.end())
            warnings.push_back(fmt::format(
                "{}: record {} is not drawn: its magnitude would draw a cross larger than the page", name, record));
        else
            warnings.push_back(
                fmt::format("{}: record {} is not drawn: its star would fall outside the page "
                            "(declination south of about -50 degrees)",
                            name, record));

    const int at = report.stoppedAtRecord;
    switch (report.stopReason) {
        case RecordRead::complete:
        case RecordRead::endOfCatalogue:
            break;
        case RecordRead::notANumber:
            warnings.push_back(
                fmt::format("{}: record {} holds something other than a number where a number is due; "
                            "reading stopped there, record {} and all after it are not drawn",
                            name, at, at));
            break;
        case RecordRead::incomplete:
            warnings.push_back(fmt::format("{}: record {} ends before its six numbers and is not drawn", name, at));
            break;
        case RecordRead::skippedTextTooLong:
            warnings.push_back(
                fmt::format("{}: record {} has more than 255 bytes before its comma; it is drawn without a name, "
                            "and reading stopped after it",
                            name, at));
            break;
        case RecordRead::nameTooLong:
            warnings.push_back(
                fmt::format("{}: the name of record {} is longer than 255 bytes; its first 255 bytes are drawn, "
                            "and reading stopped after it",
                            name, at));
            break;
    }
    return warnings;
}

}  // namespace tq
