#include "CryCodec.h"

#include "AtomicFile.h"

#include <QFile>
#include <array>

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each byte in the alphabet, -1 outside it.
constexpr std::array<qint8, 256> makeValues() {
    std::array<qint8, 256> v{};
    for (auto& x : v)
        x = -1;
    for (int i = 0; i < 64; ++i)
        v[static_cast<unsigned char>(Alphabet[i])] = static_cast<qint8>(i);
    return v;
}
constexpr std::array<qint8, 256> Values = makeValues();

} // namespace

QByteArray CryEncode(QByteArrayView bytes) {
    return bytes.toByteArray().toBase64();
}

void TCryDecoder::Feed(QByteArrayView chunk, QByteArray& out) {
    out.reserve(out.size() + chunk.size() * 3 / 4 + 3);
    for (const char c : chunk) {
        const int v = Values[static_cast<unsigned char>(c)];
        if (v < 0) {
            if (c == '=')
                padded_ = true;
            else if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
                valid_ = false;
            continue;
        }
        // Text after the padding is not one Base64 run.
        if (padded_) valid_ = false;
        bits_ = (bits_ << 6) | quint32(v);
        if (++pending_ == 4) {
            out.append(char((bits_ >> 16) & 0xFF));
            out.append(char((bits_ >> 8) & 0xFF));
            out.append(char(bits_ & 0xFF));
            bits_ = 0;
            pending_ = 0;
        }
    }
}

void TCryDecoder::Finish(QByteArray& out) {
    // A lone last character carries less than a byte: the text was cut.
    if (pending_ == 1) valid_ = false;
    if (pending_ == 3) {
        out.append(char((bits_ >> 10) & 0xFF));
        out.append(char((bits_ >> 2) & 0xFF));
    } else if (pending_ == 2) {
        out.append(char((bits_ >> 4) & 0xFF));
    }
    bits_ = 0;
    pending_ = 0;
}

QByteArray CryDecode(QByteArrayView text) {
    // Qt's default decoding skips every character outside the alphabet, '=' included.
    return QByteArray::fromBase64(text.toByteArray());
}

namespace {
// Reads In block by block, hands each block to Convert and writes what it returns; Accept
// sees every converted piece (Last set on the final one) and may refuse the whole file.
template <typename Convert, typename Flush>
bool convertFile(const QString& inPath, const QString& outPath, Convert convert, Flush flush,
                 const TCryContentCheck& accept) {
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) return false;
    TAtomicFile out(outPath);
    if (!out.Open()) return false;
    QByteArray block(CryBlockSize, Qt::Uninitialized);
    QByteArray converted;
    for (;;) {
        // A short read only happens at the end of the file.
        qsizetype got = 0;
        while (got < CryBlockSize) {
            const qint64 n = in.read(block.data() + got, CryBlockSize - got);
            if (n < 0) return false;
            if (n == 0) break;
            got += n;
        }
        converted.clear();
        const bool last = got < CryBlockSize;
        if (!convert(QByteArrayView(block.constData(), got), converted)) return false;
        if (last && !flush(converted)) return false;
        if (accept && !accept(converted, last)) return false;
        if (!out.Write(converted)) return false;
        if (last) break;
    }
    return out.Commit();
}
} // namespace

bool CryEncodeFile(const QString& plainPath, const QString& cryPath) {
    // Whole blocks are a multiple of 3 bytes, so their Base64 runs join without padding.
    return convertFile(
        plainPath, cryPath,
        [](QByteArrayView b, QByteArray& out) {
            out = b.toByteArray().toBase64();
            return true;
        },
        [](QByteArray&) { return true; }, {});
}

bool CryDecodeFile(const QString& cryPath, const QString& plainPath,
                   const TCryContentCheck& accept) {
    TCryDecoder decoder;
    return convertFile(
        cryPath, plainPath,
        [&](QByteArrayView b, QByteArray& out) {
            decoder.Feed(b, out);
            return decoder.Valid();
        },
        [&](QByteArray& out) {
            decoder.Finish(out);
            return decoder.Valid();
        },
        accept);
}
