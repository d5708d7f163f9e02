#include "KeyLocks.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

TKeyLocks ReadKeyLocks() {
    TKeyLocks locks;
#ifdef Q_OS_WIN
    locks.CapsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    locks.NumLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
#elif QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return locks;
    // XkbGetIndicatorState(display, XkbUseCoreKbd, &state): bit 0 Caps Lock, bit 1 Num Lock.
    using TGetIndicatorState = int (*)(Display*, unsigned int, unsigned int*);
    static const auto getState = reinterpret_cast<TGetIndicatorState>(
        QLibrary::resolve(QStringLiteral("X11"), 6, "XkbGetIndicatorState"));
    unsigned int state = 0;
    constexpr unsigned int XkbUseCoreKbd = 0x0100;
    if (getState && getState(x11->display(), XkbUseCoreKbd, &state) == 0) {
        locks.CapsLock = (state & 1u) != 0;
        locks.NumLock = (state & 2u) != 0;
    }
#endif
    return locks;
}
