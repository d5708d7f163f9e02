#include "Archiving.h"

#include "ArchiveWalk.h"
#include "BackupNames.h"
#include "FileUtils.h"
#include "StoreLayout.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString NotebookArchivePath(const QString& name) {
    return ArchiveDir() + name + BackupExt;
}

bool ArchiveNotebook(const QString& notebookDir, const QString& name) {
    if (!IsSafeStoreName(name) || !QFileInfo(notebookDir).isDir()) return false;
    if (!QDir().mkpath(ArchiveDir())) return false;
    const QString path = NotebookArchivePath(name);
    const QString existing = ArchivedNotebookFile(name);
    if (!existing.isEmpty() && !DeleteFileLu(existing, true)) return false;
    RemoveStaleArchiveTemps(path);
    return WriteArchive(path, notebookDir, FilesToArchive(notebookDir), name).Ok();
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
