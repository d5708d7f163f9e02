#pragma once
// The save dialog of the note export (`Dlg_Save`). It opens in the folder last used
// (settings, section `Application`, key `SaveNote`), proposes Page + ".rtf", and remembers
// the chosen folder:
//
//     SaveCurrentNote();
//     const QString file = AskNoteExportFile(this, page);
//     if (!file.isEmpty()) WriteRtfNote(*Chp_Rtf->document(), file);   // NoteFile.h
//
// It goes through the scripted responder (Kind "Dlg_Save", Text = the proposed path): a Text
// answer is the chosen file (".rtf" added when it has no extension), Default confirms the
// proposed file, Escape and Close cancel.
#include <QString>

class QWidget;

// The chosen file, empty when cancelled.
QString AskNoteExportFile(QWidget* owner, const QString& page);

// Any save-file question, answered the same way (Kind names it for the scripted responder):
// Proposed is the file offered, Extension (without the dot) is added to a name without one.
// Nothing is remembered.
struct TSaveFileQuestion {
    QString Kind;
    QString Title;
    QString Proposed;
    QString Filter;
    QString Extension;
};
QString AskSaveFileName(QWidget* owner, const TSaveFileQuestion& question);
