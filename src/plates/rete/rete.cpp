#include "plates/rete/rete.h"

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
    [](Canvas& page, const PageInput& input) {
        drawEclipticRing(page, kitTexts(input.options).signAbbreviations, declinationSign(input.options));
    },
    [](Canvas& page, const PageInput& input) {
        if (!input.catalogue) return;
        CatalogueReport report = drawStarMap(page, *input.catalogue, declinationSign(input.options));
        if (input.catalogueReport) *input.catalogueReport = std::move(report);
    },
    [](Canvas& page, const PageInput& input) { drawFooter(page, input.footerText); },
};

}  // namespace

std::span<const Section> reteSections() { return kSections; }

namespace {

constexpr std::size_t kListedRecords = 5;  // record numbers named in the one line about stars left out

}  // namespace

std::vector<std::string> catalogueWarnings(const CatalogueReport& report, std::string_view name, Hemisphere hemisphere)
{
    std::vector<std::string> warnings;
    // One line for all the stars left out, however many: a catalogue of the
    // whole sky leaves out a good part of the other hemisphere.
    if (!report.skippedRecords.empty()) {
        const std::size_t count = report.skippedRecords.size();
        std::string records;
        for (std::size_t k = 0; k < count && k < kListedRecords; ++k)
            records += fmt::format("{}{}", k == 0 ? "" : ", ", report.skippedRecords[k]);
        if (count > kListedRecords) records += ", ...";
        const std::string_view where = hemisphere == Hemisphere::south ? "declination north of about +50 degrees"
                                                                       : "declination south of about -50 degrees";
        warnings.push_back(
            fmt::format("{}: {} {} not drawn (record{} {}): {} would fall outside the page "
                        "of this rete ({})",
                        name, count, count == 1 ? "star is" : "stars are", count == 1 ? "" : "s", records,
                        count == 1 ? "it" : "they", where));
    }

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
