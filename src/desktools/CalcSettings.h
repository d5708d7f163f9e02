#pragma once
// The calculator's keys of the settings file: section "Calc", "Fix" (decimals shown) and
// "Mode" (0 = RPN, 1 = classic).
#include "CalcEngine.h"

int ReadCalcDecimals(int defaultValue);
TCalcMode ReadCalcMode(TCalcMode defaultValue);
bool StoreCalcDecimals(int decimals);
bool StoreCalcMode(TCalcMode mode);
