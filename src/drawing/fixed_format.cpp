#include "drawing/fixed_format.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace tq::fixed_detail {

char* formatFixedExact(char* out, double value, int width, int decimals)
{
    if (!std::isfinite(value)) {
        const std::string_view word =
            std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (std::signbit(value) ? "-inf" : "inf");
        for (auto length = static_cast<int>(word.size()); length < width; ++length) *out++ = ' ';
        return std::copy(word.begin(), word.end(), out);
    }
    // {fmt} rounds the exact binary value to the requested digits, ties to
    // even, and keeps the sign of negative zero, as printf does.
    return fmt::format_to(out, "{:{}.{}f}", value, width, decimals);
}

}  // namespace tq::fixed_detail
