#include "ShellTreeLu.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

bool TrzshelltreeLu::suppressNextChange_ = false;

TrzshelltreeLu::TrzshelltreeLu(QWidget* parent)
    : QTreeView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QString());
    setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        hideColumn(c);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(changeDelay_);
    connect(&changeTimer_, &QTimer::timeout, this, [this] {
        changeTimer_.stop();
        if (OnChange) OnChange(this, changedPath_);
    });
    // A folder reached before its parents were read is brought into view once they are
    // (and sorted).
    const auto reveal = [this] {
        if (revealPending_ && currentIndex().isValid())
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, reveal, Qt::QueuedConnection);
    connect(model_, &QFileSystemModel::layoutChanged, this, reveal, Qt::QueuedConnection);
    resizeTimer_.setSingleShot(true);
    resizeTimer_.setInterval(200);
    connect(&resizeTimer_, &QTimer::timeout, this, [this] { viewport()->update(); });
}

void TrzshelltreeLu::SetF_EventChangeDelay(int milliseconds) {
    changeDelay_ = milliseconds;
    changeTimer_.setInterval(milliseconds);
}

void TrzshelltreeLu::SetRootPath(const QString& folder) {
    const QModelIndex root = model_->setRootPath(folder);
    setRootIndex(folder.isEmpty() ? QModelIndex() : root);
}

QString TrzshelltreeLu::SelectedPath() const {
    return currentIndex().isValid() ? model_->filePath(currentIndex()) : QString();
}

bool TrzshelltreeLu::SelectPath(const QString& folder) {
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) return false;
    const QModelIndex index = model_->index(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (!index.isValid()) return false;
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
    if (!suppressNextChange_) revealPending_ = false;
    if (suppressNextChange_) {
        suppressNextChange_ = false;
        return;
    }
    changedPath_ = model_->filePath(current);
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
    const QString name = model_->fileName(index);
    const int needed =
        iconSize().width() + 8 +
        fontMetrics().horizontalAdvance(name.isEmpty() ? model_->filePath(index) : name);
    if (item.left() + needed <= viewport()->width()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(viewport()->mapToGlobal(item.topLeft()), model_->filePath(index), viewport(),
                       item);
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
        return true;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}
