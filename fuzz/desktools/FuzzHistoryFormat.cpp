// Clipboard history files are input: any bytes either load completely or are refused, and
// what loads writes back into a file that loads the same number of texts.
#include "HistoryFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList oldestFirst;
    if (!DecodeHistory(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                       oldestFirst))
        return 0;
    QStringList newestFirst(oldestFirst.rbegin(), oldestFirst.rend());
    QStringList again;
    if (!DecodeHistory(EncodeHistory(newestFirst), again) || again.size() != oldestFirst.size())
        std::abort();
    return 0;
}
