#include "TextFileDecode.h"

#include "TextCodec.h"

#include <QStringDecoder>

QString DecodeTextFileBytes(QByteArrayView bytes) {
    // Without a hint, the encoding is told by a byte-order mark only.
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Utf8) return DecodeTextBytes(bytes);
    // The decoder drops the mark; a file cut in the middle of a character ends with U+FFFD.
    QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
