/*
 * A ruler widget whose setters store a value and repaint only when it changed. paintEvent draws
 * the background, millimetre ticks, half and whole unit ticks with numbers, an optional position
 * triangle and finally the chosen border sides, measuring along the width or the height by
 * orientation.
 */
#include "LuRuler.h"

#include <QPainter>
#include <QPainterPath>

TLuRuler::TLuRuler(QWidget* parent) : QWidget(parent) {
    resize(300, 25);
}

void TLuRuler::SetOrientation(TLuRulerOrientation orientation) {
    set(orientation_, orientation);
}
void TLuRuler::SetPosition(double position) {
    set(position_, position);
}
void TLuRuler::SetUseUnit(TLuRulerUnit unit) {
    set(unit_, unit);
}
void TLuRuler::SetMMShow(bool show) {
    set(mmShow_, show);
}
void TLuRuler::SetMMColor(const QColor& color) {
    set(mmColor_, color);
}
void TLuRuler::SetShowNumbers(bool show) {
    set(showNumbers_, show);
}
void TLuRuler::SetUnitLinesColor(const QColor& color) {
    set(unitLinesColor_, color);
}
void TLuRuler::SetBorderColor(const QColor& color) {
    set(borderColor_, color);
}
void TLuRuler::SetBorderSides(TLuSides sides) {
    set(borderSides_, sides);
}
void TLuRuler::SetColor(const QColor& color) {
    set(color_, color);
}

// Sides is a TLuSide bit set: hsdLeft | hsdBottom, that is 9, draws only the left and bottom
// edges.
void DrawBorderSides(QPainter& painter, const QRect& r, int sides, const QColor& color) {
    painter.setPen(color);
    if (sides & hsdLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
    if (sides & hsdTop) painter.drawLine(r.topLeft(), r.topRight());
    if (sides & hsdRight) painter.drawLine(r.topRight(), r.bottomRight());
    if (sides & hsdBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void TLuRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An invalid color_, the default, falls back to the palette background.
    p.fillRect(rect(), color_.isValid() ? color_ : palette().color(backgroundRole()));
    p.setFont(font());
    const bool horizontal = orientation_ == TLuRulerOrientation::rolHorizontal;
    // Pixels per unit come from the logical DPI of the axis the ruler runs along.
    const double ppi = horizontal ? logicalDpiX() : logicalDpiY();
    const int length = horizontal ? width() : height();
    const int depth = horizontal ? height() : width();
    // A tick of Size pixels against the bottom (right) edge at Pos.
    const auto tick = [&](int pos, int size) {
        if (horizontal)
            p.drawLine(pos, depth - size, pos, depth - 1);
        else
            p.drawLine(depth - size, pos, depth - 1, pos);
    };
    // Millimetre ticks, every tenth of a unit and 5 pixels long, only in centimetres; the loop
    // ends at the first tick at or past the far edge.
    if (unit_ == TLuRulerUnit::rulCentimeters && mmShow_) {
        p.setPen(mmColor_);
        for (int i = 1;; ++i) {
            const int pos = UnitToPixels(i * 0.1, unit_, ppi);
            if (pos >= length) break;
            tick(pos, 5);
        }
    }
    p.setPen(unitLinesColor_);
    const QFontMetrics fm(font());
    for (int i = 1;; ++i) {
        const double value = i * 0.5;
        const int pos = UnitToPixels(value, unit_, ppi);
        if (pos >= length) break;
        // Odd i are half units with 12-pixel ticks; even i are whole units with 7-pixel ticks and
        // a number, e.g. i = 4 gives 2, or in pixels the pixel position itself.
        const bool whole = i % 2 == 0;
        tick(pos, whole ? 7 : 12);
        if (!whole || !showNumbers_) continue;
        const QString number =
            unit_ == TLuRulerUnit::rulPixels ? QString::number(pos) : QString::number(i / 2);
        const int w = fm.horizontalAdvance(number);
        const QRect box = horizontal ? QRect(pos - w / 2 - 1, 0, w + 2, fm.height())
                                     : QRect(1, pos - fm.height() / 2, w + 2, fm.height());
        // A number cut by the edge is left out.
        if (rect().contains(box)) p.drawText(box, Qt::AlignCenter, number);
    }
    // A position of zero or below draws no marker; the triangle's 4-pixel base lies 5 pixels in
    // from the edge, with its tip at the edge.
    if (position_ > 0) {
        const int pos = UnitToPixels(position_, unit_, ppi);
        QPainterPath tri;
        if (horizontal) {
            tri.moveTo(pos - 2, depth - 5);
            tri.lineTo(pos + 2, depth - 5);
            tri.lineTo(pos, depth - 1);
        } else {
            tri.moveTo(depth - 5, pos - 2);
            tri.lineTo(depth - 5, pos + 2);
            tri.lineTo(depth - 1, pos);
        }
        tri.closeSubpath();
        p.fillPath(tri, unitLinesColor_);
    }
    // Drawn last so the border lies over ticks that reach the edge.
    DrawBorderSides(p, rect(), borderSides_, borderColor_);
}

void TLuRuler::mouseDoubleClickEvent(QMouseEvent* event) {
    // A set OnDblClick replaces the default handling.
    if (OnDblClick)
        OnDblClick(this);
    else
        QWidget::mouseDoubleClickEvent(event);
}
