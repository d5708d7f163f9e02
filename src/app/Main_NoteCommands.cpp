// The note commands of the tree: new, insert, rename, delete, up and down, move to another
// chapter, and the sorts of a chapter's notes.
#include "App_Texts.h"
#include "DefBook_Frm.h"
#include "Dialogs.h"
#include "Main_Frm.h"
#include "MdpDecisionDlg.h"
#include "NewBk_Frm.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "NoteOps.h"
#include "StoreOperation.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QToolButton>

namespace T = AppTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

// The guard refuses to run while Tag is 0, with no notebook open, or while CurrentNotebook still
// holds MdpOpenMarker. The new note's chapter defaults to the focused row's chapter, or stays
// empty when the tree has no rows. The steps run in a fixed order: save the shown note, ask for
// the name, then release the note. Tag is set to 0 so handlers that test it return early while the
// store call rebuilds the tree.
void TFrm_Main::Dxb_NewPageClick() {
    if (Tag == 0 || CurrentNotebook.isEmpty() || CurrentNotebook == MdpOpenMarker) return;
    QString chapter = TreeHasRows() ? FocusedNoteKey().Book : QString();
    SaveCurrentNote();
    QString note, source;
    if (!ShowNewNoteDialog(this, NotebookDir, note, chapter, &source)) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    Dbg_Bk->FullCollapse();
    ApplyStoreResult(
        CreateNote(TNotebookRef::Named(CurrentNotebook), chapter, note, SourceContent(source)));
    FocusLater(Chp_Rtf, 10);
}

// The focused note is kept in reference before the dialog runs because the dialog may change
// chapter. The new note is placed before reference, in whichever chapter the dialog returns.
void TFrm_Main::Dxb_INSPgClick() {
    if (Tag == 0 || !TreeHasRows() || !FocusedIsNote()) return;
    const TNoteKey reference = FocusedNoteKey();
    QString chapter = reference.Book;
    SaveCurrentNote();
    QString note, source;
    if (!ShowNewNoteDialog(this, NotebookDir, note, chapter, &source)) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(InsertNoteBefore(TNotebookRef::Named(CurrentNotebook), reference, chapter,
                                      note, SourceContent(source)));
    FocusLater(Chp_Rtf, 10);
}

// The note is saved before the dialog, and the key is read after saving. If the dialog is
// cancelled or the shown note cannot be released, nothing changes.
void TFrm_Main::Dxb_RenamePageClick() {
    if (Tag == 0 || !TreeHasRows() || !FocusedIsNote()) return;
    SaveCurrentNote();
    const TNoteKey key = FocusedNoteKey();
    QString name = key.Page;
    if (!ShowRenameDialog(this, name, 1, NotebookDir, key.Book)) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(RenameNote(TNotebookRef::Named(CurrentNotebook), key, name));
}

// The question defaults to mrNo, so Enter does not delete the note. The note is released only
// after the user confirms.
void TFrm_Main::Dxb_DelPageClick() {
    if (Tag == 0 || !TreeHasRows() || !FocusedIsNote()) return;
    SaveCurrentNote();
    const TNoteKey key = FocusedNoteKey();
    if (!ConfirmDlg(this, FormatParams(Text(T::AskDelNote), QVariant(key.Page)), 0, 0, mrNo))
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(DeleteNote(TNotebookRef::Named(CurrentNotebook), key));
}

// The button's enabled state is the only check that the note can still move up, so a disabled
// button makes the click a no-op.
void TFrm_Main::Nbt_NHautClick() {
    if (Tag == 0 || !Nbt_NHaut->isEnabled() || !FocusedIsNote()) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(MoveNoteUp(TNotebookRef::Named(CurrentNotebook), FocusedNoteKey()));
}

