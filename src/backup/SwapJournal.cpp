#include "SwapJournal.h"

#include "Backup_Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#if defined(Q_OS_LINUX)
#include <cstdio>
#include <fcntl.h>
#endif

namespace {
enum class TExchange { Done, Unsupported, Failed };

// Swaps two existing paths atomically, so that no instant sees either missing.
TExchange ExchangePaths(const QString& a, const QString& b, QString& error) {
#if defined(Q_OS_LINUX)
    if (renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD,
                  QFile::encodeName(b).constData(), RENAME_EXCHANGE) == 0)
        return TExchange::Done;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return TExchange::Unsupported;
    error = QString::fromLocal8Bit(std::strerror(errno));
    return TExchange::Failed;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    Q_UNUSED(error);
    return TExchange::Unsupported;
#endif
}

bool RenamePath(const QString& from, const QString& to, QString& error) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    if (ec) error = QString::fromLocal8Bit(ec.message());
    return !ec;
}

// Whether anything, a dangling link included, sits at Path.
bool Occupied(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}

QString Failure(const char16_t* what, const QString& path, const QString& why) {
    return QString::fromUtf16(what) + QDir::toNativeSeparators(path) + QStringLiteral(" (") + why +
           u')';
}
} // namespace

bool TSwapJournal::PutInPlace(const QString& staged, const QString& live, const QString& aside,
                              QString& previous, QString& error) {
    previous.clear();
    QString why;
    if (!Occupied(live)) {
        if (!RenamePath(staged, live, why)) {
            error = Failure(BackupTexts::CannotPutInPlace, live, why);
            return false;
        }
        steps_.append({TKind::Moved, staged, live});
        return true;
    }
    switch (ExchangePaths(staged, live, why)) {
    case TExchange::Done:
        steps_.append({TKind::Exchanged, staged, live});
        previous = staged;
        return true;
    case TExchange::Failed:
        error = Failure(BackupTexts::CannotPutInPlace, live, why);
        return false;
    case TExchange::Unsupported:
        break;
    }
    // Two renames: Live is missing for an instant, but never lost.
    if (!QDir().mkpath(QFileInfo(aside).absolutePath()) || !RenamePath(live, aside, why)) {
        error = Failure(BackupTexts::CannotPutInPlace, live, why);
        return false;
    }
    steps_.append({TKind::Moved, live, aside});
    if (!RenamePath(staged, live, why)) {
        error = Failure(BackupTexts::CannotPutInPlace, live, why);
        return false;
    }
    steps_.append({TKind::Moved, staged, live});
    previous = aside;
    return true;
}

bool TSwapJournal::MakeDir(const QString& live, QString& error) {
    if (!QDir().mkdir(live)) {
        error =
            QString::fromUtf16(BackupTexts::CannotCreateFolder) + QDir::toNativeSeparators(live);
        return false;
    }
    steps_.append({TKind::MadeDir, QString(), live});
    return true;
}

bool TSwapJournal::Undo(QString& error) {
    while (!steps_.isEmpty()) {
        const TStep step = steps_.takeLast();
        QString why;
        bool ok = true;
        switch (step.Kind) {
        case TKind::Moved:
            ok = RenamePath(step.To, step.From, why);
            break;
        case TKind::Exchanged:
            ok = ExchangePaths(step.From, step.To, why) == TExchange::Done;
            break;
        case TKind::MadeDir:
            ok = QDir().rmdir(step.To);
            break;
        }
        if (!ok) {
            error = Failure(BackupTexts::CannotPutBack, step.To, why);
            return false;
        }
    }
    return true;
}
