#include "Backup_Texts.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "ZipCommon.h"
#include "ZipStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr qint64 ChunkSize = 64 * 1024;
constexpr qint64 ExpansionFactor = 20;
constexpr qint64 MinExpansionLimit = qint64(1) << 30;
// Room a file takes on disk beyond its bytes is counted in whole blocks of this size.
constexpr qint64 BlockSize = 4096;
constexpr qint64 MiB = 1024 * 1024;
// Files of a flat staging folder per sub-folder: so many numbered names fit in one block of
// a folder, where creating, renaming and removing a file search no large index.
constexpr qsizetype FlatFolderSize = 128;

// The folder names and file name of a stored path; empty when the path is absolute, holds
// a drive, an empty, "." or ".." component, or any character a name may not hold.
QStringList SafeComponents(const QString& name, bool isDir) {
    QString path = name;
    if (isDir && path.endsWith(u'/')) path.chop(1);
    if (path.isEmpty() || path.startsWith(u'/')) return {};
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts)
        if (!IsSafeStoreName(part)) return {};
    return parts;
}

QString Megabytes(qint64 bytes) {
    return QString::number((bytes + MiB - 1) / MiB);
}

qint64 OnDisk(qint64 bytes) {
    return (bytes + BlockSize - 1) / BlockSize * BlockSize + BlockSize;
}

// The mode an extracted file gets: as stored, but always readable by its owner and never
// writable by others.
quint32 ExtractedMode(quint32 stored) {
    return (stored & 0755) | 0400;
}

// Opens Path for reading when it is a regular file. Between the plan's look and this open a
// link or a pipe may have taken its place: no link is followed, and no pipe waited on.
bool OpenRegularFile(const QString& path, QFile& file) {
#if defined(Q_OS_UNIX)
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
#endif
}

// An entry the archive holds and the extraction writes.
struct TPlanned {
    zip_uint64_t Index = 0;
    TZipEntryInfo Info;
    QStringList Parts;
    bool Occupied = false; // something sits at its place in Live
    // A regular file of the entry's size, time and permissions sits there: when its bytes
    // are the entry's too, the file is left as it is.
    bool MaybeSame = false;
};

// Times within the stored time's step are the same time.
bool SameTime(const QDateTime& archived, const QDateTime& existing, int step) {
    if (!archived.isValid() || !existing.isValid()) return false;
    const qint64 diff = archived.toSecsSinceEpoch() - existing.toSecsSinceEpoch();
    return diff > -step && diff < step;
}

// The entry's file as extraction would leave it has Target's size, time and permissions.
bool SameAttributes(const QFileInfo& target, const TZipEntryInfo& info) {
    constexpr QFileDevice::Permissions modeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Without a stored mode, a written file gets the system's default permissions, which
    // the existing file may not have.
    return info.HasUnixMode && target.isFile() && target.size() == info.Entry.Size &&
           SameTime(info.Entry.Modified, target.lastModified(), info.TimeStep) &&
           (target.permissions() & modeBits) ==
               (PermissionsFromMode(ExtractedMode(info.UnixMode)) & modeBits);
}

class TExtractor {
public:
    TExtractor(zip_t* archive, const QString& staging, const QString& live, TOverwriteMode mode,
               TStagingLayout layout, const TZipProgress& progress, qint64 limit)
        : archive_(archive), staging_(staging), live_(live), mode_(mode), layout_(layout),
          pulse_(progress), limit_(limit), buffer_(ChunkSize, Qt::Uninitialized),
          liveBuffer_(ChunkSize, Qt::Uninitialized) {}

    TStaged Run();

private:
    zip_t* archive_;
    QString staging_; // ends with '/'
    QString live_;    // ends with '/'; empty: nothing to compare with
    TOverwriteMode mode_;
    TStagingLayout layout_;
    TProgressPulse pulse_;
    qint64 limit_;
    QByteArray buffer_;
    QByteArray liveBuffer_;
    QSet<QString> liveDirs_;     // folders of Live known to be real folders or missing
    QSet<QString> plannedDirs_;  // folders the planned entries need, with a trailing '/'
    QSet<QString> plannedFiles_; // files the planned entries write
    QSet<QString> stagingDirs_;  // folders made in the staging folder
    qint64 total_ = 0;
    qint64 done_ = 0;
    bool interrupted_ = false;
    TStaged out_;

