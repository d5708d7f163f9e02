/*
 * Reads an archive's comment and its entry list. An archive that cannot be opened yields an empty
 * comment, or false for the list.
 */
#include "ZipCommon.h"

QString ReadArchiveComment(const QString& archivePath) {
    QString error;
    const TZipHandle archive = OpenZipForReading(archivePath, error);
    if (!archive) return {};
    int length = 0;
    // The comment is fetched as raw bytes and decoded by DecodeZipText.
    const char* comment = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
    return DecodeZipText(comment, length);
}

bool ListArchiveEntries(const QString& archivePath, QList<TZipEntry>& entries) {
    entries.clear();
    QString error;
    const TZipHandle archive = OpenZipForReading(archivePath, error);
    if (!archive) return false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    TZipEntryInfo info;
    for (zip_int64_t i = 0; i < count; ++i)
        if (ReadZipEntryInfo(archive.get(), zip_uint64_t(i), info)) entries.append(info.Entry);
    return true;
}
