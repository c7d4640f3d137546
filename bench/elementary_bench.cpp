// The correctly rounded functions against the C library's, one call per
// iteration, on arguments like the pages' (angles up to 2 pi and a little
// beyond, sines and cosines of latitudes): the time per iteration is the cost
// of a call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "math/elementary.h"

namespace {

constexpr std::size_t kArgs = 1024;  // a power of two

std::vector<double> arguments(double lo, double hi)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> out(kArgs);
    for (double& x : out) x = d(rng);
    return out;
}

template <double (*F)(double)>
void run(benchmark::State& state, double lo, double hi)
{
    const std::vector<double> args = arguments(lo, hi);
    std::size_t i = 0;
    for (auto _ : state) {
        double v = F(args[i++ & (kArgs - 1)]);
        benchmark::DoNotOptimize(v);
    }
}

double libSin(double x) { return std::sin(x); }
double libCos(double x) { return std::cos(x); }
double libAsin(double x) { return std::asin(x); }
double libAcos(double x) { return std::acos(x); }

constexpr double kAngle = 7;  // a little more than 2 pi

void BM_CrSin(benchmark::State& s) { run<tq::crSin>(s, -kAngle, kAngle); }
void BM_StdSin(benchmark::State& s) { run<libSin>(s, -kAngle, kAngle); }
void BM_CrCos(benchmark::State& s) { run<tq::crCos>(s, -kAngle, kAngle); }
void BM_StdCos(benchmark::State& s) { run<libCos>(s, -kAngle, kAngle); }
void BM_CrAsin(benchmark::State& s) { run<tq::crAsin>(s, -1, 1); }
void BM_StdAsin(benchmark::State& s) { run<libAsin>(s, -1, 1); }
void BM_CrAcos(benchmark::State& s) { run<tq::crAcos>(s, -1, 1); }
void BM_StdAcos(benchmark::State& s) { run<libAcos>(s, -1, 1); }
BENCHMARK(BM_CrSin);
BENCHMARK(BM_StdSin);
BENCHMARK(BM_CrCos);
BENCHMARK(BM_StdCos);
BENCHMARK(BM_CrAsin);
BENCHMARK(BM_StdAsin);
BENCHMARK(BM_CrAcos);
BENCHMARK(BM_StdAcos);

// Both from one reduction, against the two calls.
double crSinPlusCos(double x)
{
    const tq::SinCos v = tq::crSinCos(x);
    return v.sin + v.cos;
}
double crSinThenCos(double x) { return tq::crSin(x) + tq::crCos(x); }
void BM_CrSinCos(benchmark::State& s) { run<crSinPlusCos>(s, -kAngle, kAngle); }
void BM_CrSinThenCos(benchmark::State& s) { run<crSinThenCos>(s, -kAngle, kAngle); }
BENCHMARK(BM_CrSinCos);
BENCHMARK(BM_CrSinThenCos);

// The exact fallback alone, what the rare undecided cases cost.
void BM_ExactSin(benchmark::State& s) { run<tq::elementary_detail::sinExact>(s, -kAngle, kAngle); }
void BM_ExactAsin(benchmark::State& s) { run<tq::elementary_detail::asinExact>(s, -1, 1); }
BENCHMARK(BM_ExactSin);
BENCHMARK(BM_ExactAsin);

}  // namespace
