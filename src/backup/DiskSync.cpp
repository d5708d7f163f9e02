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
bool SyncFileSystem(const QString& root, QString& error) {
    const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (!ok) error = Failure(root, QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0) ::close(fd);
    return ok;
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

bool SyncWrittenFiles(const QString& root, const QStringList& files, QString& error,
                      const std::function<void()>& whileWaiting) {
#if defined(Q_OS_LINUX)
    if (files.isEmpty()) return true;
    // The flush runs beside the caller, who keeps its window alive until it ends.
    QString threadError;
    const bool ok = RunBeside([&root, &threadError] { return SyncFileSystem(root, threadError); },
                              whileWaiting);
    if (!ok) error = threadError;
    return ok;
#else
    const QDir dir(root);
    for (const QString& file : files) {
        if (!SyncFile(dir.filePath(file), error)) return false;
        if (whileWaiting) whileWaiting();
    }
    return true;
#endif
}
