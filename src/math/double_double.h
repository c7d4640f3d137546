// Double-double arithmetic: a value is the unevaluated sum hi + lo of two
// doubles with |lo| <= ulp(hi)/2. Built from error-free transformations that
// use only IEEE-754 additions and multiplications rounded to nearest, so the
// results are the same on every machine. It must be compiled without
// contraction of a*b+c into a fused multiply-add (-ffp-contract=off), which
// would break Dekker's product.
#pragma once

#include <cmath>

namespace tq {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// a + b = s + e exactly (Knuth), for any a and b.
inline DoubleDouble twoSum(double a, double b)
{
    double s = a + b;
    double bv = s - a;
    double av = s - bv;
    return {s, (a - av) + (b - bv)};
}

// a + b = s + e exactly (Dekker), for |a| >= |b| or a == 0.
inline DoubleDouble fastTwoSum(double a, double b)
{
    double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split: a = hi + lo with hi and lo of at most 26 significant bits
// each. |a| < 2^995 so that the scaled copy does not overflow.
inline DoubleDouble split(double a)
{
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    double c = kSplitter * a;
    double hi = c - (c - a);
    return {hi, a - hi};
}

// a * b = p + e exactly (Dekker), unless the product underflows.
inline DoubleDouble twoProduct(double a, double b)
{
    double p = a * b;
    DoubleDouble as = split(a);
    DoubleDouble bs = split(b);
    double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

inline DoubleDouble ddNeg(DoubleDouble a) { return {-a.hi, -a.lo}; }

// Sum of two double-doubles, relative error below 2^-103 unless the terms
// cancel; after cancellation the error stays below 2^-104 (|a| + |b|).
inline DoubleDouble ddAdd(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = twoSum(a.hi, b.hi);
    DoubleDouble t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = fastTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return fastTwoSum(s.hi, s.lo);
}

// Sum of two double-doubles when |b| <= |a| or a == 0 (no more than one bit
// of cancellation): relative error below 2^-104 at a third of ddAdd's cost.
inline DoubleDouble ddAddDominant(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = fastTwoSum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return fastTwoSum(s.hi, s.lo);
}

inline DoubleDouble ddAdd(DoubleDouble a, double b)
{
    DoubleDouble s = twoSum(a.hi, b);
    s.lo += a.lo;
    return fastTwoSum(s.hi, s.lo);
}

inline DoubleDouble ddSub(DoubleDouble a, DoubleDouble b) { return ddAdd(a, ddNeg(b)); }

// Product, relative error below 2^-102.
inline DoubleDouble ddMul(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return fastTwoSum(p.hi, p.lo);
}

inline DoubleDouble ddMul(DoubleDouble a, double b)
{
    DoubleDouble p = twoProduct(a.hi, b);
    p.lo += a.lo * b;
    return fastTwoSum(p.hi, p.lo);
}

// Quotient, relative error below 2^-101 (one correction step of the double
// quotient).
inline DoubleDouble ddDiv(DoubleDouble a, DoubleDouble b)
{
    double q1 = a.hi / b.hi;
    DoubleDouble r = ddSub(a, ddMul(b, q1));
    double q2 = r.hi / b.hi;
    r = ddSub(r, ddMul(b, q2));
    double q3 = r.hi / b.hi;
    DoubleDouble q = fastTwoSum(q1, q2);
    return ddAdd(q, q3);
}

// Square root of a >= 0 (a.hi normal), relative error below 2^-102.
inline DoubleDouble ddSqrt(DoubleDouble a)
{
    if (a.hi <= 0) return {0, 0};
    double s = std::sqrt(a.hi);  // IEEE-754 square root: correctly rounded everywhere
    DoubleDouble r = ddSub(a, twoProduct(s, s));
    return fastTwoSum(s, r.hi / (2 * s));
}

}  // namespace tq
