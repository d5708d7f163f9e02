// Changes made to the open notebook by other programs (plumo-cli, a sync client, another
// editor) while the window is open: the tree follows, the shown note is read again or its
// typing kept beside it, and nothing the other program wrote is written over.
#include "App_Texts.h"
#include "ConflictNote.h"
#include "Dialogs.h"
#include "Main_Frm.h"
#include "MemTable.h"
#include "NoteEditor.h"
#include "NoteStamp.h"
#include "NotebookWatch.h"
#include "PathUtils.h"
#include "Rtf.h"
#include "StoreOperation.h"
#include "SyncOrderFile.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QScrollBar>

namespace T = AppTexts;

void TFrm_Main::WatchOpenNotebook() {
    if (!Watch_Bk) {
        Watch_Bk = new TNotebookWatch(this);
        Watch_Bk->setObjectName(QStringLiteral("Watch_Bk"));
        connect(Watch_Bk, &TNotebookWatch::Changed, this, &TFrm_Main::Watch_BkChanged);
    }
    const bool open = !OrderFile.isEmpty() && Memd_BK.Active();
    Watch_Bk->Watch(open ? NotebookDir : QString(), open ? OrderFile : QString());
}

void TFrm_Main::Watch_BkChanged() {
    if (OrderFile.isEmpty() || closing_ || closed_) return;
    // A command, a dialog or a long operation holds the window: the change waits for it.
    if (Tag == 0 || Busy || QApplication::activeModalWidget()) {
        Watch_Bk->Postpone();
        return;
    }
    CatchUpOutsideChanges();
}

void TFrm_Main::CatchUpOutsideChanges() {
    if (OrderFile.isEmpty() || !Memd_BK.Active()) return;
    // The shown note first, while the tree still names it.
    if (!CurrentNoteFile.isEmpty() && !Chp_Rtf->isReadOnly()) ShownNoteWritable();
    TNoteFiles onDisk;
    if (!NotebookChangedOnDisk(Memd_BK, NotebookDir, OrderFile, OrderFileStamp, &onDisk)) return;
    // The typing goes to its (checked) file before the table is read again; when it cannot,
    // the tree waits for the next change rather than lose it.
    SaveCurrentNote();
    if (!CurrentNoteFile.isEmpty() && EditorModified()) return;
    // A change landing from the walk on is missed here, but the watch's signal for it is
    // queued and brings another catch-up once this one returns: the watch must not be
    // restarted on the same notebook, which would drop that signal.
    if (CatchUpWalked) CatchUpWalked();
    // The tree from the disk, the selection kept when it still exists: the shown note's
    // record when it moved, else the focused one.
    TNotebookRef notebook = TNotebookRef::AtDir(NotebookDir);
    notebook.Name = CurrentNotebook;
    // The walk of the change test serves again: saving the typing removed no note file.
    // Nothing is removed: a note and its other form side by side may be another program's
    // switch half done.
    SyncOrderFile(notebook, TSyncMode::KeepBoth, std::move(onDisk));
    const int offset = Dbg_Bk->FocusedRowOffset();
    const QString shown = CurrentNoteFile;
    const QString chapter = CurrentChapter;
    if (!shown.isEmpty() && FocusedIsNote())
        OpenNotebook(true, LastDirName(shown), offset, ExtractExt(shown), ExtractNameNoExt(shown));
    else
        OpenNotebook(true);
    // Still the same note: the editor keeps its text, caret and scroll.
    CurrentChapter = chapter;
    if (!shown.isEmpty() && FocusedIsNote() && NoteFilePath() == shown) {
        CurrentNoteFile = shown;
        SetCaretPanel(QString(), 100); // the caret's panel, which the reload hid
    }
    Tag = 1;
    LoadSelectedNote();
    RefreshCommands();
}

bool TFrm_Main::ShownNoteWritable() {
    const TNoteCheck check = CheckNoteOnDisk(ShownNoteStamp, CurrentNoteFile);
    QString follow;
    switch (check.State) {
    case TNoteOnDisk::Same:
        return true;
    case TNoteOnDisk::OtherForm:
        // Converted by another program: never written back in the old form.
        follow = check.Path;
        break;
    case TNoteOnDisk::Missing:
        follow = FindMovedNote(NotebookDir, CurrentNoteFile, ShownNoteStamp);
        break;
    case TNoteOnDisk::Changed:
        // The other program's text is shown; typing goes beside it first.
        if (!EditorModified() || KeepTypingAsConflict()) ReloadShownNoteInPlace();
        return false;
    }
    if (!follow.isEmpty()) {
        CurrentNoteFile = follow;
        ShownNoteStamp = ReadNoteStamp(follow);
        return true;
    }
    // Gone: the typing is kept as a new note, the removal stays.
    if (EditorModified()) KeepTypingAsConflict();
    return false;
}

bool TFrm_Main::KeepTypingAsConflict() {
    TNotebookRef notebook = TNotebookRef::AtDir(NotebookDir);
    notebook.Name = CurrentNotebook;
    const TNoteKey original{LastDirName(CurrentNoteFile), ExtractNameNoExt(CurrentNoteFile),
                            ExtractExt(CurrentNoteFile)};
    const TStoreResult r = AddConflictNote(notebook, original, RtfWrite(*Chp_Rtf->document()),
                                           QDateTime::currentDateTime());
    // At the end of the session no one may be there to answer; the close keeps a rescue
    // copy of typing that could not be written.
    if (r.Focus.IsEmpty()) {
        if (!ending_)
            MessageDlgLu(this,
                         FormatParams(QString::fromUtf16(T::ConflictNotKept),
                                      QVariantList{original.Page, r.Error}),
                         dkWarning, mbOK, mrOk);
        return false;
    }
    // The note file holds the typing: it is not lost even when its line could not be
    // written (the next synchronisation lists it).
    Chp_Rtf->document()->setModified(false);
    if (!ending_)
        MessageDlgLu(this,
                     FormatParams(QString::fromUtf16(T::ConflictKept),
                                  QVariantList{original.Page, r.Focus.Page}),
                     dkWarning, mbOK, mrOk);
    return true;
}

void TFrm_Main::ReloadShownNoteInPlace() {
    QTextCursor cursor = Chp_Rtf->textCursor();
    const int position = cursor.position();
    const int scroll = Chp_Rtf->verticalScrollBar()->value();
    const int saved = Tag;
    Tag = 0;
    ClearEditor();
    if (!Chp_Rtf->ReadNote(CurrentNoteFile)) Chp_Rtf->setReadOnly(true);
    ShownNoteStamp = ReadNoteStamp(CurrentNoteFile);
    cursor = Chp_Rtf->textCursor();
    cursor.setPosition(qMin(position, Chp_Rtf->document()->characterCount() - 1));
    Chp_Rtf->setTextCursor(cursor);
    Chp_Rtf->verticalScrollBar()->setValue(scroll);
    Chp_Rtf->document()->setModified(false);
    Tag = saved;
    Chp_RtfSelectionChange();
}

bool TFrm_Main::WriteOrderFileAtClose() {
    if (OrderFile.isEmpty() || !Memd_BK.Active()) return true;
    if (FileUnchanged(OrderFileStamp, OrderFile)) return SaveTableFile(Memd_BK, OrderFile);
    TNotebookRef notebook = TNotebookRef::AtDir(NotebookDir);
    notebook.Name = CurrentNotebook;
    return SyncOrderFile(notebook, TSyncMode::KeepBoth).Written;
}
