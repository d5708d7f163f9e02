#pragma once
// What the desk tools' windows share: minimising one hides it instead, so it stays out of
// the task bar and comes back where it was.
#include <functional>

class QEvent;
class QWidget;

// From a window's changeEvent: when Event minimised Window, the window is restored and Hide
// runs once the event is done.
void HideWhenMinimised(QWidget* window, const QEvent* event, const std::function<void()>& hide);

// First place of a tool window: over the owner's top right corner (nothing without owner).
void PlaceOverOwner(QWidget* window, const QWidget* owner);
