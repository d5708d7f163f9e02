#pragma once
// A folder tree over the file system, under one or several top-level folders (FolderTreeModel.h),
// "/" unless told. Its change notification (OnChange) comes once the selection has rested
// F_EventChangeDelay ms, so a run of quick moves reaches the window once; SelectPath moves to
// a folder without notifying; a folder whose name is too wide for the tree shows its full
// name over it.
#include "FolderTreeModel.h"

#include <QTimer>
#include <QTreeView>
#include <functional>

class TrzshelltreeLu : public QTreeView {
    Q_OBJECT
public:
    explicit TrzshelltreeLu(QWidget* parent = nullptr);

    int F_EventChangeDelay() const { return changeDelay_; }
    void SetF_EventChangeDelay(int milliseconds);
    int F_Tag = 0;
    // The window's change handler, with the folder reached.
    std::function<void(TrzshelltreeLu* sender, const QString& folder)> OnChange;

    TFolderTreeModel* FolderModel() const { return model_; }
    // The top-level entries.
    void SetRoots(const QList<TFolderRoot>& roots);
    // One folder whose subfolders are the top of the tree.
    void SetRootPath(const QString& folder);
    QString SelectedPath() const;
    // Moves to an existing folder without notifying the window; false (and nothing moves)
    // for a blank or missing folder.
    bool SelectPath(const QString& folder);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    TFolderTreeModel* model_;
    QTimer changeTimer_;
    QTimer resizeTimer_;
    int changeDelay_ = 750;
    QString changedPath_;
    bool revealPending_ = false;
    // Shared by every folder tree: the next change is not notified.
    static bool suppressNextChange_;

    void showFullName(const QPoint& pos);
};
