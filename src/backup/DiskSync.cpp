#include "DiskSync.h"

#include "Backup_Texts.h"
#include "ZipCommon.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {
QString Failure(const QString& path, const QString& why) {
    return QString::fromUtf16(BackupTexts::CannotFlush) + QDir::toNativeSeparators(path) +
           QStringLiteral(" (") + why + u')';
}

#if defined(Q_OS_LINUX)
int OpenFolder(const QString& root) {
    return ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
#else
bool SyncFile(const QString& path, QString& error) {
    QFile file(path);
#if defined(Q_OS_WIN)
    const QIODevice::OpenMode mode = QIODevice::ReadWrite; // _commit needs write access
#else
    const QIODevice::OpenMode mode = QIODevice::ReadOnly; // the file may be read-only
#endif
    if (!file.open(mode)) {
        error = Failure(path, file.errorString());
        return false;
    }
#if defined(Q_OS_WIN)
    const bool ok = ::_commit(file.handle()) == 0;
#else
    const bool ok = ::fsync(file.handle()) == 0;
#endif
    if (!ok) error = Failure(path, QString::fromLocal8Bit(std::strerror(errno)));
    return ok;
}
#endif
} // namespace

TDiskFlush::TDiskFlush(const QString& root) : root_(root) {
#if defined(Q_OS_LINUX)
    fd_ = OpenFolder(root);
    if (fd_ < 0) openError_ = errno;
#endif
}

TDiskFlush::~TDiskFlush() {
#if defined(Q_OS_UNIX)
    if (fd_ >= 0) ::close(fd_);
#endif
}

bool TDiskFlush::Finish(const QStringList& files, QString& error,
                        const std::function<void()>& whileWaiting) {
#if defined(Q_OS_LINUX)
    if (files.isEmpty()) return true;
    if (fd_ < 0) {
        error = Failure(root_, QString::fromLocal8Bit(std::strerror(openError_)));
        return false;
    }
    int code = 0;
    const bool ok = RunBeside(
        [this, &code] {
            const bool flushed = ::syncfs(fd_) == 0;
            if (!flushed) code = errno;
            return flushed;
        },
        whileWaiting);
    if (!ok) error = Failure(root_, QString::fromLocal8Bit(std::strerror(code)));
    return ok;
#else
    const QDir dir(root_);
    for (const QString& file : files) {
        if (!SyncFile(dir.filePath(file), error)) return false;
        if (whileWaiting) whileWaiting();
    }
    return true;
#endif
}
