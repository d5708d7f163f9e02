#pragma once
// Keys of large sets compared without regard to case: Text.toLower() and Text.toCaseFolded()
// (Unicode), in one pass when the text is plain ASCII, where both change only A-Z. Note and
// chapter names mostly are.
#include <QString>

#include <utility>

namespace CaseKeyDetail {
// Lowers A-Z in Text; false, with Text left as it was, when it holds a character above 127.
inline bool lowerAscii(QString& text) {
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    qsizetype first = n;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i].unicode();
        if (c >= 0x80) return false;
        if (first == n && c >= u'A' && c <= u'Z') first = i;
    }
    if (first == n) return true;
    QChar* out = text.data();
    for (qsizetype i = first; i < n; ++i)
        if (const char16_t c = out[i].unicode(); c >= u'A' && c <= u'Z') out[i] = QChar(c + 32);
    return true;
}
} // namespace CaseKeyDetail

inline QString ToLowerFast(QString text) {
    return CaseKeyDetail::lowerAscii(text) ? text : std::move(text).toLower();
}

inline QString ToCaseFoldedFast(QString text) {
    return CaseKeyDetail::lowerAscii(text) ? text : std::move(text).toCaseFolded();
}
