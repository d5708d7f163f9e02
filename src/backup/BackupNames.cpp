#include "BackupNames.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
constexpr int NumberWidth = 4;
} // namespace

bool BackupFolderReady() {
    return QFileInfo(BackupFolder()).isDir();
}

namespace {
// The path as the file system resolves it (links followed), for the part that exists.
QString ResolvedPath(const QString& path) {
    QString rest;
    QString p = QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
    while (!QFileInfo::exists(p) && QFileInfo(p).path() != p) {
        rest = u'/' + QFileInfo(p).fileName() + rest;
        p = QFileInfo(p).path();
    }
    const QString canonical = QFileInfo(p).canonicalFilePath();
    return (canonical.isEmpty() ? p : canonical) + rest;
}
} // namespace

bool BackupFolderInsideBase(const QString& folder) {
    const QString dir = IncludeBackslash(ResolvedPath(folder));
    for (const QString& base : {BasesDir(), ArchiveDir()})
        if (dir.startsWith(IncludeBackslash(ResolvedPath(base)), FileNameCase())) return true;
    return false;
}

QString TBackupKind::RootDir() const {
    return IsBase() ? BasesDir() : NotebookFolder(Notebook);
}

QString TBackupKind::Comment() const {
    return IsBase() ? QString::fromUtf16(StoreTexts::WholeBase) : Notebook;
}

QString TBackupKind::NameStem() const {
    return IsBase() ? QString::fromUtf16(StoreTexts::WholeBaseBackup) : Notebook;
}

QString ProposeBackupName(const QString& folder, const TBackupKind& kind) {
    const QString dir = IncludeBackslash(QDir::fromNativeSeparators(folder));
    const QString prefix = kind.NameStem() + u'_';
    int highest = 0;
    for (const QString& name :
         ListFilesAs(TListMode::NameNoExt, dir, prefix + "????" + BackupExt)) {
        // The mask's '?' would also match a '?' of the stem itself: check the prefix.
        if (name.size() != prefix.size() + NumberWidth ||
            !name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int number = name.right(NumberWidth).toInt(&ok);
        if (ok) highest = std::max(highest, number);
    }
    return dir + prefix + QString::number(highest + 1).rightJustified(NumberWidth, u'0') +
           BackupExt;
}

QString NotebookNameOnDisk(const QString& name) {
    if (!IsSafeStoreName(name)) return name;
    const QFileInfo existing(ExistingPathNoCase(BasesDir() + name));
    return existing.isDir() ? existing.fileName() : name;
}

bool IsBaseComment(const QString& comment) {
    return SameTextLu(TrimLu(comment), QString::fromUtf16(StoreTexts::WholeBase));
}

QString ArchivedNotebookFile(const QString& name) {
    if (!IsSafeStoreName(name)) return {};
    const QString path = ExistingPathNoCase(ArchiveDir() + name + BackupExt);
    return QFileInfo(path).isFile() ? path : QString();
}
