// The chapter commands of the tree, its keys and pop-up menus, the menus "Chapitres" and
// "Notes", and the sequence every chapter or note command ends with.
#include "App_Texts.h"
#include "ChapterOps.h"
#include "Dialogs.h"
#include "Main_Frm.h"
#include "MdpGuard.h"
#include "NewBk_Frm.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "Rtf.h"
#include "StoreOperation.h"
#include "SyncOrderFile.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace T = AppTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The tree's keys reach the window before the tree handles them.
class TTreeKeys : public QObject {
public:
    explicit TTreeKeys(TFrm_Main* main) : QObject(main), main_(main) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return main_->Dbg_BkKeyDown(key->key(), key->modifiers());
    }

private:
    TFrm_Main* main_;
};

QToolButton* NewTreeButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                           const QString& hint) {
    return NewSpeedButton(parent, name, parent->style()->standardIcon(icon), hint);
}
} // namespace

void TFrm_Main::createStoreCommands() {
    const auto icon = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    Dxb_NewBK = newAction(QStringLiteral("Dxb_NewBK"), Text(T::NewBK), &TFrm_Main::Dxb_NewBKClick);
    Dxb_NewBK->setIcon(icon(QStyle::SP_FileDialogNewFolder));
    Dxb_RenameBook = newAction(QStringLiteral("Dxb_RenameBook"), Text(T::RenameBook),
                               &TFrm_Main::Dxb_RenameBookClick);
    Dxb_RenameBook->setIcon(icon(QStyle::SP_DirLinkIcon));
    Dxb_DelBook =
        newAction(QStringLiteral("Dxb_DelBook"), Text(T::DelBook), &TFrm_Main::Dxb_DelBookClick);
    Dxb_MoveToBK =
        newAction(QStringLiteral("Dxb_MoveToBK"), Text(T::MoveToBK), &TFrm_Main::Dxb_MoveToBKClick);
    Dxb_NotesUp =
        newAction(QStringLiteral("Dxb_NotesUp"), Text(T::NotesUp), &TFrm_Main::Dxb_NotesUpClick);
    Dxb_NotesDown = newAction(QStringLiteral("Dxb_NotesDown"), Text(T::NotesDown),
                              &TFrm_Main::Dxb_NotesDownClick);
    Dxb_NewPage =
        newAction(QStringLiteral("Dxb_NewPage"), Text(T::NewPage), &TFrm_Main::Dxb_NewPageClick);
    Dxb_NewPage->setIcon(icon(QStyle::SP_FileIcon));
    Dxb_INSPg = newAction(QStringLiteral("Dxb_INSPg"), Text(T::INSPg), &TFrm_Main::Dxb_INSPgClick);
    Dxb_RenamePage = newAction(QStringLiteral("Dxb_RenamePage"), Text(T::RenamePage),
                               &TFrm_Main::Dxb_RenamePageClick);
    Dxb_RenamePage->setIcon(icon(QStyle::SP_FileLinkIcon));
    Dxb_ToNewBk =
        newAction(QStringLiteral("Dxb_ToNewBk"), Text(T::ToNewBk), &TFrm_Main::Dxb_ToNewBkClick);
    Dxb_NoteToBk =
        newAction(QStringLiteral("Dxb_NoteToBk"), Text(T::NoteToBk), &TFrm_Main::Dxb_NoteToBkClick);
    Dxb_DelPage =
        newAction(QStringLiteral("Dxb_DelPage"), Text(T::DelPage), &TFrm_Main::Dxb_DelPageClick);
    Dxb_DelPage->setIcon(icon(QStyle::SP_TrashIcon));
    Dxb_Repare =
        newAction(QStringLiteral("Dxb_Repare"), Text(T::Repare), &TFrm_Main::Dxb_RepareClick);

    // "Chapitres" and "Notes" in the bar above the list, before "Saisir le mot de passe...".
    const auto newBarMenu = [this](const QString& name, const QString& caption) {
        auto* menu = new QMenu(caption, Mnu_bk);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        Mnu_bk->insertMenu(Dxb_Prot, menu);
        connect(menu, &QMenu::aboutToShow, this, &TFrm_Main::RefreshCommands);
        return menu;
    };
    Dxb_GesBk = newBarMenu(QStringLiteral("Dxb_GesBk"), Text(T::MenuChapters));
    Dxb_GesBk->addAction(Dxb_NewBK);
    Dxb_GesBk->addSeparator();
    Dxb_GesBk->addActions({Dxb_NewPage, Dxb_INSPg});
    Dxb_GesBk->addSeparator();
    Dxb_GesBk->addActions({Dxb_RenameBook, Dxb_DelBook});
    Dxb_GesBk->addSeparator();
    Dxb_GesBk->addAction(Dxb_MoveToBK);
    Dxb_GesBk->addSeparator();
    Dxb_GesBk->addActions({Dxb_NotesUp, Dxb_NotesDown});
    Dxb_GesPg = newBarMenu(QStringLiteral("Dxb_GesPg"), Text(T::MenuNotes));
    Dxb_GesPg->addActions({Dxb_NewPage, Dxb_INSPg});
    Dxb_GesPg->addSeparator();
    Dxb_GesPg->addActions({Dxb_RenamePage, Dxb_ToNewBk, Dxb_NoteToBk});
    Dxb_GesPg->addSeparator();
    Dxb_GesPg->addAction(Dxb_DelPage);
    Dxb_GesPg->addSeparator();
    Dxb_GesPg->addAction(Dxb_Save);

    // The tree's pop-up menus hold the same items as the bar's menus.
    Pop_Chap = new QMenu(this);
    Pop_Chap->setObjectName(QStringLiteral("Pop_Chap"));
    Pop_Chap->addActions(Dxb_GesBk->actions());
    Pop_Pg = new QMenu(this);
    Pop_Pg->setObjectName(QStringLiteral("Pop_Pg"));
    Pop_Pg->addActions(Dxb_GesPg->actions());
    for (QMenu* menu : {Pop_Chap, Pop_Pg})
        connect(menu, &QMenu::aboutToShow, this, &TFrm_Main::RefreshCommands);
    Dbg_Bk->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Dbg_Bk, &QWidget::customContextMenuRequested, this, &TFrm_Main::Pop_BKPopup);
    Dbg_Bk->installEventFilter(new TTreeKeys(this));
    connect(Dbg_Bk, &QAbstractItemView::doubleClicked, this, &TFrm_Main::Dbg_BkDblClick);
    createTreeDrag();

    // The chapter and note items of the note bar, before the export.
    for (QAction* a : {Dxb_NewBK, Dxb_RenameBook, Dxb_NewPage, Dxb_RenamePage, Dxb_DelPage})
        Mnu_Pg->insertAction(Dxb_Save, a);

    // "Sauvegarde && Restauration" before "Paramétrage".
    Dxb_Sauvegardes = new QMenu(Text(T::MenuBackups), Main);
    Dxb_Sauvegardes->setObjectName(QStringLiteral("Dxb_Sauvegardes"));
    Dxb_Sauvegardes->menuAction()->setObjectName(QStringLiteral("Dxb_Sauvegardes"));
    Main->insertMenu(Dxb_Param->menuAction(), Dxb_Sauvegardes);
    Dxb_Sauvegardes->addAction(Dxb_Repare);
    connect(Dxb_Sauvegardes, &QMenu::aboutToShow, this, &TFrm_Main::RefreshCommands);

    // Down and up, between the expand button and the order button.
    auto* buttons = static_cast<QHBoxLayout*>(Pan_BtnDBG->layout());
    Nbt_NBas = NewTreeButton(Pan_BtnDBG, QStringLiteral("Nbt_NBas"), QStyle::SP_ArrowDown,
                             Text(T::NBasHint));
    Nbt_NHaut = NewTreeButton(Pan_BtnDBG, QStringLiteral("Nbt_NHaut"), QStyle::SP_ArrowUp,
                              Text(T::NHautHint));
    buttons->insertWidget(buttons->indexOf(Nbt_Expand) + 1, Nbt_NBas);
    buttons->insertWidget(buttons->indexOf(Nbt_NBas) + 1, Nbt_NHaut);
    connect(Nbt_NBas, &QToolButton::clicked, this, &TFrm_Main::Nbt_NBasClick);
    connect(Nbt_NHaut, &QToolButton::clicked, this, &TFrm_Main::Nbt_NHautClick);
}

