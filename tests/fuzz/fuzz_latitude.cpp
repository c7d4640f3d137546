// Fuzz target: the latitude argument. Whatever the text, the parser returns;
// a number it reads is never NaN or infinite, and for a short text it is the
// number strtod reads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/latitude_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> latitude = tq::parseLatitude(text);
    if (!latitude) return 0;
    if (!std::isfinite(*latitude)) std::abort();
    // Only digits, one point and a leading sign were accepted.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || (i == 0 && (c == '+' || c == '-'));
        if (!allowed) std::abort();
    }
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) std::abort();
    if (std::isfinite(expected) && expected != *latitude) std::abort();
    return 0;
}
