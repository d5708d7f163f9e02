#pragma once
// The rules of the name fields of the store's dialogs. A dialog's timer calls the matching
// *Ok function to enable its Ok button; its Ok handler passes the text through
// CleanTypedName() before returning it. Every check is made on the cleaned text, and a name
// that differs only by case from an existing sibling counts as existing.
#include <QDate>
#include <QString>

// The characters a typed name loses on confirmation: the toolbox's forbidden characters
// and the full stop.
QString StoreForbiddenChars();
// The text without those characters, trimmed at both ends.
QString CleanTypedName(const QString& text);

// Names no notebook may take, in any case: "BasePlumo" and "Base complête" (whole-base
// backups), the user manual's, and the program's own folders.
bool IsReservedNotebookName(const QString& name);
// New notebook: not blank, not archived (Archivage/<name>.hzp), not reserved, and no folder
// or file of Bases/ called the name alone or the name followed by an extension.
bool NewNotebookNameOk(const QString& text);
// Rename notebook: as a new notebook, and differs from the old name without regard to case.
bool RenameNotebookNameOk(const QString& oldName, const QString& text);
// New chapter: chapter and note not blank, no folder notebookDir/<chapter> yet.
bool NewChapterNamesOk(const QString& notebookDir, const QString& chapter, const QString& note);
// Rename chapter: not blank, differs from the old name without regard to case, no folder
// notebookDir/<text> yet.
bool RenameChapterNameOk(const QString& notebookDir, const QString& oldName, const QString& text);
// New note: note and chapter not blank, and no file of the chapter folder called the note
// name alone or followed by an extension.
bool NewNoteNamesOk(const QString& notebookDir, const QString& chapter, const QString& note);
// Rename note: as a new note, and differs from the old name without regard to case.
bool RenameNoteNameOk(const QString& notebookDir, const QString& chapter, const QString& oldName,
                      const QString& text);
// Move a note to another chapter: not blank and differs, without regard to case, from the
// name of the open notebook.
bool MoveToChapterNameOk(const QString& text, const QString& currentNotebook);

// Names made from a date by the dialogs' date buttons, capitalised word by word and without
// full stops: a chapter "( 2024-03 )  Mars 2024", a note "( 2024-03-05 )  Mar 5 Mars 2024".
QString DateChapterName(const QDate& date);
QString DateNoteName(const QDate& date);

// The user-manual notebook (no rename, no protection).
bool IsUserManual(const QString& notebookName);
