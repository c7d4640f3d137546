#include "mpfr_reference.h"

#include <mpfr.h>

#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "math/elementary.h"

namespace tq::test {
namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::string hex(double v)
{
    std::ostringstream out;
    out << std::hexfloat << v;
    return out.str();
}

bool sameBits(double a, double b) { return (std::isnan(a) && std::isnan(b)) || bitsOf(a) == bitsOf(b); }

double ours(Function f, double a, double b, bool exactPath)
{
    namespace d = elementary_detail;
    switch (f) {
        case Function::sin:
            return exactPath ? d::sinExact(a) : crSin(a);
        case Function::cos:
            return exactPath ? d::cosExact(a) : crCos(a);
        case Function::asin:
            return exactPath ? d::asinExact(a) : crAsin(a);
        case Function::acos:
            return exactPath ? d::acosExact(a) : crAcos(a);
        case Function::atan2:
            return exactPath ? d::atan2Exact(a, b) : crAtan2(a, b);
    }
    return 0;
}

const char* nameOf(Function f)
{
    switch (f) {
        case Function::sin:
            return "sin";
        case Function::cos:
            return "cos";
        case Function::asin:
            return "asin";
        case Function::acos:
            return "acos";
        case Function::atan2:
            return "atan2";
    }
    return "?";
}

// MPFR with binary64's precision and exponent range.
struct Binary64 {
    mpfr_t r, a, b;
    Binary64()
    {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        mpfr_inits2(53, r, a, b, static_cast<mpfr_ptr>(nullptr));
    }
    ~Binary64() { mpfr_clears(r, a, b, static_cast<mpfr_ptr>(nullptr)); }
    Binary64(const Binary64&) = delete;
    Binary64& operator=(const Binary64&) = delete;
};

void compare(Function f, const double* as, const double* bs, std::size_t n, bool exactPath)
{
    int reported = 0;
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double a = as[i];
        double b = bs ? bs[i] : 0;
        double expected = mpfrValue(f, a, b);
        double actual = ours(f, a, b, exactPath);
        if (sameBits(expected, actual)) continue;
        ++mismatches;
        if (reported++ < 10)
            ADD_FAILURE() << nameOf(f) << (exactPath ? " (exact path)" : "") << std::hexfloat << "(" << a
                          << (bs ? ", " + hex(b) : std::string()) << ") = " << actual << ", MPFR " << expected
                          << std::defaultfloat;
    }
    EXPECT_EQ(mismatches, 0u) << nameOf(f) << ": " << mismatches << " of " << n << " differ";
}

}  // namespace

double mpfrValue(Function f, double a, double b)
{
    thread_local Binary64 m;
    mpfr_set_d(m.a, a, MPFR_RNDN);
    mpfr_set_d(m.b, b, MPFR_RNDN);
    int inexact = 0;
    switch (f) {
        case Function::sin:
            inexact = mpfr_sin(m.r, m.a, MPFR_RNDN);
            break;
        case Function::cos:
            inexact = mpfr_cos(m.r, m.a, MPFR_RNDN);
            break;
        case Function::asin:
            inexact = mpfr_asin(m.r, m.a, MPFR_RNDN);
            break;
        case Function::acos:
            inexact = mpfr_acos(m.r, m.a, MPFR_RNDN);
            break;
        case Function::atan2:
            inexact = mpfr_atan2(m.r, m.a, m.b, MPFR_RNDN);
            break;
    }
    mpfr_subnormalize(m.r, inexact, MPFR_RNDN);
    return mpfr_get_d(m.r, MPFR_RNDN);
}

void expectAgreesWithMpfr(Function f, const std::vector<double>& args, bool exactPath)
{
    compare(f, args.data(), nullptr, args.size(), exactPath);
}

void expectAgreesWithMpfr(Function f, const std::vector<double>& ys, const std::vector<double>& xs, bool exactPath)
{
    ASSERT_EQ(ys.size(), xs.size());
    compare(f, ys.data(), xs.data(), ys.size(), exactPath);
}

double relativeErrorOf(Function f, double x, double hi, double lo, double allowance)
{
    mpfr_t exact, a, v;
    mpfr_inits2(300, exact, a, v, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(a, x, MPFR_RNDN);
    switch (f) {
        case Function::sin:
            mpfr_sin(exact, a, MPFR_RNDN);
            break;
        case Function::cos:
            mpfr_cos(exact, a, MPFR_RNDN);
            break;
        case Function::asin:
            mpfr_asin(exact, a, MPFR_RNDN);
            break;
        case Function::acos:
            mpfr_acos(exact, a, MPFR_RNDN);
            break;
        case Function::atan2:
            mpfr_atan(exact, a, MPFR_RNDN);
            break;
    }
    mpfr_set_d(v, hi, MPFR_RNDN);
    mpfr_add_d(v, v, lo, MPFR_RNDN);
    mpfr_sub(v, v, exact, MPFR_RNDN);
    mpfr_abs(v, v, MPFR_RNDN);
    mpfr_sub_d(v, v, allowance, MPFR_RNDN);
    mpfr_div(v, v, exact, MPFR_RNDN);
    double out = std::fabs(mpfr_get_d(v, MPFR_RNDN)) * (mpfr_sgn(v) * mpfr_sgn(exact) < 0 ? -1 : 1);
    mpfr_clears(exact, a, v, static_cast<mpfr_ptr>(nullptr));
    return out;
}

void addNeighbours(std::vector<double>& out, double x, int n)
{
    out.push_back(x);
    double up = x;
    double down = x;
    for (int i = 0; i < n; ++i) {
        up = std::nextafter(up, INFINITY);
        down = std::nextafter(down, -INFINITY);
        out.push_back(up);
        out.push_back(down);
    }
}

}  // namespace tq::test
