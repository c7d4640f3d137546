// MPFR as the reference for the correctly rounded functions: each reference
// value is the exact result rounded to nearest in binary64, subnormals
// included.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tq::test {

enum class Function { sin, cos, asin, acos, atan2 };

// MPFR's correctly rounded value of the function at x (y, x for atan2).
double mpfrValue(Function f, double a, double b = 0);

// Compares every argument (pairs for atan2) of `args` with MPFR, bit for bit
// (any NaN equals any NaN); the first mismatches are reported as failures.
// `exactPath` chooses the exact fallback alone instead of the public function.
void expectAgreesWithMpfr(Function f, const std::vector<double>& args, bool exactPath = false);
void expectAgreesWithMpfr(Function f, const std::vector<double>& ys, const std::vector<double>& xs,
                          bool exactPath = false);

// How far hi + lo is from the exact value of the function at x, less
// `allowance`, as a fraction of the exact value (MPFR at 300 bits).
double relativeErrorOf(Function f, double x, double hi, double lo, double allowance);

// The n doubles nearest to x on either side of it, x included.
void addNeighbours(std::vector<double>& out, double x, int n);

}  // namespace tq::test
