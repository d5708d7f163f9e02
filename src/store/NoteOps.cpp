/*
 * Carries out the note operations of a notebook, on both the files in its chapter folders and its
 * order file. An order file is a header line followed by one line per note, built by OrderLine
 * from chapter, stem and extension. FindOrderLine locates lines, and index 0 holds the header, so
 * a listed note has an index of 1 or more. Each operation reads the lines (or only a header),
 * changes files, edits the lines and writes them back through WriteOrderResult. It returns a
 * TStoreResult with the note to focus and its chapter. A move to another folder goes through
 * PlaceNoteFile and then removes the folder it left empty.
 */
#include "NoteOps.h"

#include "FileUtils.h"
#include "NoteFiles.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "Store_Texts.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace StoreTexts;

namespace {
QString lineOf(const TNoteKey& key) {
    return OrderLine(key.Book, key.Page, key.Ext);
}

// The key is rebuilt from the path actually written, because FreeNotePath may have chosen a copy
// name.
TNoteKey keyOfPath(const QString& chapter, const QString& path) {
    return {chapter, ExtractNameNoExt(path), ExtractExt(path)};
}

// Removes the line at From and inserts it at To (kept within the lines after the header).
void moveLine(QStringList& lines, int from, int to) {
    const QString line = lines.takeAt(from);
    // takeAt shortens the list first, so To is a position after the removal. For [H,a,b,c] with
    // from 1 and to 3, the result is [H,b,c,a]. The clamp keeps the header at 0.
    lines.insert(std::clamp(to, 1, int(lines.size())), line);
}

TNoteKey keyOfLine(const QStringList& lines, int index) {
    // A one-line table built from the header and that line gives the line's key; an index out of
    // range gives an empty line through value().
    return NoteKeyOfRow(ChapterTableOfLines({OrderHeader, lines.value(index)}), 0);
}

// The result of a note that now lives at Path in Chapter: its line replaces Old's in the
// order file (or is appended when Old has none).
TStoreResult relisted(const TNotebookRef& notebook, const TNoteKey& old, const QString& chapter,
                      const QString& path) {
    TStoreResult r;
    r.Focus = keyOfPath(chapter, path);
    r.Chapter = chapter;
    r.Note = r.Focus.Page;
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    // The old key's line is looked up, because the file already carries its new name or folder.
    const int index = FindOrderLine(lines, lineOf(old));
    if (index >= 1)
        lines[index] = lineOf(r.Focus);
    else
        lines.append(lineOf(r.Focus));
    WriteOrderResult(notebook.OrderFile(), lines, r);
    return r;
}

// The note shown before (Step -1) or after (Step 1) Note, as a key; empty at the ends.
TNoteKey neighbour(const TNotebookRef& notebook, const QStringList& lines, const TNoteKey& note,
                   int step) {
    const int index = FindOrderLine(lines, lineOf(note));
    if (index < 1) return {};
    const TLuMemTable table = ChapterTableOfLines(lines);
    const TNoteTree tree(table, notebook.Descending());
    // Table rows have no header, so order line i is row i-1; Descending decides the tree order
    // that PreviousNote and NextNote follow.
    const int row = step < 0 ? tree.PreviousNote(index - 1) : tree.NextNote(index - 1);
    return row < 0 ? TNoteKey() : NoteKeyOfRow(table, row);
}

TStoreResult stepNote(const TNotebookRef& notebook, const TNoteKey& note, int step) {
    const TNoteKey target =
        neighbour(notebook, ReadOrderLinesOrHeader(notebook.OrderFile()), note, step);
    // The first or last note has no neighbour in that direction, so the move fails.
    if (target.IsEmpty()) return StoreFailure(ErrNoNeighbour);
    // A step is a drop onto the neighbour, and DropNote's placement decides where the note lands.
    return DropNote(notebook, note, target);
}
} // namespace

TStoreResult CreateNote(const TNotebookRef& notebook, const QString& chapter, const QString& note,
                        const QByteArray& content) {
    // WriteNewNote encodes the content when this extension is .cry.
    const QString ext = notebook.NoteExt();
    if (!IsSafeStoreName(chapter)) return StoreFailure(ErrBadName, chapter);
    // The check covers the full file name, extension included.
    if (!IsSafeStoreName(note + ext)) return StoreFailure(ErrBadName, note);
    const QString book = ExistingChapterName(notebook, chapter);
    const QString dir = notebook.ChapterDir(book);
    if (!QDir().mkpath(dir)) return StoreFailure(ErrFolder, dir);
    // A taken name gives a copy name, so r.Note can differ from Note.
    const QString path = FreeNotePath(dir, note, ext);
    if (!WriteNewNote(path, content)) return StoreFailure(ErrWrite, path);
    TStoreResult r;
    r.Focus = keyOfPath(book, path);
    r.Chapter = book;
    r.Note = r.Focus.Page;
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    // A new note is always appended at the end of the order file.
    lines.append(lineOf(r.Focus));
    WriteOrderResult(notebook.OrderFile(), lines, r);
    return r;
}

