#include "BackupList.h"

#include "ArchiveWalk.h"
#include "BackupNames.h"
#include "Backup_Texts.h"
#include "FileUtils.h"
#include "PathUtils.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QStringList ListBackupFiles() {
    if (!BackupFolderReady()) return {};
    return FilesOfFolder(BackupFolder(), QStringLiteral("*.hzp"));
}

QList<TBackupRow> BuildBackupList(const QStringList& archives) {
    QDir().mkpath(ArchiveDir());
    QList<TBackupRow> rows;
    for (qsizetype i = archives.size() - 1; i >= 0; --i) {
        const QString& path = archives[i];
        const QFileInfo info(path);
        TBackupRow row;
        row.Pat = path;
        row.Nom = info.completeBaseName();
        const QString comment = TrimLu(ReadArchiveComment(path));
        row.Valid = !comment.isEmpty();
        row.Tip = row.Valid ? comment : QString::fromUtf16(BackupTexts::InvalidBackup);
        const QString archived = row.Valid ? ArchivedNotebookFile(comment) : QString();
        // A backup folder set to Archivage/ itself: an archive is not its own stale copy.
        if (!archived.isEmpty() && QFileInfo(archived) != info) {
            if (QFileInfo(NotebookFolder(NotebookNameOnDisk(comment))).isDir())
                DeleteFileLu(archived, true);
            else
                DeleteFileLu(path, true);
            continue;
        }
        row.Date = info.lastModified();
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TBackupRow& a, const TBackupRow& b) { return a.Date > b.Date; });
    return rows;
}

namespace {
const QString RestoreSection = QStringLiteral("Restauration");
const QString KeyPickFolder = QStringLiteral("ProprioPat");
} // namespace

QString PickedBackupFolder() {
    const QString dir = TrimLu(IniReadString(RestoreSection, KeyPickFolder));
    return dir.isEmpty() ? BackupFolder() : IncludeBackslash(QDir::fromNativeSeparators(dir));
}

bool SetPickedBackupFolder(const QString& folder) {
    return IniWriteString(RestoreSection, KeyPickFolder,
                          IncludeBackslash(QDir::fromNativeSeparators(folder)));
}

TPickedBackup CheckPickedBackup(const QString& path) {
    if (IsBlank(path) || !QFileInfo(path).isFile()) return TPickedBackup::Missing;
    if (ExtractExt(path) != BackupExt) return TPickedBackup::NotHzp;
    if (IsBlank(ReadArchiveComment(path))) return TPickedBackup::NoComment;
    return TPickedBackup::Ok;
}

QString PickedBackupMessage(TPickedBackup check, const QString& path) {
    const QString name = ExtractNameExt(path);
    switch (check) {
    case TPickedBackup::Ok:
        return {};
    case TPickedBackup::Missing:
        return QString::fromUtf16(BackupTexts::PickedFileMissing);
    case TPickedBackup::NotHzp:
        return FormatParams(QString::fromUtf16(BackupTexts::PickedFileNotHzp), name);
    case TPickedBackup::NoComment:
        return FormatParams(QString::fromUtf16(BackupTexts::PickedFileNoComment), name);
    }
    return {};
}
