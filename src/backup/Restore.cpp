#include "Restore.h"

#include "BackupNames.h"
#include "Backup_Texts.h"
#include "ChapterTable.h"
#include "FileUtils.h"
#include "NameRules.h"
#include "NotebookList.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "StoreLayout.h"
#include "SyncOrderFile.h"
#include "TextUtils.h"
#include "ZipCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {
TOverwriteMode OverwriteOf(TRestoreType type) {
    switch (type) {
    case TRestoreType::NeverReplace:
        return TOverwriteMode::Never;
    case TRestoreType::ReplaceIfNewer:
        return TOverwriteMode::IfNewer;
    case TRestoreType::ReplaceIfOlder:
        return TOverwriteMode::IfOlder;
    case TRestoreType::AlwaysReplace:
    case TRestoreType::Exact:
        break;
    }
    return TOverwriteMode::Always;
}

// Of an .rtf/.cry pair, "only older" keeps the older file, every other type the newer.
TSyncMode SyncModeOf(TRestoreType type) {
    return type == TRestoreType::ReplaceIfOlder ? TSyncMode::AfterRestore : TSyncMode::Normal;
}

bool IsLive(const QString& name) {
    return !IsBlank(name) && IsSafeStoreName(name) && QFileInfo(NotebookFolder(name)).isDir();
}

void Sync(const QString& name, TSyncMode mode) {
    SyncOrderFile(TNotebookRef::Named(name), mode);
}

