#include "NoteFileConvert.h"

#include "CryCodec.h"
#include "FileUtils.h"
#include "PathUtils.h"

namespace {
bool convert(const QString& source, const QString& target,
             bool (*codec)(const QString&, const QString&)) {
    if (source.isEmpty() || target.isEmpty() || !ExistingPathNoCase(target).isEmpty()) return false;
    if (!codec(source, target)) return false;
    DeleteFileLu(source, false);
    return true;
}

QString withExt(const QString& path, const QString& ext) {
    return path.left(path.size() - ExtractExt(path).size()) + ext;
}
} // namespace

bool EncodeNoteFile(const QString& source, const QString& target) {
    return convert(source, target, CryEncodeFile);
}

bool DecodeNoteFile(const QString& source, const QString& target) {
    return convert(source, target, CryDecodeFile);
}

QString CryPathOf(const QString& notePath) {
    return withExt(notePath, QStringLiteral(".cry"));
}

QString RtfPathOf(const QString& notePath) {
    return withExt(notePath, QStringLiteral(".rtf"));
}
