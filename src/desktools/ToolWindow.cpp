/*
 * Helpers for tool windows: one turns a minimise into a restore followed by a hide, the other
 * places a new window near its owner.
 */
#include "ToolWindow.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

void HideWhenMinimised(QWidget* window, const QEvent* event, const std::function<void()>& hide) {
    if (event->type() != QEvent::WindowStateChange ||
        !(window->windowState() & Qt::WindowMinimized))
        return;
    // The minimised flag is cleared at once, but the hide is queued, so it runs only after this
    // state change has been handled.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    QMetaObject::invokeMethod(window, hide, Qt::QueuedConnection);
}

void PlaceOverOwner(QWidget* window, const QWidget* owner) {
    if (!owner) return;
    const QRect area = owner->window()->frameGeometry();
    // Example: with the owner's frame right edge at 1000 and top at 100, a window 380 wide goes to
    // x 580, y 180.
    window->move(area.right() - window->width() - 40, area.top() + 80);
}
