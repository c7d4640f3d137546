// Fuzz target: a catalogue's bytes, decoded as the command line decodes
// them and read record by record as the rete reads them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <streambuf>
#include <string>

#include "app/catalogue_file.h"
#include "plates/rete/star_catalogue.h"

namespace {

class TextBuffer final : public std::streambuf {
public:
    explicit TextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

void check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tq::CatalogueText text = tq::decodeCatalogue(std::string(reinterpret_cast<const char*>(data), size));
    check(text.problem.empty() || text.bytes.empty());
    check(text.bytes.size() <= size);

    TextBuffer buffer(text.bytes);
    std::istream source(&buffer);
    tq::CatalogueStream reader(source);
    std::istream& fin = reader.stream();
    tq::StarRecord record;
    for (std::size_t records = 0; fin.good(); ++records) {
        check(records <= size);  // every record takes bytes
        const tq::RecordRead read = tq::readStarRecord(fin, record);
        check(record.name.size() < tq::kCatalogueTextBuffer);
        if (read == tq::RecordRead::endOfCatalogue || !tq::hasSixNumbers(read)) break;
    }
    return 0;
}
