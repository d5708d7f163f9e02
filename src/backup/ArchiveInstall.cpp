// Extraction in two halves: the archive goes into a hidden staging folder on the
// destination's file system, is flushed to the disk, and only then renamed into place; the
// renames are journaled so that a failure among them puts everything back.
#include "Backup_Texts.h"
#include "DiskSync.h"
#include "FileUtils.h"
#include "PathUtils.h"
#include "StagingCleanup.h"
#include "SwapJournal.h"
#include "TreeRemoval.h"
#include "ZipCommon.h"
#include "ZipStaging.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

namespace {
const QString StagingTemplate = QString::fromUtf16(StagingPrefix) + QStringLiteral("XXXXXX");

// A new staging folder in Parent, holding "new/" for the extracted files.
QString MakeStaging(const QString& parent, QString& error) {
    QTemporaryDir dir(IncludeBackslash(parent) + StagingTemplate);
    if (!dir.isValid() || !QDir().mkdir(dir.path() + QStringLiteral("/new"))) {
        error = QString::fromUtf16(BackupTexts::CannotCreateFolder) +
                QDir::toNativeSeparators(parent) + QStringLiteral(" (") + dir.errorString() + u')';
        return {};
    }
    dir.setAutoRemove(false);
    return IncludeBackslash(dir.path());
}

// Removes the staging folder; what cannot be removed is named to the user.
// Removing thousands of files takes a while: the pulse keeps its beat meanwhile.
void DropStaging(const QString& staging, TStagingInUse& inUse, TZipResult& r,
                 TProgressPulse& pulse) {
    inUse.Release();
    const bool removed =
        RunBeside([staging] { return RemoveTree(staging); }, [&pulse] { pulse.Beat(); });
    if (!removed && r.SetAside.isEmpty()) r.SetAside = staging;
}

// Hands the folder to the background remover, which leaves folders in use alone.
void DropInBackground(const QString& folder, TStagingInUse& inUse) {
    inUse.Release();
    RemoveFolderInBackground(folder);
}

// The outermost folder of Path that does not exist yet; empty when Path exists.
QString FirstMissing(const QString& path) {
    QString missing;
    for (QString p = ExcludeBackslashes(path); !p.isEmpty() && !QFileInfo::exists(p);
         p = QFileInfo(p).path()) {
        missing = p;
        if (QFileInfo(p).path() == p) break;
    }
    return missing;
}

// The folders of Dest leading to Relative (a folder path), made where missing; a symbolic
// link or a file in the way stops the extraction (it could lead out of Dest).
class TLiveFolders {
public:
    TLiveFolders(const QString& dest, TSwapJournal& journal) : dest_(dest), journal_(journal) {}

