// The note shown in the editor: loading, writing back, the editor's bar and the export.
#include "App_Texts.h"
#include "CtrlMdp_Frm.h"
#include "Dialogs.h"
#include "EditorCaretState.h"
#include "LuThreadTimer.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "MdpGuard.h"
#include "NoteEditor.h"
#include "NoteExportDialog.h"
#include "NoteFile.h"
#include "PanelLu.h"
#include "PathUtils.h"
#include "RTabRuler.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QDir>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <exception>

namespace T = AppTexts;

namespace {
void SetLabel(QToolBar* bar, QAction* item, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(bar->widgetForAction(item))) label->setText(text);
}
} // namespace

bool TFrm_Main::EditorModified() const {
    return Chp_Rtf->document()->isModified();
}

bool TFrm_Main::NoteIsProtected(const QString& path) const {
    return NotebookProtected || IsProtectedNote(path);
}

void TFrm_Main::SaveCurrentNote() {
    if (CurrentNoteFile.isEmpty() || !EditorModified()) return;
    // Never over a change another program made since the note was read.
    if (!ShownNoteWritable()) return;
    // A failed write keeps the modified flag: the next trigger tries again.
    try {
        if (WriteNoteFile(*Chp_Rtf->document(), CurrentNoteFile, NotebookProtected)) {
            Chp_Rtf->document()->setModified(false);
            ShownNoteStamp = ReadNoteStamp(CurrentNoteFile);
        }
    } catch (const std::exception& e) {
        ReportUnexpected(e.what());
    } catch (...) {
        ReportUnexpected(nullptr);
    }
}

bool TFrm_Main::HoldUnsavedNote() {
    if (CurrentNoteFile.isEmpty() || !EditorModified()) return false;
    const int recid = LocateNote(Memd_BK, LastDirName(CurrentNoteFile),
                                 ExtractNameNoExt(CurrentNoteFile), ExtractExt(CurrentNoteFile));
    if (recid < 0) return false;
    const int saved = Tag;
    Tag = 0;
    Dbg_Bk->FocusNode(Dbg_Bk->GridModel()->NodeOfRecid(recid), true);
    Tag = saved;
    MessageDlgLu(this,
                 FormatParams(QString::fromUtf16(T::NoteNotSaved),
                              QVariant(ExtractNameNoExt(CurrentNoteFile))),
                 dkWarning, mbOK, mrOk);
    return true;
}

void TFrm_Main::ClearEditor() {
    Chp_Rtf->setReadOnly(false);
    Chp_Rtf->ClearNote(font());
    Tmr_URTimer();
}

void TFrm_Main::LoadSelectedNote(bool noPrompt) {
    // The note left behind is written first; one that cannot be written stays shown.
    SaveCurrentNote();
    const bool rows = TreeHasRows();
    const bool sameNote = rows && FocusedIsNote() && NoteFilePath() == CurrentNoteFile;
    if (!sameNote && HoldUnsavedNote()) return;
    Stb_1->SetPanelText(4, QString());
    const auto showNothing = [this] {
        ClearEditor();
        CurrentNoteFile.clear();
        SetLabel(Mnu_Pg, Dxb_Page, QString());
        SetCaretPanel(QString(), 0);
        Pan_Text->hide();
    };
    // Empty tree.
    if (!rows) {
        showNothing();
        CurrentChapter.clear();
        ChapterHasCry = false;
        NotebookHasCry = false;
        MdpScope.TableEmptied();
    } else {
        // Another chapter.
        const TNoteKey key = FocusedNoteKey();
        if (key.Book != CurrentChapter) {
            MdpScope.EnterChapter(CurrentChapter, key.Book);
            ChapterHasCry = ::ChapterHasCry(Memd_BK, key.Book);
            CurrentChapter = key.Book;
        }
        if (!FocusedIsNote()) {
            // A chapter row.
            showNothing();
        } else if (sameNote) {
            // The note already shown: nothing is read again, nothing is lost.
            Chp_RtfSelectionChange();
            RefreshCommands();
            return;
        } else {
            const QString path = NoteFilePath();
            CurrentNoteFile = path;
            bool shown = true;
            if (IsProtectedNote(path)) {
                Pan_Text->hide();
                if (!noPrompt)
                    shown = Authorise(TMdpAction::OpenNote, {.Name = key.Page, .NoteIsCry = true});
            }
            if (!shown) {
                showNothing();
            } else {
                ClearEditor();
                // A note that cannot be read is shown empty and cannot be typed in, so that
                // nothing is ever written over its file.
                if (!ReadNoteFile(*Chp_Rtf->document(), path)) Chp_Rtf->setReadOnly(true);
                ShownNoteStamp = ReadNoteStamp(path);
                Chp_Rtf->moveCursor(QTextCursor::Start);
                // Show the note.
                Pan_Text->show();
                SetLabel(Mnu_Pg, Dxb_Page, key.Page);
                SetCaretPanel(QString(), 100);
                Tmr_UR->SetEnabled(true);
                Chp_RtfSelectionChange(); // the ruler and the caret position
            }
        }
    }
    // Loading is not a change.
    Chp_Rtf->document()->setModified(false);
    RefreshCommands();
}

