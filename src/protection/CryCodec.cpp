#include "CryCodec.h"

#include <QFile>
#include <QSaveFile>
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

void encodeInto(QByteArrayView bytes, QByteArray& out) {
    const qsizetype start = out.size();
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* p = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const quint32 n = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        *p++ = Alphabet[(n >> 18) & 63];
        *p++ = Alphabet[(n >> 12) & 63];
        *p++ = Alphabet[(n >> 6) & 63];
        *p++ = Alphabet[n & 63];
    }
    const qsizetype rest = bytes.size() - i;
    if (rest > 0) {
        quint32 n = quint32(in[i]) << 16;
        if (rest == 2) n |= quint32(in[i + 1]) << 8;
        *p++ = Alphabet[(n >> 18) & 63];
        *p++ = Alphabet[(n >> 12) & 63];
        *p++ = rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        *p++ = '=';
    }
}
} // namespace

QByteArray CryEncode(QByteArrayView bytes) {
    QByteArray out;
    encodeInto(bytes, out);
    return out;
}

void TCryDecoder::Feed(QByteArrayView chunk, QByteArray& out) {
    out.reserve(out.size() + chunk.size() * 3 / 4 + 3);
    for (const char c : chunk) {
        const int v = Values[static_cast<unsigned char>(c)];
        if (v < 0) continue;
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
    QByteArray out;
    TCryDecoder d;
    d.Feed(text, out);
    d.Finish(out);
    return out;
}

namespace {
// Reads In block by block, hands each block to Convert and writes what it returns.
template <typename Convert, typename Flush>
bool convertFile(const QString& inPath, const QString& outPath, Convert convert, Flush flush) {
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) return false;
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
        convert(QByteArrayView(block.constData(), got), converted);
        if (last) flush(converted);
        if (!converted.isEmpty() && out.write(converted) != converted.size()) return false;
        if (last) break;
    }
    return out.commit();
}
} // namespace

bool CryEncodeFile(const QString& plainPath, const QString& cryPath) {
    return convertFile(
        plainPath, cryPath, [](QByteArrayView b, QByteArray& out) { encodeInto(b, out); },
        [](QByteArray&) {});
}

bool CryDecodeFile(const QString& cryPath, const QString& plainPath) {
    TCryDecoder decoder;
    return convertFile(
        cryPath, plainPath, [&](QByteArrayView b, QByteArray& out) { decoder.Feed(b, out); },
        [&](QByteArray& out) { decoder.Finish(out); });
}
