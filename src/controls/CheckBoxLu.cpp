/*
 * Each control paints through its base class unless DisableFocusRect is set. In that case
 * paintWithoutFocus rebuilds the button style option from the widget's text, icon, pressed and
 * checked state, then draws only the control element.
 */
#include "CheckBoxLu.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Paints the control as the style does, but as if it had no focus.
template <typename Button> void paintWithoutFocus(Button* button, QStyle::ControlElement element) {
    QStylePainter p(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDown()) option.state |= QStyle::State_Sunken;
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    // QRadioButton has no checkState, so if constexpr keeps this call out of the radio button
    // instantiation. For a partially checked box, State_On is replaced by State_NoChange.
    if constexpr (std::is_same_v<Button, TCheckBoxLu>)
        if (button->checkState() == Qt::PartiallyChecked) {
            option.state &= ~QStyle::State_On;
            option.state |= QStyle::State_NoChange;
        }
    // initFrom copies the widget's focus into the state, so the flag is cleared last, just before
    // drawing.
    option.state &= ~QStyle::State_HasFocus;
    p.drawControl(element, option);
}
} // namespace

TCheckBoxLu::TCheckBoxLu(QWidget* parent) : QCheckBox(parent) {}
TCheckBoxLu::TCheckBoxLu(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void TCheckBoxLu::paintEvent(QPaintEvent* event) {
    if (!DisableFocusRect) {
        QCheckBox::paintEvent(event);
        return;
    }
    paintWithoutFocus(this, QStyle::CE_CheckBox);
}

TRadioButtonLu::TRadioButtonLu(QWidget* parent) : QRadioButton(parent) {}
TRadioButtonLu::TRadioButtonLu(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void TRadioButtonLu::paintEvent(QPaintEvent* event) {
    if (!DisableFocusRect) {
        QRadioButton::paintEvent(event);
        return;
    }
    paintWithoutFocus(this, QStyle::CE_RadioButton);
}
