/*
 * Computes the calculator's binary and unary operations, mostly in long double, and brings each
 * value back to double through ToCalcDouble, which turns NaN into InvalidOperation and infinity
 * into Overflow. Integer division and modulo work on 64-bit integers after truncation. Each
 * function leaves result untouched whenever it returns a fault other than None.
 */
#include "CalcArithmetic.h"

#include "TextUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {
constexpr long double kInt64Limit = 9223372036854775808.0L; // 2^63
constexpr int kFirstOverflowingFactorial = 171;             // 171! is beyond 64-bit range

// trunc(v) as a 64-bit integer; false when it does not fit.
bool TruncToInt64(double v, int64_t& out) {
    const long double t = std::trunc(static_cast<long double>(v));
    // The accepted range is [-2^63, 2^63); NaN fails both comparisons and infinities fall outside,
    // so all three return false.
    if (!(t >= -kInt64Limit && t < kInt64Limit)) return false;
    out = static_cast<int64_t>(t);
    return true;
}

TCalcFault IntegerDivision(TCalcOp op, double y, double x, double& result) {
    int64_t a = 0, b = 0;
    // Zero is checked first: 0.5 and 0 both leave nothing to divide by.
    if (std::trunc(x) == 0) return TCalcFault::DivisionByZero;
    if (!TruncToInt64(y, a) || !TruncToInt64(x, b)) return TCalcFault::InvalidOperation;
    // INT64_MIN / -1 would be 2^63, one past the largest int64_t; the remainder is 0, so only
    // IntDiv reports Overflow.
    if (a == INT64_MIN && b == -1) {
        if (op == TCalcOp::Mod) {
            result = 0;
            return TCalcFault::None;
        }
        return TCalcFault::Overflow;
    }
    // Both truncate toward zero: 7 IntDiv 2 gives 3 and -7 Mod 2 gives -1.
    result = static_cast<double>(op == TCalcOp::IntDiv ? a / b : a % b);
    return TCalcFault::None;
}

TCalcFault Power(long double y, long double x, double& result) {
    // 0 to a negative power has no value; std::pow would give infinity.
    if (y == 0 && x < 0) return TCalcFault::InvalidOperation;
    return ToCalcDouble(std::pow(y, x), result);
}

TCalcFault Factorial(double x, double& result) {
    const long double n = std::trunc(static_cast<long double>(x));
    if (n >= kFirstOverflowingFactorial) {
        result = 0;
        return TCalcFault::None;
    }
    // Below 2 the loop does not run, so 0, 1 and negative inputs give 1; 5.9 truncates to 5 and
    // gives 120.
    long double product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    result = static_cast<double>(product);
    return TCalcFault::None;
}
} // namespace

TCalcFault ToCalcDouble(long double value, double& result) {
    if (std::isnan(value)) return TCalcFault::InvalidOperation;
    const double d = static_cast<double>(value);
    if (std::isinf(d)) return TCalcFault::Overflow;
    result = d;
    return TCalcFault::None;
}

TCalcFault CalcBinary(TCalcOp op, double yd, double xd, double& result) {
    const long double y = yd, x = xd;
    switch (op) {
    case TCalcOp::Add:
        return ToCalcDouble(y + x, result);
    case TCalcOp::Subtract:
        return ToCalcDouble(y - x, result);
    case TCalcOp::Multiply:
        return ToCalcDouble(y * x, result);
    case TCalcOp::Divide:
        if (x == 0) return TCalcFault::DivisionByZero;
        return ToCalcDouble(y / x, result);
    case TCalcOp::Percent:
        // y percent of x: 200 and 15 give 30.
        return ToCalcDouble(y * x / 100, result);
    case TCalcOp::Power:
        return Power(y, x, result);
    case TCalcOp::Mean:
        return ToCalcDouble((y + x) / 2, result);
    case TCalcOp::IntDiv:
    case TCalcOp::Mod:
        return IntegerDivision(op, yd, xd, result);
    case TCalcOp::None:
        break;
    }
    // With no operation pending, the second operand is the result.
    result = xd;
    return TCalcFault::None;
}

TCalcFault CalcUnary(TCalcUnary op, double xd, double& result) {
    const long double x = xd;
    switch (op) {
    case TCalcUnary::Inverse:
        // The inverse of 0 gives infinity; then the result becomes 0 and no fault is reported.
        if (ToCalcDouble(1 / x, result) != TCalcFault::None) result = 0;
        return TCalcFault::None;
    case TCalcUnary::Square:
        return ToCalcDouble(x * x, result);
    case TCalcUnary::Cube:
        return ToCalcDouble(x * x * x, result);
    case TCalcUnary::SquareRoot:
        if (x < 0) return TCalcFault::InvalidOperation;
        return ToCalcDouble(std::sqrt(x), result);
    case TCalcUnary::Factorial:
        return Factorial(xd, result);
    case TCalcUnary::Int:
        result = std::trunc(xd);
        return TCalcFault::None;
    case TCalcUnary::Frc:
        // The fraction keeps the sign: -2.75 gives -0.75.
        result = xd - std::trunc(xd);
        return TCalcFault::None;
    case TCalcUnary::Rnd:
        result = static_cast<double>(RoundDecimals(xd, 2));
        return TCalcFault::None;
    }
    return TCalcFault::None;
}
