#pragma once
// The dialogs that name a new chapter or note, or a note's new chapter, in the open notebook.
// Each returns the cleaned names when confirmed (StoreNameDialog.h: scripted field order).
#include <QString>

class QWidget;

// `TFrm_NewBk`: a new chapter and its first note (fields: chapter, note). SourceFile, when
// given, receives the file chosen to start the note (empty when none).
bool ShowNewChapterDialog(QWidget* owner, const QString& notebookDir, QString& chapter,
                          QString& note, QString* sourceFile = nullptr);

// `TFrm_NewPg`: a new note and its chapter, starting on Chapter (fields: note, chapter); the
// file chosen to start the note as above.
bool ShowNewNoteDialog(QWidget* owner, const QString& notebookDir, QString& note, QString& chapter,
                       QString* sourceFile = nullptr);

// `TFrm_NewBook`: the chapter a note moves to, starting on Chapter (field: chapter). Ok is
// refused for the name of the open notebook.
bool ShowNoteChapterDialog(QWidget* owner, const QString& notebookDir,
                           const QString& currentNotebook, QString& chapter);

// `TFrm_Rename`: a new name for a chapter (Kind 0), a note of Chapter (Kind 1 or 2) or a
// notebook (Kind 3), starting on Name (field: the name).
inline constexpr int RenameNotebookKind = 3;
bool ShowRenameDialog(QWidget* owner, QString& name, int kind, const QString& notebookDir,
                      const QString& chapter = QString());
