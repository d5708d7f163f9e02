#include "OrderFile.h"

#include "AtomicFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ReadOrderLines(const QString& orderFile, QStringList& lines) {
    lines.clear();
    return ReadTextLines(orderFile, lines);
}

QStringList ReadOrderLinesOrHeader(const QString& orderFile) {
    QStringList lines;
    ReadOrderLines(orderFile, lines);
    if (lines.isEmpty()) lines.append(OrderHeader);
    return lines;
}

namespace {
// Bytes as WriteTextLines gives them for the lines.
bool writeOrderBytes(const QString& orderFile, const QByteArray& bytes) {
    // Lines built from an order file that could not be read would lose the note order.
    if (QFileInfo::exists(orderFile)) {
        QFile current(orderFile);
        if (!current.open(QIODevice::ReadOnly)) return false;
    }
    return WriteFileAtomic(orderFile, bytes);
}
} // namespace

bool WriteOrderLines(const QString& orderFile, const QStringList& lines) {
    return writeOrderBytes(orderFile, TextLinesBytes(lines));
}

bool UpdateOrderLines(const QString& orderFile, const QStringList& lines) {
    const QByteArray bytes = TextLinesBytes(lines);
    QFile current(orderFile);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes &&
        current.error() == QFileDevice::NoError)
        return true;
    return writeOrderBytes(orderFile, bytes);
}

QString OtherNoteExt(const QString& ext) {
    if (ext.compare(RtfExt, Qt::CaseInsensitive) == 0) return CryExt;
    if (ext.compare(CryExt, Qt::CaseInsensitive) == 0) return RtfExt;
    return QString();
}

QString OrderLine(const QString& chapter, const QString& page, const QString& ext) {
    return chapter + u';' + page + u';' + ext;
}

QString OrderLineToPath(const QString& notebookDir, const QString& line) {
    const qsizetype first = line.indexOf(u';');
    if (first < 0) return {};
    const QString chapter = line.left(first);
    QString file = line.mid(first + 1);
    file.remove(u';');
    if (!IsSafeStoreName(chapter) || !IsSafeStoreName(file)) return {};
    QString dir = notebookDir;
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir + chapter + u'/' + file;
}

bool LineIsInChapter(const QString& line, const QString& chapter) {
    return line.size() > chapter.size() && line.startsWith(chapter) &&
           line.at(chapter.size()) == u';';
}

QString LineWithChapter(const QString& line, const QString& chapter) {
    const qsizetype first = line.indexOf(u';');
    return first < 0 ? line : chapter + line.mid(first);
}

int FindOrderLine(const QStringList& lines, const QString& line) {
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i] == line) return int(i);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].compare(line, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

QString NoteFileOrderLine(const QString& filePath) {
    // Taken from the path's text: the synchronisation builds one line per file it lists.
    const QFileInfo file(filePath);
    return OrderLine(file.dir().dirName(), file.completeBaseName(), ExtractExt(filePath));
}
