// Any bytes as a backup archive: reading its comment and entries never fails badly, and
// extracting it writes regular files below the destination only (no link, nothing beside).
#include "ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
// Work folder: the archive and the destination, side by side; nothing else may appear.
const QTemporaryDir& work() {
    static const QTemporaryDir dir;
    return dir;
}

void checkOnlyRegularFilesBelow(const QString& dest) {
    QDirIterator it(dest, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !(info.isFile() || info.isDir())) std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!work().isValid()) return 0;
    const QString root = work().path();
    const QString archive = root + QStringLiteral("/a.hzp");
    const QString dest = root + QStringLiteral("/dest");
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ReadArchiveComment(archive);
    QList<TZipEntry> entries;
    ListArchiveEntries(archive, entries);
    ExtractArchive(archive, dest, TOverwriteMode::Always);
    checkOnlyRegularFilesBelow(dest);
    const QStringList beside =
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : beside)
        if (name != u"a.hzp" && name != u"dest") std::abort();
    QDir(dest).removeRecursively();
    return 0;
}
