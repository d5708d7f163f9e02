#include "ZipCommon.h"

#include "PathUtils.h"
#include "StoreLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <system_error>

namespace {
constexpr qint64 ChunkSize = 64 * 1024;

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

std::error_code RenamePath(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    return ec;
}

// Puts the complete Temp file at Target. An existing target is removed just before:
// renaming straight over an existing file makes ext4 flush the new file at once, which
// multiplies the time of a restore over an existing base many times over.
QString PutInPlace(const QString& temp, const QString& target, bool replace) {
    if (replace && !QFile::remove(target))
        return QStringLiteral("impossible de remplacer le fichier existant");
    if (const std::error_code ec = RenamePath(temp, target))
        return QString::fromLocal8Bit(ec.message());
    return {};
}

class TExtractor {
public:
    TExtractor(zip_t* archive, const QString& root, TOverwriteMode mode,
               const TZipProgress& progress)
        : archive_(archive), root_(root), mode_(mode), progress_(progress),
          tempName_(QStringLiteral(".plumo-%1.part").arg(QCoreApplication::applicationPid())),
          buffer_(ChunkSize, Qt::Uninitialized) {}

    TZipResult Run();

private:
    zip_t* archive_;
    QString root_; // ends with '/'
    TOverwriteMode mode_;
    const TZipProgress& progress_;
    QString tempName_;
    QByteArray buffer_;
    QSet<QString> checkedDirs_; // folders below root_ known to be real folders
    qint64 total_ = 0;
    qint64 done_ = 0;
    int percent_ = -1;
    bool interrupted_ = false;
    TZipResult result_;

    void Report(qint64 bytes);
    enum class TDir { Ok, Unsafe, Failed };
    TDir EnsureDir(const QStringList& parts, qsizetype count);
    bool Replaces(const QFileInfo& target, const TZipEntryInfo& info) const;
    bool ExtractEntry(zip_uint64_t index, const TZipEntryInfo& info, const QString& dir,
                      const QString& fileName, bool replace);
    void Fail(const QString& error) {
        result_.Status = TZipStatus::Failed;
        result_.Error = error;
    }
};

void TExtractor::Report(qint64 bytes) {
    done_ += bytes;
    if (!progress_ || interrupted_) return;
    const int percent = total_ > 0 ? int(done_ * 100 / total_) : 100;
    if (percent == percent_) return;
    percent_ = percent;
    if (!progress_(qMin(percent, 100))) interrupted_ = true;
}

// Creates the first Count folders of Parts below the root, refusing any that exists as a
// symbolic link or as a file: nothing may lead the extraction out of the root.
TExtractor::TDir TExtractor::EnsureDir(const QStringList& parts, qsizetype count) {
    QString relative;
    for (qsizetype i = 0; i < count; ++i) {
        relative += parts[i] + u'/';
        if (checkedDirs_.contains(relative)) continue;
        const QString path = root_ + relative;
        const QFileInfo info(path.chopped(1));
        if (info.isSymLink()) return TDir::Unsafe;
        if (!info.exists()) {
            if (!QDir().mkdir(path)) return TDir::Failed;
        } else if (!info.isDir()) {
            return TDir::Unsafe;
        }
        checkedDirs_.insert(relative);
    }
    return TDir::Ok;
}

bool TExtractor::Replaces(const QFileInfo& target, const TZipEntryInfo& info) const {
    if (mode_ == TOverwriteMode::Always) return true;
    if (mode_ == TOverwriteMode::Never) return false;
    const QDateTime archived = info.Entry.Modified;
    const QDateTime existing = target.lastModified();
    if (!archived.isValid() || !existing.isValid()) return false;
    // Times within the stored time's step are the same time.
    const qint64 diff = archived.toSecsSinceEpoch() - existing.toSecsSinceEpoch();
    if (diff > -info.TimeStep && diff < info.TimeStep) return false;
    return mode_ == TOverwriteMode::IfNewer ? diff > 0 : diff < 0;
}

// Writes the entry to a temporary file of its folder and renames it over the target once
// complete, so a failure never leaves a half-written file under the target's name.
bool TExtractor::ExtractEntry(zip_uint64_t index, const TZipEntryInfo& info, const QString& dir,
                              const QString& fileName, bool replace) {
    const QString temp = dir + tempName_;
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // A leftover (or an entry of that name): remove it, never write through it.
        QFile::remove(temp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            Fail(QStringLiteral("écriture impossible dans ") + dir);
            return false;
        }
    }
    zip_file_t* in = zip_fopen_index(archive_, index, 0);
    if (!in) {
        out.close();
        QFile::remove(temp);
        Fail(info.Entry.Name + QStringLiteral(" : ") + ZipErrorText(zip_get_error(archive_)));
        return false;
    }
    QString error;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer_.data(), zip_uint64_t(buffer_.size()));
        if (n < 0) {
            error = ZipErrorText(zip_file_get_error(in));
            break;
        }
        if (n == 0) break;
        if (out.write(buffer_.constData(), n) != n) {
            error = QStringLiteral("écriture impossible (disque plein ?)");
            break;
        }
        Report(n);
    }
    zip_fclose(in);
    if (error.isEmpty() && info.Entry.Modified.isValid())
        out.setFileTime(info.Entry.Modified, QFileDevice::FileModificationTime);
    out.close();
    if (error.isEmpty() && out.error() != QFileDevice::NoError) error = out.errorString();
    if (error.isEmpty()) {
        if (info.HasUnixMode) {
            // Kept as stored, but always readable by its owner and never writable by others.
            const quint32 mode = (info.UnixMode & 0755) | 0400;
            QFile::setPermissions(temp, PermissionsFromMode(mode));
        } else if (info.Entry.ReadOnly) {
            QFile::setPermissions(temp, QFile::permissions(temp) &
                                            ~(QFile::WriteOwner | QFile::WriteUser |
                                              QFile::WriteGroup | QFile::WriteOther));
        }
        error = PutInPlace(temp, dir + fileName, replace);
    }
    if (!error.isEmpty()) {
        QFile::remove(temp);
        Fail(info.Entry.Name + QStringLiteral(" : ") + error);
        return false;
    }
    return true;
}

