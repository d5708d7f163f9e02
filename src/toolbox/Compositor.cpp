#include "Compositor.h"

#include <QByteArray>
#include <QGuiApplication>

#if defined(PLUMO_HAVE_XCB) && QT_CONFIG(xcb)
#define PLUMO_ASK_X11 1
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
bool X11CompositorRunning() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    // The selection of the default screen (":0" or ":0.1").
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    if (const qsizetype dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':'))
        screen = display.mid(dot + 1).toInt();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr);
    if (!atom) return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}
} // namespace
#endif

bool CompositorRunning() {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"wayland" || platform == u"windows") return true;
#ifdef PLUMO_ASK_X11
    if (platform == u"xcb") return X11CompositorRunning();
#endif
    return false;
}
