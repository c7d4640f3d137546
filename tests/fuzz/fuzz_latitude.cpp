// Fuzz target: the latitude argument. Whatever the text, the parser returns;
// a number it reads is never NaN or infinite, and for a short text it is the
// number strtod reads (or, where strtod underflows to 0, the smallest double).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/latitude_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // With its hemisphere: a magnitude that is a finite number of 0 or more,
    // and the number itself where the text has no letter.
    const std::optional<tq::SignedLatitude> signed_ = tq::parseSignedLatitude(text);
    if (signed_ && !(std::isfinite(signed_->degrees) && signed_->degrees >= 0)) std::abort();
    const std::optional<double> latitude = tq::parseLatitude(text);
    if (latitude && (!signed_ || signed_->degrees != std::fabs(*latitude))) std::abort();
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
    // A number too small for a double is read as the smallest one of its
    // sign, not as strtod's 0, so that rounding it to 0.0 is seen to change it.
    const bool underflow = expected == 0 && std::fabs(*latitude) == std::numeric_limits<double>::denorm_min() &&
                           std::signbit(*latitude) == std::signbit(expected);
    if (std::isfinite(expected) && expected != *latitude && !underflow) std::abort();
    return 0;
}
