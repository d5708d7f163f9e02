// Reads arbitrary bytes as a note, writes the document back, and checks that the
// written note reads and writes again to the same bytes.
#include "Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    RtfRead(bytes, doc);
    const QByteArray first = RtfWrite(doc);
    QTextDocument again;
    if (!RtfRead(first, again)) std::abort(); // our own output is always well formed
    if (RtfWrite(again) != first) std::abort();
    return 0;
}
