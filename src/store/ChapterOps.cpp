#include "ChapterOps.h"

#include "FileUtils.h"
#include "NoteFiles.h"
#include "NoteOps.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace StoreTexts;

namespace {
// The chapter's name in the target notebook: its own, else "<name> (1)", "<name> (2)", ...
QString freeChapterName(const TNotebookRef& target, const QString& chapter) {
    QString name = chapter;
    for (int n = 1; EntryExistsNoCase(target.Dir, name); ++n)
        name = chapter + FormatParams(QString::fromUtf16(ChapterCopySuffix), n);
    return name;
}
} // namespace

TStoreResult CreateChapter(const TNotebookRef& notebook, const QString& chapter,
                           const QString& note, const QByteArray& content) {
    return CreateNote(notebook, chapter, note, content);
}

TStoreResult RenameChapter(const TNotebookRef& notebook, const QString& oldName,
                           const QString& newName, const TNoteKey& shown) {
    if (!IsSafeStoreName(oldName)) return StoreFailure(ErrBadName, oldName);
    if (!IsSafeStoreName(newName)) return StoreFailure(ErrBadName, newName);
    const QString oldDir = notebook.ChapterDir(oldName);
    QString renamed = newName;
    if (!RenameFolderLu(oldDir, renamed)) return StoreFailure(ErrRename, oldDir);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (LineIsInChapter(lines[i], oldName)) lines[i] = LineWithChapter(lines[i], newName);
    TStoreResult r;
    if (!WriteOrderResult(notebook.OrderFile(), lines, r)) {
        // The lines still name the old folder: give it its name back.
        QString back = oldName;
        RenameFolderLu(renamed, back);
        return r;
    }
    r.Chapter = newName;
    r.Focus = {newName, shown.Book == oldName ? shown.Page : QString(),
               shown.Book == oldName ? shown.Ext : QString()};
    return r;
}

TStoreResult DeleteChapter(const TNotebookRef& notebook, const QString& chapter) {
    if (!IsSafeStoreName(chapter)) return StoreFailure(ErrBadName, chapter);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    TStoreResult r;
    FocusAfterChapter(notebook, lines, chapter, r);
    const QString dir = notebook.ChapterDir(chapter);
    if (QFileInfo(dir).isDir() && !DeleteDirLu(dir, true)) return StoreFailure(ErrDelete, dir);
    for (qsizetype i = lines.size() - 1; i >= 1; --i)
        if (LineIsInChapter(lines[i], chapter)) lines.removeAt(i);
    WriteOrderResult(notebook.OrderFile(), lines, r);
    r.Chapter = chapter;
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    return r;
}

TStoreResult MoveChapterToNotebook(const TNotebookRef& notebook, const QString& chapter,
                                   const QString& targetNotebook) {
    const TNotebookRef target = TNotebookRef::Named(targetNotebook);
    const QString sourceDir = notebook.ChapterDir(chapter);
    if (!IsSafeStoreName(chapter) || !QFileInfo(sourceDir).isDir())
        return StoreFailure(ErrNotFound, chapter);
    if (!target.IsValid() || !QFileInfo(target.Dir).isDir() ||
        QFileInfo(target.Dir) == QFileInfo(notebook.Dir))
        return StoreFailure(ErrNotFound, targetNotebook);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    TStoreResult r;
    FocusAfterChapter(notebook, lines, chapter, r);
    const bool toCry = target.Protected();
    r.Chapter = freeChapterName(target, chapter);
    const QString destDir = target.ChapterDir(r.Chapter);
    if (!QDir().mkpath(destDir)) return StoreFailure(ErrFolder, destDir);

    // Every file of the chapter, sub-folders included, into the one destination folder.
    QHash<QString, QString> movedTo;
    const QString sourceAbs = IncludeBackslash(QDir(sourceDir).absolutePath());
    bool allMoved = true;
    for (const QString& file : ListFiles(sourceAbs, QString(), true)) {
        const QString ext = ExtractExt(file);
        QString dest;
        if (ext == RtfExt || ext == CryExt) {
            dest = PlaceNoteFile(file, destDir, QString(), toCry);
        } else {
            dest = destDir;
            if (!MoveFileLu(file, dest, true, false)) dest.clear();
        }
        if (dest.isEmpty())
            allMoved = false;
        else
            movedTo.insert(QDir(sourceAbs).relativeFilePath(file), dest);
    }
    if (allMoved) DeleteDirLu(sourceDir, false);

    // The chapter's lines follow their files, in order; a line whose file stayed behind stays.
    QStringList targetLines = ReadOrderLinesOrHeader(target.OrderFile());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!LineIsInChapter(lines[i], chapter)) continue;
        const QString path = OrderLineToPath(notebook.Dir, lines[i]);
        const auto it = movedTo.constFind(path.mid(notebook.ChapterDir(chapter).size()));
        if (path.isEmpty() || it == movedTo.constEnd()) {
            if (!path.isEmpty() && QFileInfo(path).isFile()) continue;
        } else {
            targetLines.append(NoteFileOrderLine(*it));
        }
        lines.removeAt(i--);
    }
    // The target first: should the second write fail, the notes are still listed somewhere
    // and this notebook's stale lines are dropped at its next loading.
    if (WriteOrderResult(target.OrderFile(), targetLines, r))
        WriteOrderResult(notebook.OrderFile(), lines, r);
    if (r.Ok && !allMoved) {
        r.Ok = false;
        r.Error = StoreFailure(ErrFilesLeft, sourceDir).Error;
    }
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    return r;
}

bool ToggleChapterOrder(const TNotebookRef& notebook) {
    // The order shown afterwards is the one the flag file gives, written or not.
    if (notebook.Descending()) return !ClearFlag(notebook.Dir, DescendingFlagName);
    return SetFlag(notebook.Dir, DescendingFlagName);
}
