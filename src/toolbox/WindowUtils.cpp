/*
 * Implements the shared window helpers over Qt widgets. Hints and help contexts live in dynamic
 * properties on each widget, and the lookups climb the parent chain until a widget carries one.
 * Two function-local statics hold program-wide state: the help handler and the registered main
 * window. ToolboxVars supplies the default hint and the default help context. Hit tests either
 * start from QApplication::widgetAt and climb towards the form, or descend from a parent through
 * its direct children (ChildAt), one level at a time.
 */
#include "WindowUtils.h"

#include "InputWatch.h"
#include "ProgramFolders.h"
#include "ToolboxVars.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <QWidget>

namespace {

// SetHintLu and HintOf read and write this same name, so a hint set by one is found by the other.
constexpr const char* kHintProperty = "Hint";
constexpr const char* kHelpContextProperty = "HelpContext";

// A function-local static, so it exists at first use; it stays empty until SetHelpHandler is
// called.
std::function<void(int)>& HelpHandler() {
    static std::function<void(int)> handler;
    return handler;
}

// A QPointer turns null when the registered window is destroyed, and MainWindowLu then falls back
// to scanning the top-level windows.
QPointer<QWidget>& MainWindowRef() {
    static QPointer<QWidget> window;
    return window;
}

// update() only schedules a repaint. findChildren is recursive, so every descendant is scheduled,
// not only the direct children.
void UpdateTree(QWidget* widget) {
    widget->update();
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->update();
}

bool Usable(const QWidget* w, bool allowDisabled) {
    return w->isVisible() && (allowDisabled || w->isEnabled());
}

// The topmost direct child of Parent containing Point (in Parent's coordinates).
QWidget* ChildAt(QWidget* parent, const QPoint& point, bool allowDisabled) {
    const QObjectList& children = parent->children();
    // Walks the children from last to first, because later siblings are stacked above earlier
    // ones, so the first hit is the topmost child.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        auto* child = static_cast<QWidget*>(*it);
        // Separate windows are not laid out in the parent's coordinates, so their geometry cannot
        // be compared with the point.
        if (child->isWindow() || !Usable(child, allowDisabled)) continue;
        // Widgets that let mouse events through are skipped, so the widget beneath them is the one
        // that counts.
        if (child->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        if (child->geometry().contains(point)) return child;
    }
    return nullptr;
}

} // namespace