    void Report(qint64 bytes);
    void Fail(const QString& error) {
        out_.Result.Status = TZipStatus::Failed;
        out_.Result.Error = error;
    }
    bool Plan(QList<TPlanned>& planned, qint64& needed);
    bool LiveDirsSafe(const QStringList& parts, qsizetype count);
    bool FitsPlanned(const QStringList& parts, qsizetype count, bool isDir);
    bool Replaces(const QFileInfo& target, const TZipEntryInfo& info) const;
    bool StagingDirs(const QStringList& parts, qsizetype count);
    bool SameContent(const TPlanned& p);
    bool Write(const TPlanned& p);
};

void TExtractor::Report(qint64 bytes) {
    done_ += bytes;
    const int percent = total_ > 0 ? int(done_ * 100 / total_) : 100;
    if (!pulse_.Report(qMin(percent, 100))) interrupted_ = true;
}

// The first Count folders of Parts in Live are real folders or missing: a symbolic link or
// a file there could lead the extraction out of Live.
bool TExtractor::LiveDirsSafe(const QStringList& parts, qsizetype count) {
    QString relative;
    for (qsizetype i = 0; i < count; ++i) {
        relative += parts[i] + u'/';
        if (liveDirs_.contains(relative)) continue;
        const QFileInfo info(live_ + relative.chopped(1));
        if (info.isSymLink() || (info.exists() && !info.isDir())) return false;
        liveDirs_.insert(relative);
    }
    return true;
}

// No earlier entry took as a file a folder of Parts, nor (for a file) needs Parts as a
// folder; the first entry to claim a name keeps it. Records what the entry claims.
bool TExtractor::FitsPlanned(const QStringList& parts, qsizetype count, bool isDir) {
    QString relative;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) relative += u'/';
        relative += parts[i];
        if (plannedFiles_.contains(relative)) return false;
    }
    if (!isDir) {
        relative = parts.join(u'/');
        if (plannedDirs_.contains(relative + u'/')) return false;
        plannedFiles_.insert(relative);
    }
    relative.clear();
    for (qsizetype i = 0; i < count; ++i) {
        relative += parts[i] + u'/';
        plannedDirs_.insert(relative);
    }
    return true;
}

bool TExtractor::Replaces(const QFileInfo& target, const TZipEntryInfo& info) const {
    if (mode_ == TOverwriteMode::Always) return true;
    if (mode_ == TOverwriteMode::Never) return false;
    const QDateTime archived = info.Entry.Modified;
    const QDateTime existing = target.lastModified();
    if (!archived.isValid() || !existing.isValid() || SameTime(archived, existing, info.TimeStep))
        return false;
    const qint64 diff = archived.toSecsSinceEpoch() - existing.toSecsSinceEpoch();
    return mode_ == TOverwriteMode::IfNewer ? diff > 0 : diff < 0;
}

// Decides, entry by entry, what is written; Needed is the room the written files take.
bool TExtractor::Plan(QList<TPlanned>& planned, qint64& needed) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    TZipResult& r = out_.Result;
    for (zip_int64_t i = 0; i < count && !interrupted_; ++i) {
        if (!pulse_.Beat()) {
            interrupted_ = true;
            break;
        }
        TPlanned p;
        p.Index = zip_uint64_t(i);
        if (!ReadZipEntryInfo(archive_, p.Index, p.Info)) {
            Fail(ZipErrorText(zip_get_error(archive_)));
            return false;
        }
        const TZipEntry& e = p.Info.Entry;
        total_ += e.Size;
        p.Parts = SafeComponents(e.Name, e.IsDir);
        const qsizetype dirCount = e.IsDir ? p.Parts.size() : p.Parts.size() - 1;
        bool take = !p.Parts.isEmpty() && !e.IsSymLink;
        if (take && !live_.isEmpty()) take = LiveDirsSafe(p.Parts, dirCount);
        if (!take) {
            r.Rejected.append(e.Name);
            continue;
        }
        if (!e.IsDir && !live_.isEmpty()) {
            // The link test first: its one lstat answers every later question, the renames'
            // included.
            const QFileInfo target(live_ + p.Parts.join(u'/'));
            const bool link = target.isSymLink();
            if (!link && target.isDir()) {
                r.Rejected.append(e.Name);
                continue;
            }
            p.Occupied = link || target.exists();
            if (p.Occupied && !Replaces(target, p.Info)) {
                ++r.Kept;
                continue;
            }
            p.MaybeSame = !link && SameAttributes(target, p.Info);
        }
        if (!FitsPlanned(p.Parts, dirCount, e.IsDir)) {
            r.Rejected.append(e.Name);
            continue;
        }
        if (!e.IsDir) needed += OnDisk(e.Size);
        planned.append(p);
    }
    return true;
}