void TFrm_Main::RefreshStoreCommands() {
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const bool rows = TreeHasRows();
    const bool noteShown = !CurrentNoteFile.isEmpty();
    Dxb_GesBk->menuAction()->setVisible(!Memd_LB.IsEmpty() && open);
    for (QAction* a : {Dxb_RenameBook, Dxb_DelBook, Dxb_MoveToBK, Dxb_NotesUp, Dxb_NotesDown,
                       Dxb_NewBK, Dxb_NewPage}) {
        a->setVisible(open);
        a->setEnabled(open && (rows || a == Dxb_NewBK || a == Dxb_NewPage));
    }
    Dxb_GesPg->menuAction()->setEnabled(rows);
    Dxb_GesPg->menuAction()->setVisible(rows);
    for (QAction* a : {Dxb_RenamePage, Dxb_DelPage, Dxb_ToNewBk, Dxb_NoteToBk, Dxb_INSPg}) {
        a->setEnabled(noteShown);
        a->setVisible(noteShown);
    }
    Dxb_Repare->setEnabled(open && rows);
    const TLuNode focused = Dbg_Bk->FocusedNode();
    TLuGridModel* model = Dbg_Bk->GridModel();
    Nbt_NHaut->setEnabled(noteShown && rows && !model->PrevInTree(focused).IsNull() &&
                          !model->PrevInTree(model->PrevInTree(focused)).IsNull());
    Nbt_NBas->setEnabled(noteShown && rows && FocusedIsNote() &&
                         !model->NextInTree(focused).IsNull());
    Mnu_bk->setVisible(!Mnu_bk->isHidden() || Dxb_GesBk->menuAction()->isVisible());
}

