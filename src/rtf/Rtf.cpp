/*
 * Reads note bytes as RTF or as plain text. LooksLikeRtf decides which, by looking for "{\rtf"
 * after an optional UTF-8 byte order mark and leading whitespace. RtfRead fills a QTextDocument,
 * while RtfToPlainText and RtfPlainTextFind extract only the text for searching.
 */
#include "Rtf.h"

#include "RtfDocBuilder.h"
#include "RtfParser.h"
#include "TextFileDecode.h"

#include <QTextDocument>

bool LooksLikeRtf(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    qsizetype i = 0;
    // Skips only spaces, tabs and line breaks. Any other leading byte makes the bytes count as
    // plain text.
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf");
}

bool RtfRead(const QByteArray& bytes, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    // Loading is kept out of the undo history; the previous setting is restored afterwards.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    bool ok = true;
    if (LooksLikeRtf(bytes)) {
        RtfDocBuilder builder(doc);
        RtfParser parser(&builder);
        builder.setParser(&parser);
        ok = parser.parse(bytes);
        builder.finish();
    } else if (!bytes.isEmpty()) {
        doc.setPlainText(DecodeTextFileBytes(bytes));
    }
    doc.setUndoRedoEnabled(undo);
    // A freshly loaded document starts unmodified.
    doc.setModified(false);
    return ok;
}

namespace {
QString plainFileText(QByteArrayView bytes) {
    QString text = DecodeTextFileBytes(bytes);
    // "\r\n" is replaced first so each pair becomes one "\n". Replacing '\r' first would turn
    // every pair into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return text;
}
} // namespace

QString RtfToPlainText(QByteArrayView bytes) {
    if (!LooksLikeRtf(bytes)) return plainFileText(bytes);
    RtfParser parser;
    parser.parse(bytes);
    return parser.takePlainText();
}

bool RtfPlainTextFind(QByteArrayView bytes, const std::function<bool(QStringView)>& found) {
    // For plain files the callback runs once, with the whole text.
    if (!LooksLikeRtf(bytes)) return found(plainFileText(bytes));
    RtfParser parser;
    return parser.scanPlainText(bytes, found);
}
