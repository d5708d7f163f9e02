#include "AtomicFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
} // namespace

bool SyncDir(const QString& dir) {
    return syncPath(dir, O_RDONLY | O_DIRECTORY);
}

TAtomicFile::TAtomicFile(const QString& path) : file_(path) {}

TAtomicFile::~TAtomicFile() {
    if (open_) file_.cancelWriting();
}

void TAtomicFile::fail() {
    if (!failed_) error_ = file_.errorString();
    failed_ = true;
    if (open_) file_.cancelWriting();
}

bool TAtomicFile::Open() {
    open_ = file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!open_) fail();
    return open_;
}

bool TAtomicFile::Write(QByteArrayView bytes) {
    if (failed_ || !open_) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file_.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            fail();
            return false;
        }
        done += n;
    }
    return true;
}

bool TAtomicFile::Commit() {
    if (failed_ || !open_) return false;
    if (::fsync(file_.handle()) != 0) {
        error_ = QString::fromLocal8Bit(strerror(errno));
        fail();
        return false;
    }
    open_ = false;
    if (!file_.commit()) {
        error_ = file_.errorString();
        failed_ = true;
        return false;
    }
    // The rename is on disk only once the folder is; a failure here leaves the new file in
    // place, which is what the caller asked for.
    SyncDir(QFileInfo(file_.fileName()).absolutePath());
    return true;
}

bool WriteFileAtomic(const QString& path, QByteArrayView bytes) {
    TAtomicFile out(path);
    return out.Open() && out.Write(bytes) && out.Commit();
}
