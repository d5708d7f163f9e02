#include "Shortcuts.h"

QString DesktopShortcutPath(const QString&) {
    return {};
}
QString StartupShortcutPath(const QString&) {
    return {};
}
bool CreateDesktopShortcut(const QString&, const QString&, const QString&, bool, bool) {
    return false;
}
bool CreateStartupShortcut(const QString&, const QString&, const QString&, bool, bool, bool) {
    return false;
}
bool DeleteDesktopShortcut(const QString&, bool, bool) {
    return false;
}
bool DeleteStartupShortcut(const QString&, bool, bool) {
    return false;
}
