#include "ArchiveWalk.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "ZipCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {
// The listing never descends into a linked folder, so only a listed file can be a link.
QStringList StayingInside(const QString& dir, const QStringList& files) {
    const QString root = QFileInfo(dir).canonicalFilePath();
    QStringList kept;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.isSymLink() || IsInsideDir(IncludeBackslash(root), info.canonicalFilePath()))
            kept.append(file);
    }
    return kept;
}

// Folders below Dir that hold no listed file, with their trailing '/': an archive stores
// them as folder entries, so that an empty chapter comes back with a restore.
QStringList EmptyFolders(const QString& dir, const QStringList& files) {
    QSet<QString> filled;
    for (const QString& file : files)
        for (qsizetype slash = file.lastIndexOf(u'/'); slash > 0;
             slash = file.lastIndexOf(u'/', slash - 1)) {
            const QString folder = file.left(slash + 1);
            if (filled.contains(folder)) break;
            filled.insert(folder);
        }
    QStringList empty;
    for (const QString& folder : ListFilesAs(TListMode::Folders, dir, QString(), true))
        if (!filled.contains(folder) && !QFileInfo(folder.chopped(1)).isSymLink())
            empty.append(folder);
    return empty;
}
} // namespace

QStringList FilesToArchive(const QString& dir) {
    const QStringList files = StayingInside(dir, ListFiles(dir, QString(), true));
    return files + EmptyFolders(dir, files);
}

QStringList FilesToArchive(const QString& dir, TProgressPulse& pulse) {
    return RunBeside([dir] { return FilesToArchive(dir); }, [&pulse] { pulse.Beat(); });
}

QStringList FilesOfFolder(const QString& dir, const QString& mask) {
    return StayingInside(dir, ListFiles(dir, mask));
}

bool RemoveStaleArchiveTemps(const QString& archivePath) {
    const QFileInfo archive(archivePath);
    // libzip fills the six X with letters and digits.
    static const QRegularExpression numbered(
        QStringLiteral("^.+_[0-9]{4,}\\.hzp\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QString own = archive.fileName() + u'.';
    bool ok = true;
    const QFileInfoList entries =
        QDir(archive.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const bool ours = numbered.match(name).hasMatch() ||
                          (name.startsWith(own) && suffix.match(name.mid(own.size())).hasMatch());
        if (ours && !entry.isSymLink() && !QFile::remove(entry.absoluteFilePath())) ok = false;
    }
    return ok;
}