    bool Ensure(const QString& relative, QString& error) {
        if (relative.isEmpty() || ready_.contains(relative)) return true;
        QString prefix;
        for (const QString& part : relative.split(u'/')) {
            prefix += part;
            if (!ready_.contains(prefix)) {
                const QString path = dest_ + prefix;
                const QFileInfo info(path);
                if (info.isSymLink() || (info.exists() && !info.isDir())) {
                    error = QString::fromUtf16(BackupTexts::CannotCreateFolder) +
                            QDir::toNativeSeparators(path);
                    return false;
                }
                if (!info.exists() && !journal_.MakeDir(path, error)) return false;
                ready_.insert(prefix);
            }
            prefix += u'/';
        }
        return true;
    }

private:
    QString dest_;
    TSwapJournal& journal_;
    QSet<QString> ready_;
};

QString ParentOf(const QString& relative) {
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

// Renames every staged file over its live counterpart. Files in deeper folders go first, so
// that a notebook's order file, at its top, is replaced only once its notes are in place.
// Replaced is set once a live file was replaced (its previous content is in the staging).
bool MergeStaged(const TStaged& staged, const QString& staging, const QString& dest,
                 TSwapJournal& journal, TProgressPulse& pulse, bool& replaced, QString& error) {
    TLiveFolders folders(dest, journal);
    for (const QString& folder : staged.Folders)
        if (!folders.Ensure(folder, error)) return false;
    QList<std::pair<qsizetype, const TStagedFile*>> order; // depth, file
    order.reserve(staged.Files.size());
    for (const TStagedFile& file : staged.Files)
        order.append({file.Live.count(u'/'), &file});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const QString fresh = staging + QStringLiteral("new/");
    const QString aside = staging + QStringLiteral("old/");
    QString previous;
    for (const auto& [depth, file] : order) {
        pulse.Beat();
        if (!folders.Ensure(ParentOf(file->Live), error) ||
            !journal.PutInPlace(fresh + file->Staged, dest + file->Live, aside + file->Staged,
                                file->Occupied, previous, error))
            return false;
        replaced = replaced || !previous.isEmpty();
    }
    return true;
}

// After a failure among the renames: everything back, or the result says what is not.
void PutBack(TSwapJournal& journal, const QString& staging, TStagingInUse& inUse, TZipResult& r,
             TProgressPulse& pulse) {
    QString error;
    if (journal.Undo(error)) {
        DropStaging(staging, inUse, r, pulse);
        return;
    }
    r.Partial = true;
    r.SetAside = staging;
    r.Error += u'\n' + error;
}

void Fail(TZipResult& r, const QString& error) {
    r.Status = TZipStatus::Failed;
    r.Error = error;
}
} // namespace

TZipResult ExtractArchive(const QString& archivePath, const QString& destDir, TOverwriteMode mode,
                          const TZipProgress& progress) {
    TZipResult r;
    const QString dest = IncludeBackslash(QDir::cleanPath(QDir(destDir).absolutePath()));
    const QString created = FirstMissing(dest);
    QString error;
    const QString staging = QDir().mkpath(dest) ? MakeStaging(dest, error) : QString();
    TStagingInUse inUse(staging);
    if (staging.isEmpty()) {
        Fail(r, error.isEmpty() ? QString::fromUtf16(BackupTexts::CannotCreateFolder) +
                                      QDir::toNativeSeparators(dest)
                                : error);
        if (!created.isEmpty()) RemoveTree(created);
        return r;
    }
    TDiskFlush flush(staging + QStringLiteral("new"));
    const TStaged staged = ExtractToStaging(archivePath, staging + QStringLiteral("new"), dest,
                                            mode, TStagingLayout::Flat, progress);
    r = staged.Result;
    if (r.Status == TZipStatus::Interrupted) {
        // Nothing of Dest has changed: the user gets his window back at once, what was
        // written goes away behind his back (with Dest when it was made for this).
        DropInBackground(created.isEmpty() ? staging : created, inUse);
        return r;
    }
    TSwapJournal journal;
    // Once staged, the files go into place whatever the progress answers.
    TProgressPulse pulse(FinishingProgress(progress));
    bool replaced = false;
    if (r.Ok() && !(flush.Finish(StagedPaths(staged), error, [&pulse] { pulse.Beat(); }) &&
                    MergeStaged(staged, staging, dest, journal, pulse, replaced, error)))
        Fail(r, error);
    if (r.Ok()) {
        // Replaced files are left in the staging folder: removing thousands of them takes
        // longer than the whole extraction, and the user need not wait for it.
        if (replaced)
            DropInBackground(staging, inUse);
        else
            DropStaging(staging, inUse, r, pulse);
        return r;
    }
    PutBack(journal, staging, inUse, r, pulse);
    // A destination made for this extraction goes again, as it was before.
    if (!r.Partial && !created.isEmpty() && !RemoveTree(created) && r.SetAside.isEmpty())
        r.SetAside = created;
    return r;
}

TZipResult ReplaceFolderWithArchive(const QString& archivePath, const QString& folder,
                                    const TZipProgress& progress, TPreviousFolder whatBecomes) {
    TZipResult r;
    QString target = QDir::cleanPath(QDir(folder).absolutePath());
    // A linked folder is replaced where it really is; the link stays.
    if (QFileInfo(target).isSymLink()) target = QFileInfo(target).canonicalFilePath();
    const QFileInfo info(target);
    QString error;
    const QString staging =
        QDir().mkpath(info.absolutePath()) ? MakeStaging(info.absolutePath(), error) : QString();
    TStagingInUse inUse(staging);
    if (target.isEmpty() || staging.isEmpty()) {
        Fail(r, error.isEmpty() ? QString::fromUtf16(BackupTexts::CannotCreateFolder) +
                                      QDir::toNativeSeparators(folder)
                                : error);
        return r;
    }
    const QString fresh = staging + QStringLiteral("new/") + info.fileName();
    const bool made = QDir().mkdir(fresh);
    TDiskFlush flush(fresh);
    const TStaged staged =
        made ? ExtractToStaging(archivePath, fresh, QString(), TOverwriteMode::Always,
                                TStagingLayout::Tree, progress)
             : TStaged();
    r = staged.Result;
    if (r.Status == TZipStatus::Interrupted) {
        DropInBackground(staging, inUse);
        return r;
    }
    if (!QFileInfo(fresh).isDir())
        r.Error =
            QString::fromUtf16(BackupTexts::CannotCreateFolder) + QDir::toNativeSeparators(fresh);
    TSwapJournal journal;
    QString previous;
    TProgressPulse pulse(FinishingProgress(progress));
    if (r.Ok() &&
        !(flush.Finish(StagedPaths(staged), error, [&pulse] { pulse.Beat(); }) &&
          journal.PutInPlace(fresh, target, staging + QStringLiteral("old/") + info.fileName(),
                             info.exists(), previous, error)))
        Fail(r, error);
    if (!r.Ok()) {
        PutBack(journal, staging, inUse, r, pulse);
        return r;
    }
    // The previous folder goes to the trash under its own name; kept where it is otherwise.
    const bool gone =
        previous.isEmpty() ||
        (whatBecomes == TPreviousFolder::ToTrash ? MoveToTrash(previous) : RemoveTree(previous));
    if (!gone) {
        r.SetAside = previous;
        return r;
    }
    DropStaging(staging, inUse, r, pulse);
    return r;
}
