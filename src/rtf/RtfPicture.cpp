/*
 * Turns the picture data the RTF parser collected into bytes an image decoder can read, and works
 * out the size to show it at. RtfPictureImageBytes dispatches on the picture kind. PNG and JPEG
 * data pass through only when their leading bytes carry a known image signature. DIB data is
 * checked and given a 14-byte BMP file header. WMF and EMF metafiles are searched for an embedded
 * bitmap record, whose DIB then takes the same DIB path, and device-dependent bitmaps are
 * rewritten as top-down DIBs. Each failure yields an empty array, and RtfPlaceholderImage draws a
 * framed box with two diagonals to stand in for such a picture.
 */
#include "RtfPicture.h"

#include "RtfUnits.h"

#include <QtEndian>
#include <algorithm>

namespace {

// Largest width or height accepted for a bitmap, which keeps the stride-times-height arithmetic
// and the buffers built from it bounded.
constexpr int kMaxBitmapSide = 32767;

quint32 le32(QByteArrayView d, qsizetype at) {
    return qFromLittleEndian<quint32>(d.data() + at);
}
quint16 le16(QByteArrayView d, qsizetype at) {
    return qFromLittleEndian<quint16>(d.data() + at);
}
void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

bool validBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The file header holds "BM", the total file size, a zeroed reserved dword and the offset of the
// pixel bits from the file start, hence 14 + bitsOffset: a 40-byte header with a 256-entry palette
// gives 1064, written as 1078.
QByteArray bmpFile(QByteArrayView dib, quint32 bitsOffset) {
    QByteArray out;
    out.reserve(14 + dib.size());
    out.append("BM", 2);
    put32(out, quint32(14 + dib.size()));
    put32(out, 0);
    put32(out, 14 + bitsOffset);
    out.append(dib.data(), dib.size());
    return out;
}

} // namespace

QSizeF RtfPictureDisplaySize(const RtfPicture& p, QSize imageSize) {
    double w = 0, h = 0;
    // Goal sizes are in twips, and 15 twips make one pixel at 96 dpi, so goalw 1440 gives 96
    // pixels.
    if (p.goalw > 0 && p.goalh > 0) {
        w = p.goalw / 15.0;
        h = p.goalh / 15.0;
    } else if (p.picw > 0 && p.pich > 0) {
        // Metafile sizes are in hundredths of a millimetre, 2540 to the inch, so picw 2540 gives
        // 96 pixels.
        const double unit = p.isMetafile() ? 96.0 / 2540.0 : 1.0; // HIMETRIC or pixels
        w = p.picw * unit;
        h = p.pich * unit;
    } else if (imageSize.isValid() && !imageSize.isEmpty()) {
        w = imageSize.width();
        h = imageSize.height();
    } else {
        w = h = 96;
    }
    // Scales are percentages, so scalex 50 halves the width; the result is clamped to between 1
    // and kRtfMaxPictureSide.
    if (p.scalex > 0) w = w * p.scalex / 100.0;
    if (p.scaley > 0) h = h * p.scaley / 100.0;
    return QSizeF(std::clamp(w, 1.0, kRtfMaxPictureSide), std::clamp(h, 1.0, kRtfMaxPictureSide));
}

