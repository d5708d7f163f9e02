#pragma once
// Shortcuts to the program on the desktop and in the start-up folder. On Linux a shortcut is
// the freedesktop file Name + ".desktop" on the desktop (QStandardPaths::DesktopLocation) or
// in the autostart folder (~/.config/autostart); the all-users folders are used only where
// the platform has them. The result is that of the last shortcut written or deleted; false
// when no folder was chosen.
#include <QString>

// Path of the current user's shortcut file (it may not exist); empty when the platform has
// no such folder.
QString DesktopShortcutPath(const QString& name);
QString StartupShortcutPath(const QString& name);

// Writes the shortcut (replacing one of the same name) pointing at Target, with Description
// as its comment and the target's folder as working folder.
[[nodiscard]] bool CreateDesktopShortcut(const QString& name, const QString& target,
                                         const QString& description, bool currentUser = true,
                                         bool allUsers = false);
[[nodiscard]] bool CreateStartupShortcut(const QString& name, const QString& target,
                                         const QString& description, bool currentUser = true,
                                         bool allUsers = false, bool minimised = false);
// Deletes the shortcut files that exist (they go to the trash).
[[nodiscard]] bool DeleteDesktopShortcut(const QString& name, bool currentUser = true,
                                         bool allUsers = false);
[[nodiscard]] bool DeleteStartupShortcut(const QString& name, bool currentUser = true,
                                         bool allUsers = false);
