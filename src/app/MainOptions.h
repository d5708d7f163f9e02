#pragma once
// The option switches of the menu "Paramétrage" that live on disk: the flag file allowing
// several instances and the program's shortcuts in the start-up folder and on the desktop.
#include <QString>

// PlumoMulti.txt in the program folder.
QString MultiInstanceFlagPath();
bool MultiInstanceAllowed();
// Writes the empty flag file, or deletes it for good.
bool SetMultiInstanceAllowed(bool allowed);

// The program's shortcuts ("Plumo", pointing at the executable).
bool StartupShortcutExists();
bool DesktopShortcutExists();
bool SetStartupShortcut(bool on);
bool SetDesktopShortcut(bool on);