// Makes the first Count folders of Parts in the staging folder.
bool TExtractor::StagingDirs(const QStringList& parts, qsizetype count) {
    QString relative;
    for (qsizetype i = 0; i < count; ++i) {
        relative += parts[i] + u'/';
        if (stagingDirs_.contains(relative)) continue;
        const QString path = staging_ + relative;
        if (!QDir().mkdir(path) && !QFileInfo(path).isDir()) return false;
        stagingDirs_.insert(relative);
    }
    return true;
}

// The live file holds exactly the entry's bytes. Any doubt (a read error, a damaged entry)
// answers no: the entry is then written, and its errors reported, as any other.
bool TExtractor::SameContent(const TPlanned& p) {
    QFile live;
    if (!OpenRegularFile(live_ + p.Parts.join(u'/'), live)) return false;
    zip_file_t* in = zip_fopen_index(archive_, p.Index, 0);
    if (!in) return false;
    bool same = true;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer_.data(), zip_uint64_t(buffer_.size()));
        if (n < 0) {
            same = false;
            break;
        }
        // Sizes are equal: at the entry's end the file ends too.
        const qint64 got = live.read(liveBuffer_.data(), n == 0 ? 1 : n);
        if (n == 0) {
            same = got == 0;
            break;
        }
        if (got != n || std::memcmp(buffer_.constData(), liveBuffer_.constData(), size_t(n))) {
            same = false;
            break;
        }
        // A large file keeps the window drawing, and a stop is heard.
        if (!pulse_.Beat()) {
            interrupted_ = true;
            same = false;
            break;
        }
    }
    zip_fclose(in);
    return same;
}

// Writes one file into the staging folder, never more bytes than the entry declared.
bool TExtractor::Write(const TPlanned& p) {
    const TZipEntry& e = p.Info.Entry;
    const QString relative = p.Parts.join(u'/');
    const bool flat = layout_ == TStagingLayout::Flat;
    const qsizetype number = out_.Files.size();
    const QString folder = QString::number(number / FlatFolderSize);
    const QString staged = flat ? folder + u'/' + QString::number(number) : relative;
    const QString path = staging_ + staged;
    if (flat && number % FlatFolderSize == 0 && !QDir().mkdir(staging_ + folder)) {
        Fail(QString::fromUtf16(BackupTexts::CannotCreateFolder) +
             QDir::toNativeSeparators(staging_ + folder));
        return false;
    }
    if (!flat && !StagingDirs(p.Parts, p.Parts.size() - 1)) {
        out_.Result.Rejected.append(e.Name);
        Report(e.Size);
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        Fail(QString::fromUtf16(BackupTexts::CannotWrite) + file.errorString());
        return false;
    }
    zip_file_t* in = zip_fopen_index(archive_, p.Index, 0);
    if (!in) {
        Fail(e.Name + QStringLiteral(" : ") + ZipErrorText(zip_get_error(archive_)));
        return false;
    }
    QString error;
    qint64 entryBytes = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer_.data(), zip_uint64_t(buffer_.size()));
        if (n < 0) {
            error = e.Name + QStringLiteral(" : ") + ZipErrorText(zip_file_get_error(in));
            break;
        }
        if (n == 0) break;
        entryBytes += n;
        // Declared sizes can lie: no entry writes more than it declared, so the total
        // written stays within the declared total checked against the limit.
        if (entryBytes > e.Size) {
            error = FormatParams(QString::fromUtf16(BackupTexts::LargerThanDeclared), e.Name);
            break;
        }
        if (file.write(buffer_.constData(), n) != n) {
            error = e.Name + QStringLiteral(" : ") + QString::fromUtf16(BackupTexts::DiskFull);
            break;
        }
        Report(n);
        // A stop asked in the middle of a large file is heard at once; the partial file
        // stays in the staging folder, which goes away whole.
        if (interrupted_) {
            zip_fclose(in);
            return true;
        }
    }
    zip_fclose(in);
    if (!error.isEmpty()) {
        Fail(error);
        return false;
    }
    if (e.Modified.isValid()) file.setFileTime(e.Modified, QFileDevice::FileModificationTime);
    // Set on the open file: no second look-up of its name.
    if (p.Info.HasUnixMode) {
        file.setPermissions(PermissionsFromMode(ExtractedMode(p.Info.UnixMode)));
    } else if (e.ReadOnly) {
        file.setPermissions(file.permissions() & ~(QFile::WriteOwner | QFile::WriteUser |
                                                   QFile::WriteGroup | QFile::WriteOther));
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        Fail(e.Name + QStringLiteral(" : ") + file.errorString());
        return false;
    }
    out_.Files.append({relative, staged, p.Occupied});
    ++out_.Result.Files;
    return true;
}

