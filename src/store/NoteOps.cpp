#include "NoteOps.h"

#include "FileUtils.h"
#include "NoteFiles.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
QString lineOf(const TNoteKey& key) {
    return OrderLine(key.Book, key.Page, key.Ext);
}

TStoreResult failed(const QString& error) {
    TStoreResult r;
    r.Error = error;
    return r;
}

// Removes the line at From and inserts it at To (kept within the lines after the header).
void moveLine(QStringList& lines, int from, int to) {
    const QString line = lines.takeAt(from);
    lines.insert(std::clamp(to, 1, int(lines.size())), line);
}

TNoteKey keyOfLine(const QStringList& lines, int index) {
    return NoteKeyOfRow(ChapterTableOfLines({OrderHeader, lines.value(index)}), 0);
}

// The note shown before (Step -1) or after (Step 1) Note, as a key; empty at the ends.
TNoteKey neighbour(const TNotebookRef& notebook, const QStringList& lines, const TNoteKey& note,
                   int step) {
    const int index = FindOrderLine(lines, lineOf(note));
    if (index < 1) return {};
    const TLuMemTable table = ChapterTableOfLines(lines);
    const TNoteTree tree(table, notebook.Descending());
    const int row = step < 0 ? tree.PreviousNote(index - 1) : tree.NextNote(index - 1);
    return row < 0 ? TNoteKey() : NoteKeyOfRow(table, row);
}

TStoreResult stepNote(const TNotebookRef& notebook, const TNoteKey& note, int step) {
    const TNoteKey target =
        neighbour(notebook, ReadOrderLinesOrHeader(notebook.OrderFile()), note, step);
    if (target.IsEmpty()) return failed(QStringLiteral("pas de note dans cette direction"));
    return DropNote(notebook, note, target);
}
} // namespace

TStoreResult CreateNote(const TNotebookRef& notebook, const QString& chapter, const QString& note,
                        const QByteArray& content) {
    const QString ext = notebook.NoteExt();
    if (!IsSafeStoreName(chapter) || !IsSafeStoreName(note + ext))
        return failed(QStringLiteral("nom de chapitre ou de note invalide"));
    const QString book = ExistingChapterName(notebook, chapter);
    const QString dir = notebook.ChapterDir(book);
    if (!QDir().mkpath(dir)) return failed(QStringLiteral("dossier non créé : ") + dir);
    const QString path = FreeNotePath(dir, note, ext);
    if (!WriteNewNote(path, content)) return failed(QStringLiteral("note non écrite : ") + path);
    TStoreResult r;
    r.Chapter = book;
    r.Note = ExtractNameNoExt(path);
    r.Focus = {book, r.Note, ext};
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    lines.append(lineOf(r.Focus));
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    return r;
}

TStoreResult InsertNoteBefore(const TNotebookRef& notebook, const TNoteKey& reference,
                              const QString& chapter, const QString& note,
                              const QByteArray& content) {
    TStoreResult r = CreateNote(notebook, chapter, note, content);
    if (!r.Ok || r.Chapter != reference.Book) return r;
    const TStoreResult moved = DropNote(notebook, r.Focus, reference);
    if (!moved.Ok) r.Error = moved.Error;
    return r;
}

TStoreResult RenameNote(const TNotebookRef& notebook, const TNoteKey& note,
                        const QString& newName) {
    if (!NoteKeyNamesFile(note) || !IsSafeStoreName(newName + note.Ext))
        return failed(QStringLiteral("nom de note invalide"));
    const QString source = notebook.NotePath(note);
    QString target = FreeNotePath(notebook.ChapterDir(note.Book), newName, note.Ext);
    target = ExtractNameExt(target);
    if (!RenameFileLu(source, target, false, false))
        return failed(QStringLiteral("note non renommée : ") + source);
    TStoreResult r;
    r.Note = ExtractNameNoExt(target);
    r.Chapter = note.Book;
    r.Focus = {note.Book, r.Note, ExtractExt(target)};
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int index = FindOrderLine(lines, lineOf(note));
    if (index >= 1)
        lines[index] = lineOf(r.Focus);
    else
        lines.append(lineOf(r.Focus));
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    return r;
}

TStoreResult DeleteNote(const TNotebookRef& notebook, const TNoteKey& note) {
    if (!NoteKeyNamesFile(note)) return failed(QStringLiteral("nom de note invalide"));
    const QString path = notebook.NotePath(note);
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int index = FindOrderLine(lines, lineOf(note));
    TStoreResult r;
    if (index >= 1) {
        const TLuMemTable table = ChapterTableOfLines(lines);
        const TNoteTree tree(table, notebook.Descending());
        int focus = tree.NextNote(index - 1);
        if (focus < 0) focus = tree.PreviousNote(index - 1);
        if (focus >= 0) r.Focus = NoteKeyOfRow(table, focus);
    }
    if (QFileInfo(path).isFile() && !DeleteFileLu(path, true))
        return failed(QStringLiteral("note non supprimée : ") + path);
    if (index >= 1) lines.removeAt(index);
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    r.FocusLastRow = r.Focus.IsEmpty() && !r.NotebookEmpty;
    return r;
}