bool TFrm_Main::Dbg_BkKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (Tag == 0 || CurrentNotebook.isEmpty() || !TreeHasRows()) return false;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool note = FocusedIsNote();
    if (mods == Qt::ControlModifier && key == Qt::Key_Insert) {
        Dxb_NewPageClick();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    switch (key) {
    case Qt::Key_Insert:
        if (note) Dxb_INSPgClick();
        return true;
    case Qt::Key_Delete:
        if (note)
            Dxb_DelPageClick();
        else
            Dxb_DelBookClick();
        return true;
    case Qt::Key_F2:
        if (note)
            Dxb_RenamePageClick();
        else
            Dxb_RenameBookClick();
        return true;
    default:
        return false;
    }
}

void TFrm_Main::Dbg_BkDblClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    if (FocusedIsNote() && !CurrentNoteFile.isEmpty()) Dxb_RenamePageClick();
}

void TFrm_Main::Pop_BKPopup(const QPoint& pos) {
    if (Tag == 0) return;
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    QMenu* menu = !open ? Pop_NoBtn2 : (TreeHasRows() && FocusedIsNote() ? Pop_Pg : Pop_Chap);
    menu->popup(Dbg_Bk->viewport()->mapToGlobal(pos));
}

// ---- the sequence around an operation ------------------------------------------------------

bool TFrm_Main::ReleaseShownNote() {
    SaveCurrentNote();
    if (HoldUnsavedNote()) return false;
    CurrentNoteFile.clear();
    return true;
}

void TFrm_Main::ApplyStoreResult(const TStoreResult& result) {
    if (result.Ok) {
        const int offset = Dbg_Bk->FocusedRowOffset();
        const TNoteKey& f = result.Focus;
        if (f.IsEmpty())
            OpenNotebook(true);
        else
            OpenNotebook(true, f.Book, offset, f.Ext, f.Page);
        if (result.FocusLastRow && TreeHasRows()) {
            TLuGridModel* model = Dbg_Bk->GridModel();
            // The last chapter opened, on its last note.
            TLuNode last = model->FirstNode();
            for (TLuNode n = last; !n.IsNull(); n = model->NextInTree(n))
                last = n;
            if (model->IsGroupRow(last)) Dbg_Bk->SetNodeExpanded(last, true);
            for (TLuNode n = last; !n.IsNull(); n = model->NextInTree(n))
                last = n;
            Dbg_Bk->FocusNode(last, true);
        }
    }
    Tag = 1;
    LoadSelectedNote();
    RefreshCommands();
    if (!result.Error.isEmpty())
        MessageDlgLu(this, FormatParams(Text(T::OperationFailed), QVariant(result.Error)),
                     dkWarning, mbOK, mrOk);
    if (result.Ok && result.NotebookEmpty) AskNewChapterWhenEmpty();
}