QByteArray RtfDibToBmp(QByteArrayView dib) {
    // Twelve bytes is the smallest header, and the core fields are read up to that offset.
    if (dib.size() < 12) return QByteArray();
    const quint32 headerSize = le32(dib, 0);
    qint64 width = 0, height = 0;
    int bits = 0, compression = 0;
    qint64 palette = 0;
    // The 12-byte core header has 16-bit fields and 3-byte palette entries, with the full 2^bits
    // entries for 8 bits or fewer.
    if (headerSize == 12) {
        width = le16(dib, 4);
        height = le16(dib, 6);
        bits = le16(dib, 10);
        palette = bits <= 8 ? (qint64(1) << bits) * 3 : 0;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        // Longer headers have signed 32-bit sizes and 4-byte palette entries; a used count of 0
        // means 2^bits entries, so 8 bits gives 1024 bytes.
        if (dib.size() < qsizetype(headerSize)) return QByteArray();
        width = qint32(le32(dib, 4));
        height = qint32(le32(dib, 8));
        bits = le16(dib, 14);
        compression = int(le32(dib, 16));
        const quint32 used = le32(dib, 32);
        // A palette larger than its bit count can index, or above 65536 entries, is refused.
        if (bits <= 8 && used > (1u << bits)) return QByteArray();
        if (used > 65536) return QByteArray();
        palette = qint64(used ? used : (bits <= 8 ? (1u << bits) : 0)) * 4;
        // Only the 40-byte header keeps its three colour masks after the header; the longer
        // headers hold them inside it.
        if (headerSize == 40 && compression == 3) palette += 12; // BI_BITFIELDS masks
    } else {
        return QByteArray();
    }
    // A negative height marks rows stored top-down; only its size matters for the checks.
    height = height < 0 ? -height : height;
    if (width < 1 || width > kMaxBitmapSide || height < 1 || height > kMaxBitmapSide ||
        !validBitCount(bits))
        return QByteArray();
    const qint64 bitsOffset = headerSize + palette;
    if (bitsOffset > dib.size()) return QByteArray();
    // Uncompressed rows are padded to 4 bytes, so width 10 at 24 bits needs 32 bytes a row, and
    // every row must be present. For the run-length encodings (1 and 2) only the palette end is
    // checked.
    if (compression == 0 || compression == 3) {
        const qint64 stride = ((width * bits + 31) / 32) * 4;
        if (bitsOffset + stride * height > dib.size()) return QByteArray();
    } else if (compression != 1 && compression != 2) {
        return QByteArray(); // JPEG or PNG inside a DIB: not for this path
    }
    return bmpFile(dib, quint32(bitsOffset));
}

QByteArray RtfWmfBitmap(QByteArrayView wmf) {
    qsizetype pos = 0;
    // A placeable header adds 22 bytes before the standard 18-byte header, whose second word (its
    // size in words) must be 9.
    if (wmf.size() >= 22 && le32(wmf, 0) == 0x9AC6CDD7u) pos = 22; // placeable header
    if (wmf.size() < pos + 18 || le16(wmf, pos + 2) != 9) return QByteArray();
    pos += 18;
    while (pos + 6 <= wmf.size()) {
        // Each record begins with its size in 16-bit words and its function number; a size under 3
        // or one running past the end stops the walk.
        const qint64 words = le32(wmf, pos);
        const quint16 function = le16(wmf, pos + 4);
        const qint64 bytes = words * 2;
        if (words < 3 || pos + bytes > wmf.size()) break;
        if (function == 0x0000) break; // end of file
        // Records that carry a bitmap are longer than their no-bitmap form.
        const bool withBitmap = words != qint64(function >> 8) + 3;
        qsizetype dibAt = 0;
        if (function == 0x0B41 && withBitmap)
            dibAt = 26; // META_DIBSTRETCHBLT
        else if (function == 0x0F43)
            dibAt = 28; // META_STRETCHDIB
        else if (function == 0x0940 && withBitmap)
            dibAt = 22; // META_DIBBITBLT
        // The DIB runs from the fixed parameters to the record's end; dibAt < bytes keeps it
        // non-empty.
        if (dibAt > 0 && dibAt < bytes) return wmf.sliced(pos + dibAt, bytes - dibAt).toByteArray();
        pos += bytes;
    }
    return QByteArray();
}

QByteArray RtfEmfBitmap(QByteArrayView emf) {
    // An EMF begins with a header record of type 1 carrying its signature at offset 40.
    if (emf.size() < 88 || le32(emf, 0) != 1 || le32(emf, 40) != 0x464D4520u) return QByteArray();
    qsizetype pos = 0;
    while (pos + 8 <= emf.size()) {
        const quint32 type = le32(emf, pos);
        const qint64 size = le32(emf, pos + 4);
        if (size < 8 || pos + size > emf.size()) break;
        if (type == 14) break;          // EMR_EOF
        if (type == 81 && size >= 80) { // EMR_STRETCHDIBITS
            const qint64 offBmi = le32(emf, pos + 48), cbBmi = le32(emf, pos + 52);
            const qint64 offBits = le32(emf, pos + 56), cbBits = le32(emf, pos + 60);
            // The offsets count from the record start and must stay inside the record; the bitmap
            // info and the bits are joined into one DIB for RtfDibToBmp.
            if (cbBmi > 0 && cbBits > 0 && offBmi + cbBmi <= size && offBits + cbBits <= size) {
                QByteArray dib = emf.sliced(pos + offBmi, cbBmi).toByteArray();
                dib.append(emf.sliced(pos + offBits, cbBits));
                return dib;
            }
        }
        pos += size;
    }
    return QByteArray();
}