QStringList BaseFolderNames() {
    return QDir(BasesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The first notebook of the list (by name) that is not protected; empty when none.
QString FirstUnprotectedNotebook() {
    TLuMemTable table = MakeNotebookTable();
    LoadNotebookList(table);
    QString first;
    for (int row = 0; row < table.RecordCount(); ++row) {
        const QString name = table.Value(row, LbKurBookField);
        if (!NotebookRowProtected(table, row) &&
            (first.isEmpty() || CompareStoreNames(name, first) < 0))
            first = name;
    }
    return first;
}

// The unarchived notebook's archive becomes an ordinary backup. Should the backup folder be
// unusable, the program's own Backups/ takes it: an archive left in Archivage/ would make
// the next base restore remove the notebook again.
QString MoveToBackups(const QString& archive, const QString& name) {
    for (const QString& folder : {BackupFolder(), ProgramDir() + QStringLiteral("Backups/")}) {
        QString dest = folder + name + BackupExt;
        if (QDir().mkpath(folder) && MoveFileLu(archive, dest, true)) return dest;
    }
    return {};
}

// What the user reads at the end: whether anything changed, why not, and where whatever
// was set aside is.
QString ClosingMessage(TRestoreStatus status, const TZipResult& zip) {
    QString message;
    switch (status) {
    case TRestoreStatus::Done:
        message = QString::fromUtf16(BackupTexts::RestoreDone);
        break;
    case TRestoreStatus::Failed:
        message = zip.Partial
                      ? QString::fromUtf16(BackupTexts::RestoreFailed)
                      : FormatParams(QString::fromUtf16(BackupTexts::RestoreFailedUnchanged),
                                     zip.Error.section(u'\n', 0, 0));
        break;
    case TRestoreStatus::Interrupted:
        message = QString::fromUtf16(BackupTexts::RestoreInterruptedUnchanged);
        break;
    case TRestoreStatus::NotABackup:
        return {};
    }
    if (!zip.SetAside.isEmpty())
        message += FormatParams(QString::fromUtf16(BackupTexts::RestoreSetAside),
                                QDir::toNativeSeparators(zip.SetAside));
    return message;
}

TZipResult Failure(const QString& error) {
    TZipResult zip;
    zip.Error = error;
    return zip;
}
} // namespace

QString RestoreTypeCaption(TRestoreType type) {
    const int i = std::clamp(int(type), 0, RestoreTypeCount - 1);
    return QString::fromUtf16(BackupTexts::RestoreTypeCaptions[i]);
}

TRestoreResult RestoreArchive(const TRestoreRequest& request) {
    TRestoreResult r;
    QDir().mkpath(ArchiveDir());
    const QString comment = NotebookNameOnDisk(TrimLu(ReadArchiveComment(request.Archive)));
    if (comment.isEmpty()) {
        QList<TZipEntry> entries;
        if (ListArchiveEntries(request.Archive, entries)) {
            r.Status = TRestoreStatus::NotABackup;
            r.OpenNotebook = request.CurrentNotebook;
            return r;
        }
    }
    r.WholeBase = IsBaseComment(comment);
    if (!r.WholeBase) r.Notebook = comment;
    if (!r.WholeBase && !IsSafeStoreName(comment)) {
        // Unreadable, or a comment that cannot be a notebook's name: nothing is touched.
        r.Error = comment.isEmpty()
                      ? QString::fromUtf16(BackupTexts::UnreadableArchive) + request.Archive
                      : QString::fromUtf16(BackupTexts::InvalidNotebookName) +
                            QStringLiteral(" : ") + comment;
        r.OpenNotebook = request.CurrentNotebook;
        r.Message = ClosingMessage(TRestoreStatus::Failed, Failure(r.Error));
        return r;
    }
    if (!r.WholeBase && IsReservedNotebookName(comment)) {
        // "BasePlumo", the manual's name or a program folder: not a notebook to put back.
        r.Error =
            QString::fromUtf16(BackupTexts::ReservedNotebookName) + QStringLiteral(" : ") + comment;
        r.OpenNotebook = request.CurrentNotebook;
        r.Message = ClosingMessage(TRestoreStatus::Failed, Failure(r.Error));
        return r;
    }
    r.ResetScope = !r.WholeBase && comment != request.CurrentNotebook;
    const QString dest = r.WholeBase ? BasesDir() : NotebookFolder(comment);
    if (request.Starting)
        request.Starting(
            r.WholeBase
                ? QString::fromUtf16(BackupTexts::RestoreBaseProgress)
                : FormatParams(QString::fromUtf16(BackupTexts::RestoreNotebookProgress), comment),
            r.Notebook);

    const QStringList liveBefore = r.WholeBase ? BaseFolderNames() : QStringList();
    // Either call leaves the destination as it was unless it succeeds (or fails past
    // repair, which Partial says).
    const TZipResult zip =
        request.Type == TRestoreType::Exact
            ? ReplaceFolderWithArchive(request.Archive, dest, request.Progress)
            : ExtractArchive(request.Archive, dest, OverwriteOf(request.Type), request.Progress);
    r.Rejected = zip.Rejected;
    r.Error = zip.Error;
    r.SetAside = zip.SetAside;
    r.Status = zip.Status == TZipStatus::Done          ? TRestoreStatus::Done
               : zip.Status == TZipStatus::Interrupted ? TRestoreStatus::Interrupted
                                                       : TRestoreStatus::Failed;
    const bool done = r.Status == TRestoreStatus::Done;
    const TSyncMode mode = SyncModeOf(request.Type);

    // Reconciling every notebook of a base takes a while: the window keeps drawing.
    TProgressPulse pulse(FinishingProgress(request.Progress));
    if (r.WholeBase && (done || zip.Partial)) {
        // Archived notebooks stay archived; a folder that was live before the restore is the
        // user's and stays.
        for (const QString& name : BaseFolderNames()) {
            pulse.Beat();
            if (!ArchivedNotebookFile(name).isEmpty() &&
                !liveBefore.contains(name, FileNameCase())) {
                if (DeleteDirLu(NotebookFolder(name), false)) r.RemovedFolders.append(name);
            } else if (done) {
                Sync(name, mode);
            }
        }
    }
    QString open = IsLive(request.CurrentNotebook) ? request.CurrentNotebook : QString();
    if (!r.WholeBase && done) {
        if (IsLive(comment) && !SameTextLu(comment, request.CurrentNotebook) &&
            !HasFlag(dest, ProtectionMarkerName))
            open = comment;
        const QString archived = ArchivedNotebookFile(comment);
        if (!archived.isEmpty()) r.MovedArchive = MoveToBackups(archived, comment);
        if (!open.isEmpty()) Sync(open, mode);
        // A restored notebook that is not shown is reconciled all the same, so that the
        // notes it got back are listed when it is opened.
        if (IsLive(comment) && !SameTextLu(comment, open)) Sync(comment, mode);
    }

    if (!open.isEmpty() && QFileInfo::exists(OrderFilePath(NotebookFolder(open)))) {
        if (zip.Partial) Sync(open, TSyncMode::Normal);
    } else {
        r.ResetScope = true;
        open = FirstUnprotectedNotebook();
    }
    r.OpenNotebook = open;
    r.Message = ClosingMessage(r.Status, zip);
    return r;
}
