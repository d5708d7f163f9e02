#pragma once
// The folders of the computer under several top-level entries (the home folder, the
// documents folder, the volumes, "/"). Folders are read only when the tree opens them, on a
// thread of their own, so that a slow or hung mount never holds the window: until its
// listing arrives a folder shows as one that may have subfolders, and once its parent is
// listed a second pass finds which of the shown folders have none. Hidden folders and the
// excluded paths are left out.
#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct TFolderRoot {
    QString Caption; // shown instead of the folder's name
    QString Path;
    QIcon Icon;
};

class TFolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TFolderTreeModel(QObject* parent = nullptr);
    ~TFolderTreeModel() override;

    // The top-level entries; a root that does not exist or repeats an earlier path is left
    // out.
    void SetRoots(const QList<TFolderRoot>& roots);
    // Adds roots before the top-level row Position, with the same rules.
    void InsertRoots(int position, const QList<TFolderRoot>& roots) {
        AddRoots(position, roots, true);
    }
    // Runs Producer on a thread of its own and inserts the roots it returns, with Icon, so
    // that RowsAfter top-level rows stay after them: for roots that take time to find.
    void InsertRootsLater(int rowsAfter, std::function<QList<TFolderRoot>()> producer,
                          const QIcon& icon);
    // Paths never listed (cleaned absolute paths).
    void SetExcluded(const QStringList& paths) { excluded_ = paths; }
    void SetFolderIcon(const QIcon& icon) { folderIcon_ = icon; }

    QString FilePath(const QModelIndex& index) const;
    // The entry of Folder under the deepest root that holds it, made at once along with the
    // folders leading to it (their siblings come when their listing does); invalid when
    // Folder is not an existing folder or no root holds it.
    QModelIndex IndexOf(const QString& folder);
    // True once the folder's subfolders have been read.
    bool IsListed(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // A folder's listing has arrived and its rows are in place.
    void directoryLoaded(const QString& path);
    // Roots given to InsertRootsLater are in place.
    void rootsLoaded();

private:
    struct TNode {
        quint64 Id = 0;
        QString Name; // the file name, or the root's caption
        QString Path;
        QIcon Icon;
        TNode* Parent = nullptr;
        int Row = 0;
        std::vector<std::unique_ptr<TNode>> Children;
        enum { NotListed, Listing, Listed } State = NotListed;
    };
    struct TSink; // where the threads' results go while the model lives

    TNode root_;
    QHash<quint64, TNode*> nodes_;
    quint64 nextId_ = 1;
    QStringList excluded_;
    QIcon folderIcon_;
    std::shared_ptr<TSink> sink_;

    // Roots already known to be folders are not asked again (a slow mount would answer late).
    void AddRoots(int position, const QList<TFolderRoot>& roots, bool checkFolders);
    TNode* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOfNode(const TNode* node) const;
    int RowOf(const TNode* node) const;
    std::unique_ptr<TNode> NewNode(TNode* parent, const QString& name, const QString& path);
    void Forget(TNode* node);
    // Inserts a child named Name at its place among the children; returns it.
    TNode* AddChild(TNode* parent, const QString& name);
    void Renumber(TNode* parent, int from);
    void Listed(quint64 id, const QStringList& names);
    // Finds, beside the window, which of Parent's children at Paths have no subfolder.
    void CheckEmpty(const TNode* parent, const QStringList& paths);
    void MarkEmpty(quint64 parentId, const QStringList& paths);
    bool Excluded(const QString& path) const;
    // Work runs on a thread of its own (it may wait on a slow disk as long as it takes),
    // Deliver with its result on the model's thread, if the model is still there.
    template <class Result>
    void Beside(std::function<Result()> work,
                std::function<void(TFolderTreeModel*, const Result&)> deliver);
};
