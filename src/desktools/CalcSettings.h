#pragma once
// The calculator's keys of the settings file: section "Calc", "Fix" (decimals shown) and
// "Mode" (0 = RPN, 1 = classic), and "Placement" (where the window stood, saved by the window).
#include "CalcEngine.h"

#include <QByteArray>

int ReadCalcDecimals(int defaultValue);
TCalcMode ReadCalcMode(TCalcMode defaultValue);
[[nodiscard]] bool StoreCalcDecimals(int decimals);
[[nodiscard]] bool StoreCalcMode(TCalcMode mode);
// The window's saved geometry; empty when none.
QByteArray ReadCalcPlacement();
[[nodiscard]] bool StoreCalcPlacement(const QByteArray& geometry);
