#pragma once
// The program folder and the folders every part of the program finds its files in. Every
// folder is an absolute path with '/' separators and a trailing '/'.
//
// The program folder is the executable's folder; PLUMO_HOME overrides it (tests, portable
// installs); when the executable's folder cannot be written, the user's application-data
// folder holds the data instead, and so it does for an installed program (bin/ beside
// share/plumo/). Values are computed on each call, so a change of
// PLUMO_HOME is followed at once.
#include <QString>
#include <QStringList>

QString ProgramDir();
// The executable's name without extension; the application name when one is set (Qt
// defaults it to the executable's name, so a renamed executable gets its own settings file
// and temporary folder).
QString ProgramName();
// The executable's full path.
QString ExePath();
// Where a shipped resource (e.g. "Manual/Manual.zip", "AppSkins/") is found: in the program
// folder, else beside the executable, else in ../share/plumo next to it; the program-folder
// path when none exists.
QString ResourcePath(const QString& relative);

QString DatasDir(); // ProgramDir() + "Datas/"
QString HelpDir();  // ProgramDir() + "Help/"
QString PrintDir(); // ProgramDir() + "Print/"
QString TempDir();  // ProgramDir() + ProgramName() + "_TMP/"
// TempDir() + "Notes non enregistrées/": notes that could not be written when a run ended.
QString RescueDir();
// The system's temporary folder; empty when it cannot be read.
QString WinTempDir();
// The computer's name.
QString ComputerName();

// Special folders of the user and of all users. A folder the platform cannot name is empty.
enum class TSpecialFolder {
    Desktop,
    Programs,
    StartMenu,
    Startup,
    CommonDesktop,
    CommonPrograms,
    CommonStartMenu,
    CommonStartup,
    QuickLaunch,
    Documents,
    Pictures,
    Music,
    Video,
    Favorites,
    NetHood,
    CdBurnArea,
    LocalAppData,
    ProgramFiles,
    RecycleBin,
};
QString SpecialFolder(TSpecialFolder which);

// Folders the program never renames or deletes: the program folder and its Datas, Help and
// Print folders, the special folders, the system's temporary folder, TempDir and the
// system's own folders (on Linux also the user's home folder). Empty names are left out.
QStringList ProtectedFolders();

// Start of the run: creates TempDir and DatasDir; false when either cannot be created.
bool InitProgramFolders();
// End of the run: deletes TempDir with its content, for good, except RescueDir when it holds
// anything (TempDir then stays with it alone).
bool CleanupProgramFolders();