TZipResult TExtractor::Run() {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    QList<TZipEntryInfo> infos;
    infos.reserve(count);
    for (zip_int64_t i = 0; i < count; ++i) {
        TZipEntryInfo info;
        if (!ReadZipEntryInfo(archive_, zip_uint64_t(i), info)) {
            Fail(ZipErrorText(zip_get_error(archive_)));
            return result_;
        }
        total_ += info.Entry.Size;
        infos.append(info);
    }
    Report(0);
    for (zip_int64_t i = 0; i < count && !interrupted_; ++i) {
        const TZipEntryInfo& info = infos[i];
        const TZipEntry& e = info.Entry;
        const QStringList parts = SafeComponents(e.Name, e.IsDir);
        if (parts.isEmpty() || e.IsSymLink) {
            result_.Rejected.append(e.Name);
            Report(e.Size);
            continue;
        }
        const qsizetype dirCount = e.IsDir ? parts.size() : parts.size() - 1;
        const TDir dir = EnsureDir(parts, dirCount);
        if (dir == TDir::Failed) {
            Fail(QStringLiteral("dossier impossible à créer : ") + e.Name);
            return result_;
        }
        if (dir == TDir::Unsafe) {
            result_.Rejected.append(e.Name);
            Report(e.Size);
            continue;
        }
        if (e.IsDir) continue;
        const QString folder = root_ + QStringList(parts.mid(0, dirCount)).join(u'/') +
                               (dirCount > 0 ? QStringLiteral("/") : QString());
        // The link test first: its one lstat answers every later question.
        const QFileInfo target(folder + parts.last());
        const bool link = target.isSymLink();
        const bool exists = link || target.exists();
        if (exists) {
            if (!link && target.isDir()) {
                result_.Rejected.append(e.Name);
                Report(e.Size);
                continue;
            }
            if (!Replaces(target, info)) {
                ++result_.Kept;
                Report(e.Size);
                continue;
            }
        }
        if (!ExtractEntry(zip_uint64_t(i), info, folder, parts.last(), exists)) return result_;
        ++result_.Files;
    }
    if (interrupted_) {
        result_.Status = TZipStatus::Interrupted;
        return result_;
    }
    Report(0);
    result_.Status = TZipStatus::Done;
    return result_;
}
} // namespace

TZipResult ExtractArchive(const QString& archivePath, const QString& destDir, TOverwriteMode mode,
                          const TZipProgress& progress) {
    TZipResult result;
    QString error;
    const TZipHandle archive = OpenZipForReading(archivePath, error);
    if (!archive) {
        result.Error = archivePath + QStringLiteral(" : ") + error;
        return result;
    }
    const QString root = IncludeBackslash(QDir::cleanPath(QDir(destDir).absolutePath()));
    if (!QDir().mkpath(root)) {
        result.Error = QStringLiteral("dossier impossible à créer : ") + root;
        return result;
    }
    KeepCompressionMemory();
    TExtractor extractor(archive.get(), root, mode, progress);
    return extractor.Run();
}
