#pragma once
// The stored form of protected notes (.cry): the note's rich-text bytes in Base64 (RFC 4648
// alphabet, '=' padding), one run of characters without line breaks, header or key.
// Files are processed in blocks of CryBlockSize bytes so memory use does not depend on the
// size of the note; every full block gives CryBlockChars characters written in one call.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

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
    // The text so far is one Base64 run: only alphabet characters, with line breaks, spaces
    // or tabs between them and '=' only at the end; after Finish, not cut inside a byte.
    bool Valid() const { return valid_; }

private:
    quint32 bits_ = 0;
    int pending_ = 0;
    bool padded_ = false;
    bool valid_ = true;
};

// Sees each decoded piece of a file in turn (Last on the final one); false refuses the file.
using TCryContentCheck = std::function<bool(QByteArrayView decoded, bool last)>;

// File forms. The output is replaced whole or not at all (AtomicFile.h), so a failed
// conversion leaves any previous output intact. False on any read or write error; decoding is
// also false when the file is not one Base64 run (TCryDecoder::Valid) or Accept refuses it.
[[nodiscard]] bool CryEncodeFile(const QString& plainPath, const QString& cryPath);
[[nodiscard]] bool CryDecodeFile(const QString& cryPath, const QString& plainPath,
                                 const TCryContentCheck& accept = {});
