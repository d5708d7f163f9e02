// The plain-text extractor on arbitrary bytes: it never builds a document, so it needs
// no application object. Read paragraph by paragraph, the text must be the same.
#include "Rtf.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = RtfToPlainText(bytes);
    QStringList paragraphs;
    RtfPlainTextFind(bytes, [&paragraphs](QStringView p) {
        paragraphs.append(p.toString());
        return false;
    });
    if (paragraphs.join(u'\n') != text) std::abort();
    // Stopping early must leave the reader sound too.
    RtfPlainTextFind(bytes, [](QStringView p) { return p.contains(u'x'); });
    return 0;
}
