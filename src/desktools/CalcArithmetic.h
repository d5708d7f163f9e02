#pragma once
// The calculator's arithmetic, computed in extended precision and brought back to a
// 64-bit number, with every failure the floating-point unit would refuse reported.
#include "CalcEngine.h"

// R = y op x. Division, DIV and MOD by zero fail with DivisionByZero; DIV and MOD fail
// with InvalidOperation when an operand's integer part is beyond the 64-bit range.
TCalcFault CalcBinary(TCalcOp op, double y, double x, double& result);

// Result of a unary operation on a non-zero x (and of x! on any x). 1/x and x! give 0
// when the result overflows, as the calculator has always shown.
TCalcFault CalcUnary(TCalcUnary op, double x, double& result);

// An extended result as a 64-bit number: NaN is an invalid operation, a value beyond
// the 64-bit range an overflow.
TCalcFault ToCalcDouble(long double value, double& result);
