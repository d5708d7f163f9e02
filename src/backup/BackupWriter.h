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
// "Base complête"). An archive already at Path is first renamed to the same name with the
// extension ".Bkp"; it comes back when the backup fails or is interrupted, and is deleted
// once the new archive is complete. No partial archive is ever left at Path.
TBackupResult WriteBackup(const TBackupKind& kind, const QString& path,
                          const TZipProgress& progress = {});
