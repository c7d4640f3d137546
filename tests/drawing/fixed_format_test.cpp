#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/fixed_format.h"

namespace tq {
namespace {

std::string formatted(double value, int width, int decimals)
{
    char bytes[kMaxFixedChars];
    return {bytes, formatFixedInto(bytes, value, width, decimals)};
}

std::string printed(double value, int width, int decimals)
{
    char bytes[kMaxFixedChars + 8];
    std::snprintf(bytes, sizeof bytes, "%*.*f", width, decimals, value);
    return bytes;
}

// Values where a fast formatter goes wrong: exact ties, neighbours of ties one
// ulp away, rounding carries, negative zero, values that round to zero, the
// edges of the fast range, and numbers beyond it.
std::vector<double> awkwardValues()
{
    std::vector<double> values{
        0.0,      -0.0,    0.5,         1.5,           2.5,     0.125,  0.375,
        2.675,    1.005,   1.015,       0.045,         -0.045,  9.995,  99.995,
        999.995,  -99.995, 0.0049,      -0.0049,       0.00499, 1e-300, -1e-300,
        999999.5, 1e6,     1e6 + 0.125, 123456789.125, 1e20,    -1e300, std::numeric_limits<double>::max(),
        0.1 + 0.2};
    // Multiples of 1/2000 are ties at every precision from 0 to 3 decimals
    // wherever they are exact; all of them near zero, a random choice further out.
    std::mt19937_64 random(2000);
    std::uniform_int_distribution<std::int64_t> far(-2'000'000'000, 2'000'000'000);
    std::vector<std::int64_t> multiples;
    for (std::int64_t k = -10'000; k <= 10'000; ++k) multiples.push_back(k);
    for (int i = 0; i < 20'000; ++i) multiples.push_back(far(random));
    for (const std::int64_t k : multiples) {
        const double t = static_cast<double>(k) / 2000;
        values.push_back(t);
        values.push_back(std::nextafter(t, 1e9));
        values.push_back(std::nextafter(t, -1e9));
    }
    return values;
}

TEST(FixedFormat, MatchesPrintfOnAwkwardValues)
{
    for (const double v : awkwardValues())
        for (int decimals = 0; decimals <= 3; ++decimals)
            for (int width : {1, 6}) ASSERT_EQ(formatted(v, width, decimals), printed(v, width, decimals)) << v;
}

TEST(FixedFormat, MatchesPrintfOnRandomValues)
{
    std::mt19937_64 random(17122026);
    std::uniform_real_distribution<double> page(-120, 1020);
    std::uniform_real_distribution<double> exponent(-8, 12);
    for (int i = 0; i < 100000; ++i) {
        const double v = i % 2 ? page(random) : std::pow(10.0, exponent(random)) * (i % 4 == 0 ? -1 : 1);
        const int decimals = i % 4;
        ASSERT_EQ(formatted(v, 6, decimals), printed(v, 6, decimals)) << v << " " << decimals;
    }
}

// Every format the pages use, with the range of values it sees (and more).
struct FormatInUse {
    int width;
    int decimals;
    double low;
    double high;
};

constexpr FormatInUse kFormatsInUse[] = {
    {6, 2, -1000, 2000},  // page coordinates
    {1, 2, -2, 2},        // colours and pen widths
    {6, 3, -1.5, 1.5},    // cosines and sines of a text's rotation
    {2, 0, -200, 200},    // font sizes, degree labels
    {3, 0, -1000, 1000},  // degree labels
    {1, 0, -100, 100},    // hour and month numbers
    {4, 1, -200, 1000},   // latitude in the caption
};

TEST(FixedFormat, MatchesPrintfOnMillionsOfValuesOfEveryFormatInUse)
{
    std::mt19937_64 random(20261217);
    for (const FormatInUse& f : kFormatsInUse) {
        std::uniform_real_distribution<double> inRange(f.low, f.high);
        for (int i = 0; i < 1'000'000; ++i) {
            const double v = inRange(random);
            ASSERT_EQ(formatted(v, f.width, f.decimals), printed(v, f.width, f.decimals))
                << v << " as %" << f.width << "." << f.decimals << "f";
        }
    }
}

TEST(FixedFormat, MatchesPrintfNextToEveryRoundingTieOfEveryFormatInUse)
{
    // The decimal ties (k + 1/2) / 10^decimals across each format's range are
    // rarely doubles: the doubles nearest them, a few ulps either side, are
    // the values whose rounding the fast path must get right or hand over.
    for (const FormatInUse& f : kFormatsInUse) {
        const double scale = std::pow(10.0, f.decimals);
        const auto first = static_cast<std::int64_t>(std::floor(f.low * scale));
        const auto last = static_cast<std::int64_t>(std::ceil(f.high * scale));
        for (std::int64_t k = first; k <= last; ++k) {
            double v = (static_cast<double>(k) + 0.5) / scale;
            for (int step = 0; step < 3; ++step) v = std::nextafter(v, -1e9);
            for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e9))
                ASSERT_EQ(formatted(v, f.width, f.decimals), printed(v, f.width, f.decimals))
                    << v << " as %" << f.width << "." << f.decimals << "f";
        }
    }
}

TEST(FixedFormat, MatchesPrintfOnRandomBitPatterns)
{
    // Doubles of every magnitude, sign and kind, subnormals, infinities and
    // NaNs among them, in the formats of the page.
    std::mt19937_64 random(1217);
    for (int i = 0; i < 20'000; ++i) {
        const auto v = std::bit_cast<double>(random());
        for (const FormatInUse& f : kFormatsInUse)
            ASSERT_EQ(formatted(v, f.width, f.decimals), printed(v, f.width, f.decimals))
                << v << " as %" << f.width << "." << f.decimals << "f";
    }
}

TEST(FixedFormat, NotANumberAndInfinityAreWrittenLikePrintf)
{
    EXPECT_EQ(formatted(std::numeric_limits<double>::infinity(), 6, 2), "   inf");
    EXPECT_EQ(formatted(-std::numeric_limits<double>::infinity(), 6, 2), "  -inf");
    EXPECT_EQ(formatted(std::numeric_limits<double>::quiet_NaN(), 6, 2), "   nan");
    EXPECT_EQ(formatted(-std::numeric_limits<double>::quiet_NaN(), 6, 2), "  -nan");
}

}  // namespace
}  // namespace tq
