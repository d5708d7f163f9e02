/*
 * Measures every item with the box's font and sets the list view's minimum width from the widest
 * one.
 */
#include "ComboBoxLu.h"

#include <QAbstractItemView>

TrzcomboBoxLu::TrzcomboBoxLu(QWidget* parent) : QComboBox(parent) {}

void TrzcomboBoxLu::FitDropDownWidth() {
    dropDownWidth_ = 0;
    if (count() > 0) {
        const QFontMetrics fm(font());
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
        if (widest > width()) dropDownWidth_ = widest + 10;
    }
    // Setting 0 also undoes a width that an earlier call gave.
    view()->setMinimumWidth(dropDownWidth_);
}
