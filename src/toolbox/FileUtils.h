#pragma once
// Deleting, renaming, moving and listing files and folders. Every operation reports success
// by its result and never throws or shows a message.
//
// Recycle-bin rule: with ToRecycleBin false an item still goes to the trash, unless it lies
// in TempDir, is a ".tmp" file, or lies inside the program folder; so the program's own data
// is deleted for good unless the caller asks for the trash, and files elsewhere are never
// destroyed silently. Nothing is deleted or renamed in a folder that is not usable
// (CheckFolderAccess).
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// Moves a file or folder to the user's trash (freedesktop trash on Linux); PathInTrash, when
// given, receives where it went (so that it can be put back).
bool MoveToTrash(const QString& path, QString* pathInTrash = nullptr);

bool DeleteFileLu(const QString& path, bool toRecycleBin = false);
// Deletes a folder with its content; fails for a root, a file path or a missing folder.
bool DeleteDirLu(const QString& dir, bool toRecycleBin = false);

// Renames a file within its folder (only the name part of NewName counts). When a file
// already has the new name: with RenameIfExists the file gets a copy name
// (UniqueCopyName), otherwise the existing file is deleted first (recycle-bin rule). A name
// equal to the old one but for case changes nothing unless RenameIfExists. The extension
// is written in lower case. On success NewName holds the full new path.
bool RenameFileLu(const QString& source, QString& newName, bool renameIfExists = false,
                  bool toRecycleBin = false);
// Moves a file into an existing folder; Dest is that folder, optionally followed by a new
// file name. Same collision rules as RenameFileLu; across file systems the file is copied
// then removed. On success Dest holds the full new path.
bool MoveFileLu(const QString& source, QString& dest, bool renameIfExists = false,
                bool toRecycleBin = false);
// Renames a modifiable folder (only the innermost name of NewName counts); fails when a
// sibling already has that name (without regard to case). On success NewName holds the new
// full path with a trailing '/'.
bool RenameFolderLu(const QString& dir, QString& newName);

// Names of the files of Dir (symbolic links to files included, folders left out) as the file
// system stores them, for fast membership tests on large folders; empty when Dir cannot be
// read.
QSet<QByteArray> FileNamesIn(const QString& dir);

// Every file below Dir, recursively, read straight from the folders (no query per file
// unless the folder cannot tell a file's kind), passing over what ListFiles passes over:
// names beginning or ending with '.' and the content of linked folders. Visit receives each
// file's path relative to Dir ('/' separators) and whether it is a symbolic link, in the
// folders' own order.
void WalkFiles(const QString& dir,
               const std::function<void(const QString& relative, bool isLink)>& visit);

// What ListFilesAs collects.
enum class TListMode : char {
    Files = '0',      // files, as full paths
    NameExt = 'a',    // file names with extension
    NameNoExt = 'b',  // file names without extension
    Folders = 'd',    // folders, as full paths with a trailing '/'
    FirstFolder = 'e' // the first folder found, then stop
};
// Entries of Dir matching Mask ("*.*" when empty; several masks separated by ';', matched
// without regard to case), descending into sub-folders when Recurse. Within a folder the
// entries come in name order (without regard to case), sub-folders after the folder's own
// entries. Names starting or ending with '.' are skipped; symbolic links to folders are listed but
// not descended into. Empty when nothing matches.
QStringList ListFiles(const QString& dir, const QString& mask = QString(), bool recurse = false);
QStringList ListFilesAs(TListMode mode, const QString& dir, const QString& mask = QString(),
                        bool recurse = false);
