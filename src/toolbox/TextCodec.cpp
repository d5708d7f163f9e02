#include "TextCodec.h"

#include "TextFileDecode.h"

#include <QFile>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned bytes keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return char16_t(byte);
}

int UnicodeToWindows1252(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return int(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(Windows1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

bool FitsWindows1252(QStringView text) {
    for (QChar c : text)
        if (UnicodeToWindows1252(c.unicode()) < 0) return false;
    return true;
}

QByteArray EncodeWindows1252(QStringView text, char fallback) {
    // Written in place: an order file of ten thousand lines is encoded at every check.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* o = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int b = c.unicode() < 0x80 ? int(c.unicode()) : UnicodeToWindows1252(c.unicode());
        if (b >= 0) {
            *o++ = char(b);
            continue;
        }
        *o++ = fallback;
        // A surrogate pair stands for one character: one fallback for both halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    }
    out.truncate(o - out.constData());
    return out;
}

QString DecodeTextBytes(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    if (bytes.isValidUtf8()) return QString::fromUtf8(bytes);
    return DecodeWindows1252(bytes);
}

QByteArray EncodeTextBytes(QStringView text) {
    if (FitsWindows1252(text)) return EncodeWindows1252(text);
    return text.toUtf8();
}

bool ReadTextFile(const QString& path, QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    text = DecodeTextFileBytes(bytes);
    return true;
}

bool WriteTextFile(const QString& path, const QString& text) {
    return WriteFileAtomic(path, EncodeTextBytes(text));
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

bool ReadTextLines(const QString& path, QStringList& lines) {
    QString text;
    if (!ReadTextFile(path, text)) return false;
    lines = SplitLines(text);
    return true;
}

QByteArray TextLinesBytes(const QStringList& lines, QStringView lineEnd) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += lineEnd;
    }
    return EncodeTextBytes(text);
}

bool WriteTextLines(const QString& path, const QStringList& lines, QStringView lineEnd) {
    return WriteFileAtomic(path, TextLinesBytes(lines, lineEnd));
}