QByteArray TFrm_Main::SourceContent(const QString& file) {
    if (file.isEmpty()) return {};
    // A file that cannot be read gives an empty note.
    QByteArray content;
    if (ReadNoteFile(*Chp_Work->document(), file)) content = RtfWrite(*Chp_Work->document());
    Chp_Work->clear();
    return content;
}

void TFrm_Main::AskNewChapterWhenEmpty() {
    ChapterCount = CountChapters();
    if (ChapterCount != 0) return;
    if (ConfirmDlg(this, FormatParams(Text(T::AskFirstChapter), QVariant(CurrentNotebook)), 0, 0,
                   mrYes))
        Dxb_NewBKClick();
}

// Asks what the guard says; false when refused.
static bool PassGuard(TFrm_Main* main, TMdpAction action, const TMdpContext& context) {
    return main->Authorise(action, context);
}

// ---- chapter commands ----------------------------------------------------------------------

void TFrm_Main::Dxb_NewBKClick() {
    if (Tag == 0 || CurrentNotebook.isEmpty() || CurrentNotebook == MdpOpenMarker) return;
    SaveCurrentNote();
    QString chapter, note, source;
    if (!ShowNewChapterDialog(this, NotebookDir, chapter, note, &source)) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    Dbg_Bk->FullCollapse();
    ApplyStoreResult(
        CreateChapter(TNotebookRef::Named(CurrentNotebook), chapter, note, SourceContent(source)));
    FocusLater(Chp_Rtf, 10);
}

void TFrm_Main::Dxb_RenameBookClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    SaveCurrentNote();
    const TNoteKey key = FocusedNoteKey();
    if (!PassGuard(this, TMdpAction::RenameChapter,
                   {.Name = key.Book, .ChapterHasCry = ChapterHasCry}))
        return;
    QString name = key.Book;
    if (!ShowRenameDialog(this, name, 0, NotebookDir)) return;
    const bool noteRow = FocusedIsNote();
    if (!ReleaseShownNote()) return;
    Tag = 0;
    TStoreResult r = RenameChapter(TNotebookRef::Named(CurrentNotebook), key.Book, name,
                                   noteRow ? key : TNoteKey());
    if (r.Ok && r.Focus.IsEmpty()) r.Focus = {r.Chapter.isEmpty() ? name : r.Chapter, {}, {}};
    ApplyStoreResult(r);
}

void TFrm_Main::Dxb_DelBookClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    SaveCurrentNote();
    const QString chapter = FocusedNoteKey().Book;
    if (!PassGuard(this, TMdpAction::DeleteChapter,
                   {.Name = chapter, .ChapterHasCry = ChapterHasCry}))
        return;
    if (!ConfirmDlg(this, FormatParams(Text(T::AskDelChapter), QVariant(chapter)), 0, 0, mrNo))
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    ApplyStoreResult(DeleteChapter(TNotebookRef::Named(CurrentNotebook), chapter));
}

// ---- repair ------------------------------------------------------------------------------------

void TFrm_Main::Dxb_RepareClick() {
    if (Tag == 0 || CurrentNotebook.isEmpty() || !TreeHasRows()) return;
    SaveCurrentNote();
    if (!ConfirmDlg(this, FormatParams(Text(T::AskRepair), QVariant(CurrentNotebook)), 0, 0, mrNo))
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    CurrentChapter.clear();
    const TSyncResult sync = SyncOrderFile(TNotebookRef::Named(CurrentNotebook));
    OpenNotebook(true);
    if (CountChapters() == 1) Dbg_Bk->FullExpand();
    Tag = 1;
    LoadSelectedNote();
    RefreshCommands();
    if (!sync.Written || !sync.Failures.isEmpty())
        MessageDlgLu(this,
                     FormatParams(Text(T::OperationFailed),
                                  QVariant(sync.Written ? sync.Failures.join(u'\n') : OrderFile)),
                     dkWarning, mbOK, mrOk);
}
