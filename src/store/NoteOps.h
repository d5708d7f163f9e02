#pragma once
// Note operations of the open notebook. Each works on the note files and the order file and
// says what to focus once the window has reloaded the table (StoreOperation.h). Notes are
// named by their key (chapter, note, extension) as the table holds them.
#include "StoreOperation.h"

#include <QByteArray>

// New note at the end of Chapter (created when missing; a chapter typed in another case than
// an existing folder goes into that folder). ".cry" in a protected notebook. Content is the
// note's rich text (empty gives an empty note). A name already used in the chapter gets a
// copy name (Result.Note).
TStoreResult CreateNote(const TNotebookRef& notebook, const QString& chapter, const QString& note,
                        const QByteArray& content = QByteArray());

// New note placed just before Reference when it goes into Reference's chapter; into another
// chapter it goes to the end of that chapter.
TStoreResult InsertNoteBefore(const TNotebookRef& notebook, const TNoteKey& reference,
                              const QString& chapter, const QString& note,
                              const QByteArray& content = QByteArray());

// Renames the note file (a free copy name when the name is taken) and its line; the note
// keeps its place.
TStoreResult RenameNote(const TNotebookRef& notebook, const TNoteKey& note, const QString& newName);

// Sends the note file to the trash and removes its line; the chapter folder goes when it is
// left empty. Focus: the next note shown, else the previous one; NotebookEmpty when no note
// is left.
TStoreResult DeleteNote(const TNotebookRef& notebook, const TNoteKey& note);

// The drop of a dragged note (Source) onto a row (Target; a chapter row is given by its
// chapter with an empty Page and stands for its first note). Within a chapter Source's line
// takes Target's place. Into another chapter the file moves into that chapter's folder (a
// free copy name when taken; the old folder goes when left empty), then the line lands next
// to Target's: before it when it stood before in ascending display, after it otherwise; in
// descending display as within a chapter. Focus: the moved note.
TStoreResult DropNote(const TNotebookRef& notebook, const TNoteKey& source, const TNoteKey& target);

// Up and down buttons: the drop onto the note shown before / after (the last note of the
// previous chapter, the first of the next one). Ok is false at the ends of the tree.
TStoreResult MoveNoteUp(const TNotebookRef& notebook, const TNoteKey& note);
TStoreResult MoveNoteDown(const TNotebookRef& notebook, const TNoteKey& note);

// Moves the note file into another chapter (created when missing) under a free name; its line
// keeps its place in the order file. The old chapter folder goes when left empty.
TStoreResult MoveNoteToChapter(const TNotebookRef& notebook, const TNoteKey& note,
                               const QString& targetChapter);

// Moves the note into a chapter of another notebook of the base (created when missing),
// under a free copy name; into a protected notebook an .rtf note becomes .cry. Its line is
// appended to the target's order file and removed from this one. Focus as for a chapter
// deletion (the chapter shown after the note's); NotebookEmpty when no note is left.
TStoreResult MoveNoteToNotebook(const TNotebookRef& notebook, const TNoteKey& note,
                                const QString& targetNotebook, const QString& targetChapter);

// Sorts the chapter's lines by note name (without regard to case, French collation), in
// reverse with Descending, and puts them at the end of the order file. Focus: Shown.
TStoreResult SortChapterNotes(const TNotebookRef& notebook, const QString& chapter, bool descending,
                              const TNoteKey& shown = TNoteKey());
