#include "Archiving.h"

#include "ArchiveWalk.h"
#include "BackupNames.h"
#include "FileUtils.h"
#include "StoreLayout.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

QString NotebookArchivePath(const QString& name) {
    return ArchiveDir() + name + BackupExt;
}

bool ArchiveNotebook(const QString& notebookDir, const QString& name) {
    if (!IsSafeStoreName(name) || !QFileInfo(notebookDir).isDir()) return false;
    if (!QDir().mkpath(ArchiveDir())) return false;
    const QString path = NotebookArchivePath(name);
    RemoveStaleArchiveTemps(path);
    // The new archive is complete under a working name before the previous one goes to the
    // trash: a failed write leaves the previous archive where it was.
    const QString working = path + QStringLiteral(".tmp");
    if (QFileInfo::exists(working) && !QFile::remove(working)) return false;
    if (!WriteArchive(working, notebookDir, FilesToArchive(notebookDir), name).Ok()) {
        QFile::remove(working);
        return false;
    }
    const QString existing = ArchivedNotebookFile(name);
    if ((!existing.isEmpty() && !DeleteFileLu(existing, true)) || !QFile::rename(working, path)) {
        QFile::remove(working);
        return false;
    }
    return true;
}

TNotebookResult RemoveNotebookAndBackups(const QString& name, bool archive,
                                         const QString& currentNotebook) {
    TRemoveNotebook request;
    request.Name = name;
    request.Archive = archive;
    request.CurrentNotebook = currentNotebook;
    request.Archiver = ArchiveNotebook;
    request.CommentReader = ReadArchiveComment;
    return RemoveNotebook(request);
}

QStringList ListNotebookArchives() {
    QDir().mkpath(ArchiveDir());
    return FilesOfFolder(ArchiveDir(), QStringLiteral("*.hzp"));
}

bool AnyNotebookArchive() {
    return !FilesOfFolder(ArchiveDir(), QStringLiteral("*.hzp")).isEmpty();
}

QList<TArchiveRow> ArchiveRows(const QStringList& archives) {
    QList<TArchiveRow> rows;
    for (qsizetype i = archives.size() - 1; i >= 0; --i) {
        const QFileInfo info(archives[i]);
        rows.append({archives[i], info.completeBaseName(), info.lastModified()});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TArchiveRow& a, const TArchiveRow& b) { return a.Date > b.Date; });
    return rows;
}
