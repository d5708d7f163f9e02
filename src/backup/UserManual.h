#pragma once
// The user manual, shipped as Manual/Manual.zip beside the program and installed as the
// notebook "User Manual".
#include <QString>

// The version of the manual this program ships; the setting `Help` keeps the one installed.
constexpr int ShippedManualVersion = 7;

// Where the package is found (ResourcePath of "Manual/Manual.zip").
QString ManualPackagePath();
bool ManualPackageExists();
// Bases/User Manual/
QString ManualNotebookDir();

// Replaces the manual notebook's folder by the package's content (deleted for good first:
// notes the user added to the manual are lost). Nothing happens without a package. False
// when the package is missing or could not be extracted whole.
bool InstallManual();
// The user's reinstallation: the same, except that the previous manual notebook goes to
// the trash, where notes the user wrote in it can be found again. False (the previous
// manual in place) when the package is missing or could not be extracted whole.
bool ReinstallManual();

// The manual's part of start-up, called once the settings are read. Reopening: a notebook
// from the settings is reopened; FirstFound: otherwise, a notebook was found under Bases/.
// A reopened base gets the newer manual when an older one is installed; an empty base at
// the very first start gets the manual, which is then the notebook to open. Afterwards
// `Help` is the shipped version and `FirstInstall` is 1.
struct TManualStartup {
    bool Installed = false;
    bool OpenManual = false; // open "User Manual"
    bool SettingsWritten = true;
};
TManualStartup ManualAtStartup(bool reopening, bool firstFound);
