#pragma once
// Taking paths apart and testing folders. Paths use '/' and folders end with '/'. There is no
// drive letter on POSIX: the drive part is empty and every absolute path lies on an existing
// drive; relative paths are made absolute (against the current folder) first. Folders are
// compared with the host file system's case rule. Nothing here throws; paths are never
// shortened.
#include <QDateTime>
#include <QString>
#include <Qt>

struct TPathElements {
    QString Drive;    // "C:" on Windows, empty on POSIX
    QString Dir;      // folders after the drive, starting and ending with '/'
    QString FullDir;  // Drive + Dir
    QString FileName; // name with extension; empty when the path names a folder
    QString Ext;      // lower-case extension with its dot; empty when it holds '*' or '?'
    bool HasWildcard = false;
    bool DirExists = false;
    QString NameNoExt; // FileName without its last extension
};

// How the host compares file names: without regard to case on Windows, exactly elsewhere.
Qt::CaseSensitivity FileNameCase();

// A path names a folder when it is one, ends with '/', or its last part holds none of
// '*', '?', '.' and no file has that path; otherwise it names a file. False for a blank path
// (and on Windows for a missing drive).
bool SplitPath(const QString& path, TPathElements& elements);

// Path with a trailing '/' added unless blank or already there.
QString IncludeBackslash(const QString& path);
// Path without any trailing separator (the root stays "/").
QString ExcludeBackslashes(const QString& path);
// FullDir of the path; empty when it cannot be split.
QString ExtractDir(const QString& path);
QString ExtractDirNoBackslash(const QString& path);
// FileName of the path; a bare name (no separator) comes back as it is.
QString ExtractNameExt(const QString& path);
// NameNoExt; for a missing folder its last component; for an existing folder empty; a bare
// name without its extension.
QString ExtractNameNoExt(const QString& path);
// Lower-case extension of the last component, with or without its dot; empty without a dot.
QString ExtractExt(const QString& path, bool withDot = true);
// Name of the innermost folder of ExtractDir(path) ("/" for the root).
QString LastDirName(const QString& path);
// The same, but empty for the root.
QString LastSubDirName(const QString& path);
// The folder above ExtractDir(path), with a trailing '/'; empty for the root.
QString ParentDir(const QString& path);
// ExtractDir(path) lies in (or is) ExtractDir(dir); false when either is blank.
bool IsInsideDir(const QString& dir, const QString& path);
// True when Path, with every symbolic link on it resolved, lies outside Root (its links
// resolved too): a walk of Root must not follow it. False for a path that does not exist.
bool LeavesFolder(const QString& path, const QString& root);
// Both folders exist and are the same.
bool SameDir(const QString& a, const QString& b);
// The path names a drive root ("/" on POSIX).
bool IsDriveRoot(const QString& path);
// The folder holds no entry whose name does not start with '.'.
bool DirIsEmpty(const QString& dir);
// Modification time of the first entry matching the path (wildcards allowed); invalid
// when none.
QDateTime FileDateLu(const QString& path);
// Path with its extension in lower case (unchanged for a lone dot or no extension).
QString NormalizeExtCase(const QString& path);
// The existing entry whose path equals Path without regard to case (Path itself when it
// exists); empty when none. Keeps names valid on case-insensitive file systems.
QString ExistingPathNoCase(const QString& path);
// A free name for a copy of Path: Path itself when free, else "<name> - Copie<ext>", then
// "<name> - Copie (2)<ext>", ... (an existing " - Copie" is not repeated). A name is taken
// when an entry differs from it only by case.
QString UniqueCopyName(const QString& path);

struct TFolderAccess {
    bool Usable = false;     // can be written: not hidden, write test passed when read-only
    bool Modifiable = false; // usable, writable, not a root, not a protected folder
    bool Exists = false;
};
// Hidden = the folder's name starts with '.'; a read-only folder gets a write test (a file
// "XX.Txt" written and removed).
TFolderAccess CheckFolderAccess(const QString& path);
// CheckFolderAccess(path).Usable, without looking up the protected folders.
bool IsFolderUsable(const QString& path);
