#include "BackupWriter.h"

#include "ArchiveWalk.h"
#include "Backup_Texts.h"
#include "FileUtils.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "TextUtils.h"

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

    QString guard;
    if (QFileInfo::exists(path)) {
        guard = GuardPath(path);
        if (QFileInfo::exists(guard)) DeleteFileLu(guard);
        if (QFileInfo::exists(guard) || !QFile::rename(path, guard))
            return Failed(path, QString::fromUtf16(BackupTexts::CannotRename) + path);
    }
    const bool cleaned = RemoveStaleArchiveTemps(path);
    QStringList files = FilesToArchive(root);
    // A backup folder inside the saved folder: the archive never holds itself.
    files.removeAll(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!guard.isEmpty()) files.removeAll(guard);

    const TZipResult zip = WriteArchive(path, root, files, kind.Comment(), progress);
    TBackupResult r;
    r.Status = zip.Status;
    r.Path = path;
    r.Error = zip.Error;
    if (!zip.Ok()) {
        // Nothing is left at Path on failure; the previous archive comes back under its name,
        // or the message says where it stayed.
        const bool restored = guard.isEmpty() || QFile::rename(guard, path);
        if (zip.Status == TZipStatus::Failed)
            r.Message = QString::fromUtf16(BackupTexts::BackupFailed);
        if (!restored) {
            const QString kept = FormatParams(QString::fromUtf16(BackupTexts::PreviousBackupKept),
                                              QDir::toNativeSeparators(guard));
            r.Message += kept;
            r.Error += kept;
        }
        return r;
    }
    if (!guard.isEmpty() && !DeleteFileLu(guard))
        r.Error = QString::fromUtf16(BackupTexts::CannotRemove) + guard;
    // Neither stops the backup; the log keeps them.
    if (!cleaned)
        r.Error += QString::fromUtf16(BackupTexts::CannotRemove) + QFileInfo(path).absolutePath();
    r.Message =
        FormatParams(QString::fromUtf16(BackupTexts::BackupDone), QDir::toNativeSeparators(path));
    return r;
}
