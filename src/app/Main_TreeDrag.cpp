// Dragging notes in the tree: onto another note (of any chapter) to move it there, onto the
// notebook list to move its chapter into that notebook. The drag is followed from the tree's
// own mouse events (the tree holds the mouse while its button is down), so it needs nothing
// from the display server; near the tree's top or bottom edge a timer keeps it scrolling.
#include "App_Texts.h"
#include "ChapterOps.h"
#include "Dialogs.h"
#include "LuThreadTimer.h"
#include "Main_Frm.h"
#include "MdpDecisionDlg.h"
#include "NoteOps.h"
#include "NotebookList.h"
#include "Progress.h"
#include "StoreOperation.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
// Edge band, in pixels, in which a drag scrolls the tree.
constexpr int ScrollBand = 10;

class TTreeMouse : public QObject {
public:
    explicit TTreeMouse(TFrm_Main* main) : QObject(main), main_(main) {}
    // Only mouse events reach the window: the viewport also sends events while the window is
    // being destroyed, when it must not be called any more.
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        return main_->Dbg_BkMouse(event);
    }

private:
    TFrm_Main* main_;
};
} // namespace

void TFrm_Main::createTreeDrag() {
    Tmr_Scroll = new TLuThreadTimer(this);
    Tmr_Scroll->setObjectName(QStringLiteral("Tmr_Scroll"));
    Tmr_Scroll->SetInterval(250);
    Tmr_Scroll->SetOnTimer([this](TLuThreadTimer*) { Tmr_ScrollTimer(); });
    Dbg_Bk->viewport()->installEventFilter(new TTreeMouse(this));
}

TNoteKey TFrm_Main::NodeKey(const TLuNode& node) const {
    TLuGridModel* model = Dbg_Bk->GridModel();
    if (model->IsDataRow(node))
        return {Dbg_Bk->GetNodeValue(node, BkBook).toString(),
                Dbg_Bk->GetNodeValue(node, BkPage).toString(),
                Dbg_Bk->GetNodeValue(node, BkExt).toString()};
    const TLuNode first = model->NextInTree(node);
    if (!model->IsGroupRow(node) || !model->IsDataRow(first)) return {};
    return {Dbg_Bk->GetNodeValue(first, BkBook).toString(), {}, {}};
}

bool TFrm_Main::Dbg_BkMouse(QEvent* event) {
    // Only mouse events come here (TTreeMouse).
    const auto type = event->type();
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // A drag may start from the note shown (the tree's drag mode is then automatic).
        const TLuNode node = Dbg_Bk->NodeAt(pos);
        const bool note = Tag == 1 && mouse->button() == Qt::LeftButton &&
                          Dbg_Bk->GridModel()->IsDataRow(node) && !CurrentNoteFile.isEmpty();
        dragStart_ = note ? pos : QPoint();
        return false;
    }
    if (type == QEvent::MouseMove) {
        if (!(mouse->buttons() & Qt::LeftButton) || dragStart_.isNull()) return false;
        if (!dragging_) {
            if ((pos - dragStart_).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Start of the drag: the focused row is the one moved.
            dragging_ = true;
            DragSourceRow = NodeKey(Dbg_Bk->FocusedNode());
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
        }
        Dbg_BkDragOver(pos);
        return true;
    }
    // Release.
    if (!dragging_) {
        dragStart_ = QPoint();
        return false;
    }
    const QPoint global = Dbg_Bk->viewport()->mapToGlobal(pos);
    const QPoint overList = Dbg_LB->viewport()->mapFromGlobal(global);
    const TNoteKey source = DragSourceRow;
    const bool onList = Dbg_LB->viewport()->rect().contains(overList);
    QString notebook;
    if (onList) {
        const TLuNode row = Dbg_LB->NodeAt(overList);
        if (!row.IsNull()) notebook = Dbg_LB->GetNodeValue(row, LbKurBook).toString();
    }
    Dbg_BkEndDrag();
    if (onList) {
        // A chapter dropped on another notebook of the list moves there.
        if (!notebook.isEmpty() && !source.IsEmpty() && !CurrentNotebook.isEmpty() &&
            !SameTextLu(notebook, CurrentNotebook)) {
            DroppedNotebook = notebook;
            Dxb_MoveToBKClick();
        }
    } else {
        DragSourceRow = source;
        Dbg_BkDragDrop(pos);
    }
    DragSourceRow = {};
    return true;
}

