#include "StagingCleanup.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "StoreLayout.h"
#include "TreeRemoval.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// One worker for the whole run, started with the first removal. At the end of the run it
// stops between two files: what is left is found again by the next start-up.
class TRemover {
public:
    ~TRemover() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void Queue(const QString& folder) {
        {
            std::lock_guard lock(mutex_);
            queue_.append(folder);
            if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    bool Wait(int msecs) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::milliseconds(msecs),
                              [this] { return queue_.isEmpty() && !busy_; });
    }

    void Hold(bool hold) {
        {
            std::lock_guard lock(mutex_);
            held_ = hold;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    QStringList queue_;
    bool busy_ = false;
    bool held_ = false;
    bool stop_ = false;
    std::thread worker_;

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || (!held_ && !queue_.isEmpty()); });
            if (stop_) return;
            const QString folder = queue_.takeFirst();
            busy_ = true;
            lock.unlock();
            RemoveTree(folder, [this] { return StopAsked(); });
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    bool StopAsked() {
        std::lock_guard lock(mutex_);
        return stop_;
    }
};

TRemover& Remover() {
    static TRemover remover;
    return remover;
}

// Inside a staging folder while an extraction works in it.
const QString InUseName = QStringLiteral("en-cours.lock");

bool IsStagingName(const QString& name) {
    return name.startsWith(QStringView(StagingPrefix));
}

// A free staging name beside Folder; empty when none was found.
QString FreeStagingPath(const QString& folder) {
    const QString parent = IncludeBackslash(QFileInfo(folder).absolutePath());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = parent + QString::fromUtf16(StagingPrefix) +
                                  QString::number(QRandomGenerator::global()->generate(), 36);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
    return {};
}

void QueueStagingFoldersIn(const QString& parent, int& count) {
    const QStringList names =
        QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString folder = IncludeBackslash(parent) + name;
        // A lock whose process has ended is taken over; a live one keeps the folder.
        QLockFile inUse(IncludeBackslash(folder) + InUseName);
        inUse.setStaleLockTime(0);
        if (!IsStagingName(name) || !inUse.tryLock(0)) continue;
        inUse.unlock();
        Remover().Queue(folder);
        ++count;
    }
}
} // namespace

TStagingInUse::TStagingInUse(const QString& staging) {
    if (staging.isEmpty()) return;
    lock_ = std::make_unique<QLockFile>(IncludeBackslash(staging) + InUseName);
    lock_->tryLock(0);
}

TStagingInUse::~TStagingInUse() = default;

void TStagingInUse::Release() {
    lock_.reset();
}

void RemoveFolderInBackground(const QString& folder) {
    QString path = ExcludeBackslashes(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir()) return;
    if (!IsStagingName(QFileInfo(path).fileName())) {
        const QString hidden = FreeStagingPath(path);
        if (!hidden.isEmpty() && QDir().rename(path, hidden)) path = hidden;
    }
    Remover().Queue(path);
}

int RemoveStaleStagingFolders() {
    int count = 0;
    QueueStagingFoldersIn(ProgramDir(), count);
    QueueStagingFoldersIn(BasesDir(), count);
    const QStringList notebooks =
        QDir(BasesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : notebooks)
        QueueStagingFoldersIn(BasesDir() + name, count);
    return count;
}

bool WaitForBackgroundRemovals(int msecs) {
    return Remover().Wait(msecs);
}

void HoldBackgroundRemovalsForTests(bool hold) {
    Remover().Hold(hold);
}