void FocusLater(QWidget* control, int milliseconds) {
    // The first check comes after the first sleep. With 50 ms the wait is at most 21 × 50 = 1050
    // ms, and a negative value is clamped to 0. msleep blocks this thread, so no queued event runs
    // between attempts.
    if (!control || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    if (control->hasFocus()) return;
    for (int attempt = 0; attempt < 21; ++attempt) {
        QThread::msleep(ulong(std::max(0, milliseconds)));
        if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void LockRedraw(QWidget* control) {
    if (control) control->setUpdatesEnabled(false);
}

void UnlockRedraw(QWidget* control, bool reshow) {
    if (!control) return;
    // The whole subtree is repainted after the lock ends, because children changed while redrawing
    // was suspended.
    control->setUpdatesEnabled(true);
    UpdateTree(control);
    // Hide and show only a visible control, so a hidden one stays hidden.
    if (reshow && control->isVisible()) {
        control->hide();
        control->show();
    }
}

void SetHelpContext(QWidget* control, int context) {
    if (control) control->setProperty(kHelpContextProperty, context);
}

int HelpContextProperty(const QWidget* control) {
    return control ? control->property(kHelpContextProperty).toInt() : 0;
}

// The control is taken by reference and ends at the widget whose context was used, or at the
// topmost parent when none has one. Example: a button with no context inside a dialog with context
// 42 returns 42 and leaves the control pointing at the dialog.
int HelpContextOf(QWidget*& control, int defaultContext) {
    if (defaultContext <= 0) defaultContext = ToolboxVars().DefaultHelpContext;
    if (!control) return defaultContext;
    while (HelpContextProperty(control) == 0 && control->parentWidget())
        control = control->parentWidget();
    const int context = HelpContextProperty(control);
    return context != 0 ? context : defaultContext;
}

void SetHelpHandler(std::function<void(int)> handler) {
    HelpHandler() = std::move(handler);
}

void ShowHelpContext(int context) {
    // The empty check matters, because calling an empty std::function throws
    // std::bad_function_call.
    if (HelpHandler()) HelpHandler()(context);
}

bool CtrlIsDown() {
    return KeyIsDown(Qt::Key_Control);
}

void SetHintLu(QWidget* control, const QString& hint) {
    if (!control) return;
    control->setProperty(kHintProperty, hint);
    // Only the short part goes to the tool tip; the full string stays in the property, so LongHint
    // can still reach the long part.
    control->setToolTip(ShortHint(hint));
}

QString HintOf(const QWidget* control) {
    if (!control) return QString();
    const QVariant hint = control->property(kHintProperty);
    // An unset property gives an invalid QVariant, which means the tool tip is used instead. A
    // hint set to an empty string is valid, so it stays empty and the tool tip is not consulted.
    return hint.isValid() ? hint.toString() : control->toolTip();
}

QString ShortHint(const QString& hint) {
    // Splits at the first bar: "a|b|c" gives the short hint "a" and the long hint "b|c".
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QWidget* ControlUnderMouse(QWidget* form, bool allowDisabled, int x, int y) {
    // A point given by the caller is a screen point, the same as QCursor::pos().
    const QPoint point = (x < 0 || y < 0) ? QCursor::pos() : QPoint(x, y);
    if (point.x() <= 0 || point.y() <= 0 || !form) return nullptr;
    QWidget* found = QApplication::widgetAt(point);
    if (!found) return nullptr;
    // The status bar search stops at the window, so a status bar in another window is never
    // returned.
    for (QWidget* w = found; w; w = w->parentWidget()) {
        if (qobject_cast<QStatusBar*>(w)) return w;
        if (w->isWindow()) break;
    }
    // The search starts at the parent, so a TBox found directly by widgetAt is kept as it is.
    for (QWidget* w = found->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (w->inherits("TBox")) {
            found = w;
            break;
        }
    // widgetAt can return a widget of any top-level window, and only the form's own widgets are
    // accepted.
    if (found != form && !form->isAncestorOf(found)) return nullptr;
    if (allowDisabled) return found;
    // Disabled controls do not count: the innermost enabled one under the point.
    while (found && !found->isEnabled()) {
        if (found == form) return nullptr;
        found = found->parentWidget();
    }
    return found;
}

void HintUnderMouse(QWidget* form, bool allowDisabled, int x, int y, QString& hint) {
    hint.clear();
    QWidget* control = ControlUnderMouse(form, allowDisabled, x, y);
    if (!control) {
        // With no control, the default hint stands in; it falls back to ProgramName() while the
        // default hint is empty.
        hint = ToolboxVars().DefaultHint.isEmpty() ? ProgramName() : ToolboxVars().DefaultHint;
        return;
    }
    // Climbs until the top-level widget has been checked. When no widget on the way has a hint,
    // the hint stays empty, because it was cleared at the start.
    for (QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString own = HintOf(w);
        if (!own.isEmpty()) {
            hint = ShortHint(own);
            return;
        }
    }
}

QString HintUnderMouse(QWidget* form, bool allowDisabled, int x, int y) {
    QString hint;
    HintUnderMouse(form, allowDisabled, x, y, hint);
    return hint;
}

QWidget* ControlAtPosDeep(QWidget* parent, bool allowDisabled, int x, int y) {
    if (!parent || !parent->isVisible() || (!allowDisabled && !parent->isEnabled())) return nullptr;
    // Both the caller's point and the cursor position end up in the parent's coordinates, which
    // ChildAt expects.
    QPoint point = (x < 0 || y < 0) ? parent->mapFromGlobal(QCursor::pos()) : QPoint(x, y);
    QWidget* candidate = nullptr;
    QWidget* current = parent;
    // Each step subtracts the child's position, so the point stays in the coordinates of the
    // widget being searched. The parent itself is never returned; with no child under the point
    // the result is null.
    while (QWidget* child = ChildAt(current, point, allowDisabled)) {
        if (!allowDisabled && !current->isEnabled()) break;
        candidate = child;
        point -= child->pos();
        current = child;
    }
    return candidate;
}

void BringToFrontByHandle(QWidget* handle) {
    if (!handle) return;
    QWidget* window = handle->window();
    // A hidden window is not raised, which would otherwise bring it to the front invisibly or
    // activate it.
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

void SetTopMost(QWidget* window, bool on) {
    if (!window) return;
    window = window->window();
    // When the flag already matches, nothing is done, which avoids hiding and showing the window
    // again.
    if (bool(window->windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
    const bool visible = window->isVisible();
    const QRect geometry = window->geometry();
    const bool noActivate = window->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing window flags hides a visible window. Hence the saved geometry is put back and the
    // window is shown again; WA_ShowWithoutActivating is set only for that show, so the window
    // does not take the focus, and then it is restored to its earlier value.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->setGeometry(geometry);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

void SetDlgTextLeft(bool left) {
    ToolboxVars().DlgTextAlignment = left ? Qt::AlignLeft : Qt::AlignHCenter;
}

void SetMainWindowLu(QWidget* window) {
    MainWindowRef() = window;
}

QWidget* MainWindowLu() {
    if (MainWindowRef()) return MainWindowRef();
    // A fallback that takes the first visible or minimised top-level widget in the order Qt lists
    // them.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible() || w->isMinimized()) return w;
    return nullptr;
}

bool AppIsMinimized() {
    QWidget* main = MainWindowLu();
    return main && main->isMinimized();
}

void RedrawWindowLu(QWidget* window, bool processMessages) {
    // Pending events run first, so layout and show events already queued take effect before the
    // repaint is scheduled.
    if (processMessages) QCoreApplication::processEvents();
    if (window) UpdateTree(window);
}

QToolButton* NewSpeedButton(QWidget* parent, const QString& name, const QIcon& icon,
                            const QString& hint) {
    // The parent owns the button through Qt's parent–child ownership.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // NoFocus means a click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    SetHintLu(button, hint);
    return button;
}
