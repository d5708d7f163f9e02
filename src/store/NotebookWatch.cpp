#include "NotebookWatch.h"

#include "CaseKey.h"
#include "ChapterTable.h"
#include "NoteFileConvert.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QDir>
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

bool NotebookChangedOnDisk(const TLuMemTable& table, const QString& notebookDir,
                           const QString& orderFile, const TFileStamp& orderStamp,
                           TNoteFiles* walked) {
    const QString root = IncludeBackslash(QDir::cleanPath(notebookDir));
    TNoteFiles local;
    TNoteFiles& files = walked ? *walked : local;
    if (!FileUnchanged(orderStamp, orderFile)) {
        if (walked) files = WalkNoteFiles(root, table.RecordCount());
        return true;
    }
    files = WalkNoteFiles(root, table.RecordCount());
    // Keys as the walk gives them: "chapter/name.ext", without regard to case.
    QSet<QString> listed;
    listed.reserve(table.RecordCount());
    for (int row = 0; row < table.RecordCount(); ++row)
        listed.insert(ToLowerFast(table.Value(row, BkBookField) + u'/' +
                                  table.Value(row, BkPageField) + table.Value(row, BkExtField)));
    qsizetype found = 0;
    // A note file directly inside a chapter folder; any other is for the synchronisation. The
    // other form of a listed note is left unlisted by it: not a change.
    const auto inStep = [&](const QString& relative) {
        if (relative.count(u'/') != 1) return false;
        const QString key = ToLowerFast(relative);
        if (listed.contains(key)) {
            ++found;
            return true;
        }
        return listed.contains(OtherFormPath(key));
    };
    for (const QString& relative : files.Plain)
        if (!inStep(relative)) return true;
    // A link that names no file is not a note.
    for (const QString& relative : files.Links)
        if (QFileInfo(root + relative).isFile() && !inStep(relative)) return true;
    return found != listed.size();
}
