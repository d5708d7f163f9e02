#include "PanelSplitter.h"

#include "SizePanelLu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

TPanelSplitter::TPanelSplitter(TLuSizePanel* panel, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), panel_(panel), orientation_(orientation) {
    const bool horizontal = orientation == Qt::Horizontal;
    setCursor(horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    if (horizontal)
        setFixedWidth(Thickness);
    else
        setFixedHeight(Thickness);
    setFocusPolicy(Qt::TabFocus);
}

int TPanelSplitter::along(const QPoint& globalPos) const {
    return orientation_ == Qt::Horizontal ? globalPos.x() : globalPos.y();
}

int TPanelSplitter::maxSize() const {
    const QWidget* room = panel_->parentWidget();
    if (!room) return MinSize;
    const int total = orientation_ == Qt::Horizontal ? room->width() : room->height();
    return qMax(MinSize, total - MinRest);
}

int TPanelSplitter::SetPanelSize(int size) {
    size = qBound(MinSize, size, maxSize());
    panel_->SetF_ExpandedSize(size);
    return panel_->F_ExpandedSize();
}

void TPanelSplitter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Three dots in the middle say the bar can be dragged.
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Mid));
    const QPoint c = rect().center();
    for (int i = -1; i <= 1; ++i) {
        const QPoint dot =
            orientation_ == Qt::Horizontal ? c + QPoint(0, 5 * i) : c + QPoint(5 * i, 0);
        p.drawEllipse(dot, 1, 1);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void TPanelSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || panel_->F_Collapsed()) return;
    pressPos_ = along(event->globalPosition().toPoint());
    pressSize_ = panel_->F_ExpandedSize();
}

void TPanelSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (pressPos_ < 0) return;
    SetPanelSize(pressSize_ + along(event->globalPosition().toPoint()) - pressPos_);
}

void TPanelSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (pressPos_ < 0 || event->button() != Qt::LeftButton) return;
    pressPos_ = -1;
    if (OnMoved && panel_->F_ExpandedSize() != pressSize_) OnMoved(panel_->F_ExpandedSize());
}

void TPanelSplitter::keyPressEvent(QKeyEvent* event) {
    const bool horizontal = orientation_ == Qt::Horizontal;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = horizontal ? -KeyStep : 0;
        break;
    case Qt::Key_Right:
        step = horizontal ? KeyStep : 0;
        break;
    case Qt::Key_Up:
        step = horizontal ? 0 : -KeyStep;
        break;
    case Qt::Key_Down:
        step = horizontal ? 0 : KeyStep;
        break;
    default:
        break;
    }
    if (step == 0 || panel_->F_Collapsed()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = panel_->F_ExpandedSize();
    if (SetPanelSize(before + step) != before && OnMoved) OnMoved(panel_->F_ExpandedSize());
}
