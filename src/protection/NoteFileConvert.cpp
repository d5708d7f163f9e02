#include "NoteFileConvert.h"

#include "AtomicFile.h"
#include "CryCodec.h"
#include "FileUtils.h"
#include "PathUtils.h"
#include "Rtf.h"

#include <QFile>
#include <functional>

namespace {
using TCodec = bool (*)(const QString&, const QString&);

bool readAll(const QString& path, QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

// True when Target already holds exactly what converting Source gives: a switch stopped
// between writing the new file and removing the old one.
bool targetIsConversionOf(const QString& source, const QString& target, bool encoding) {
    QByteArray from;
    QByteArray to;
    if (!readAll(source, from) || !readAll(target, to)) return false;
    return encoding ? CryEncode(from) == to : CryDecode(from) == to;
}

// Removes the old form once the new one is on disk; when it cannot go, the new file goes
// instead so the note keeps exactly one form (for a protected note, no clear copy stays).
bool removeSource(const QString& source, const QString& target) {
    // Not synced: a removal lost in a crash leaves both forms, which a new run of the switch
    // or the synchronisation settles.
    if (DeleteFileLu(source, false)) return true;
    DeleteFileLu(target, false);
    return false;
}

bool convert(const QString& source, const QString& target, bool encoding,
             const std::function<bool()>& write) {
    if (source.isEmpty() || target.isEmpty()) return false;
    const QString existing = ExistingPathNoCase(target);
    if (!existing.isEmpty())
        return existing == target && targetIsConversionOf(source, target, encoding) &&
               DeleteFileLu(source, false);
    return write() && removeSource(source, target);
}

QString withExt(const QString& path, const QString& ext) {
    return path.left(path.size() - ExtractExt(path).size()) + ext;
}

// Control characters that no text file holds (tab, line breaks, form feed and the old
// end-of-file mark are text).
bool isBinaryByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A) || c == 0x7F;
}

// A decoded note is accepted when it is rich text, or text that a plain-text note could
// hold: the decoding of anything else (a damaged or foreign file) is garbage.
class TNoteContentCheck {
public:
    bool operator()(QByteArrayView decoded, bool last) {
        if (decided_) return acceptRest(decoded);
        head_ += decoded;
        if (head_.size() < 64 && !last) return true;
        decided_ = true;
        rtf_ = LooksLikeRtf(head_);
        utf16_ = head_.startsWith("\xFF\xFE") || head_.startsWith("\xFE\xFF");
        return acceptRest(head_);
    }

private:
    bool acceptRest(QByteArrayView bytes) const {
        if (rtf_ || utf16_) return true;
        for (const char c : bytes)
            if (isBinaryByte(static_cast<unsigned char>(c))) return false;
        return true;
    }

    QByteArray head_;
    bool decided_ = false;
    bool rtf_ = false;
    bool utf16_ = false;
};

QByteArray head(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
}

// Clear rich text under a protected name (the editor reads it as it is) keeps its bytes.
bool isClearRichText(const QString& path) {
    return LooksLikeRtf(head(path));
}

// Protected rich text under a plain name (the editor of a protected notebook writes every
// note so) keeps its bytes as well: encoding it again would hide the note.
bool isProtectedRichText(const QString& path) {
    const QByteArray bytes = head(path);
    return !LooksLikeRtf(bytes) && LooksLikeRtf(CryDecode(bytes));
}

bool copyBytes(const QString& source, const QString& target) {
    QByteArray bytes;
    return readAll(source, bytes) && WriteFileAtomic(target, bytes);
}
} // namespace

bool EncodeNoteFile(const QString& source, const QString& target) {
    return convert(source, target, true, [&] {
        return isProtectedRichText(source) ? copyBytes(source, target)
                                           : CryEncodeFile(source, target);
    });
}

bool DecodeNoteFile(const QString& source, const QString& target) {
    return convert(source, target, false, [&] {
        return isClearRichText(source) ? copyBytes(source, target)
                                       : CryDecodeFile(source, target, TNoteContentCheck());
    });
}

QString CryPathOf(const QString& notePath) {
    return withExt(notePath, QStringLiteral(".cry"));
}

QString RtfPathOf(const QString& notePath) {
    return withExt(notePath, QStringLiteral(".rtf"));
}

QString OtherFormPath(const QString& notePath) {
    const QString ext = ExtractExt(notePath);
    if (ext.compare(QLatin1String(".rtf"), Qt::CaseInsensitive) == 0) return CryPathOf(notePath);
    if (ext.compare(QLatin1String(".cry"), Qt::CaseInsensitive) == 0) return RtfPathOf(notePath);
    return QString();
}
