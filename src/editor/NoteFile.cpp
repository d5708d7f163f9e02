#include "NoteFile.h"

#include "CryCodec.h"
#include "Editor_Texts.h"
#include "Rtf.h"
#include "TextCodec.h"
#include "TextUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// Why File could not be read, in French; SystemText is the system's own reason.
QString readFailure(const QString& file, const QString& systemText) {
    namespace E = EditorTexts;
    const QFileInfo info(file);
    const char16_t* reason = info.isDir()                         ? E::ReadFolder
                             : !info.exists() && info.isSymLink() ? E::ReadDeadLink
                             : !info.exists()                     ? E::ReadNoFile
                             : !info.isReadable()                 ? E::ReadDenied
                                                                  : E::ReadFailed;
    return FormatParams(QString::fromUtf16(reason), systemText);
}

bool readBytes(const QString& file, QByteArray& bytes, QString* error) {
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) return true;
    }
    if (error) *error = readFailure(file, f.errorString());
    return false;
}

// The rich text a note file holds. The name decides, unless the bytes plainly say otherwise:
// Base64 never starts with "{\rtf", and clear RTF is what the decoding of a misnamed
// protected note gives.
QByteArray noteRichText(const QByteArray& bytes, bool protectedName) {
    if (LooksLikeRtf(bytes)) return bytes;
    QByteArray decoded = CryDecode(bytes);
    if (protectedName || LooksLikeRtf(decoded)) return decoded;
    return bytes;
}

bool readNote(QTextDocument& doc, const QString& file, bool protectedName,
              QString* error = nullptr) {
    QByteArray bytes;
    if (!readBytes(file, bytes, error)) return false;
    // A damaged note shows what could be read of it.
    RtfRead(noteRichText(bytes, protectedName), doc);
    return true;
}

bool writeNote(const QString& file, const QByteArray& bytes) {
    if (IsReadOnlyFile(file)) return false;
    return WriteFileAtomic(file, bytes);
}

} // namespace

bool IsProtectedNote(const QString& file) {
    return QFileInfo(file).suffix().toLower() == QLatin1String("cry");
}

bool IsReadOnlyFile(const QString& file) {
    const QFileInfo info(file);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool ReadNoteFile(QTextDocument& doc, const QString& file, QString* error) {
    return readNote(doc, file, IsProtectedNote(file), error);
}

bool ProtectedReader(QTextDocument& doc, const QString& file) {
    return readNote(doc, file, true);
}

bool WriteRtfNote(const QTextDocument& doc, const QString& file) {
    return writeNote(file, RtfWrite(doc));
}

bool ProtectedWriter(const QTextDocument& doc, const QString& file) {
    return writeNote(file, CryEncode(RtfWrite(doc)));
}

bool WriteNoteFile(const QTextDocument& doc, const QString& file, bool notebookProtected) {
    return notebookProtected || IsProtectedNote(file) ? ProtectedWriter(doc, file)
                                                      : WriteRtfNote(doc, file);
}
