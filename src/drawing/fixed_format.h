// Numbers as the page prints them: printf's "%<width>.<decimals>f".
//
// The exact binary value is rounded to nearest at the last printed digit
// (ties to even), every negative value keeps its minus sign (negative zero
// and values that round to zero too: -0.001 prints "-0.00"), and the result is
// right-aligned with spaces in at least `width` characters.
//
// A kit holds some 45,000 of these numbers, almost all page coordinates
// between -100 and 1000 with two decimals, so the common case is written
// inline with integer arithmetic and a table of digit pairs, and only the
// rare hard cases go to a general exact formatter:
//
//   scaled = |value| * 10^decimals     (one rounding, relative error <= 2^-53)
//   units  = floor(scaled), +1 if the fraction of `scaled` is above one half
//
// Below 10^6, `scaled` stays under 10^9 < 2^30, where the product is within
// 2^-24 of the exact scaled value. Its fraction is exact (both terms are
// below 2^53 and share the exponent range), so unless that fraction lies
// within kTieMargin of one half, rounding the product rounds the exact value
// the same way. Ties, near-ties, large numbers, NaN and infinity take the
// exact path.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tq {

// Room that one formatted number may need: the longest double in fixed
// notation (309 digits) with sign, point, three decimals and padding. The
// formatter may store into all of it, beyond the end it returns.
inline constexpr std::size_t kMaxFixedChars = 330;

namespace fixed_detail {

inline constexpr double kPowersOfTen[] = {1, 10, 100, 1000};
inline constexpr std::uint32_t kIntegerPowersOfTen[] = {1, 10, 100, 1000};
inline constexpr double kPlainLimit = 1e6;  // |value| below this takes the integer path
inline constexpr double kTieMargin = 1e-6;  // fractions this close to 1/2 take the exact path

// The exact path: any double, any decimals 0 to 3.
char* formatFixedExact(char* out, double value, int width, int decimals);

// "00" to "99".
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr int digitCount(std::uint32_t n)
{
    int count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
}

}  // namespace fixed_detail

// Writes value as printf("%<width>.<Decimals>f") would at `out`, which must
// have kMaxFixedChars bytes of room; returns the end of what was written.
// Width is at most 9 on the fast path.
template <int Decimals>
inline char* formatFixedInto(char* out, double value, int width)
{
    static_assert(Decimals >= 0 && Decimals <= 3, "one to three decimals, or none");
    using namespace fixed_detail;
    const double magnitude = std::fabs(value);
    if (magnitude < kPlainLimit && width <= 9) {  // false for NaN
        const double scaled = magnitude * kPowersOfTen[Decimals];
        const auto whole = static_cast<std::uint32_t>(scaled);        // truncation: floor, scaled >= 0
        const double fraction = scaled - static_cast<double>(whole);  // exact
        if (std::fabs(fraction - 0.5) >= kTieMargin) {
            const std::uint32_t units = whole + (fraction > 0.5 ? 1 : 0);
            std::uint32_t integral = units / kIntegerPowersOfTen[Decimals];
            std::uint32_t fractional = units % kIntegerPowersOfTen[Decimals];

            const bool negative = std::signbit(value);
            const int integralDigits = integral < 10     ? 1
                                       : integral < 100  ? 2
                                       : integral < 1000 ? 3
                                                         : digitCount(integral);
            const int length = (negative ? 1 : 0) + integralDigits + (Decimals > 0 ? Decimals + 1 : 0);
            const int printed = length > width ? length : width;

            // Spaces first, then the number right to left over them. Everything
            // is stored straight to `out` (nothing is read back), and the
            // number is at most 11 characters, the width at most 9.
            std::memset(out, ' ', 16);
            char* const end = out + printed;
            char* p = end;
            if constexpr (Decimals == 1) {
                *--p = static_cast<char>('0' + fractional);
            } else if constexpr (Decimals == 2) {
                p -= 2;
                std::memcpy(p, &kDigitPairs[2 * fractional], 2);
            } else if constexpr (Decimals == 3) {
                *--p = static_cast<char>('0' + fractional % 10);
                p -= 2;
                std::memcpy(p, &kDigitPairs[2 * (fractional / 10)], 2);
            }
            if constexpr (Decimals > 0) *--p = '.';
            if (integral < 10) {
                *--p = static_cast<char>('0' + integral);
            } else if (integral < 100) {
                p -= 2;
                std::memcpy(p, &kDigitPairs[2 * integral], 2);
            } else if (integral < 1000) {
                p -= 3;
                std::memcpy(p + 1, &kDigitPairs[2 * (integral % 100)], 2);
                *p = static_cast<char>('0' + integral / 100);
            } else {
                do {
                    *--p = static_cast<char>('0' + integral % 10);
                    integral /= 10;
                } while (integral != 0);
            }
            if (negative) *--p = '-';
            return end;
        }
    }
    return formatFixedExact(out, value, width, Decimals);
}

// The same for decimals 0 to 3 chosen at run time.
inline char* formatFixedInto(char* out, double value, int width, int decimals)
{
    switch (decimals) {
        case 0:
            return formatFixedInto<0>(out, value, width);
        case 1:
            return formatFixedInto<1>(out, value, width);
        case 2:
            return formatFixedInto<2>(out, value, width);
        case 3:
            return formatFixedInto<3>(out, value, width);
        default:
            return fixed_detail::formatFixedExact(out, value, width, decimals);
    }
}

}  // namespace tq
