#include "ZipCommon.h"

#include "Backup_Texts.h"
#include "TextCodec.h"

#include <QFile>
#include <QTimeZone>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr quint32 ModeTypeMask = 0170000;
constexpr quint32 ModeSymLink = 0120000;
constexpr quint32 ModeDir = 0040000;
constexpr zip_uint32_t DosReadOnly = 0x01;
constexpr zip_uint32_t DosDirectory = 0x10;

struct TModeBit {
    quint32 Mode;
    QFileDevice::Permission Permission;
};
constexpr TModeBit ModeBits[] = {
    {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner}, {0100, QFileDevice::ExeOwner},
    {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup}, {0010, QFileDevice::ExeGroup},
    {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}, {0001, QFileDevice::ExeOther},
};

QDateTime ExtendedTimestamp(zip_t* archive, zip_uint64_t index) {
    zip_uint16_t length = 0;
    const zip_uint8_t* data = zip_file_extra_field_get_by_id(archive, index, ExtendedTimestampId, 0,
                                                             &length, ZIP_FL_CENTRAL);
    if (!data || length < 5 || !(data[0] & 0x01)) return {};
    const qint32 seconds = qint32(quint32(data[1]) | quint32(data[2]) << 8 |
                                  quint32(data[3]) << 16 | quint32(data[4]) << 24);
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}
} // namespace

TZipHandle OpenZipForReading(const QString& path, QString& error) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) error = ZipErrorText(code);
    return TZipHandle(archive);
}

QString ZipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = ZipErrorText(&e);
    zip_error_fini(&e);
    return text;
}

QString ZipErrorText(zip_error_t* error) {
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOENT:
        return QString::fromUtf16(BackupTexts::ZipNoEntry);
    case ZIP_ER_NOZIP:
        return QString::fromUtf16(BackupTexts::ZipNotZip);
    case ZIP_ER_INCONS:
        return QString::fromUtf16(BackupTexts::ZipInconsistent);
    case ZIP_ER_CRC:
        return QString::fromUtf16(BackupTexts::ZipBadCrc);
    case ZIP_ER_COMPNOTSUPP:
        return QString::fromUtf16(BackupTexts::ZipMethod);
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
        return QString::fromUtf16(BackupTexts::ZipEncrypted);
    case ZIP_ER_CANCELLED:
        return QString::fromUtf16(BackupTexts::ZipCancelled);
    default:
        return QString::fromLocal8Bit(zip_error_strerror(error));
    }
}

QString DecodeZipText(const char* bytes, qsizetype length) {
    if (!bytes || length <= 0) return {};
    return DecodeTextBytes(QByteArrayView(bytes, length));
}

bool ReadZipEntryInfo(zip_t* archive, zip_uint64_t index, TZipEntryInfo& info) {
    info = TZipEntryInfo();
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    zip_stat_t st;
    if (!raw || zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &st) != 0) return false;
    TZipEntry& e = info.Entry;
    e.Name = DecodeZipText(raw, qsizetype(qstrlen(raw)));
    e.Name.replace(u'\\', u'/');
    if (st.valid & ZIP_STAT_SIZE) e.Size = qint64(st.size);
    if (st.valid & ZIP_STAT_COMP_SIZE) e.CompressedSize = qint64(st.comp_size);
    e.Modified = ExtendedTimestamp(archive, index);
    if (e.Modified.isValid())
        info.TimeStep = 1;
    else if (st.valid & ZIP_STAT_MTIME)
        e.Modified = QDateTime::fromSecsSinceEpoch(st.mtime, QTimeZone::utc());
    e.IsDir = e.Name.endsWith(u'/');

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) == 0) {
        if (opsys == ZIP_OPSYS_UNIX && (attributes >> 16) != 0) {
            info.HasUnixMode = true;
            info.UnixMode = attributes >> 16;
            const quint32 type = info.UnixMode & ModeTypeMask;
            e.IsSymLink = type == ModeSymLink;
            e.IsDir = e.IsDir || type == ModeDir;
            e.ReadOnly = !(info.UnixMode & 0200);
        } else {
            e.IsDir = e.IsDir || (attributes & DosDirectory);
            e.ReadOnly = attributes & DosReadOnly;
        }
    }
    return true;
}

void KeepCompressionMemory() {
#if defined(__GLIBC__)
    // Blocks of the state (up to 128 KB each) come from the heap, which is not trimmed.
    static const bool done = [] {
        return mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1 &&
               mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024) == 1;
    }();
    Q_UNUSED(done);
#endif
}

QFileDevice::Permissions PermissionsFromMode(quint32 unixMode) {
    QFileDevice::Permissions permissions;
    for (const TModeBit& bit : ModeBits)
        if (unixMode & bit.Mode) permissions |= bit.Permission;
    return permissions;
}

bool TProgressPulse::Report(int percent) {
    return Report(percent, false);
}

bool TProgressPulse::Report(int percent, bool beatOnly) {
    if (!progress_ || interrupted_) return !interrupted_;
    if ((beatOnly || percent == last_) && clock_.elapsed() < PulseMs) return true;
    last_ = percent;
    clock_.restart();
    if (!progress_(qBound(0, percent, 100))) interrupted_ = true;
    return !interrupted_;
}

TZipProgress FinishingProgress(const TZipProgress& progress) {
    if (!progress) return {};
    return [progress](int) {
        progress(100);
        return true;
    };
}