TStoreResult DropNote(const TNotebookRef& notebook, const TNoteKey& source,
                      const TNoteKey& target) {
    if (!NoteKeyNamesFile(source) || !IsSafeStoreName(target.Book))
        return failed(QStringLiteral("note invalide"));
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int b = FindOrderLine(lines, lineOf(source));
    int c = -1;
    TNoteKey to = target;
    if (target.Page.isEmpty()) {
        for (int i = 1; i < lines.size() && c < 0; ++i)
            if (LineIsInChapter(lines[i], target.Book)) c = i;
        if (c >= 1) to = keyOfLine(lines, c);
    } else {
        c = FindOrderLine(lines, lineOf(target));
    }
    TStoreResult r;
    r.Focus = source;
    const QString sourcePath = notebook.NotePath(source);
    if (b < 1 || c < 1 || !NoteKeyNamesFile(to) || !QFileInfo(sourcePath).isFile() ||
        !QFileInfo(notebook.NotePath(to)).isFile())
        return failed(QStringLiteral("note ou cible introuvable"));
    if (source.Book == to.Book) {
        moveLine(lines, b, c);
    } else {
        const QString moved = PlaceNoteFile(sourcePath, notebook.ChapterDir(to.Book));
        if (moved.isEmpty()) return failed(QStringLiteral("note non déplacée : ") + sourcePath);
        RemoveDirIfEmpty(notebook.ChapterDir(source.Book));
        r.Focus = {to.Book, ExtractNameNoExt(moved), ExtractExt(moved)};
        lines[b] = lineOf(r.Focus);
        if (notebook.Descending())
            moveLine(lines, b, c);
        else
            moveLine(lines, b, b < c ? c - 1 : c + 1);
    }
    r.Chapter = r.Focus.Book;
    r.Note = r.Focus.Page;
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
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
    if (!NoteKeyNamesFile(note) || !IsSafeStoreName(targetChapter))
        return failed(QStringLiteral("nom de note ou de chapitre invalide"));
    const QString chapter = ExistingChapterName(notebook, targetChapter);
    if (chapter == note.Book) return failed(QStringLiteral("même chapitre"));
    const QString moved = PlaceNoteFile(notebook.NotePath(note), notebook.ChapterDir(chapter));
    if (moved.isEmpty()) return failed(QStringLiteral("note non déplacée"));
    TStoreResult r;
    r.Chapter = chapter;
    r.Note = ExtractNameNoExt(moved);
    r.Focus = {chapter, r.Note, ExtractExt(moved)};
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int index = FindOrderLine(lines, lineOf(note));
    if (index >= 1)
        lines[index] = lineOf(r.Focus);
    else
        lines.append(lineOf(r.Focus));
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    return r;
}

TStoreResult MoveNoteToNotebook(const TNotebookRef& notebook, const TNoteKey& note,
                                const QString& targetNotebook, const QString& targetChapter) {
    const TNotebookRef target = TNotebookRef::Named(targetNotebook);
    if (!NoteKeyNamesFile(note) || !target.IsValid() || !IsSafeStoreName(targetChapter) ||
        !QFileInfo(target.Dir).isDir() || QFileInfo(target.Dir) == QFileInfo(notebook.Dir))
        return failed(QStringLiteral("bloc-notes ou chapitre cible invalide"));
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    TStoreResult r;
    FocusAfterChapter(notebook, lines, note.Book, r);
    const QString chapter = ExistingChapterName(target, targetChapter);
    const QString moved = PlaceNoteFile(notebook.NotePath(note), target.ChapterDir(chapter),
                                        note.Page, target.Protected());
    if (moved.isEmpty()) return failed(QStringLiteral("note non déplacée"));
    r.Chapter = chapter;
    r.Note = ExtractNameNoExt(moved);
    // The target first: should the second write fail, the note is still listed somewhere
    // and this notebook's stale line is dropped at its next loading.
    QStringList targetLines = ReadOrderLinesOrHeader(target.OrderFile());
    targetLines.append(OrderLine(chapter, r.Note, ExtractExt(moved)));
    const bool targetOk = WriteOrderLines(target.OrderFile(), targetLines);
    const int index = FindOrderLine(lines, lineOf(note));
    if (index >= 1) lines.removeAt(index);
    const bool sourceOk = WriteOrderLines(notebook.OrderFile(), lines);
    r.Ok = targetOk && sourceOk;
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    RemoveDirIfEmpty(notebook.ChapterDir(note.Book));
    r.NotebookEmpty = !AnyNoteExists(notebook, lines);
    return r;
}

TStoreResult SortChapterNotes(const TNotebookRef& notebook, const QString& chapter, bool descending,
                              const TNoteKey& shown) {
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    QStringList chapterLines;
    for (qsizetype i = lines.size() - 1; i >= 1; --i)
        if (LineIsInChapter(lines[i], chapter)) chapterLines.append(lines.takeAt(i));
    std::stable_sort(
        chapterLines.begin(), chapterLines.end(),
        [](const QString& a, const QString& b) { return CompareStoreNames(a, b) < 0; });
    if (descending) std::reverse(chapterLines.begin(), chapterLines.end());
    lines.append(chapterLines);
    TStoreResult r;
    r.Focus = shown;
    r.Chapter = chapter;
    r.Ok = WriteOrderLines(notebook.OrderFile(), lines);
    if (!r.Ok) r.Error = QStringLiteral("fichier d'ordre non écrit");
    return r;
}
