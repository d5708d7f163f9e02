#pragma once
// Where the store keeps things: the base folder `Bases/` with one folder per notebook, one
// folder per chapter inside it, one file per note; the order file and the flag files of a
// notebook. Folder paths returned here end with '/'.
//
// Names read from files (order-file lines, folder listings, archive entries) are input:
// IsSafeStoreName() must accept a name before it becomes part of a path, so nothing read
// from a file can make the store touch a path outside the notebook folder.
//
// The store keeps bases valid on case-insensitive file systems: a name that differs only by
// case from an existing sibling counts as existing, and the flag files are found in any
// spelling (the program has written "Bkp.Txt", "Bkp.txt" and "bkp.txt" over the years).
#include <QString>
#include <QStringList>

inline const QString OrderFileName = QStringLiteral("Bks.txt");
inline const QString ProtectionMarkerName = QStringLiteral("Bkp.Txt");
inline const QString DescendingFlagName = QStringLiteral("csDown.txt");
inline const QString LastNoteFlagName = QStringLiteral("StartEnd.txt");
inline const QString RtfExt = QStringLiteral(".rtf");
inline const QString CryExt = QStringLiteral(".cry");

// The base folder and the archive folder of the program folder.
QString BasesDir();
QString ArchiveDir();
// Bases/<name>/
QString NotebookFolder(const QString& name);

// True when Name can be one path component inside a notebook: not blank, not "." or "..",
// no '/', '\\' or ':' (separators, drives), no control character.
bool IsSafeStoreName(const QString& name);

// An entry of Dir called Name, compared without regard to case.
bool EntryExistsNoCase(const QString& dir, const QString& name);
// True when a file or folder of Dir is called Name or Name followed by an extension
// ("Name.rtf", "Name.tar.gz"), without regard to case.
bool NameOrStemTaken(const QString& dir, const QString& name);

// Flag files of a notebook folder, found in any spelling.
bool HasFlag(const QString& notebookDir, const QString& flagName);
// Writes the empty flag file (kept when it exists in another spelling).
[[nodiscard]] bool SetFlag(const QString& notebookDir, const QString& flagName);
// Deletes the flag in every spelling present, for good.
[[nodiscard]] bool ClearFlag(const QString& notebookDir, const QString& flagName);

// The notebook's order file: the existing "Bks.txt" in whatever spelling, else
// notebookDir + "Bks.txt".
QString OrderFilePath(const QString& notebookDir);