void TFrm_Main::Tmr_URTimer() {
    if (Tag == 0 || !Pan_Text->isVisible()) return;
    const TEditorCaretState s = Chp_Rtf->CaretState();
    if (Nbt_CtrlSave->isEnabled() != s.Modified) Nbt_CtrlSave->setEnabled(s.Modified);
    if (Act_Retrait->isEnabled() != s.RightIndent) Act_Retrait->setEnabled(s.RightIndent);
    if (CurrentNoteFile.trimmed().isEmpty()) {
        Nbt_CtrlSave->setEnabled(false);
        return;
    }
    if (Nbt_Undo->isEnabled() != s.CanUndo) Nbt_Undo->setEnabled(s.CanUndo);
    if (Nbt_Redo->isEnabled() != s.CanRedo) Nbt_Redo->setEnabled(s.CanRedo);
    RefreshFormatBar(s);
}

void TFrm_Main::Nbt_CtrlSaveClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    RefreshCommands();
}

// One step back or forward in the editor's history, the selection collapsed to the caret.
void TFrm_Main::stepHistory(bool forward) {
    QTextDocument* doc = Chp_Rtf->document();
    if (Tag == 0 || !(forward ? doc->isRedoAvailable() : doc->isUndoAvailable())) return;
    if (forward)
        Chp_Rtf->redo();
    else
        Chp_Rtf->undo();
    QTextCursor cursor = Chp_Rtf->textCursor();
    cursor.clearSelection();
    Chp_Rtf->setTextCursor(cursor);
}

void TFrm_Main::Dxb_SaveClick() {
    if (Tag == 0 || CurrentNoteFile.isEmpty()) return;
    SaveCurrentNote();
    const QString file = AskNoteExportFile(this, FocusedNoteKey().Page);
    if (file.isEmpty()) return;
    if (!WriteRtfNote(*Chp_Rtf->document(), file))
        MessageDlgLu(this,
                     FormatParams(QString::fromUtf16(T::ExportFailed),
                                  QVariant(QDir::toNativeSeparators(file))),
                     dkError, mbOK, mrOk);
}

void TFrm_Main::Chp_RtfSelectionChange() {
    if (Tag == 0 || CurrentNoteFile.isEmpty()) return;
    rruler1->SyncFromParagraph();
    Stb_1->SetPanelText(4,
                        FormatParams(QString::fromUtf16(T::StatusCaret),
                                     QVariantList{Chp_Rtf->CaretColumn(), Chp_Rtf->CaretLine()}));
}

void TFrm_Main::Chp_RtfEnter() {
    if (Tag == 0) return;
    if (!Tmr_UR->Enabled()) Tmr_UR->SetEnabled(true);
}

bool TFrm_Main::AskMdp(const QString& message, int mode) {
    return ::AskMdp(this, message, mode, MdpCode, MdpScope);
}
