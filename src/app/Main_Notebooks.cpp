// The notebook list, opening, switching and closing notebooks.
#include "App_Texts.h"
#include "InputWatch.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "MdpGuard.h"
#include "NotebookGrid.h"
#include "NotebookList.h"
#include "SizePanelLu.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

namespace T = AppTexts;

// The result is -1 when the grid is empty, otherwise the grid's current table row. Callers use any
// value below 0 as "no notebook focused".
int TFrm_Main::FocusedNotebookRow() const {
    if (Dbg_LB->IsGridEmpty()) return -1;
    return Dbg_LB->CurrentTableRow();
}

bool TFrm_Main::FocusedNotebookProtected() const {
    const int row = FocusedNotebookRow();
    return row >= 0 && NotebookRowProtected(Memd_LB, row);
}

// Tag is held at 0 during the load so that list events such as Dbg_LBChangeNodeEx, which need Tag
// 1, do not open notebooks while rows are replaced. The caller's Tag is then restored and the row
// count returned.
int TFrm_Main::LoadNotebookList(const QString& name) {
    const int saved = Tag;
    Tag = 0;
    const int count = LoadNotebookGrid(Dbg_LB, Memd_LB, name, &listVisibleRows_);
    Tag = saved;
    return count;
}

// A blank name keeps the focused notebook selected. After the load, Tag is set to 1 rather than
// restored, so this only runs from a ready state.
void TFrm_Main::ReloadNotebookList(const QString& name) {
    if (Tag == 0) return;
    QString focus = name;
    if (IsBlank(focus)) {
        const int row = FocusedNotebookRow();
        if (row >= 0) focus = Memd_LB.Value(row, LbKurBookField);
    }
    Tag = 0;
    LoadNotebookList(focus);
    Tag = 1;
    Dbg_LB->viewport()->update();
}

void TFrm_Main::Dbg_LBChangeNodeEx() {
    if (Tag != 1 || FocusedNotebookRow() < 0) return;
    SwitchNotebook();
}

// A double click on the notebook that is already open does nothing.
void TFrm_Main::Dbg_LBDblClick() {
    const int row = FocusedNotebookRow();
    if (Tag != 1 || row < 0) return;
    if (Memd_LB.Value(row, LbKurBookField) != CurrentNotebook) SwitchNotebook();
}

// The notebook focused in the list becomes the open one. If the shown note is modified and could
// not be saved, the list goes back to the open notebook with Tag at 0, so Locate does not call
// this method again, and the switch is dropped. Pan_Bk is re-enabled at the end on both the
// allowed and the refused path.
void TFrm_Main::SwitchNotebook() {
    SaveCurrentNote();
    const int row = FocusedNotebookRow();
    if (row < 0) return;
    const QString name = Memd_LB.Value(row, LbKurBookField);
    if (name == CurrentNotebook) return;
    if (!CurrentNoteFile.isEmpty() && EditorModified()) {
        // The shown note could not be written back: its notebook stays open.
        const int saved = Tag;
        Tag = 0;
        Dbg_LB->Locate(LbKurBook, CurrentNotebook);
        Tag = saved;
        HoldUnsavedNote();
        return;
    }
    const bool isProtected = NotebookRowProtected(Memd_LB, row);
    MdpScope.OpenAnotherNotebook(CurrentNotebook);
    bool allowed = true;
    // A protected notebook opens only after Authorise succeeds. On refusal the view is closed
    // rather than left showing the previous notebook.
    if (isProtected) {
        allowed = Authorise(TMdpAction::OpenNotebook, {.Name = name, .NotebookProtected = true});
        if (allowed) MdpScope.ProtectedNotebookOpened();
    }
    if (!allowed) {
        CloseNotebookView();
    } else {
        DisableKeepChildren(Pan_Bk);
        OpenNotebook(false);
        if (NotebookProtected) MdpScope.ProtectedNotebookOpened();
    }
    LoadSelectedNote();
    RefreshCommands();
    AskFirstChapter();
    EnableControl(Pan_Bk);
}

