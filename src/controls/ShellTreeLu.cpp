/*
 * Shows a folder tree from TFolderTreeModel and reports the current folder through OnChange after
 * a delay. Every move restarts the wait, so only the last move is reported. SelectPath moves the
 * current item without a report by setting a static flag that the next currentChanged consumes. It
 * also marks the folder to be scrolled back into view as the model loads directories. Mouse moves
 * over the viewport show a folder's full native path as a tooltip when its name does not fit.
 */
#include "ShellTreeLu.h"

#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

// Static, so one flag is shared by every tree in the program.
bool TrzshelltreeLu::suppressNextChange_ = false;

TrzshelltreeLu::TrzshelltreeLu(QWidget* parent)
    : QTreeView(parent), model_(new TFolderTreeModel(this)) {
    model_->SetFolderIcon(style()->standardIcon(QStyle::SP_DirIcon));
    setModel(model_);
    // The initial root is the file system's root path, with an empty caption and the drive icon.
    SetRoots({{QString(), QDir::rootPath(), style()->standardIcon(QStyle::SP_DriveHDIcon)}});
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(changeDelay_);
    connect(&changeTimer_, &QTimer::timeout, this, [this] {
        changeTimer_.stop();
        if (OnChange) OnChange(this, changedPath_);
    });
    // A folder reached before its parents were read is brought into view again once their
    // other subfolders have come.
    const auto reveal = [this] {
        if (revealPending_ && currentIndex().isValid())
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    // Queued, so the scroll runs after the model's loading signal has returned.
    connect(model_, &TFolderTreeModel::directoryLoaded, this, reveal, Qt::QueuedConnection);
    resizeTimer_.setSingleShot(true);
    resizeTimer_.setInterval(200);
    // Repaints the viewport once 200 ms pass without a resize.
    connect(&resizeTimer_, &QTimer::timeout, this, [this] { viewport()->update(); });
}

void TrzshelltreeLu::SetF_EventChangeDelay(int milliseconds) {
    changeDelay_ = milliseconds;
    changeTimer_.setInterval(milliseconds);
}

void TrzshelltreeLu::SetRoots(const QList<TFolderRoot>& roots) {
    // The view's root index is cleared before the model's roots are replaced.
    setRootIndex({});
    model_->SetRoots(roots);
}

void TrzshelltreeLu::SetRootPath(const QString& folder) {
    model_->SetRoots({{QString(), folder, {}}});
    const QModelIndex root = model_->index(0, 0);
    setRootIndex(root);
    // Fetching at once lists the root's subfolders without waiting for the view to ask for them.
    if (model_->canFetchMore(root)) model_->fetchMore(root);
}

QString TrzshelltreeLu::SelectedPath() const {
    return model_->FilePath(currentIndex());
}

bool TrzshelltreeLu::SelectPath(const QString& folder) {
    const QModelIndex index = model_->IndexOf(folder);
    if (!index.isValid()) return false;
    // Drops a report still pending from an earlier move.
    changeTimer_.stop();
    // Only a real move is kept quiet: otherwise the user's next move would go unnoticed.
    if (index != currentIndex()) suppressNextChange_ = true;
    setCurrentIndex(index);
    scrollTo(index);
    revealPending_ = true;
    return true;
}

void TrzshelltreeLu::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // A user move ends the pending reveal; a suppressed move made by SelectPath keeps it.
    if (!suppressNextChange_) revealPending_ = false;
    if (suppressNextChange_) {
        suppressNextChange_ = false;
        return;
    }
    changedPath_ = model_->FilePath(current);
    changeTimer_.start();
}

void TrzshelltreeLu::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    resizeTimer_.start();
}

void TrzshelltreeLu::showFullName(const QPoint& pos) {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        QToolTip::hideText();
        return;
    }
    const QRect item = visualRect(index);
    const QString name = index.data().toString();
    // The icon width plus 8 pixels plus the name's advance; if the item's left edge plus this fits
    // in the viewport, no tooltip is needed.
    const int needed = iconSize().width() + 8 + fontMetrics().horizontalAdvance(name);
    // A top-level entry shows a caption: its folder is always worth showing.
    if (index.parent().isValid() && item.left() + needed <= viewport()->width()) {
        QToolTip::hideText();
        return;
    }
    // Passing the item's rectangle makes the tooltip hide once the pointer leaves that item.
    QToolTip::showText(viewport()->mapToGlobal(item.topLeft()),
                       QDir::toNativeSeparators(model_->FilePath(index)), viewport(), item);
}

bool TrzshelltreeLu::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        showFullName(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        QToolTip::hideText();
        break;
    case QEvent::ToolTip:
        showFullName(static_cast<QHelpEvent*>(event)->pos());
        // Returning true keeps the view's own tooltip handling from replacing this tooltip.
        return true;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}
