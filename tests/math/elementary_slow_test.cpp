// Millions of random arguments per function over the ranges the pages use,
// each compared bit for bit with MPFR.
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "mpfr_reference.h"

namespace tq::test {
namespace {

constexpr int kCount = 4'000'000;

// Draws n values from [lo, hi) with the caller's generator, so each test's arguments are fixed by
// its seed; reserving first keeps the four-million-element vector from regrowing.
std::vector<double> uniform(std::mt19937_64& rng, double lo, double hi, int n)
{
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back(d(rng));
    return out;
}

TEST(ElementaryFunctionsSweep, SinOfMillionsOfAngles)
{
    // Each sweep seeds its own generator with a different constant, so a failure repeats on every
    // run and no two functions see the same stream.
    std::mt19937_64 rng(11);
    expectAgreesWithMpfr(Function::sin, uniform(rng, -64, 64, kCount));
}

TEST(ElementaryFunctionsSweep, CosOfMillionsOfAngles)
{
    std::mt19937_64 rng(12);
    expectAgreesWithMpfr(Function::cos, uniform(rng, -64, 64, kCount));
}

TEST(ElementaryFunctionsSweep, AsinOfMillionsOfRatios)
{
    std::mt19937_64 rng(13);
    expectAgreesWithMpfr(Function::asin, uniform(rng, -1, 1, kCount));
}

TEST(ElementaryFunctionsSweep, AcosOfMillionsOfRatios)
{
    std::mt19937_64 rng(14);
    expectAgreesWithMpfr(Function::acos, uniform(rng, -1, 1, kCount));
}

TEST(ElementaryFunctionsSweep, Atan2OfMillionsOfPoints)
{
    std::mt19937_64 rng(15);
    // ys are drawn before xs from one generator, and the two vectors pair up element by element as
    // (y, x).
    std::vector<double> ys = uniform(rng, -100, 100, kCount);
    std::vector<double> xs = uniform(rng, -100, 100, kCount);
    expectAgreesWithMpfr(Function::atan2, ys, xs);
}

}  // namespace
}  // namespace tq::test
