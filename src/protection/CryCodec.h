#pragma once
// The stored form of protected notes (.cry): the note's rich-text bytes in Base64 (RFC 4648
// alphabet, '=' padding), one run of characters without line breaks, header or key.
// Files are processed in blocks of CryBlockSize bytes so memory use does not depend on the
// size of the note; every full block gives CryBlockChars characters written in one call.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline constexpr qsizetype CryBlockSize = 2736;  // a multiple of 3 and of 57
inline constexpr qsizetype CryBlockChars = 3648; // Base64 length of one full block

// Whole-buffer forms.
QByteArray CryEncode(QByteArrayView bytes);
// Lenient reading: every character outside the alphabet (padding, line breaks, anything
// else) is skipped; one pending character at the end gives nothing.
QByteArray CryDecode(QByteArrayView text);

// Incremental decoder: the state carries over from one chunk to the next.
class TCryDecoder {
public:
    // Appends to Out the bytes that the chunk completes.
    void Feed(QByteArrayView chunk, QByteArray& out);
    // Flushes the pending characters (three give two bytes, two give one, one nothing).
    void Finish(QByteArray& out);

private:
    quint32 bits_ = 0;
    int pending_ = 0;
};

// File forms. The output is created or replaced through a temporary file renamed over it,
// so a failed conversion leaves any previous output intact. False on any read or write error.
bool CryEncodeFile(const QString& plainPath, const QString& cryPath);
bool CryDecodeFile(const QString& cryPath, const QString& plainPath);
