#pragma once
// Making freshly written files durable before they replace anything, so that a crash right
// after the rename never leaves an empty or half-written file under a live name.
#include <QString>
#include <QStringList>
#include <functional>

// Started before the files are written below Root, finished once they all are. Where the
// system offers it, the whole file system is flushed at once (much faster than file by
// file) through a handle taken at the start: the flush reports the write errors met since
// the handle was opened, so one opened afterwards would miss those met while writing.
class TDiskFlush {
public:
    explicit TDiskFlush(const QString& root);
    ~TDiskFlush();
    TDiskFlush(const TDiskFlush&) = delete;
    TDiskFlush& operator=(const TDiskFlush&) = delete;

    // Flushes the Files (paths relative to Root) to the disk. WhileWaiting, when given, is
    // called every few hundredths of a second meanwhile (the flush of a busy disk can take
    // seconds, and the progress window must keep drawing).
    bool Finish(const QStringList& files, QString& error,
                const std::function<void()>& whileWaiting = {});

private:
    QString root_;
    int fd_ = -1;
    int openError_ = 0;
};
