#pragma once
// The calculator's keys of the settings file: section "Calc", "Fix" (decimals shown) and
// "Mode" (0 = RPN, 1 = classic).
#include "CalcEngine.h"

int ReadCalcDecimals(int defaultValue);
TCalcMode ReadCalcMode(TCalcMode defaultValue);
[[nodiscard]] bool StoreCalcDecimals(int decimals);
[[nodiscard]] bool StoreCalcMode(TCalcMode mode);
