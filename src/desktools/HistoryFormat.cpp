/*
 * Serialises a clipboard history into the .his byte layout and reads it back. EncodeHistory walks
 * the newest-first list backwards, so the stream runs from oldest to newest. DecodeHistory
 * consumes the view from the front with TakeInt32 and shrinks it after each field, so every bound
 * check compares against what is still unread.
 */
#include "HistoryFormat.h"

#include "TextCodec.h"

#include <QtEndian>

namespace {
constexpr qsizetype kIntSize = 4;

void AppendInt32(QByteArray& out, qint32 value) {
    char buf[kIntSize];
    qToLittleEndian<qint32>(value, buf);
    out.append(buf, kIntSize);
}

// Stores the signed 32-bit value in a qint64, so callers can compare it with sizes directly; a
// negative stored value stays negative and the callers refuse it. On a short view nothing is
// consumed.
bool TakeInt32(QByteArrayView& bytes, qint64& value) {
    if (bytes.size() < kIntSize) return false;
    value = qFromLittleEndian<qint32>(bytes.data());
    bytes = bytes.sliced(kIntSize);
    return true;
}
} // namespace

QByteArray EncodeHistory(const QStringList& newestFirst) {
    QByteArray out;
    AppendInt32(out, qint32(newestFirst.size()));
    // Walks from the last entry to the first, which turns the newest-first list into oldest-first
    // order in the stream.
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i) {
        const QByteArray bytes = EncodeTextBytes(newestFirst[i]);
        AppendInt32(out, qint32(bytes.size()));
        out.append(bytes);
    }
    return out;
}

bool DecodeHistory(QByteArrayView bytes, QStringList& oldestFirst) {
    oldestFirst.clear();
    qint64 count = 0;
    // Every record takes at least its length field: a count the bytes cannot hold is
    // refused at once.
    if (!TakeInt32(bytes, count) || count < 0 || count > bytes.size() / kIntSize) return false;
    QStringList texts;
    for (qint64 i = 0; i < count; ++i) {
        qint64 length = 0;
        // Example: with 10 bytes left and a length field of 12, the record is refused before
        // first(12) could reach past the view.
        if (!TakeInt32(bytes, length) || length < 0 || length > bytes.size()) return false;
        texts.append(DecodeTextBytes(bytes.first(length)));
        bytes = bytes.sliced(length);
    }
    // The output is filled only once every record has parsed; on any failure it stays as cleared
    // at the start.
    oldestFirst = std::move(texts);
    return true;
}
