#pragma once
// Writing a backup archive of the open notebook or of the whole base.
#include "BackupNames.h"
#include "ZipArchive.h"

#include <QString>

struct TBackupResult {
    TZipStatus Status = TZipStatus::Failed;
    QString Path;    // the archive
    QString Error;   // what went wrong, for the log
    QString Message; // what to tell the user: success or failure; empty when interrupted
    bool Ok() const { return Status == TZipStatus::Done; }
};

// The progress window's title for this backup.
QString BackupProgressTitle(const TBackupKind& kind);

// Writes every file below the kind's root folder into Path (comment: the notebook's name or
// "Base complête"). Replacing an archive already at Path, the new one is written beside it
// under the same name with the extension ".Bkp"; only once it is complete does the previous
// archive go to the trash and the new one take its name. A failure or an interruption leaves
// the previous archive as it was, and no partial archive anywhere. A Path inside the base
// (BackupFolderInsideBase) is refused.
TBackupResult WriteBackup(const TBackupKind& kind, const QString& path,
                          const TZipProgress& progress = {});