namespace {

// A device-dependent bitmap has rows padded to 2 bytes, top row first, no palette.
QByteArray wbitmapToBmp(const RtfPicture& p) {
    const int bits = p.bitsPixel;
    const qint64 w = p.picw, h = p.pich;
    if ((bits != 1 && bits != 24 && bits != 32) || p.planes != 1 || w < 1 || h < 1 ||
        w > kMaxBitmapSide || h > kMaxBitmapSide)
        return QByteArray();
    // The source stride comes from the width-bytes value when given, otherwise rows are
    // word-padded. At width 10 and 1 bit that is 2 bytes against 4 in the DIB, whose padding stays
    // zero from the resize.
    const qint64 srcStride = p.widthBytes > 0 ? p.widthBytes : ((w * bits + 15) / 16) * 2;
    const qint64 dstStride = ((w * bits + 31) / 32) * 4;
    if (srcStride * h > p.data.size() || srcStride < (w * bits + 7) / 8) return QByteArray();
    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(w));
    // A negative height keeps the source's top-row-first order; the six zero dwords fill the rest
    // of the 40-byte header.
    put32(dib, quint32(-h)); // top-down
    put16(dib, 1);
    put16(dib, quint16(bits));
    for (int i = 0; i < 6; ++i)
        put32(dib, 0);
    if (bits == 1) {
        put32(dib, 0x00000000); // 0 = black
        put32(dib, 0x00FFFFFF); // 1 = white
    }
    const qint64 header = dib.size();
    dib.resize(header + dstStride * h, '\0');
    for (qint64 y = 0; y < h; ++y)
        std::copy_n(p.data.constData() + y * srcStride, std::min(srcStride, dstStride),
                    dib.data() + header + y * dstStride);
    return bmpFile(dib, quint32(header));
}

bool startsWith(const QByteArray& data, const char* magic, int n) {
    return data.size() >= n && std::equal(magic, magic + n, data.constData());
}

} // namespace

QByteArray RtfPictureImageBytes(const RtfPicture& p) {
    switch (p.kind) {
    case RtfPicture::Png:
    case RtfPicture::Jpeg:
        // The blip word is a hint: the bytes say what they are.
        if (startsWith(p.data, "\x89PNG", 4) || startsWith(p.data, "\xFF\xD8\xFF", 3) ||
            startsWith(p.data, "GIF8", 4) || startsWith(p.data, "BM", 2))
            return p.data;
        return QByteArray();
    case RtfPicture::Dib:
        return RtfDibToBmp(p.data);
    case RtfPicture::Wmf:
        return RtfDibToBmp(RtfWmfBitmap(p.data));
    case RtfPicture::Emf:
        return RtfDibToBmp(RtfEmfBitmap(p.data));
    case RtfPicture::WBitmap:
        return wbitmapToBmp(p);
    default:
        return QByteArray();
    }
}

QImage RtfPlaceholderImage(QSize size) {
    // The box is 8 to 1024 pixels a side; the diagonals put row x*(h-1)/(w-1) under column x, so a
    // square box gets its corner-to-corner lines.
    const int w = std::clamp(size.width(), 8, 1024), h = std::clamp(size.height(), 8, 1024);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0xF0, 0xF0, 0xF0));
    const QRgb line = qRgb(0x90, 0x90, 0x90);
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, 0, line);
        img.setPixel(x, h - 1, line);
        // Two diagonals: the usual sign for "a picture stands here".
        img.setPixel(x, int(qint64(x) * (h - 1) / std::max(1, w - 1)), line);
        img.setPixel(x, h - 1 - int(qint64(x) * (h - 1) / std::max(1, w - 1)), line);
    }
    for (int y = 0; y < h; ++y) {
        img.setPixel(0, y, line);
        img.setPixel(w - 1, y, line);
    }
    return img;
}
