#pragma once
// What every store operation takes and gives back. A window command asks its questions,
// calls one operation with the notebook and the names, then reloads the table
// (LoadChapterTable) and focuses what the result names:
//
//     const TStoreResult r = DeleteChapter(TNotebookRef::Named(CurrentNotebook), chapter);
//     reload; if (!r.Focus.IsEmpty()) LocateNote(r.Focus...) else if (r.FocusLastRow) ...;
//     if (r.NotebookEmpty) ask the first-note question;
//
// Operations never show anything. They work on the folders, the note files and the order
// file on disk (which the window writes from its table after every change), so notes that a
// rebuild of the order file found on disk stay listed.
#include "ChapterTable.h"

#include <QString>
#include <QStringList>

// A notebook folder: Bases/<Name>/ for the notebooks of the base.
struct TNotebookRef {
    QString Name;
    QString Dir; // ends with '/'

    static TNotebookRef Named(const QString& name);
    static TNotebookRef AtDir(const QString& dir);

    bool IsValid() const;
    QString OrderFile() const;
    bool Protected() const;  // the marker Bkp.Txt exists
    bool Descending() const; // the flag csDown.txt exists
    QString NoteExt() const; // ".cry" in a protected notebook, else ".rtf"
    QString ChapterDir(const QString& chapter) const;
    QString NotePath(const TNoteKey& key) const { return NoteFilePath(Dir, key); }
};

struct TStoreResult {
    bool Ok = false;            // the operation did its work
    TNoteKey Focus;             // the record to focus after reloading
    bool FocusLastRow = false;  // nothing to focus: go to the tree's last row
    bool NotebookEmpty = false; // no note is left: ask whether to create a first note
    QString Chapter;            // the chapter name actually used (after free-name choice)
    QString Note;               // the note name actually used (after copy naming)
    QString Error;              // why it failed or what went partly wrong
};

// The chapter folders of a notebook, sorted by name (the chapter combo boxes of the dialogs).
QStringList ChapterFolderNames(const TNotebookRef& notebook);

// Helpers shared by the operations.
// A failed result whose Error is Text (from Store_Texts.h) with §0 = Value.
TStoreResult StoreFailure(const char16_t* text, const QString& value = QString());
// Writes the order lines; a failed write clears Ok and says so in Error. Returns the success.
bool WriteOrderResult(const QString& orderFile, const QStringList& lines, TStoreResult& result);
// The chapter's folder name as it exists on disk (a name typed in another case finds the
// existing folder); Chapter itself when there is none.
QString ExistingChapterName(const TNotebookRef& notebook, const QString& chapter);
// True when some line after the header names an existing note file.
bool AnyNoteExists(const TNotebookRef& notebook, const QStringList& lines);
// Sets Focus to the first note of the chapter shown after Chapter, or FocusLastRow when
// Chapter is the last one shown (the place a removed chapter leaves).
void FocusAfterChapter(const TNotebookRef& notebook, const QStringList& lines,
                       const QString& chapter, TStoreResult& result);
