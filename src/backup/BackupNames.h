#pragma once
// Where backups go and how they are named. The backup folder is the setting `BackupDir`
// (section "Application"), by default Backups/ under the program folder; archives of
// archived notebooks live in Archivage/ (StoreLayout.h: ArchiveDir()).
#include "NotebookSettings.h"

#include <QString>

inline const QString BackupExt = QStringLiteral(".hzp");

// True when the backup folder is set and exists.
bool BackupFolderReady();
// True when Folder is Bases/ or Archivage/ or lies below one of them: a whole-base backup
// there would hold every earlier backup, and a folder right under Bases/ would be listed as a
// notebook. Such a folder is refused as backup folder.
bool BackupFolderInsideBase(const QString& folder);

// What a backup holds: one notebook, or the whole base (Notebook empty).
struct TBackupKind {
    QString Notebook;

    static TBackupKind Base() { return {}; }
    static TBackupKind Of(const QString& notebook) { return {notebook}; }
    bool IsBase() const { return Notebook.isEmpty(); }
    // The folder archived: Bases/<notebook>/ or Bases/.
    QString RootDir() const;
    // The archive comment: the notebook's name, or "Base complête".
    QString Comment() const;
    // The stem of proposed names: the notebook's name, or "BasePlumo".
    QString NameStem() const;
};

// The name proposed in Folder: stem + "_" + four-digit number + ".hzp", the number one more
// than the highest among the files "stem_????.hzp" there (read from the last four
// characters of the name; a non-number counts as 0), 1 when there is none. Full path.
QString ProposeBackupName(const QString& folder, const TBackupKind& kind);

// The notebook's name as its folder is spelt in Bases/ when a folder differs from Name only
// by case (the same notebook on a case-insensitive file system); Name otherwise.
QString NotebookNameOnDisk(const QString& name);

// True when Comment names the whole base ("Base complête", trimmed, without regard to case).
bool IsBaseComment(const QString& comment);
// The archive of an archived notebook: Archivage/<name>.hzp as it exists on disk in any
// case; empty when the notebook is not archived (or the name is not a safe name).
QString ArchivedNotebookFile(const QString& name);
