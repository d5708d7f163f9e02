#pragma once
// One application-wide watch over input events: which keys are held down at this moment,
// the Escape watch of the progress windows, and the controls that take no input while
// their children keep their own enabled look.
#include <Qt>

class QWidget;

// Installs the watch on the application (done by every function that needs it).
void EnsureInputWatch();

// The key (a Qt::Key) is held down at this moment. Modifier keys are read from the
// platform; other keys from the key events the application has seen (all keys count as
// released when the application loses the focus).
bool KeyIsDown(int key);

// While on, any event the application processes while it is active and Escape is held
// down sets ToolboxVars().AbortRequested. The toolbox switches it on once initialised.
void SetEscapeWatch(bool on);
bool EscapeWatch();

// The control takes no mouse or keyboard input any more, while it and its children keep
// their own enabled state and look. Other windows (dialogs it owns) are not affected.
void DisableKeepChildren(QWidget* control);
// Ends DisableKeepChildren and enables the control.
void EnableControl(QWidget* control);
// The widget, or a widget it lies in within its window, was disabled by
// DisableKeepChildren.
bool InputBlocked(const QWidget* widget);
