/*
 * Keeps recent-folder lists as text files in DatasDir, one file per list name. Loading drops blank
 * lines and folders that no longer exist and caps the result at kShown; adding removes duplicates,
 * puts the folder first and caps the file at kKept, one more than is ever shown.
 */
#include "FolderHistory.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "TextCodec.h"
#include "TextUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kShown = 49;
constexpr int kKept = 50;

// The history file of a list; empty for a name that is no plain file name.
QString HistoryFile(const QString& name) {
    // Names with separators, or "." and "..", could point outside DatasDir and are refused.
    if (IsBlank(name) || name.contains(u'/') || name.contains(u'\\') || name == u"." ||
        name == u"..")
        return QString();
    return DatasDir() + name + QStringLiteral(".Txt");
}

} // namespace

void LoadFolderHistory(QStringList& list, const QString& name) {
    list.clear();
    const QString file = HistoryFile(name);
    if (file.isEmpty() || !QFileInfo::exists(file)) return;
    ReadTextLines(file, list);
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (IsBlank(list[i]) || !QFileInfo(list[i]).isDir()) list.removeAt(i);
    if (list.size() > kShown) list.resize(kShown);
}

QStringList LoadFolderHistory(const QString& name) {
    QStringList list;
    LoadFolderHistory(list, name);
    return list;
}

bool AddFolderHistory(const QString& dir, const QString& name) {
    const QString folder = ExtractDir(dir);
    const QString file = HistoryFile(name);
    if (folder.isEmpty() || file.isEmpty()) return false;
    QStringList lines;
    // A read failure returns before writing, so an unreadable history file is never overwritten
    // with a shorter list.
    if (QFileInfo::exists(file) && !ReadTextLines(file, lines)) return false;
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].compare(folder, FileNameCase()) == 0) lines.removeAt(i);
    lines.prepend(folder);
    if (lines.size() > kKept) lines.resize(kKept);
    if (!QDir().mkpath(DatasDir())) return false;
    return WriteTextLines(file, lines);
}
