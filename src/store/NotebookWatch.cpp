#include "NotebookWatch.h"

#include "ChapterTable.h"
#include "StoreLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <algorithm>

TNotebookWatch::TNotebookWatch(QObject* parent)
    : QObject(parent), fs_(new QFileSystemWatcher(this)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TNotebookWatch::fire);
    connect(fs_, &QFileSystemWatcher::directoryChanged, this, &TNotebookWatch::touched);
    connect(fs_, &QFileSystemWatcher::fileChanged, this, &TNotebookWatch::touched);
}

void TNotebookWatch::Watch(const QString& notebookDir, const QString& orderFile) {
    if (notebookDir == dir_ && orderFile == orderFile_) return;
    dir_ = notebookDir;
    orderFile_ = orderFile;
    timer_.stop();
    rewatch();
}

void TNotebookWatch::rewatch() {
    QStringList wanted;
    if (!dir_.isEmpty() && QFileInfo(dir_).isDir()) {
        wanted.append(QDir::cleanPath(dir_));
        const QDir dir(dir_);
        for (const QString& chapter : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            wanted.append(QDir::cleanPath(dir.filePath(chapter)));
        if (QFileInfo(orderFile_).isFile()) wanted.append(QDir::cleanPath(orderFile_));
    }
    // Only what changed: a file replaced by a rename has to be watched again.
    QStringList stale = fs_->directories() + fs_->files();
    QStringList fresh;
    for (const QString& path : wanted)
        if (!stale.removeOne(path)) fresh.append(path);
    if (!stale.isEmpty()) fs_->removePaths(stale);
    if (!fresh.isEmpty()) fs_->addPaths(fresh);
}

void TNotebookWatch::touched() {
    if (!timer_.isActive()) burst_.start();
    const qint64 left = MaxDelayMs - burst_.elapsed();
    // Within the burst's time, each change waits for quiet again; past it, the signal comes.
    if (left > 0 || !timer_.isActive()) timer_.start(int(std::clamp<qint64>(left, 0, QuietMs)));
}

void TNotebookWatch::Postpone() {
    burst_.start();
    timer_.start(QuietMs);
}

void TNotebookWatch::fire() {
    rewatch();
    emit Changed();
}

namespace {
QString keyOf(const QString& chapter, const QString& name) {
    return (chapter + u';' + name).toLower();
}
} // namespace

bool NotebookChangedOnDisk(const TLuMemTable& table, const QString& notebookDir,
                           const QString& orderFile, const TFileStamp& orderStamp) {
    if (!FileUnchanged(orderStamp, orderFile)) return true;
    QSet<QString> listed;
    for (int row = 0; row < table.RecordCount(); ++row)
        listed.insert(keyOf(table.Value(row, BkBookField),
                            table.Value(row, BkPageField) + table.Value(row, BkExtField)));
    const QString root = QDir::cleanPath(notebookDir);
    QDirIterator it(root, {QStringLiteral("*.rtf"), QStringLiteral("*.cry")}, QDir::Files,
                    QDirIterator::Subdirectories);
    qsizetype found = 0;
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // A note file directly inside a chapter folder; any other is for the synchronisation.
        if (QFileInfo(info.path()).path() != root) return true;
        if (!listed.contains(keyOf(QFileInfo(info.path()).fileName(), info.fileName())))
            return true;
        ++found;
    }
    return found != listed.size();
}
