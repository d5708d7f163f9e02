#include "BackupFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <zip.h>

namespace {
std::mutex caughtMutex;
QStringList caughtWarnings;

void CatchWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return;
    const std::lock_guard lock(caughtMutex);
    caughtWarnings.append(message);
}
} // namespace

TWarningCatcher::TWarningCatcher() : previous_(qInstallMessageHandler(CatchWarning)) {
    const std::lock_guard lock(caughtMutex);
    caughtWarnings.clear();
}

TWarningCatcher::~TWarningCatcher() {
    qInstallMessageHandler(previous_);
}

QStringList TWarningCatcher::Caught() const {
    const std::lock_guard lock(caughtMutex);
    return caughtWarnings;
}

QString BackupFixture::put(const QString& relative, const QByteArray& content) const {
    return home.writeFile(relative, content);
}

QString BackupFixture::makeNotebook(const QString& name, const QStringList& notes) const {
    QStringList lines{QStringLiteral("Book;Page;Ext")};
    for (const QString& note : notes) {
        const QString relative = QStringLiteral("Bases/%1/%2.rtf").arg(name, note);
        put(relative, relative.toUtf8());
        const QStringList parts = note.split(u'/');
        lines.append(parts[0] + u';' + parts[1] + QStringLiteral(";.rtf"));
    }
    put(QStringLiteral("Bases/%1/Bks.txt").arg(name),
        lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return home.path(QStringLiteral("Bases/%1/").arg(name));
}

QMap<QString, QByteArray> BackupFixture::tree(const QString& dir) {
    QMap<QString, QByteArray> files;
    const QDir root(dir);
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(root.relativeFilePath(path), TestHome::readFile(path));
    }
    return files;
}

void BackupFixture::setDate(const QString& path, const QDateTime& when) {
    QFile f(path);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(when, QFileDevice::FileModificationTime);
}

QStringList BackupFixture::trashed() const {
    QStringList names;
    QDirIterator it(home.root() + QStringLiteral("/home/.local/share/Trash/files"),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    names.sort();
    return names;
}

bool BackupFixture::writeRawZip(const QString& path, const QList<TRawEntry>& entries,
                                const QByteArray& comment) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return false;
    // The comment is patched in afterwards: libzip checks comment bytes, old archives did not.
    const QByteArray placeholder(comment.size(), 'C');
    bool ok =
        zip_set_archive_comment(za, placeholder.constData(), zip_uint16_t(placeholder.size())) == 0;
    for (const TRawEntry& e : entries) {
        zip_source_t* src =
            zip_source_buffer(za, e.Content.constData(), zip_uint64_t(e.Content.size()), 0);
        const zip_int64_t i = zip_file_add(za, e.Name.constData(), src, ZIP_FL_ENC_GUESS);
        if (i < 0) {
            zip_source_free(src);
            ok = false;
            continue;
        }
        if (e.SymLink)
            zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             0120777u << 16);
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return false;
    }
    if (comment.isEmpty()) return ok;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    f.seek(f.size() - comment.size());
    return ok && f.write(comment) == comment.size();
}

bool BackupFixture::setDeclaredSize(const QString& path, quint32 size) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    // The size sits 22 bytes into a local header, 24 into a central one.
    const struct {
        QByteArray Signature;
        qsizetype Offset;
    } headers[] = {{QByteArray("PK\x03\x04", 4), 22}, {QByteArray("PK\x01\x02", 4), 24}};
    int patched = 0;
    for (const auto& h : headers) {
        for (qsizetype at = bytes.indexOf(h.Signature); at >= 0;
             at = bytes.indexOf(h.Signature, at + 4)) {
            for (int i = 0; i < 4; ++i)
                bytes[at + h.Offset + i] = char((size >> (8 * i)) & 0xff);
            ++patched;
        }
    }
    return patched >= 2 && f.seek(0) && f.write(bytes) == bytes.size();
}
