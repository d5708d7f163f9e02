// The window's finish: the splitters of the left side and the sizes they keep, the label in
// place of an empty tree, the insert/overwrite key of the editor, the chapter order that keeps
// the focused row in view.
#include "App_Texts.h"
#include "ChapterTable.h"
#include "GridModel.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "PanelSplitter.h"
#include "Restore_Frm.h"
#include "Settings.h"
#include "SizePanelLu.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>

namespace T = AppTexts;

namespace {
const QString Application = QStringLiteral("Application");
const QString PanBkWidth = QStringLiteral("PanBkWidth");
const QString PanListHeight = QStringLiteral("PanListHeight");

// Keeps one column of a tree as wide as the tree's viewport.
class TFillTreeWidth : public QObject {
public:
    TFillTreeWidth(TdxDBGridLu* tree, const QString& field)
        : QObject(tree), tree_(tree), column_(tree->GridModel()->ColumnOfField(field)) {
        connect(tree->GridModel(), &QAbstractItemModel::modelReset, this, &TFillTreeWidth::fit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    TdxDBGridLu* tree_;
    int column_;
    void fit() {
        if (column_ >= 0) tree_->header()->resizeSection(column_, tree_->viewport()->width());
    }
};

void KeepSize(TFrm_Main* window, const QString& key, int size) {
    if (!IniWriteInt(Application, key, size)) window->WarnFileNotWritten(IniFileName());
}
} // namespace

void TFrm_Main::createSplitters() {
    Spl_Bk = new TPanelSplitter(Pan_Bk, Qt::Horizontal, centralWidget());
    Spl_Bk->setObjectName(QStringLiteral("Spl_Bk"));
    Spl_Bk->MinRest = minimumWidth() / 2;
    Spl_Bk->OnMoved = [this](int size) { KeepSize(this, PanBkWidth, size); };

    Spl_List = new TPanelSplitter(Pan_List, Qt::Vertical, Pan_Bk->Content());
    Spl_List->setObjectName(QStringLiteral("Spl_List"));
    Spl_List->MinSize = 60;
    Spl_List->OnMoved = [this](int size) { KeepSize(this, PanListHeight, size); };
    if (auto* column = qobject_cast<QBoxLayout*>(Pan_Bk->Content()->layout()))
        column->insertWidget(column->indexOf(Pan_List) + 1, Spl_List);

    // The notes' column fills the tree: a long name ends in "…" and never needs a horizontal
    // scroll bar besides.
    // (The header is hidden, so its own stretching never runs.)
    Dbg_Bk->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Dbg_Bk->viewport()->installEventFilter(new TFillTreeWidth(Dbg_Bk, BkPage));

    // The sizes of the last run; the window's own defaults otherwise.
    Pan_Bk->SetF_ExpandedSize(
        qMax(Spl_Bk->MinSize, IniReadInt(Application, PanBkWidth, Pan_Bk->F_ExpandedSize())));
    Pan_List->SetF_ExpandedSize(qMax(
        Spl_List->MinSize, IniReadInt(Application, PanListHeight, Pan_List->F_ExpandedSize())));
}

void TFrm_Main::RefreshEmptyLabel() {
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const char16_t* text = T::LabVide;
    if (open)
        text = T::LabNoChapter;
    else if (!Memd_LB.IsEmpty())
        text = T::LabNoneOpen;
    Lab_Vide->setText(QString::fromUtf16(text));
}

bool TFrm_Main::FinishKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Insert switches the editor between inserting and overwriting; the status bar follows.
    if (key != Qt::Key_Insert || modifiers != Qt::NoModifier ||
        QApplication::focusWidget() != Chp_Rtf)
        return false;
    Chp_Rtf->setOverwriteMode(!Chp_Rtf->overwriteMode());
    Stb_1->Refresh();
    return true;
}

void TFrm_Main::KeepFocusedRowInView() {
    const QModelIndex focused = Dbg_Bk->currentIndex();
    if (focused.isValid()) Dbg_Bk->scrollTo(focused);
}

void TFrm_Main::OfferRestoreOf(const QString& archive) {
    if (Tag == 0 || !QFileInfo(archive).isFile()) return;
    SaveCurrentNote();
    QString path;
    int type = 0;
    if (ChooseBackup(this, {QFileInfo(archive).absoluteFilePath()}, path, type))
        RestoreArchiveFile(path, type);
}
