/*
 * Holds the one shared TToolboxVars instance; Reset reassigns a freshly built copy.
 */
#include "ToolboxVars.h"

TToolboxVars::TToolboxVars() : DialogFont(QStringLiteral("Arial"), 10) {}

void TToolboxVars::Reset() {
    *this = TToolboxVars();
}

TToolboxVars& ToolboxVars() {
    static TToolboxVars vars;
    return vars;
}
