#pragma once
// Named keys of the calculator, for scripts and checks: "12.5" types the number, "enter"
// (or "="), "+", "-", "*", "/", "%", "y^x", "moy", "div", "mod", "chs" (or "+/-"), "bs",
// "clx", "clear", "1/x", "x^2", "x^3", "sqrt", "x!", "int", "frc", "rnd", "m+", "m-",
// "mr", "mc", "pi", "lastx", "x~y", "up", "down", "mode", "rpn", "classic", "fix=N".
#include "CalcEngine.h"

#include <QStringView>

// Applies one key; false when the name is unknown. Fault receives the key's failure.
bool ApplyCalcKey(TCalcEngine& engine, QStringView key, TCalcFault& fault);
