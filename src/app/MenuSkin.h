#pragma once
// The menus' highlight after a skin: the item under the pointer is painted with a
// left-to-right gradient from the theme colour to a greyer shade of it, its text in black
// or white, whichever reads better on both ends.
#include <QColor>

class QMenu;
class QWidget;

// Applies the highlight to every menu owned by Window; Off gives the menus back to the
// skin or the built-in look.
void ApplyMenuSkin(QWidget* window, const QColor& theme, bool on);
// The sheet one menu gets for Theme.
QString MenuSkinSheet(const QColor& theme);
