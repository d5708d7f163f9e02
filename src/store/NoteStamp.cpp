#include "NoteStamp.h"

#include "CryCodec.h"
#include "NoteFileConvert.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The clear rich text of a note file: a .cry holds it in Base64 unless it already starts
// as rich text (a note converted by hand).
QByteArray clearContent(const QByteArray& bytes, const QString& file) {
    if (ExtractExt(file).compare(CryExt, Qt::CaseInsensitive) != 0 || bytes.startsWith("{\\rtf"))
        return bytes;
    return CryDecode(bytes);
}

TFileStamp readStamp(const QString& file, bool note) {
    TFileStamp stamp;
    QFile f(file);
    const QFileInfo info(file);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) return stamp;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return stamp;
    stamp.Exists = true;
    stamp.Size = info.size();
    stamp.Modified = info.lastModified();
    stamp.Hash = QCryptographicHash::hash(note ? clearContent(bytes, file) : bytes,
                                          QCryptographicHash::Sha1);
    return stamp;
}
} // namespace

TFileStamp ReadFileStamp(const QString& file) {
    return readStamp(file, false);
}

TFileStamp ReadNoteStamp(const QString& file) {
    return readStamp(file, true);
}

bool FileUnchanged(const TFileStamp& stamp, const QString& file, bool note) {
    const QFileInfo info(file);
    if (!stamp.Exists || !info.isFile()) return stamp.Exists == info.isFile();
    // A different size is a different content, unless a note changed form (the window's
    // own switch): then only its clear text tells.
    if (!note && info.size() != stamp.Size) return false;
    return readStamp(file, note).Hash == stamp.Hash;
}

TNoteCheck CheckNoteOnDisk(const TFileStamp& loaded, const QString& path) {
    if (QFileInfo(path).isFile())
        return {FileUnchanged(loaded, path, true) ? TNoteOnDisk::Same : TNoteOnDisk::Changed, path};
    const QString twin = OtherFormPath(path);
    if (!twin.isEmpty() && loaded.Exists && ReadNoteStamp(twin).Hash == loaded.Hash)
        return {TNoteOnDisk::OtherForm, twin};
    return {TNoteOnDisk::Missing, path};
}

QString FindMovedNote(const QString& notebookDir, const QString& path, const TFileStamp& loaded) {
    if (!loaded.Exists) return QString();
    const QDir dir(notebookDir);
    const QString stem = ExtractNameNoExt(path);
    for (const QString& chapter : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& ext : {RtfExt, CryExt}) {
            const QString candidate = dir.filePath(chapter + u'/' + stem + ext);
            if (candidate != path && QFileInfo(candidate).isFile() &&
                ReadNoteStamp(candidate).Hash == loaded.Hash)
                return candidate;
        }
    }
    return QString();
}
