// The window's finish: its size on a first start, the splitters of the left side and the sizes
// they keep, the chapter panel as wide as its chapter names, the label in place of an empty
// tree, the insert/overwrite key of the editor, the chapter order that keeps the focused row in
// view.
#include "App_Texts.h"
#include "ChapterTable.h"
#include "GridModel.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NotebookList.h"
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
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace T = AppTexts;

namespace {
const QString Application = QStringLiteral("Application");
const QString PanBkWidth = QStringLiteral("PanBkWidth");
const QString PanListHeight = QStringLiteral("PanListHeight");

// Keeps one column of a tree as wide as the room the tree's other columns leave.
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
        if (column_ < 0) return;
        QHeaderView* header = tree_->header();
        int others = 0;
        for (int c = 0; c < header->count(); ++c)
            if (c != column_ && !header->isSectionHidden(c)) others += header->sectionSize(c);
        header->resizeSection(column_, qMax(0, tree_->viewport()->width() - others));
    }
};

void KeepSize(TFrm_Main* window, const QString& key, int size) {
    if (!IniWriteInt(Application, key, size)) window->WarnFileNotWritten(IniFileName());
}

// The share of the screen's free area a first start takes.
constexpr double FirstStartShare = 0.9;

// Fits the chapter panel again whenever the window's width changes.
class TRefitOnResize : public QObject {
public:
    explicit TRefitOnResize(TFrm_Main* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width()) window_->FitChapterPanel();
        }
        return false;
    }

private:
    TFrm_Main* window_;
};
} // namespace

void TFrm_Main::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Large on a first start, never below the designed size unless the screen is smaller.
    const QSize share(int(area.width() * FirstStartShare), int(area.height() * FirstStartShare));
    resize(share.expandedTo(size()).boundedTo(area.size()).expandedTo(minimumSize()));
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void TFrm_Main::FitOnScreen() {
    winId(); // the platform window knows its frame from here on
    const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) screen = this->screen();
    if (!screen) return;
    // A placement kept from a larger screen.
    const QSize room = screen->availableGeometry().size() - (frameGeometry().size() - size());
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSize()));
}

bool TFrm_Main::FitChapterPanel() {
    if (bkWidthKept_ || !isVisible() || !Dbg_Bk->isVisible() || Pan_Bk->F_Collapsed()) return false;
    // What the panel holds besides the tree's text: its title bar on the left, the tree's
    // frame and a vertical scroll bar, counted even while hidden so that one coming later
    // cuts nothing. (Widths that do not follow the panel's: right after a change of its
    // width, its children still have their former size.)
    QScrollBar* bar = Dbg_Bk->verticalScrollBar();
    const int besides = Dbg_Bk->mapTo(Pan_Bk, QPoint()).x() + Dbg_Bk->width() -
                        Dbg_Bk->viewport()->width() +
                        (bar->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The note area keeps at least the width it has in the designed window.
    // The panel never takes more than two fifths of the window.
    const int most = qMin(width() * 2 / 5, width() - noteAreaMin_);
    const int text = Dbg_Bk->GroupRowsWidth();
    if (text == 0) return false; // no chapter (the table is being filled)
    const int wanted = qMin(text + besides, most);
    const int before = Pan_Bk->F_ExpandedSize();
    return Spl_Bk->SetPanelSize(qMax(bkDefault_, wanted)) != before;
}

void TFrm_Main::createSplitters() {
    Spl_Bk = new TPanelSplitter(Pan_Bk, Qt::Horizontal, centralWidget());
    Spl_Bk->setObjectName(QStringLiteral("Spl_Bk"));
    Spl_Bk->MinRest = minimumWidth() / 2;
    Spl_Bk->OnMoved = [this](int size) {
        // From now on the user's width holds, in this run and the next ones.
        bkWidthKept_ = true;
        KeepSize(this, PanBkWidth, size);
    };

    Spl_List = new TPanelSplitter(Pan_List, Qt::Vertical, Pan_Bk->Content());
    Spl_List->setObjectName(QStringLiteral("Spl_List"));
    Spl_List->MinSize = 60;
    Spl_List->OnMoved = [this](int size) { KeepSize(this, PanListHeight, size); };
    if (auto* column = qobject_cast<QBoxLayout*>(Pan_Bk->Content()->layout()))
        column->insertWidget(column->indexOf(Pan_List) + 1, Spl_List);

    // The names' columns fill the tree and the list: a long name ends in "…" and never needs
    // a horizontal scroll bar besides.
    // (The headers are hidden, so their own stretching never runs.)
    for (const auto& [grid, field] : {std::pair{Dbg_Bk, BkPage}, std::pair{Dbg_LB, LbKurBook}}) {
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->viewport()->installEventFilter(new TFillTreeWidth(grid, field));
    }

    // The chapter panel fits its chapter names until the user sets its width.
    bkDefault_ = Pan_Bk->F_ExpandedSize();
    noteAreaMin_ = width() - bkDefault_;
    bkWidthKept_ = !IniReadString(Application, PanBkWidth).isEmpty();
    connect(Dbg_Bk->GridModel(), &QAbstractItemModel::modelReset, this,
            [this] { FitChapterPanel(); });
    installEventFilter(new TRefitOnResize(this));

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