void TFrm_Main::Dbg_BkDragOver(const QPoint& viewportPos) {
    Tmr_Scroll->SetEnabled(false);
    dragPos_ = viewportPos;
    const TLuNode node = Dbg_Bk->NodeAt(viewportPos);
    if (node.IsNull()) return;
    QScrollBar* bar = Dbg_Bk->verticalScrollBar();
    const int height = Dbg_Bk->viewport()->height();
    bool scrolled = false;
    if (viewportPos.y() < ScrollBand && bar->value() > bar->minimum()) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        scrolled = true;
    }
    if (viewportPos.y() > height - ScrollBand && bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        scrolled = true;
    }
    if (scrolled) Tmr_Scroll->SetEnabled(true);
}

void TFrm_Main::Tmr_ScrollTimer() {
    Tmr_Scroll->SetEnabled(false);
    // The pointer rests near the edge: the drag goes on from where it is.
    if (dragging_) Dbg_BkDragOver(dragPos_);
}

void TFrm_Main::Dbg_BkEndDrag() {
    Tmr_Scroll->SetEnabled(false);
    if (dragging_) QApplication::restoreOverrideCursor();
    dragging_ = false;
    dragStart_ = QPoint();
    DroppedNotebook.clear();
    DragSourceRow = {};
}

void TFrm_Main::Dbg_BkDragDrop(const QPoint& viewportPos) {
    if (Tag != 1 || DragSourceRow.IsEmpty()) return;
    const TLuNode node = Dbg_Bk->NodeAt(viewportPos);
    const TNoteKey target = NodeKey(node);
    if (target.IsEmpty() || target == DragSourceRow) return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    const TNoteKey source = DragSourceRow;
    ApplyStoreResult(DropNote(TNotebookRef::Named(CurrentNotebook), source, target));
}

void TFrm_Main::Dxb_MoveToBKClick() {
    if (Tag != 1 || !TreeHasRows()) return;
    SaveCurrentNote();
    const QString chapter = FocusedNoteKey().Book;
    QString target = DroppedNotebook;
    DroppedNotebook.clear();
    bool authorised = false;
    if (!Authorise(TMdpAction::MoveChapterOut,
                   {.Name = chapter,
                    .ChapterHasCry = ChapterHasCry,
                    .NotebookProtected = NotebookProtected},
                   {.PasswordGiven = &authorised}))
        return;
    // From the menu: the notebook management in its picker mode names the target.
    if (target.isEmpty() &&
        (!PickNotebook(
             FormatParams(QString::fromUtf16(AppTexts::PickChapterTarget), QVariant(chapter)),
             target) ||
         target.isEmpty() || SameTextLu(target, CurrentNotebook)))
        return;
    const TNotebookRef targetRef = TNotebookRef::Named(target);
    if (!Authorise(TMdpAction::MoveChapterInto, {.Name = chapter,
                                                 .Target = target,
                                                 .TargetProtected = targetRef.Protected(),
                                                 .Authorised = authorised}))
        return;
    if (!ReleaseShownNote()) return;
    Tag = 0;
    TMessageForm* work =
        ShowWorkMessage(this, FormatParams(QString::fromUtf16(AppTexts::MovingChapter),
                                           QVariantList{chapter, target}));
    const TStoreResult r =
        MoveChapterToNotebook(TNotebookRef::Named(CurrentNotebook), chapter, target);
    CloseWorkMessage(this, work);
    ApplyStoreResult(r);
}
