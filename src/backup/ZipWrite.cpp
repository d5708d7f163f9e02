#include "ZipCommon.h"

#include "Backup_Texts.h"
#include "PathUtils.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <limits>

namespace {
constexpr int DeflateLevel = 9;

// libzip reports each thousandth of the work; the pulse passes on new percentages and keeps
// the beat in between.
constexpr double ProgressPrecision = 0.001;

void OnProgress(zip_t*, double fraction, void* data) {
    static_cast<TProgressPulse*>(data)->Report(int(fraction * 100.0));
}

int OnCancel(zip_t*, void* data) {
    return static_cast<TProgressPulse*>(data)->Interrupted() ? 1 : 0;
}

// libzip writes no file for an archive without entries, so the end record that makes an
// empty ZIP (with its comment) is written here.
bool WriteEmptyArchive(const QString& path, const QByteArray& comment) {
    QByteArray bytes("PK\x05\x06", 4);
    bytes.append(16, '\0');
    bytes.append(char(comment.size() & 0xff));
    bytes.append(char((comment.size() >> 8) & 0xff));
    bytes.append(comment);
    return WriteFileAtomic(path, bytes);
}

// The extended timestamp (modification time only), to the second.
QByteArray TimestampField(time_t modified) {
    const auto t = quint32(qint32(modified));
    QByteArray field(5, '\0');
    field[0] = 0x01;
    for (int i = 0; i < 4; ++i)
        field[i + 1] = char((t >> (8 * i)) & 0xff);
    return field;
}

enum class TAdd { Added, Skipped, Failed };

// The file source takes the size, the modification time and the permissions from the
// file itself; only regular files are added (a pipe would block, and a file that has gone
// since the folder was listed has nothing left to keep).
TAdd AddFile(zip_t* archive, const QString& file, const QString& name, QString& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source =
        zip_source_file_create(QFile::encodeName(file).constData(), 0, -1, &zerr);
    if (!source) {
        const bool gone = zip_error_code_system(&zerr) == ENOENT;
        error = file + QStringLiteral(" : ") + ZipErrorText(&zerr);
        zip_error_fini(&zerr);
        return gone ? TAdd::Skipped : TAdd::Failed;
    }
    zip_error_fini(&zerr);
    zip_stat_t st;
    if (zip_source_stat(source, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_MTIME)) {
        zip_source_free(source);
        return TAdd::Skipped;
    }
    const zip_int64_t index =
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        error = name + QStringLiteral(" : ") + ZipErrorText(zip_get_error(archive));
        return TAdd::Failed;
    }
    const auto i = zip_uint64_t(index);
    const QByteArray stamp = TimestampField(st.mtime);
    if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, DeflateLevel) != 0 ||
        zip_file_extra_field_set(archive, i, ExtendedTimestampId, ZIP_EXTRA_FIELD_NEW,
                                 reinterpret_cast<const zip_uint8_t*>(stamp.constData()),
                                 zip_uint16_t(stamp.size()), ZIP_FL_LOCAL | ZIP_FL_CENTRAL) < 0) {
        error = name + QStringLiteral(" : ") + ZipErrorText(zip_get_error(archive));
        return TAdd::Failed;
    }
    return TAdd::Added;
}

TZipResult Failure(const QString& error) {
    TZipResult r;
    r.Status = TZipStatus::Failed;
    r.Error = error;
    return r;
}
} // namespace

TZipResult WriteArchive(const QString& archivePath, const QString& rootDir,
                        const QStringList& files, const QString& comment,
                        const TZipProgress& progress) {
    const QByteArray commentBytes = comment.toUtf8();
    if (commentBytes.size() > std::numeric_limits<zip_uint16_t>::max())
        return Failure(QString::fromUtf16(BackupTexts::CommentTooLong));
    const QString root = IncludeBackslash(QDir::cleanPath(QDir(rootDir).absolutePath()));

    if (files.isEmpty()) {
        if (progress && !progress(100)) {
            TZipResult r;
            r.Status = TZipStatus::Interrupted;
            return r;
        }
        if (!WriteEmptyArchive(archivePath, commentBytes))
            return Failure(QString::fromUtf16(BackupTexts::CannotWrite) + archivePath);
        TZipResult r;
        r.Status = TZipStatus::Done;
        return r;
    }

    KeepCompressionMemory();
    int code = 0;
    TZipHandle archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return Failure(archivePath + QStringLiteral(" : ") + ZipErrorText(code));

    TZipResult result;
    TProgressPulse pulse(progress);
    for (const QString& file : files) {
        // Listing the files takes a while on a large base: the window keeps drawing.
        if (!pulse.Beat()) {
            result.Status = TZipStatus::Interrupted;
            return result;
        }
        const QString full = QDir::cleanPath(QDir(root).absoluteFilePath(file));
        if (!full.startsWith(root, FileNameCase()) || full.size() == root.size())
            return Failure(QString::fromUtf16(BackupTexts::OutsideRoot) + file);
        if (file.endsWith(u'/')) {
            const QByteArray name = (full.mid(root.size()) + u'/').toUtf8();
            if (zip_dir_add(archive.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return Failure(file + QStringLiteral(" : ") +
                               ZipErrorText(zip_get_error(archive.get())));
            continue;
        }
        QString error;
        const TAdd added = AddFile(archive.get(), full, full.mid(root.size()), error);
        if (added == TAdd::Failed) return Failure(error);
        if (added == TAdd::Added) ++result.Files;
    }
    if (zip_set_archive_comment(archive.get(), commentBytes.constData(),
                                zip_uint16_t(commentBytes.size())) != 0)
        return Failure(ZipErrorText(zip_get_error(archive.get())));

    if (progress) {
        zip_register_progress_callback_with_state(archive.get(), ProgressPrecision, OnProgress,
                                                  nullptr, &pulse);
        zip_register_cancel_callback_with_state(archive.get(), OnCancel, nullptr, &pulse);
    }
    if (zip_close(archive.get()) != 0) {
        if (pulse.Interrupted()) {
            result.Status = TZipStatus::Interrupted;
            return result;
        }
        return Failure(ZipErrorText(zip_get_error(archive.get())));
    }
    // An interruption asked after the last check comes too late: the archive is complete.
    archive.release();
    result.Status = TZipStatus::Done;
    return result;
}
