#include "plates/rete/rete.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drawing/conventions.h"
#include "plates/page_texts.h"
#include "plates/rete/ecliptic_ring.h"
#include "plates/rete/hour_ring.h"
#include "plates/rete/rete_layout.h"
#include "plates/rete/star_map.h"

namespace tq {

namespace {

constexpr std::array<Section, 5> kSections{
    [](Canvas& page, const PageInput&) { drawCircle(page, black, kReteOrder, kPivotHoleRadius, kPivotHoleSteps); },
    [](Canvas& page, const PageInput&) { drawHourRing(page); },
    [](Canvas& page, const PageInput& input) { drawEclipticRing(page, kitTexts(input.options).signAbbreviations); },
    [](Canvas& page, const PageInput& input) {
        if (!input.catalogue) return;
        CatalogueReport report = drawStarMap(page, *input.catalogue);
        if (input.catalogueReport) *input.catalogueReport = std::move(report);
    },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> reteSections() { return kSections; }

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