TStoreResult InsertNoteBefore(const TNotebookRef& notebook, const TNoteKey& reference,
                              const QString& chapter, const QString& note,
                              const QByteArray& content) {
    TStoreResult r = CreateNote(notebook, chapter, note, content);
    // The note moves before the reference only when it landed in the reference's chapter. Traced:
    // [H,a,ref,new] becomes [H,a,new,ref].
    if (!r.Ok || r.Chapter != reference.Book) return r;
    const TStoreResult moved = DropNote(notebook, r.Focus, reference);
    // The created note is returned even when the move fails, carrying the move's error.
    if (!moved.Ok) r.Error = moved.Error;
    return r;
}

TStoreResult RenameNote(const TNotebookRef& notebook, const TNoteKey& note,
                        const QString& newName) {
    if (!NoteKeyNamesFile(note)) return StoreFailure(ErrBadName, note.Page);
    if (!IsSafeStoreName(newName + note.Ext)) return StoreFailure(ErrBadName, newName);
    const QString source = notebook.NotePath(note);
    // Only the free name with its extension is kept; relisted builds the key from it.
    QString target =
        ExtractNameExt(FreeNotePath(notebook.ChapterDir(note.Book), newName, note.Ext));
    if (!RenameFileLu(source, target, false, false)) return StoreFailure(ErrRename, source);
    return relisted(notebook, note, note.Book, target);
}

TStoreResult DeleteNote(const TNotebookRef& notebook, const TNoteKey& note) {
    if (!NoteKeyNamesFile(note)) return StoreFailure(ErrBadName, note.Page);
    const QString path = notebook.NotePath(note);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int index = FindOrderLine(lines, lineOf(note));
    TStoreResult r;
    if (index >= 1) {
        const TLuMemTable table = ChapterTableOfLines(lines);
        const TNoteTree tree(table, notebook.Descending());
        // The focus goes to the next note in tree order, or else the previous one. It is worked
        // out before the line is removed, while the indices still match the table.
        int focus = tree.NextNote(index - 1);
        if (focus < 0) focus = tree.PreviousNote(index - 1);
        if (focus >= 0) r.Focus = NoteKeyOfRow(table, focus);
    }
    // A missing file is not an error, and its line is still removed. A failed delete returns
    // before the order file is written, so the list stays unchanged.
    if (QFileInfo(path).isFile() && !DeleteFileLu(path, true)) return StoreFailure(ErrDelete, path);
    if (index >= 1) lines.removeAt(index);
    WriteOrderResult(notebook.OrderFile(), lines, r);
    // The chapter folder goes once its last note is gone.
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    // When there is no neighbour but notes remain, the result asks for the last row to be focused.
    r.FocusLastRow = r.Focus.IsEmpty() && !r.NotebookEmpty;
    return r;
}

TStoreResult DropNote(const TNotebookRef& notebook, const TNoteKey& source,
                      const TNoteKey& target) {
    if (!NoteKeyNamesFile(source)) return StoreFailure(ErrBadName, source.Page);
    if (!IsSafeStoreName(target.Book)) return StoreFailure(ErrBadName, target.Book);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int b = FindOrderLine(lines, lineOf(source));
    int c = -1;
    TNoteKey to = target;
    // An empty target page means the chapter itself: the first order line of that chapter becomes
    // the target.
    if (target.Page.isEmpty()) {
        for (int i = 1; i < lines.size() && c < 0; ++i)
            if (LineIsInChapter(lines[i], target.Book)) c = i;
        if (c >= 1) to = keyOfLine(lines, c);
    } else {
        c = FindOrderLine(lines, lineOf(target));
    }
    const QString sourcePath = notebook.NotePath(source);
    // Both notes must be listed and exist as files before anything moves.
    if (b < 1 || !QFileInfo(sourcePath).isFile()) return StoreFailure(ErrNotFound, sourcePath);
    if (c < 1 || !QFileInfo(notebook.NotePath(to)).isFile())
        return StoreFailure(ErrNotFound, lineOf(target));
    TStoreResult r;
    r.Focus = source;
    // Within one chapter only the order line moves; the file stays where it is.
    if (source.Book == to.Book) {
        moveLine(lines, b, c);
    } else {
        // The note keeps its name unless that name is taken; it is not re-encoded, since the
        // notebook stays the same.
        const QString moved = PlaceNoteFile(sourcePath, notebook.ChapterDir(to.Book));
        if (moved.isEmpty()) return StoreFailure(ErrMove, sourcePath);
        RemoveDirIfEmpty(notebook.ChapterDir(source.Book));
        r.Focus = keyOfPath(to.Book, moved);
        lines[b] = lineOf(r.Focus);
        // Traced on the list: when ascending, a note that came from above the target ends just
        // above it ([H,x,t] stays [H,x,t]), and one from below ends just below. When descending,
        // moveLine(b,c) puts it after a target it was above and before a target it was below.
        if (notebook.Descending())
            moveLine(lines, b, c);
        else
            moveLine(lines, b, b < c ? c - 1 : c + 1);
    }
    r.Chapter = r.Focus.Book;
    r.Note = r.Focus.Page;
    WriteOrderResult(notebook.OrderFile(), lines, r);
    return r;
}