// When keepPosition is set and no chapter is given, the focused note's key and row offset are
// captured first, because the state below is cleared. Every notebook field is reset and then
// refilled from the focused list row. With no row, the tree loads with ascending chapter order and
// no notebook.
void TFrm_Main::OpenNotebook(bool keepPosition, QString chapter, int rowOffset, QString ext,
                             QString page) {
    THourglass hourglass;
    const int saved = Tag;
    Tag = 0;
    SetCaretPanel(QString(), 0);
    if (keepPosition && chapter.isEmpty() && TreeHasRows()) {
        const TNoteKey current = FocusedNoteKey();
        chapter = current.Book;
        page = current.Page;
        ext = current.Ext;
        rowOffset = Dbg_Bk->FocusedRowOffset();
    }
    CurrentNotebook.clear();
    NotebookDir.clear();
    CurrentNoteFile.clear();
    CurrentChapter.clear();
    OrderFile.clear();
    ChapterHasCry = false;
    NotebookHasCry = false;
    NotebookProtected = false;
    ChapterCount = 0;

    const int row = FocusedNotebookRow();
    if (row >= 0) {
        CurrentNotebook = Memd_LB.Value(row, LbKurBookField);
        NotebookDir = Memd_LB.Value(row, LbPatBookField);
        NotebookProtected = NotebookRowProtected(Memd_LB, row);
        OrderFile = OrderFilePath(NotebookDir);
        SetChapterOrder(HasFlag(NotebookDir, DescendingFlagName));
    } else {
        SetChapterOrder(false);
    }

    Dbg_Bk->BeginUpdate();
    LoadChapterTable();
    if (TreeHasRows()) {
        if (keepPosition) {
            // LocateNote gives a record id, or a negative value when nothing matches. In that case
            // focus falls back to the first node.
            const int recid = chapter.isEmpty() ? -1 : LocateNote(Memd_BK, chapter, page, ext);
            TLuNode node = recid >= 0 ? Dbg_Bk->GridModel()->NodeOfRecid(recid)
                                      : Dbg_Bk->GridModel()->FirstNode();
            Dbg_Bk->FocusNode(node, true);
            const TLuNode focused = Dbg_Bk->FocusedNode();
            // If focus lands on a chapter row, it moves down to the chapter's first note. A note
            // with CryExt is skipped this way while MdpScope.Value() is 0 or less, leaving focus
            // on the chapter row.
            if (Dbg_Bk->GridModel()->IsGroupRow(focused)) {
                const TLuNode first = Dbg_Bk->GridModel()->NextInTree(focused);
                const bool firstCry =
                    Dbg_Bk->GridModel()->IsDataRow(first) &&
                    SameTextLu(Dbg_Bk->GetNodeValue(first, BkExt).toString(), CryExt);
                if (Dbg_Bk->GridModel()->IsDataRow(first) && (!firstCry || MdpScope.Value() > 0))
                    Dbg_Bk->FocusNode(first, true);
            }
            Dbg_Bk->ScrollFocusedRowTo(rowOffset);
        } else {
            PositionOnStartNote();
        }
        ChapterCount = CountChapters();
        ChapterHasCry = ChapterHasProtected();
    }
    Dbg_Bk->EndUpdate();
    Tag = saved;
    ShowNotebookName(CurrentNotebook);
    Dbg_LB->viewport()->update();
    Dbg_Bk->viewport()->update();
}

// The name is also copied into the label that Mnu_Pg shows for Dxb_Base2, if that widget is a
// QLabel.
void TFrm_Main::ShowNotebookName(const QString& name) {
    Dxb_Base->setText(name);
    Dxb_Base->adjustSize();
    // The menu bar places its corner item again only when it is set again.
    Main->setCornerWidget(Dxb_Base, Qt::TopRightCorner);
    if (auto* label = qobject_cast<QLabel*>(Mnu_Pg->widgetForAction(Dxb_Base2)))
        label->setText(name);
}

// The notebook table is closed and opened again to empty the tree. NotebookProtected then
// describes the focused list row, not an open notebook, and Tag ends at 1.
void TFrm_Main::CloseNotebookView() {
    Tag = 0;
    SetCaretPanel(QString(), 0);
    CurrentNotebook.clear();
    CurrentNoteFile.clear();
    CurrentChapter.clear();
    ChapterHasCry = false;
    NotebookHasCry = false;
    OrderFile.clear();
    NotebookProtected = false;
    ChapterCount = 0;
    ShowNotebookName(QString());
    SetChapterOrder(false);
    Dbg_Bk->BeginUpdate();
    Memd_BK.Close();
    Memd_BK.Open();
    Dbg_Bk->EndUpdate();
    NotebookProtected = FocusedNotebookProtected();
    Tag = 1;
    Dbg_LB->viewport()->update();
    Dbg_Bk->viewport()->update();
    LoadSelectedNote();
    RefreshCommands();
}

void TFrm_Main::Dxb_ProtClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const int row = FocusedNotebookRow();
    if (row < 0) return;
    const QString name = Memd_LB.Value(row, LbKurBookField);
    if (!Authorise(TMdpAction::EnterNotebookPassword, {.Name = name, .NotebookProtected = true}))
        return;
    // The marker keeps the scope given here when the notebook opens.
    CurrentNotebook = MdpOpenMarker;
    MdpScope.AtLeast(MdpThisNotebook);
    SwitchNotebook();
}

// With no notebook open and a list row focused, the focused notebook is opened. In every other
// case the user is asked to change the password scope.
void TFrm_Main::Dxb_ExtendClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    if (!CurrentNotebook.isEmpty() || Memd_LB.IsEmpty() || FocusedNotebookRow() < 0) {
        Authorise(TMdpAction::ChangeScope, {});
    } else {
        SwitchNotebook();
    }
    RefreshCommands();
}