// As with moving up, the enabled state of Nbt_NBas is the only check that the note can still move
// down.
void TFrm_Main::Nbt_NBasClick() {
    if (Tag == 0 || !Nbt_NBas->isEnabled() || !FocusedIsNote()) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(MoveNoteDown(TNotebookRef::Named(CurrentNotebook), FocusedNoteKey()));
}

// Choosing the note's current chapter counts as a cancel, so the store is not called for a move
// that changes nothing.
void TFrm_Main::Dxb_ToNewBkClick() {
    if (Tag == 0 || !TreeHasRows() || !FocusedIsNote()) return;
    SaveCurrentNote();
    const TNoteKey key = FocusedNoteKey();
    QString chapter = key.Book;
    if (!ShowNoteChapterDialog(this, NotebookDir, CurrentNotebook, chapter) || chapter == key.Book)
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    Dbg_Bk->FullCollapse();
    ApplyStoreResult(MoveNoteToChapter(TNotebookRef::Named(CurrentNotebook), key, chapter));
    FocusLater(Chp_Rtf, 10);
}

// Moving a note to another notebook needs two authorisations. The first is for taking the note out
// and records whether a password was given. That result is passed into the second, for putting the
// note into the target notebook.
void TFrm_Main::Dxb_NoteToBkClick() {
    if (Tag == 0 || !TreeHasRows() || !FocusedIsNote()) return;
    SaveCurrentNote();
    const TNoteKey key = FocusedNoteKey();
    bool authorised = false;
    if (!Authorise(TMdpAction::MoveNoteOut,
                   {.Name = key.Page,
                    .NoteIsCry = IsProtectedNote(CurrentNoteFile),
                    .NotebookProtected = NotebookProtected},
                   {.PasswordGiven = &authorised}))
        return;
    QString target, chapter;
    if (!ShowNoteNotebookDialog(this, CurrentNotebook, target, chapter)) return;
    if (!Authorise(TMdpAction::MoveNoteInto,
                   {.Name = key.Page,
                    .Target = target,
                    .TargetProtected = TNotebookRef::Named(target).Protected(),
                    .Authorised = authorised}))
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    TStoreResult r = MoveNoteToNotebook(TNotebookRef::Named(CurrentNotebook), key, target, chapter);
    // NotebookEmpty is cleared before ApplyStoreResult and kept in empty, so the question about a
    // new chapter comes only after the "moved" message and only on success.
    const bool empty = r.NotebookEmpty;
    r.NotebookEmpty = false;
    ApplyStoreResult(r);
    if (!r.Ok) return;
    ShowMessageKey(this, FormatParams(Text(T::NoteMoved), QVariantList{r.Note, r.Chapter, target}));
    if (empty) AskNewChapterWhenEmpty();
}

// Sorting is shared by both sort commands. If a note row has focus, its key is passed on so the
// store can keep it focused. Otherwise an empty key is passed.
static void SortNotes(TFrm_Main* main, bool descending) {
    if (main->Tag == 0 || !main->TreeHasRows()) return;
    main->SaveCurrentNote();
    if (!ConfirmDlg(main, Text(descending ? T::AskSortDown : T::AskSortUp), 0, 0, mrYes)) return;
    const TNoteKey key = main->FocusedNoteKey();
    const bool noteRow = main->FocusedIsNote();
    if (!main->ReleaseShownNote()) return;
    main->Tag = 0;
    TStoreResult r = SortChapterNotes(TNotebookRef::Named(main->CurrentNotebook), key.Book,
                                      descending, noteRow ? key : TNoteKey());
    // If the sort succeeds without a focus, focus goes to the sorted chapter's row itself, built
    // from the chapter name with empty page and extension.
    if (r.Ok && r.Focus.IsEmpty()) r.Focus = {key.Book, {}, {}};
    main->ApplyStoreResult(r);
}

void TFrm_Main::Dxb_NotesUpClick() {
    SortNotes(this, false);
}

void TFrm_Main::Dxb_NotesDownClick() {
    SortNotes(this, true);
}
