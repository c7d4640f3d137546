/*
 * Turns a CatalogueReport into the lines a user reads about one catalogue, in a fixed order: a
 * line for each skipped record whose cross would be larger than the page, then one line for all
 * other skipped records, one for names left without a place, and last one for why reading stopped,
 * if it stopped early. The two grouped lines name at most kListedRecords records and end in ",
 * ..." when there are more. The hemisphere chooses only the sign and direction of the declinations
 * in the off-page line.
 */
#include "app/catalogue_warnings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "plates/rete/star_map.h"

namespace tq {

namespace {

constexpr std::size_t kListedRecords = 5;  // record numbers named in the one line about stars left out

}  // namespace

std::vector<std::string> catalogueWarnings(const CatalogueReport& report, std::string_view name, Hemisphere hemisphere)
{
    std::vector<std::string> warnings;
    std::vector<int> outside;
    // A skipped record also listed in oversizedRecords gets its own line. Every other skipped
    // record is taken to lie off the page and is collected for the grouped line below.
    for (const int record : report.skippedRecords)
        if (std::find(report.oversizedRecords.begin(), report.oversizedRecords.end(), record) !=
            report.oversizedRecords.end())
            warnings.push_back(fmt::format(
                "{}: record {} is not drawn: its magnitude would draw a cross larger than the page", name, record));
        else
            outside.push_back(record);
    // One line for all the stars beyond the page, however many: a catalogue
    // of the whole sky leaves out a good part of the other hemisphere.
    if (!outside.empty()) {
        const std::size_t count = outside.size();
        std::string records;
        // For the records 3, 8, 12, 20, 31, 40 and 41, the count stays 7 but the list reads "3, 8,
        // 12, 20, 31, ...".
        for (std::size_t k = 0; k < count && k < kListedRecords; ++k)
            records += fmt::format("{}{}", k == 0 ? "" : ", ", outside[k]);
        if (count > kListedRecords) records += ", ...";
        // In whole degrees: a bright star's cross reaches the edge a little
        // before its point does.
        const PageEdge edge = pageEdgeDeclinations();
        // Floor on the nearer edge and ceiling on the farther one widen the range rather than
        // narrow it. If edge.nearest is -47.3 and edge.farthest is -52.6, the line reads "47 to
        // 53".
        const double from = std::floor(-edge.nearest);
        const double to = std::ceil(-edge.farthest);
        // A southern rete loses stars of the north, so the bound is given as north of a positive
        // declination. A northern rete loses stars of the south, so the bound is south of a
        // negative one.
        const std::string where =
            hemisphere == Hemisphere::south
                ? fmt::format("declination north of +{:.0f} to +{:.0f} degrees, depending on the right ascension", from, to)
                : fmt::format("declination south of -{:.0f} to -{:.0f} degrees, depending on the right ascension", from, to);
        warnings.push_back(
            fmt::format("{}: {} {} not drawn (record{} {}): {} would fall outside the page "
                        "of this rete or reach beyond its edge ({})",
                        name, count, count == 1 ? "star is" : "stars are", count == 1 ? "" : "s", records,
                        count == 1 ? "it" : "they", where));
    }

    // The revised rete leaves out a name that finds no free place.
    if (!report.unplacedNames.empty()) {
        // The list holds names rather than record numbers, and is cut at five in the same way as
        // the list of stars off the page.
        const std::size_t count = report.unplacedNames.size();
        std::string records;
        for (std::size_t k = 0; k < count && k < kListedRecords; ++k)
            records += fmt::format("{}{}", k == 0 ? "" : ", ", report.unplacedNames[k]);
        if (count > kListedRecords) records += ", ...";
        warnings.push_back(fmt::format("{}: {} {} left out (record{} {}): no free place beside the star", name, count,
                                       count == 1 ? "star name is" : "star names are", count == 1 ? "" : "s", records));
    }

    // This record number is the one named in each stop message below.
    const int at = report.stoppedAtRecord;
    switch (report.stopReason) {
        // A catalogue read to its end gives no line here. Every other reason adds exactly one
        // line, and the lines above are still kept.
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
        // This record is still drawn, without its name. Only the records after it are lost.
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
        case RecordRead::commaMissing:
            warnings.push_back(
                fmt::format("{}: record {} has no comma before its name, so everything after its six numbers to the "
                            "end of the catalogue was skipped as its text: it is drawn without a name, and the "
                            "lines after it are not drawn",
                            name, at));
            break;
        case RecordRead::loneCarriageReturn:
            warnings.push_back(
                fmt::format("{}: record {} holds a carriage return that ends no line (lines must end in a line "
                            "feed, or a carriage return and a line feed): the text after it was read as part of "
                            "record {}, and any records there are not drawn",
                            name, at, at));
            break;
    }
    return warnings;
}

}  // namespace tq
