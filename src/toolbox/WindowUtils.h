#pragma once
// Small window functions the program's windows share. Windows handles are QWidget
// pointers here; the functions keep their meaning.
//
// Hints: a control's hint "short|long" is kept in its dynamic property "Hint" (SetHintLu);
// without it the tool tip counts as the hint. Help contexts are kept in the dynamic
// property "HelpContext" (0 or missing: none).
#include <QCursor>
#include <QGuiApplication>
#include <QPoint>
#include <QString>
#include <functional>

class QIcon;
class QToolButton;
class QWidget;

// The hourglass cursor for the life of the object.
class THourglass {
public:
    THourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~THourglass() { QGuiApplication::restoreOverrideCursor(); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

// Gives Control the focus once it can take it: nothing when the application is not active
// or the control already has the focus; otherwise up to 21 times, waits Milliseconds
// (without processing events) and gives the focus as soon as the control is visible,
// enabled and accepts the focus.
void FocusLater(QWidget* control, int milliseconds);

// Suspends the control's redrawing; UnlockRedraw resumes it and repaints the control and
// all its children (hiding and showing a visible control again when Reshow).
void LockRedraw(QWidget* control);
void UnlockRedraw(QWidget* control, bool reshow = false);

void SetHelpContext(QWidget* control, int context);
int HelpContextProperty(const QWidget* control);
// Default <= 0 means ToolboxVars().DefaultHelpContext. Walks Control up through its
// parents until one has a help context (Control is moved along); that context, or Default.
int HelpContextOf(QWidget*& control, int defaultContext = 0);
// What the Help buttons of the dialogs and the windows' help keys call; without a handler
// nothing happens.
void SetHelpHandler(std::function<void(int context)> handler);
void ShowHelpContext(int context);

// The Ctrl key is held down at this moment.
bool CtrlIsDown();

// Sets a control's hint ("short|long"); its tool tip shows the short part.
void SetHintLu(QWidget* control, const QString& hint);
QString HintOf(const QWidget* control);
// The part of a hint before "|" (all of it without "|").
QString ShortHint(const QString& hint);
// The part after "|" (all of it without "|").
QString LongHint(const QString& hint);

// The control of Form under the screen point (X, Y), or under the mouse cursor when X or
// Y is negative; none for a point with X or Y equal to 0, over no window of the
// application, or over a control that is not Form's. A status bar is returned at once; a
// control inside a box panel (class "TBox") gives that panel. Disabled controls count
// only when AllowDisabled.
QWidget* ControlUnderMouse(QWidget* form, bool allowDisabled, int x = -1, int y = -1);
// The short hint of the control under the point (or of its nearest parent with a hint);
// ToolboxVars().DefaultHint (ProgramName() when empty) when no control is found.
void HintUnderMouse(QWidget* form, bool allowDisabled, int x, int y, QString& hint);
QString HintUnderMouse(QWidget* form, bool allowDisabled, int x = -1, int y = -1);
// The deepest control of Parent's window at the point (X, Y) of Parent, or under the mouse
// cursor when X or Y is negative. None when Parent is hidden, or disabled and AllowDisabled
// is false.
QWidget* ControlAtPosDeep(QWidget* parent, bool allowDisabled, int x = -1, int y = -1);

// Brings the window of the control to the front and activates it; nothing for none.
void BringToFrontByHandle(QWidget* handle);
// Puts the window above all ordinary windows (On) or back among them, without moving,
// resizing or activating it.
void SetTopMost(QWidget* window, bool on);
// Left-justifies the message of the next dialog (centred when Left is false).
void SetDlgTextLeft(bool left);

// The application's main window is minimised. The main window is the one registered with
// SetMainWindowLu, else the first visible top-level window.
bool AppIsMinimized();
void SetMainWindowLu(QWidget* window);
QWidget* MainWindowLu();
// Processes pending events when asked, then repaints the window and all its children.
void RedrawWindowLu(QWidget* window, bool processMessages = false);

// A flat tool button named Name that never takes the focus, with Icon and Hint (SetHintLu).
QToolButton* NewSpeedButton(QWidget* parent, const QString& name, const QIcon& icon,
                            const QString& hint);
