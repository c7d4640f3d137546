// Fuzz target: a catalogue's bytes, decoded as the command line decodes
// them and read record by record as the rete reads them, against the same
// reading made with the standard stream's own extractors and getline.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/catalogue_file.h"
#include "plates/rete/star_catalogue.h"
#include "support/library_catalogue.h"

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameRecord(const tq::StarRecord& a, const tq::StarRecord& b)
{
    return sameBits(a.drawFlag, b.drawFlag) && sameBits(a.ra, b.ra) && sameBits(a.dec, b.dec) &&
           sameBits(a.magnitude, b.magnitude) && sameBits(a.lineFlag, b.lineFlag) &&
           sameBits(a.labelFlag, b.labelFlag) && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tq::CatalogueText text = tq::decodeCatalogue(std::string(reinterpret_cast<const char*>(data), size));
    check(text.problem.empty() || text.bytes.empty());
    check(text.bytes.size() <= size);

    tq::CatalogueCursor in{text.bytes};
    std::istringstream library = tq::test::libraryStream(text.bytes);
    tq::StarRecord record, expected;
    for (std::size_t records = 0; in.good() || library.good(); ++records) {
        check(records <= size);  // every record takes bytes
        const tq::RecordRead read = tq::readStarRecord(in, record);
        check(read == tq::test::readRecordWithLibrary(library, expected));
        check(sameRecord(record, expected));
        check(in.eof == library.eof() && in.fail == library.fail());
        check(tq::nextCatalogueByte(in) == library.rdbuf()->sgetc());
        check(record.name.size() < tq::kCatalogueTextBuffer);
        if (read == tq::RecordRead::endOfCatalogue || !tq::hasSixNumbers(read)) break;
    }
    return 0;
}
