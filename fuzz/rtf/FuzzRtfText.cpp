// The plain-text extractor on arbitrary bytes: it never builds a document, so it needs
// no application object.
#include "Rtf.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RtfToPlainText(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
