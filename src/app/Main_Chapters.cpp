// The chapter/note tree of the open notebook and the buttons under it.
#include "App_Texts.h"
#include "Dialogs.h"
#include "Glyphs.h"
#include "MainSettings.h"
#include "Main_Frm.h"
#include "PanelLu.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "StoreOperation.h"
#include "SyncOrderFile.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QToolButton>

namespace T = AppTexts;

bool TFrm_Main::TreeHasRows() const {
    return !Dbg_Bk->IsGridEmpty();
}

bool TFrm_Main::FocusedIsNote() const {
    return Dbg_Bk->FocusedIsDataRow();
}

TNoteKey TFrm_Main::FocusedNoteKey() const {
    if (Dbg_Bk->IsGridEmpty()) return {};
    const int row = Dbg_Bk->CurrentTableRow();
    if (row < 0) return {};
    return NoteKeyOfRow(Memd_BK, row);
}

QString TFrm_Main::NoteFilePath() const {
    if (NotebookDir.isEmpty() || !Memd_BK.Active()) return QString();
    return ::NoteFilePath(NotebookDir, FocusedNoteKey());
}

void TFrm_Main::LoadChapterTable() {
    // The stamp before the read: an order file rewritten by another program in between then
    // differs from it, and the next catch-up reads it again.
    const TFileStamp stamp = ReadFileStamp(OrderFile);
    const TChapterTableLoad load = ::LoadChapterTable(Memd_BK, NotebookDir, OrderFile);
    NotebookHasCry = load.HasCry;
    OrderFileStamp = load.Rewritten ? ReadFileStamp(OrderFile) : stamp;
    WatchOpenNotebook();
}

void TFrm_Main::SetChapterOrder(bool descending) {
    Dbg_Bk->SetGroupsDescending(descending);
    SetGlyphLu(Nbt_Ordre, descending ? GlyphSortDescending : GlyphSortAscending);
}

void TFrm_Main::PositionOnStartNote() {
    if (Dbg_Bk->IsGridEmpty()) return;
    const TStartRow start =
        StartRow(Memd_BK, NotebookDir, DefNote, MdpCode.IsDefined(), MdpScope.Value());
    if (!start.Valid) return;
    TLuGridModel* model = Dbg_Bk->GridModel();
    if (start.ChapterRow) {
        const int recid = LocateNote(Memd_BK, start.Chapter);
        const TLuNode first = model->NodeOfRecid(recid);
        if (first.IsNull()) return;
        const TLuNode chapterRow{first.Group, -1};
        Dbg_Bk->SetNodeExpanded(chapterRow, true);
        Dbg_Bk->FocusNode(chapterRow, true);
    } else {
        Dbg_Bk->FocusNode(model->NodeOfRecid(start.Recid), true);
    }
    Dbg_Bk->scrollTo(Dbg_Bk->currentIndex());
}

int TFrm_Main::CountChapters() const {
    if (Dbg_Bk->IsGridEmpty()) return 0;
    return Dbg_Bk->GridModel()->GroupCount();
}

bool TFrm_Main::ChapterHasProtected() const {
    const TNoteKey key = FocusedNoteKey();
    return !key.IsEmpty() && ::ChapterHasCry(Memd_BK, key.Book);
}

void TFrm_Main::AskFirstChapter() {
    if (CurrentNotebook.isEmpty() || CurrentNotebook == MdpOpenMarker || TreeHasRows()) return;
    TNotebookRef notebook = TNotebookRef::AtDir(NotebookDir);
    notebook.Name = CurrentNotebook;
    const TSyncResult sync = SyncOrderFile(notebook);
    const bool askFirst =
        ChapterCount == 0 &&
        ConfirmDlg(this,
                   FormatParams(QString::fromUtf16(T::AskFirstChapter), QVariant(CurrentNotebook)),
                   0, 0, mrYes);
    // Notes found on disk by the synchronisation are shown at once, so that writing the
    // table back never drops them from the order file.
    if (sync.Appended > 0) {
        OpenNotebook(false);
        LoadSelectedNote();
        RefreshCommands();
    }
    if (askFirst) Dxb_NewBKClick();
}

void TFrm_Main::Dbg_BkChangeNodeEx() {
    if (Tag == 0) return;
    SaveCurrentNote();
    LoadSelectedNote();
}

void TFrm_Main::Dbg_BkClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    if (FocusedIsNote() && !SameTextLu(NoteFilePath(), CurrentNoteFile)) LoadSelectedNote();
}

void TFrm_Main::Dbg_BkExpandedOrCollapsed() {
    // The grid also reopens chapters while it rebuilds its rows, before any row is focused.
    if (Tag == 0 || Dbg_Bk->IsGridEmpty()) return;
    SaveCurrentNote();
    if (!FocusedIsNote() && Pan_Text->isVisible()) LoadSelectedNote();
}

void TFrm_Main::Nbt_ExpandClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    SaveCurrentNote();
    Dbg_Bk->FullExpand();
}

void TFrm_Main::Nbt_CollapseClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    SaveCurrentNote();
    Dbg_Bk->FullCollapse();
}

void TFrm_Main::Nbt_ShowRowFooterClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const bool show = !Dbg_Bk->ShowRowFooter();
    Dbg_Bk->SetShowRowFooter(show);
    Nbt_ShowRowFooter->setChecked(show);
    CheckSettingsWritten(this, IniWriteBool(MainKeys::BkList, MainKeys::NBreChaps, show));
}

void TFrm_Main::Nbt_OrdreClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const bool descending = !Dbg_Bk->GridModel()->GroupsDescending();
    SetChapterOrder(descending);
    KeepFocusedRowInView();
    if (NotebookDir.isEmpty() || CurrentNotebook.isEmpty()) return;
    if (!(descending ? SetFlag(NotebookDir, DescendingFlagName)
                     : ClearFlag(NotebookDir, DescendingFlagName)))
        WarnFileNotWritten(NotebookDir + DescendingFlagName);
}
