/*
 * One application-wide event filter, created by Watch on first use and owned by qApp, records
 * which keys are held. It sets ToolboxVars().AbortRequested while Escape is held and escape
 * watching is on, and it swallows user input aimed at blocked widgets or their children. Every
 * public function goes through Watch, so the first call after the application exists installs the
 * filter. Before that, keys report as not held and nothing as blocked.
 */
#include "InputWatch.h"

#include "ToolboxVars.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

class TInputWatch : public QObject {
public:
    // Key codes pressed and not yet released. They are cleared on deactivation because releases
    // made while another application is active are never seen.
    QSet<int> Down;
    // QPointer turns the entries of destroyed widgets into null, which DisableKeepChildren and
    // EnableControl prune.
    QList<QPointer<QWidget>> Blocked;
    bool EscapeWatch = false;

    bool IsBlocked(const QWidget* widget) const {
        if (Blocked.isEmpty()) return false;
        // The climb stops at the widget's window, so blocking a control covers its children but
        // not separate windows parented to it.
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            for (const QPointer<QWidget>& b : Blocked)
                if (b == w) return true;
            if (w->isWindow()) break;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat sends release and press pairs; ignoring those releases keeps a held key
            // in Down.
            if (type == QEvent::KeyPress)
                Down.insert(key->key());
            else if (!key->isAutoRepeat())
                Down.remove(key->key());
        } else if (type == QEvent::ApplicationDeactivate) {
            Down.clear();
        }
        // The flag is only ever set here, never cleared, and only while the application is active.
        if (EscapeWatch && Down.contains(Qt::Key_Escape) &&
            QGuiApplication::applicationState() == Qt::ApplicationActive)
            ToolboxVars().AbortRequested = true;
        if (!Blocked.isEmpty() && IsUserInput(type) && watched->isWidgetType() &&
            IsBlocked(static_cast<QWidget*>(watched))) {
            // Returning true consumes the event, so the blocked widget never receives it.
            event->accept();
            return true;
        }
        return false;
    }
};

TInputWatch* Watch() {
    // A QPointer, so that when the application object is destroyed with its child filter, a later
    // call builds and installs a new one.
    static QPointer<TInputWatch> watch;
    if (!watch && qApp) {
        watch = new TInputWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    return watch;
}

Qt::KeyboardModifier ModifierOf(int key) {
    switch (key) {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

void EnsureInputWatch() {
    Watch();
}

bool KeyIsDown(int key) {
    TInputWatch* watch = Watch();
    const Qt::KeyboardModifier modifier = ModifierOf(key);
    // Modifier keys are asked of the system, so they count as held even when their press reached
    // the application before the filter existed.
    if (modifier != Qt::NoModifier && qApp &&
        (QGuiApplication::queryKeyboardModifiers() & modifier))
        return true;
    return watch && watch->Down.contains(key);
}

void SetEscapeWatch(bool on) {
    if (TInputWatch* watch = Watch()) watch->EscapeWatch = on;
}

bool EscapeWatch() {
    TInputWatch* watch = Watch();
    return watch && watch->EscapeWatch;
}

void DisableKeepChildren(QWidget* control) {
    TInputWatch* watch = Watch();
    if (!control || !watch) return;
    watch->Blocked.removeAll(nullptr);
    // The control is not disabled in Qt's sense: it and its children keep their look and enabled
    // state while input to them is swallowed. Adding it twice has no further effect.
    if (!watch->Blocked.contains(control)) watch->Blocked.append(control);
}

void EnableControl(QWidget* control) {
    if (!control) return;
    if (TInputWatch* watch = Watch()) {
        watch->Blocked.removeAll(control);
        watch->Blocked.removeAll(nullptr);
    }
    // Enables the control even if it was never blocked here.
    control->setEnabled(true);
}

bool InputBlocked(const QWidget* widget) {
    TInputWatch* watch = Watch();
    return watch && watch->IsBlocked(widget);
}
