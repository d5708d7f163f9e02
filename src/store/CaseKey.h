#pragma once
// Keys of large sets compared without regard to case: Text.toLower() and Text.toCaseFolded()
// (Unicode), in one pass when every character is one whose mapping is known here (ASCII,
// Latin-1, general punctuation), as note and chapter names mostly are; the general mapping
// otherwise.
#include <QString>

#include <utility>

namespace CaseKeyDetail {
// C lowered (the same as folded) for the characters known here; -1 for any other.
constexpr int lowerKnown(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Latin-1 signs and lower-case letters, except µ and ß whose folding differs.
    if (c >= 0xA0 && c <= 0xFF && c != 0xB5 && c != 0xDF) return c;
    if (c >= 0x2000 && c <= 0x206F) return c; // dashes, quotes, spaces
    return -1;
}

// Lowers Text; false, with Text left as it was, when it holds a character not known here.
inline bool lowerKnownText(QString& text) {
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    qsizetype first = n;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = lowerKnown(in[i].unicode());
        if (c < 0) return false;
        if (first == n && c != in[i].unicode()) first = i;
    }
    if (first == n) return true;
    QChar* out = text.data();
    for (qsizetype i = first; i < n; ++i)
        out[i] = QChar(char16_t(lowerKnown(out[i].unicode())));
    return true;
}
} // namespace CaseKeyDetail

inline QString ToLowerFast(QString text) {
    return CaseKeyDetail::lowerKnownText(text) ? text : std::move(text).toLower();
}

inline QString ToCaseFoldedFast(QString text) {
    return CaseKeyDetail::lowerKnownText(text) ? text : std::move(text).toCaseFolded();
}
