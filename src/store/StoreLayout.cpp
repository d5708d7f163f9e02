#include "StoreLayout.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "TextCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QString BasesDir() {
    return ProgramDir() + QStringLiteral("Bases/");
}

QString ArchiveDir() {
    return ProgramDir() + QStringLiteral("Archivage/");
}

QString NotebookFolder(const QString& name) {
    return BasesDir() + name + u'/';
}

bool IsSafeStoreName(const QString& name) {
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    return true;
}

bool EntryExistsNoCase(const QString& dir, const QString& name) {
    return !name.isEmpty() && !ExistingPathNoCase(IncludeBackslash(dir) + name).isEmpty();
}

bool NameOrStemTaken(const QString& dir, const QString& name) {
    if (name.isEmpty()) return false;
    const QString prefix = name + u'.';
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.compare(name, Qt::CaseInsensitive) == 0 ||
            entry.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {
// Every spelling of a flag file present in the folder.
QStringList flagSpellings(const QString& notebookDir, const QString& flagName) {
    QStringList found;
    QDirIterator it(notebookDir, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(flagName, Qt::CaseInsensitive) == 0) found.append(it.filePath());
    }
    return found;
}
} // namespace

bool HasFlag(const QString& notebookDir, const QString& flagName) {
    return QFileInfo(ExistingPathNoCase(IncludeBackslash(notebookDir) + flagName)).isFile();
}

bool SetFlag(const QString& notebookDir, const QString& flagName) {
    if (HasFlag(notebookDir, flagName)) return true;
    return WriteFileAtomic(IncludeBackslash(notebookDir) + flagName, QByteArray());
}

bool ClearFlag(const QString& notebookDir, const QString& flagName) {
    bool ok = true;
    for (const QString& path : flagSpellings(notebookDir, flagName))
        ok = DeleteFileLu(path, false) && ok;
    return ok;
}

QString OrderFilePath(const QString& notebookDir) {
    const QString wanted = IncludeBackslash(notebookDir) + OrderFileName;
    const QString found = ExistingPathNoCase(wanted);
    return found.isEmpty() ? wanted : found;
}
