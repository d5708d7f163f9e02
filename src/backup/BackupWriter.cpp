#include "BackupWriter.h"

#include "ArchiveWalk.h"
#include "Backup_Texts.h"
#include "FileUtils.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "ZipCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// "X.hzp" -> "X.Bkp", in the same folder.
QString GuardPath(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".Bkp");
}

TBackupResult Failed(const QString& path, const QString& error) {
    TBackupResult r;
    r.Path = path;
    r.Error = error;
    r.Message = QString::fromUtf16(BackupTexts::BackupFailed);
    return r;
}
} // namespace

QString BackupProgressTitle(const TBackupKind& kind) {
    return kind.IsBase() ? QString::fromUtf16(BackupTexts::BackupBaseProgress)
                         : FormatParams(QString::fromUtf16(BackupTexts::BackupNotebookProgress),
                                        kind.Notebook);
}

TBackupResult WriteBackup(const TBackupKind& kind, const QString& path,
                          const TZipProgress& progress) {
    const QString root = kind.RootDir();
    if (!kind.IsBase() && !IsSafeStoreName(kind.Notebook))
        return Failed(path, QString::fromUtf16(BackupTexts::InvalidNotebookName));
    if (kind.IsBase()) QDir().mkpath(root);
    if (!QFileInfo(root).isDir())
        return Failed(path, QString::fromUtf16(BackupTexts::FolderNotFound) + root);

    const QString folder = QFileInfo(path).absolutePath();
    if (BackupFolderInsideBase(folder)) {
        TBackupResult r = Failed(path, QDir::toNativeSeparators(folder));
        r.Message = QString::fromUtf16(BackupTexts::BackupDirInsideBase);
        return r;
    }

    // Replacing: the new archive is written as "X.Bkp" beside the previous one, which stays
    // untouched until the new one is complete (an older ".Bkp" is a leftover of a killed run).
    const bool replacing = QFileInfo::exists(path);
    const QString target = replacing ? GuardPath(path) : path;
    if (replacing && QFileInfo::exists(target) && !QFile::remove(target))
        return Failed(path, QString::fromUtf16(BackupTexts::CannotRemove) + target);
    const bool cleaned = RemoveStaleArchiveTemps(path);

    TProgressPulse pulse(progress);
    const QStringList files = FilesToArchive(root, pulse);
    TZipResult zip;
    zip.Status = TZipStatus::Interrupted;
    if (!pulse.Interrupted()) zip = WriteArchive(target, root, files, kind.Comment(), progress);
    TBackupResult r;
    r.Status = zip.Status;
    r.Path = path;
    r.Error = zip.Error;
    // Nothing is left at Target on failure, and the previous archive was not touched.
    if (!zip.Ok()) {
        if (zip.Status == TZipStatus::Failed)
            r.Message = QString::fromUtf16(BackupTexts::BackupFailed);
        return r;
    }
    if (replacing) {
        // The previous archive goes to the trash, as the conflict dialog says, then the new one
        // takes its name; should that rename fail, the previous one comes back from the trash.
        QString trashed;
        if (!MoveToTrash(path, &trashed)) {
            QFile::remove(target);
            return Failed(path, QString::fromUtf16(BackupTexts::CannotRemove) + path);
        }
        if (!QFile::rename(target, path)) {
            const bool back = QFile::rename(trashed, path);
            QFile::remove(target);
            TBackupResult failed =
                Failed(path, QString::fromUtf16(BackupTexts::CannotRename) + target);
            if (!back) {
                const QString kept =
                    FormatParams(QString::fromUtf16(BackupTexts::PreviousBackupKept),
                                 QDir::toNativeSeparators(trashed));
                failed.Message += kept;
                failed.Error += kept;
            }
            return failed;
        }
    }
    // Does not stop the backup; the log keeps it.
    if (!cleaned)
        r.Error += QString::fromUtf16(BackupTexts::CannotRemove) + QFileInfo(path).absolutePath();
    r.Message =
        FormatParams(QString::fromUtf16(BackupTexts::BackupDone), QDir::toNativeSeparators(path));
    return r;
}
