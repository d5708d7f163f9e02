#pragma once
// A combo box whose drop-down list can widen to its longest item.
#include <QComboBox>

class TrzcomboBoxLu : public QComboBox {
    Q_OBJECT
public:
    explicit TrzcomboBoxLu(QWidget* parent = nullptr);
    int F_Tag = 0;

    // When the widest item is wider than the box, the list becomes that width + 10 pixels;
    // otherwise it keeps the default width (that of the box).
    void FitDropDownWidth();
    // The width the list was given; 0 for the default.
    int DropDownWidth() const { return dropDownWidth_; }

private:
    int dropDownWidth_ = 0;
};