TStoreResult MoveNoteUp(const TNotebookRef& notebook, const TNoteKey& note) {
    return stepNote(notebook, note, -1);
}

TStoreResult MoveNoteDown(const TNotebookRef& notebook, const TNoteKey& note) {
    return stepNote(notebook, note, 1);
}

TStoreResult MoveNoteToChapter(const TNotebookRef& notebook, const TNoteKey& note,
                               const QString& targetChapter) {
    if (!NoteKeyNamesFile(note)) return StoreFailure(ErrBadName, note.Page);
    if (!IsSafeStoreName(targetChapter)) return StoreFailure(ErrBadName, targetChapter);
    const QString chapter = ExistingChapterName(notebook, targetChapter);
    // A name that resolves to the note's own chapter is refused.
    if (chapter == note.Book) return StoreFailure(ErrSameChapter, chapter);
    const QString source = notebook.NotePath(note);
    const QString moved = PlaceNoteFile(source, notebook.ChapterDir(chapter));
    if (moved.isEmpty()) return StoreFailure(ErrMove, source);
    // The order line is updated before the old folder is removed.
    const TStoreResult r = relisted(notebook, note, chapter, moved);
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    return r;
}

TStoreResult MoveNoteToNotebook(const TNotebookRef& notebook, const TNoteKey& note,
                                const QString& targetNotebook, const QString& targetChapter) {
    const TNotebookRef target = TNotebookRef::Named(targetNotebook);
    if (!NoteKeyNamesFile(note)) return StoreFailure(ErrBadName, note.Page);
    if (!IsSafeStoreName(targetChapter)) return StoreFailure(ErrBadName, targetChapter);
    // The folders are compared as QFileInfo, so two spellings of the same notebook folder still
    // count as the same and the move is refused.
    if (!target.IsValid() || !QFileInfo(target.Dir).isDir() ||
        QFileInfo(target.Dir) == QFileInfo(notebook.Dir))
        return StoreFailure(ErrNotFound, targetNotebook);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    TStoreResult r;
    // FocusAfterChapter sets r from this notebook's lines while the note is still listed.
    FocusAfterChapter(notebook, lines, note.Book, r);
    const QString chapter = ExistingChapterName(target, targetChapter);
    const QString source = notebook.NotePath(note);
    // The note keeps its page name, and it is encoded to .cry when the target notebook is
    // protected.
    const QString moved =
        PlaceNoteFile(source, target.ChapterDir(chapter), note.Page, target.Protected());
    if (moved.isEmpty()) return StoreFailure(ErrMove, source);
    r.Chapter = chapter;
    r.Note = ExtractNameNoExt(moved);
    // The target first: should the second write fail, the note is still listed somewhere
    // and this notebook's stale line is dropped at its next loading.
    QStringList targetLines = ReadOrderLinesOrHeader(target.OrderFile());
    targetLines.append(lineOf(keyOfPath(chapter, moved)));
    if (WriteOrderResult(target.OrderFile(), targetLines, r)) {
        const int index = FindOrderLine(lines, lineOf(note));
        if (index >= 1) lines.removeAt(index);
        WriteOrderResult(notebook.OrderFile(), lines, r);
    }
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    // Computed from this notebook's remaining lines, after the note has left.
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    return r;
}

TStoreResult SortChapterNotes(const TNotebookRef& notebook, const QString& chapter, bool descending,
                              const TNoteKey& shown) {
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    QStringList chapterLines;
    // Walking backwards lets takeAt remove lines without shifting the ones still to visit;
    // chapterLines starts in reverse file order, and stable_sort then orders it by
    // CompareStoreNames.
    for (qsizetype i = lines.size() - 1; i >= 1; --i)
        if (LineIsInChapter(lines[i], chapter)) chapterLines.append(lines.takeAt(i));
    std::stable_sort(
        chapterLines.begin(), chapterLines.end(),
        [](const QString& a, const QString& b) { return CompareStoreNames(a, b) < 0; });
    // The sorted block is reversed for a descending sort and then placed after all the other
    // lines, at the end of the file.
    if (descending) std::reverse(chapterLines.begin(), chapterLines.end());
    lines.append(chapterLines);
    TStoreResult r;
    // The note that was shown keeps the focus after sorting.
    r.Focus = shown;
    r.Chapter = chapter;
    WriteOrderResult(notebook.OrderFile(), lines, r);
    return r;
}
