/*
 * Paints the whole widget in Color(). That is the parent's window colour while ParentColor is set
 * or no valid colour was given, and the box's own colour otherwise.
 */
#include "Box.h"

#include <QPainter>

TBox::TBox(QWidget* parent) : QWidget(parent) {
    resize(320, 240);
}

QColor TBox::Color() const {
    if (parentColor_ || !color_.isValid()) {
        const QWidget* p = parentWidget();
        return (p ? p->palette() : palette()).color(QPalette::Window);
    }
    return color_;
}

void TBox::SetColor(const QColor& color) {
    color_ = color;
    // Giving a colour switches ParentColor off, so the new colour shows at once.
    parentColor_ = false;
    update();
}

void TBox::SetParentColor(bool parentColor) {
    parentColor_ = parentColor;
    update();
}

void TBox::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Color());
}
