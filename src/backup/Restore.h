#pragma once
// Putting a notebook, or the whole base, back from a backup archive. The archive's comment
// says which: "Base complête" for the base (extracted into Bases/), otherwise the name of
// the notebook (extracted into Bases/<name>/). Afterwards every restored notebook is
// reconciled with its order file and the caller learns which notebook to show.
#include "ZipArchive.h"

#include <QString>
#include <QStringList>
#include <functional>

// The restore types, in the order of the restore list's choices.
enum class TRestoreType {
    AlwaysReplace = 0,
    NeverReplace = 1,
    ReplaceIfNewer = 2,
    ReplaceIfOlder = 3,
    Exact = 4 // the destination becomes the archive's copy; the previous one goes to the trash
};
constexpr int RestoreTypeCount = 5;
// The caption of a restore type.
QString RestoreTypeCaption(TRestoreType type);

struct TRestoreRequest {
    QString Archive;
    TRestoreType Type = TRestoreType::AlwaysReplace;
    QString CurrentNotebook; // the notebook open in the main window (may be empty)
    TZipProgress Progress;   // total percent; returning false interrupts
    // Called once the archive is known to be a backup, before anything changes, with the
    // progress window's title and the notebook restored (empty for the whole base).
    std::function<void(const QString& title, const QString& notebook)> Starting;
};

enum class TRestoreStatus {
    Done,
    Failed,
    Interrupted,
    NotABackup // the archive has no comment: nothing was done
};

struct TRestoreResult {
    TRestoreStatus Status = TRestoreStatus::Failed;
    bool WholeBase = false;
    QString Notebook;     // the restored notebook (the comment); empty for the base
    QString OpenNotebook; // the notebook the main window shows afterwards; empty: none
    // The password authorisation must fall back to "always ask" (unless it is granted for
    // the whole run): another notebook than the open one was restored, or no notebook is
    // open any more.
    bool ResetScope = false;
    QString MovedArchive;       // unarchiving: where the notebook's archive went
    QStringList Rejected;       // archive entries not written (unsafe paths, links)
    QStringList RemovedFolders; // base restore: folders of archived notebooks removed again
    QString SetAside;           // a folder named in the message (see TZipResult)
    QString Error;              // detail for the log
    QString Message;            // the closing message (empty for NotABackup)
};

TRestoreResult RestoreArchive(const TRestoreRequest& request);
