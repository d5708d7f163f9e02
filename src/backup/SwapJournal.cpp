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
enum class TRename {
    Done,
    Missed,      // Live was not in the state the call expected (free or taken)
    Unsupported, // the system or the file system cannot rename this way
    Failed
};

// With Exchange, swaps two existing paths atomically, so that no instant sees either missing
// (Missed: B does not exist); otherwise renames A to B only while nothing sits at B (Missed:
// B exists).
TRename RenameAtomically(const QString& a, const QString& b, bool exchange, QString& error) {
#if defined(Q_OS_LINUX)
    if (renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD,
                  QFile::encodeName(b).constData(),
                  exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0)
        return TRename::Done;
    const int code = errno;
    error = QString::fromLocal8Bit(std::strerror(code));
    if (code == (exchange ? ENOENT : EEXIST)) return TRename::Missed;
    if (code == EINVAL || code == ENOSYS || code == ENOTSUP) return TRename::Unsupported;
    return TRename::Failed;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    Q_UNUSED(exchange);
    Q_UNUSED(error);
    return TRename::Unsupported;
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
                              bool occupied, QString& previous, QString& error) {
    previous.clear();
    QString why;
    // The hint picks the first try; should Live have changed since, the other one follows.
    // Neither ever replaces what sits at Live.
    for (int attempt = 0; attempt < 2; ++attempt, occupied = !occupied) {
        switch (RenameAtomically(staged, live, occupied, why)) {
        case TRename::Done:
            steps_.append({occupied ? TKind::Exchanged : TKind::Moved, staged, live});
            if (occupied) previous = staged;
            return true;
        case TRename::Missed:
            continue;
        case TRename::Unsupported:
            return PutInPlaceByRenames(staged, live, aside, previous, error);
        case TRename::Failed:
            break;
        }
        break;
    }
    error = Failure(BackupTexts::CannotPutInPlace, live, why);
    return false;
}

// Without atomic exchange: Live is moved aside first, and is missing for an instant, but
// never lost.
bool TSwapJournal::PutInPlaceByRenames(const QString& staged, const QString& live,
                                       const QString& aside, QString& previous, QString& error) {
    QString why;
    if (!Occupied(live)) {
        if (!RenamePath(staged, live, why)) {
            error = Failure(BackupTexts::CannotPutInPlace, live, why);
            return false;
        }
        steps_.append({TKind::Moved, staged, live});
        return true;
    }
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
            ok = RenameAtomically(step.From, step.To, true, why) == TRename::Done;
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
