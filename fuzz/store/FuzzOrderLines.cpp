// Any order-file content: every path a line or a loaded record names lies directly inside a
// chapter folder of the notebook.
#include "ChapterTable.h"
#include "OrderFile.h"
#include "TextCodec.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>

namespace {
const QString NotebookDir = QStringLiteral("/base/Carnet/");

void checkInside(const QString& path) {
    if (path.isEmpty()) return;
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(NotebookDir) || clean.mid(NotebookDir.size()).count(u'/') != 1)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = SplitLines(
        DecodeTextBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))));
    for (const QString& line : lines)
        checkInside(OrderLineToPath(NotebookDir, line));
    const TLuMemTable table = ChapterTableOfLines(lines);
    for (int row = 0; row < table.RecordCount(); ++row)
        checkInside(NoteFilePath(NotebookDir, table, row));
    return 0;
}
