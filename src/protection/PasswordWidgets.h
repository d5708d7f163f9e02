#pragma once
// What the two password dialogs share: the masked entry and the row of buttons under it.
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A password entry: Courier, masked with '*'.
QLineEdit* NewPasswordEntry(QWidget* parent, const QString& name);

// The bottom row: the mask box (checked) on the left, "Ok" and "Abandonner" on the right.
struct TPasswordButtons {
    QHBoxLayout* Row = nullptr;
    QCheckBox* Mask = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
TPasswordButtons NewPasswordButtons(QWidget* parent, const QString& maskCaption);
