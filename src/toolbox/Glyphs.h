#pragma once
// The toolbox's image list of button glyphs and SetGlyphLu.
#include <QIcon>

class QObject;

// Glyph numbers the windows use.
enum TToolboxGlyph : int {
    GlyphSortDescending = 20,
    GlyphSortAscending = 21,
    GlyphEnter = 22,
};

// Image Index of the list (16 x 16); an empty icon for a number the list does not hold.
QIcon ToolboxGlyph(int index);
// Puts image Index on a button (any QAbstractButton) or a menu or bar item (QAction);
// other objects are left alone.
void SetGlyphLu(QObject* component, int index);
