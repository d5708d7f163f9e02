// The search in notes from the main window: the command, its key and menu places, and the
// opening of a result at its occurrence.
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "Rech_Frm.h"
#include "SearchUi_Texts.h"
#include "StoreLayout.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>

void TFrm_Main::createSearchCommands() {
    Dxb_RechBk = newAction(QStringLiteral("Dxb_RechBk"), QString::fromUtf16(SearchUiTexts::RechBk),
                           &TFrm_Main::Dxb_RechBkClick);
    Dxb_RechBk->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                         style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    Dxb_RechBk->setShortcut(Qt::Key_F3);
    Dxb_RechBk->setShortcutContext(Qt::WindowShortcut);
    addAction(Dxb_RechBk);
    // In the chapter menus, a group of its own after the rename and delete items.
    for (QMenu* menu : {Dxb_GesBk, Pop_Chap}) {
        const QList<QAction*> items = menu->actions();
        const qsizetype del = items.indexOf(Dxb_DelBook);
        QAction* next = items.value(del + 1);
        menu->insertAction(next, Dxb_RechBk);
        menu->insertSeparator(Dxb_RechBk);
    }
    Mnu_Pg->insertAction(Dxb_NewBK, Dxb_RechBk);

    Frm_Rech = new TFrm_Rech(this);
    Frm_Rech->OpenHit = [this](const TSearchHit& hit, const TSearchOptions& options) {
        return OpenSearchResult(hit, options);
    };
}

void TFrm_Main::RefreshSearchCommands() {
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const bool on = open && TreeHasRows() && !NotebookProtected;
    Dxb_RechBk->setEnabled(on);
    Dxb_RechBk->setVisible(on);
}

void TFrm_Main::Dxb_RechBkClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    if (FocusedNotebookRow() < 0 || FocusedNotebookProtected() || !TreeHasRows()) return;
    const TNoteKey key = FocusedNoteKey();
    if (key.IsEmpty()) return;
    Frm_Rech->Prepare(NotebookDir, key.Book);
    ShowSearchDialog(Frm_Rech);
}

bool TFrm_Main::OpenSearchResult(const TSearchHit& hit, const TSearchOptions& options) {
    if (Tag == 0) return true;
    // The note as it was found: still listed, at the same place, in the open notebook.
    const TNoteKey key{hit.Chapter, hit.Note, RtfExt};
    const int recid = LocateNote(Memd_BK, key.Book, key.Page, key.Ext);
    if (recid < 0 ||
        QDir::cleanPath(::NoteFilePath(NotebookDir, key)) != QDir::cleanPath(hit.Path) ||
        !QFileInfo(hit.Path).isFile())
        return false;
    Dbg_Bk->FocusNode(Dbg_Bk->GridModel()->NodeOfRecid(recid), true);
    Dbg_Bk->scrollTo(Dbg_Bk->currentIndex());
    LoadSelectedNote();
    if (CurrentNoteFile != hit.Path) return true; // another note is held on screen
    SelectOccurrence(options);
    return true;
}

void TFrm_Main::SelectOccurrence(const TSearchOptions& options) {
    // The editor's plain text has one character per document position.
    const TTextMatch match = TTextMatcher(options).FindIn(Chp_Rtf->document()->toPlainText());
    if (!match.Found()) return;
    QTextCursor cursor(Chp_Rtf->document());
    cursor.setPosition(int(match.Position));
    cursor.setPosition(int(match.Position + match.Length), QTextCursor::KeepAnchor);
    Chp_Rtf->setTextCursor(cursor);
    Chp_Rtf->ensureCursorVisible();
}
