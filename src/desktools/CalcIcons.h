#pragma once
// The calculator's pictures, drawn in code in the manner of the program's other icons: the
// operator keys, the stack keys, the window's own buttons and the calculator itself (the
// main window's menu item and tool-bar button).
#include <QIcon>

enum class TCalcIcon {
    Calculator,
    Plus,
    Minus,
    Multiply,
    SquareRoot,
    Backspace,
    ClearAll, // a sponge wiping: every register and the memory
    RollUp,
    RollDown,
    ShowStack, // the register panel
    Menu,
    Exit,
};

QIcon CalcIcon(TCalcIcon which);
