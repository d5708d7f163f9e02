#pragma once
// Chapter operations of the open notebook. Each works on the folders, note files and order
// file, and says what to focus once the window has reloaded the table (StoreOperation.h).
#include "StoreOperation.h"

#include <QByteArray>

// New chapter with its first note (".cry" in a protected notebook), appended at the end of
// the order file. Content is the note's rich text (empty gives an empty note); the window
// fills it from the file the user chose, through its rich-text editor. A chapter typed in
// another case than an existing folder goes into that folder.
TStoreResult CreateChapter(const TNotebookRef& notebook, const QString& chapter,
                           const QString& note, const QByteArray& content = QByteArray());

// Renames the chapter folder, then its lines. A folder that cannot be renamed changes
// nothing; a failed order-file write gives the folder its old name back. Focus: Shown (the
// note shown before, when it was in this chapter) under the new chapter name.
TStoreResult RenameChapter(const TNotebookRef& notebook, const QString& oldName,
                           const QString& newName, const TNoteKey& shown = TNoteKey());

// Sends the chapter folder to the trash and removes its lines. Nothing changes when the
// folder cannot go to the trash. Focus: first note of the chapter shown next, else the last
// row; NotebookEmpty when no note is left.
TStoreResult DeleteChapter(const TNotebookRef& notebook, const QString& chapter);

// Moves the chapter into another notebook of the base, under a free folder name there
// (the chapter's name, else "<name> (1)", "<name> (2)", ...; Result.Chapter). Its files go
// into that folder (files of sub-folders too, under free names); into a protected notebook
// the .rtf notes become .cry. Its lines go to the end of the target's order file in their
// order, then leave the source's. The old folder is deleted once every file has left it.
// Focus as for a deletion.
TStoreResult MoveChapterToNotebook(const TNotebookRef& notebook, const QString& chapter,
                                   const QString& targetNotebook);

// Switches between ascending and descending chapter order (the flag csDown.txt); returns
// true when the chapters are now shown descending.
bool ToggleChapterOrder(const TNotebookRef& notebook);
