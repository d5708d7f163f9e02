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