TStaged TExtractor::Run() {
    QList<TPlanned> planned;
    qint64 needed = 0;
    if (!Plan(planned, needed)) return out_;
    if (total_ > limit_) {
        Fail(FormatParams(QString::fromUtf16(BackupTexts::TooLarge),
                          QVariantList{Megabytes(total_), Megabytes(limit_)}));
        return out_;
    }
    const qint64 available = QStorageInfo(staging_).bytesAvailable();
    if (available >= 0 && needed > available) {
        Fail(FormatParams(QString::fromUtf16(BackupTexts::NotEnoughSpace),
                          QVariantList{Megabytes(needed), Megabytes(available)}));
        return out_;
    }
    // What is not written counts as done at once.
    qint64 skipped = total_;
    for (const TPlanned& p : planned)
        skipped -= p.Info.Entry.Size;
    Report(skipped);
    for (const TPlanned& p : planned) {
        if (interrupted_) break;
        if (p.Info.Entry.IsDir) {
            if (layout_ == TStagingLayout::Tree && !StagingDirs(p.Parts, p.Parts.size())) {
                out_.Result.Rejected.append(p.Info.Entry.Name);
                continue;
            }
            out_.Folders.append(p.Parts.join(u'/'));
        } else if (p.MaybeSame && SameContent(p)) {
            // Replacing a file by the same bytes would only cost a write, a flush, a rename
            // and a removal.
            ++out_.Result.Unchanged;
            Report(p.Info.Entry.Size);
        } else if (!interrupted_ && !Write(p)) {
            return out_;
        }
    }
    out_.Result.Status = interrupted_ ? TZipStatus::Interrupted : TZipStatus::Done;
    if (!interrupted_) Report(0);
    return out_;
}
} // namespace

QStringList StagedPaths(const TStaged& staged) {
    QStringList paths;
    paths.reserve(staged.Files.size());
    for (const TStagedFile& file : staged.Files)
        paths.append(file.Staged);
    return paths;
}

qint64 ExpansionLimit(qint64 archiveSize) {
    return std::max(ExpansionFactor * archiveSize, MinExpansionLimit);
}

TStaged ExtractToStaging(const QString& archivePath, const QString& staging, const QString& live,
                         TOverwriteMode mode, TStagingLayout layout, const TZipProgress& progress) {
    TStaged out;
    QString error;
    const TZipHandle archive = OpenZipForReading(archivePath, error);
    if (!archive) {
        out.Result.Error = archivePath + QStringLiteral(" : ") + error;
        return out;
    }
    KeepCompressionMemory();
    TExtractor extractor(archive.get(), IncludeBackslash(staging),
                         live.isEmpty() ? QString() : IncludeBackslash(live), mode, layout,
                         progress, ExpansionLimit(QFileInfo(archivePath).size()));
    return extractor.Run();
}
