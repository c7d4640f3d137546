#include "plates/rete/star_catalogue.h"

#include <locale>

namespace tq {

std::streambuf::int_type LineEndFilter::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const std::streamsize n = source_->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        if (n <= 0) return traits_type::eof();
        char* out = buffer_.data();
        for (std::streamsize k = 0; k < n; ++k) {
            const char c = buffer_[static_cast<std::size_t>(k)];
            if (c == '\r') {
                // The byte after the last one of this block is still in the source.
                const int_type next =
                    k + 1 < n ? traits_type::to_int_type(buffer_[static_cast<std::size_t>(k + 1)]) : source_->sgetc();
                if (traits_type::eq_int_type(next, traits_type::to_int_type('\n'))) continue;
            }
            *out++ = c;
        }
        // A block of nothing but the CR of a CR LF line end holds no byte: read on.
        if (out != buffer_.data()) {
            setg(buffer_.data(), buffer_.data(), out);
            return traits_type::to_int_type(*gptr());
        }
    }
}

CatalogueStream::CatalogueStream(std::istream& source) : filter_(source.rdbuf()), stream_(&filter_)
{
    stream_.imbue(std::locale::classic());
    if (!source.good() || source.rdbuf() == nullptr) stream_.setstate(std::ios::failbit);
}

RecordRead readStarRecord(std::istream& fin, StarRecord& record)
{
    if (!fin.good()) return RecordRead::endOfCatalogue;
    fin >> std::ws;
    if (fin.eof()) return RecordRead::endOfCatalogue;
    for (double* field :
         {&record.drawFlag, &record.ra, &record.dec, &record.magnitude, &record.lineFlag, &record.labelFlag}) {
        fin >> *field;
        if (fin.fail()) return fin.eof() ? RecordRead::incomplete : RecordRead::notANumber;
    }

    // getline stores at most 255 bytes; it fails without reaching the end of
    // the catalogue only when the 255 bytes are not followed by the delimiter.
    // A getline on a failed stream stores an empty text.
    std::array<char, kCatalogueTextBuffer> buffer{};
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), ',');
    const bool skippedTextTooLong = fin.fail() && !fin.eof();
    const bool nameReadable = fin.good();
    fin.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()), '\n');
    const bool nameTooLong = nameReadable && fin.fail() && !fin.eof();
    record.name.assign(buffer.data());  // a text ends at its first NUL byte

    if (skippedTextTooLong) return RecordRead::skippedTextTooLong;
    if (nameTooLong) return RecordRead::nameTooLong;
    return RecordRead::complete;
}

}  // namespace tq
