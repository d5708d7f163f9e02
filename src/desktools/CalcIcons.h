#pragma once
// The desk tools' pictures, drawn in code in the manner of the program's other icons: the
// calculator's operator keys, stack keys and own buttons, and the tools themselves (the
// main window's menu items and tool-bar buttons).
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
    Clipboard, // the clipboard history
    Postit,    // the post-it
    ToPostit,  // a note copied into the post-it
};

QIcon CalcIcon(TCalcIcon which);
