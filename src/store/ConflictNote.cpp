/*
 * Saves typing that could not go back to its note as a new note in the same chapter, and lists it
 * in the notebook's order file next to the original. ConflictNoteName builds the name from the
 * note name and a minute-precision timestamp. AddConflictNote checks the key, chooses the
 * protected or rich-text extension, recreates the chapter folder, writes the file under a free
 * name, then inserts the order line and returns the new note as focus.
 */
#include "ConflictNote.h"

#include "NoteFiles.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QDir>

using namespace StoreTexts;

QString ConflictNoteName(const QString& note, const QDateTime& when) {
    return FormatParams(QString::fromUtf16(ConflictSuffix),
                        QVariantList{note, when.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"))});
}

TStoreResult AddConflictNote(const TNotebookRef& notebook, const TNoteKey& original,
                             const QByteArray& content, const QDateTime& when) {
    // A key that does not name a file is refused before anything touches the disk.
    if (!NoteKeyNamesFile(original)) return StoreFailure(ErrBadName, original.Page);
    const bool cry = notebook.Protected() || original.Ext.compare(CryExt, Qt::CaseInsensitive) == 0;
    const QString dir = notebook.ChapterDir(original.Book);
    if (!QDir().mkpath(dir)) return StoreFailure(ErrFolder, dir);
    const QString path =
        FreeNotePath(dir, ConflictNoteName(original.Page, when), cry ? CryExt : RtfExt);
    if (!WriteNewNote(path, content)) return StoreFailure(ErrWrite, path);
    TStoreResult r;
    // FreeNotePath may choose a copy name, so the page and extension are read back from the path
    // actually written, not from ConflictNoteName.
    r.Focus = {original.Book, ExtractNameNoExt(path), ExtractExt(path)};
    r.Chapter = original.Book;
    r.Note = r.Focus.Page;
    QStringList lines = ReadOrderLinesOrHeader(notebook.OrderFile());
    const int index = FindOrderLine(lines, OrderLine(original.Book, original.Page, original.Ext));
    const QString line = OrderLine(r.Focus.Book, r.Focus.Page, r.Focus.Ext);
    // A found index of 0 or less, including not found, appends the line at the end instead of
    // inserting after it.
    if (index >= 1)
        lines.insert(index + 1, line);
    else
        lines.append(line);
    WriteOrderResult(notebook.OrderFile(), lines, r);
    return r;
}
