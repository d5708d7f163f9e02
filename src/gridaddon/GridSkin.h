#pragma once
// The colours a list grid takes from the skin in use, the same for the main window's lists
// and the lists of the dialogs.
#include <QColor>

class QWidget;
class TdxDBGridLu;

// The theme colour the windows derive their shades from: the skin's window colour of
// Window, or the system's button face when no skin is applied.
QColor SkinThemeColor(QWidget* window);

// Group rows, footers and the focused row from Theme; with a skin the cells, their text and
// the alternate lines take the skin's list colours so that every row stays readable, and
// without one the built-in cell colours come back. Repaints the grid.
void ApplyGridSkin(TdxDBGridLu* grid, const QColor& theme);
