/*
 * Paints the panel with its colour and an optional border, and turns a burst of resize events into
 * one OnResized call. A single-shot timer, restarted by every size change that counts, calls
 * OnResized when it lapses. A second timer, started at the first show, decides from when width
 * changes count.
 */
#include "PanelLu.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>

TPanelLu::TPanelLu(QWidget* parent) : QWidget(parent) {
    resizeTimer_.setSingleShot(true);
    resizeTimer_.setInterval(resizedDelay_);
    connect(&resizeTimer_, &QTimer::timeout, this, &TPanelLu::resizeTimerFired);
    startTimer_.setSingleShot(true);
    startTimer_.setInterval(500);
    connect(&startTimer_, &QTimer::timeout, this, [this] { started_ = true; });
}

void TPanelLu::SetF_ResizedDelay(int milliseconds) {
    resizedDelay_ = milliseconds;
    resizeTimer_.setInterval(milliseconds);
}

QColor TPanelLu::Color() const {
    return color_.isValid() ? color_ : palette().color(QPalette::Window);
}

void TPanelLu::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TPanelLu::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void TPanelLu::SetBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void TPanelLu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Color());
    if (borderWidth_ <= 0) return;
    const QColor border = F_BorderColorSameColor ? Color() : borderColor_;
    p.setPen(QPen(border, borderWidth_));
    const int half = borderWidth_ / 2;
    // The pen is centred on the rectangle's edge, so an odd width pulls the right and bottom sides
    // in one pixel more: width 3 gives half 1 and an adjustment of (1, 1, -2, -2).
    p.drawRect(rect().adjusted(half, half, -half - (borderWidth_ % 2 ? 1 : 0),
                               -half - (borderWidth_ % 2 ? 1 : 0)));
}

void TPanelLu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is laid out once shown: width changes count from half a second later.
    if (!startScheduled_) {
        startScheduled_ = true;
        startTimer_.start();
    }
}

void TPanelLu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resizeTimer_.stop();
    const QSize now = event->size();
    // Height changes count at any time; width changes count only once started_ is set, half a
    // second after the first show.
    if ((started_ && now.width() != lastSize_.width()) || now.height() != lastSize_.height()) {
        lastSize_ = now;
        resizeTimer_.start();
    }
}

void TPanelLu::resizeTimerFired() {
    resizeTimer_.stop();
    QCoreApplication::processEvents();
    if (OnResized) OnResized(this);
}
