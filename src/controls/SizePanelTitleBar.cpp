// Drawing and clicks of the collapsible panel's title bar and bottom bar.
#include "SizePanelBars.h"
#include "SizePanelLu.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QToolTip>

// index splits into set (index / 4), folded (bit 1) and side (bit 2); for example 7 is the double
// chevron, folded, with the bar on the left, drawn pointing right (angle 0).
void DrawPanelGlyph(QPainter& p, const QRect& square, int index, const QColor& color) {
    const int set = index / 4;     // small, big, hand
    const bool folded = index & 1; // shows where the panel will go
    const bool onLeft = index & 2;
    // Direction the arrow points: unfolded panels fold up (or left), folded ones open.
    double angle = onLeft ? (folded ? 0 : 180) : (folded ? 90 : 270);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QRectF(square).center());
    if (set == 2) { // a disc holding the arrow
        p.setPen(QPen(color, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 7, 7);
    }
    p.rotate(angle);
    QPainterPath arrow;
    if (set == 1) { // a double chevron
        // Two chevrons 4 pixels apart, each 3.5 wide and 8 high around the centre.
        for (double x : {-3.5, 0.5}) {
            arrow.moveTo(x, -4);
            arrow.lineTo(x + 3.5, 0);
            arrow.lineTo(x, 4);
        }
        p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
    } else {
        // Small and hand glyphs use a filled triangle, the small one a little narrower (3 against
        // 3.5).
        const double s = set == 0 ? 3 : 3.5;
        arrow.moveTo(-s / 2 - 0.5, -s);
        arrow.lineTo(s - 0.5, 0);
        arrow.lineTo(-s / 2 - 0.5, s);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(arrow, color);
    }
    p.restore();
}

// ---- title bar ------------------------------------------------------------------------

TLuTitleBar::TLuTitleBar(TLuSizePanel* panel) : QWidget(panel), panel_(panel) {
    setObjectName(QStringLiteral("Pan_Button"));
}

void TLuTitleBar::resizeEvent(QResizeEvent*) {
    // Undo and help share the end of the bar.
    const bool top = panel_->F_ButtonPlace() == TOrientation::orTop;
    for (QToolButton* b : {panel_->UndoButton(), panel_->HelpButton()}) {
        if (top)
            b->move(width() - b->width() - 3, std::max(1, (height() - b->height()) / 2));
        else
            b->move(std::max(0, (width() - b->width()) / 2), height() - b->height() - 3);
    }
}

void TLuTitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool top = panel_->F_ButtonPlace() == TOrientation::orTop;
    // Inset by half a pixel so the 1-pixel border falls on whole pixels and is not cut at the
    // edges.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The corner radius is a quarter of the shorter side, 4.75 for a 19-pixel bar.
    const double radius = std::min(width(), height()) * 0.25;
    QBrush fill(panel_->Color());
    // With the parent colour on, the bar is filled plainly with the panel's Color().
    if (!panel_->F_ButtonParentColor()) {
        // From the first colour at the bottom (right) to the second at the top (left).
        QLinearGradient g(top ? r.bottomLeft() : r.topRight(), r.topLeft());
        g.setColorAt(0, panel_->F_ButtonColor1());
        g.setColorAt(1, panel_->F_ButtonColor2());
        fill = QBrush(g);
    }
    p.setBrush(fill);
    p.setPen(panel_->F_ButtonNoBorder() ? QPen(Qt::NoPen) : QPen(panel_->F_ButtonBorder(), 1));
    p.drawRoundedRect(r, radius, radius);

    // A set caption colour wins; otherwise window text is used, and the disabled text colour when
    // the panel is disabled.
    const QColor ink = panel_->isEnabled()
                           ? (panel_->F_CaptionFontColor().isValid()
                                  ? panel_->F_CaptionFontColor()
                                  : panel_->palette().color(QPalette::WindowText))
                           : panel_->palette().color(QPalette::Disabled, QPalette::WindowText);
    // Without the glyph its 16 pixels are dropped and the caption moves to the start.
    const int glyph = panel_->F_GlyphVisible() ? 16 : 0;
    const QRect glyphRect =
        top ? QRect(3, (height() - glyph) / 2, glyph, glyph) : QRect(2, 2, glyph, glyph);
    if (glyph) DrawPanelGlyph(p, glyphRect, panel_->GlyphIndex(), ink);
    if (!panel_->F_CaptionVisible() || panel_->F_Caption().isEmpty()) return;

    QFont f = panel_->font();
    if (panel_->F_CaptionFontSize() > 0) f.setPointSize(panel_->F_CaptionFontSize());
    f.setBold(panel_->CaptionIsBold());
    f.setItalic(panel_->F_CaptionFontStyle() & fsItalic);
    f.setUnderline(panel_->F_CaptionFontStyle() & fsUnderline);
    p.setFont(f);
    p.setPen(ink);
    const QFontMetrics fm(f);
    // Example: with the glyph and the default indent of 5 on a top bar, the caption starts at 16 +
    // 5 + 3 = 24.
    const int start = glyph + panel_->F_CaptionIndent() + (top ? 3 : 2);
    // The caption stops 2 pixels before whichever button is shown.
    const QToolButton* end = panel_->UndoButton()->isVisible()   ? panel_->UndoButton()
                             : panel_->HelpButton()->isVisible() ? panel_->HelpButton()
                                                                 : nullptr;
    if (top) {
        const int right = end ? end->x() - 2 : width() - 3;
        const QRect text(start, 0, right - start, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(panel_->F_Caption(), Qt::ElideRight, text.width()));
    } else {
        // Reading upwards, in the length from just below the glyph to the buttons.
        const int bottom = end ? end->y() - 2 : height() - 3;
        const QString shown =
            fm.elidedText(panel_->F_Caption(), Qt::ElideRight, std::max(0, bottom - start));
        const int length = fm.horizontalAdvance(shown);
        p.save();
        // Translating to the caption's far end and rotating by -90 makes the text run upward from
        // start + length to start: start 23 and length 40 draw from y 63 to y 23. The rectangle's
        // height, the bar's width, centres the text across the bar.
        p.translate(0, start + length);
        p.rotate(-90);
        p.drawText(QRect(0, 0, length, width()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        p.restore();
    }
}

void TLuTitleBar::mousePressEvent(QMouseEvent* event) {
    // Only the left button folds or unfolds, and ClickToggle still applies the veto and the busy
    // check.
    if (event->button() == Qt::LeftButton) panel_->ClickToggle();
}

// ---- bottom bar -----------------------------------------------------------------------

TLuBottomBar::TLuBottomBar(TLuSizePanel* panel) : QWidget(panel), panel_(panel) {
    setObjectName(QStringLiteral("Pan_Close"));
}

QRect TLuBottomBar::cancelRect() const {
    // A 16 x 16 square 2 pixels in from the bottom-right corner.
    return QRect(width() - 18, height() - 18, 16, 16);
}

QRect TLuBottomBar::okRect() const {
    // The tick sits 18 pixels left of the cross; while it is hidden the rectangle is empty, so it
    // never contains a point.
    return OkVisible ? cancelRect().translated(-18, 0) : QRect();
}

void TLuBottomBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), panel_->F_ButtonColor1());
    p.setPen(panel_->F_ButtonBorder());
    p.drawLine(0, 0, width(), 0);
    const QColor ink = panel_->palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF c = QRectF(cancelRect()).adjusted(4, 4, -4, -4);
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
    if (OkVisible) {
        const QRectF o = QRectF(okRect()).adjusted(3, 4, -3, -4);
        p.drawPolyline(QPolygonF({QPointF(o.left(), o.center().y()),
                                  QPointF(o.left() + o.width() / 3, o.bottom()), o.topRight()}));
    }
    p.setPen(ink);
    // The text leaves 40 pixels on the right for the two buttons and 3 at the bottom.
    p.drawText(QRect(4, 0, width() - 40, height() - 3), Qt::AlignLeft | Qt::AlignBottom, Caption);
}

void TLuBottomBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (cancelRect().contains(event->position().toPoint())) {
        bool allow = true;
        // The veto is asked only while there is something to undo.
        if (panel_->undoAvailable_ && panel_->OnCancelClick) panel_->OnCancelClick(panel_, allow);
        // The cross skips OnButtonClick and calls toggle directly, so only the busy check still
        // applies.
        if (allow && !panel_->IsToggling()) panel_->toggle(true);
        return;
    }
    // Anywhere else on the bar, the tick included, acts like a title-bar click.
    panel_->ClickToggle();
}

bool TLuBottomBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Over the cross the cancel hint shows when one is set; everywhere else the OK hint shows,
        // which arrange fills with a default when empty.
        const QString text =
            cancelRect().contains(help->pos()) && !CancelHint.isEmpty() ? CancelHint : OkHint;
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}
