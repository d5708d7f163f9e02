/*
 * Builds a folder tree lazily. Each node owns its children through unique_ptr and is also
 * registered in nodes_ under an Id that is never reused, so work finished on other threads refers
 * to nodes by Id and finds nothing once a node is gone. Expanding a node lists its subfolders on a
 * detached thread. Listed then inserts them in Before order, and CheckEmpty probes each one, after
 * which MarkEmpty drops the branch sign of those without subfolders. IndexOf can create nodes
 * ahead of any listing, and Listed merges with them.
 */
#include "FolderTreeModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>
#include <QSet>
#include <algorithm>
#include <mutex>
#include <thread>

// The model's address for the threads: cleared (under the lock) when the model goes, so a
// result that arrives later is dropped, and one posted before is removed with the model.
struct TFolderTreeModel::TSink {
    // Held while a thread posts a result and while the destructor clears Model, so a post never
    // starts after the model has begun to go.
    std::mutex Mutex;
    TFolderTreeModel* Model = nullptr;
};

namespace {
// Orders names case-insensitively and breaks ties case-sensitively, so "Apps" comes before "apps",
// which comes before "Bin", and equal-looking names keep a fixed order.
bool Before(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// The added slash keeps "C:/Data" from holding "C:/Database". A root already ending in "/", such
// as "C:/", is used as it is.
bool Holds(const QString& root, const QString& path) {
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

QString Child(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Only the first entry is needed, so large folders cost no more than small ones.
bool HasSubfolder(const QString& path) {
    return QDirIterator(path, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
}

// Paths are compared as text throughout, so every stored path is made absolute with "/" separators
// and no "." or "..".
QString Clean(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

template <class Result>
void TFolderTreeModel::Beside(std::function<Result()> work,
                              std::function<void(TFolderTreeModel*, const Result&)> deliver) {
    // The thread keeps its own copy of sink_, so the TSink outlives the model. With Model cleared,
    // the result is simply dropped.
    std::thread([sink = sink_, work = std::move(work), deliver = std::move(deliver)] {
        const Result result = work();
        std::lock_guard lock(sink->Mutex);
        if (sink->Model)
            QMetaObject::invokeMethod(
                sink->Model, [target = sink->Model, deliver, result] { deliver(target, result); },
                Qt::QueuedConnection);
    }).detach();
}

TFolderTreeModel::TFolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), sink_(std::make_shared<TSink>()) {
    // The invisible root is never fetched; its children come only from the root-adding calls.
    sink_->Model = this;
    root_.State = TNode::Listed;
}

TFolderTreeModel::~TFolderTreeModel() {
    std::lock_guard lock(sink_->Mutex);
    sink_->Model = nullptr;
}

std::unique_ptr<TFolderTreeModel::TNode>
TFolderTreeModel::NewNode(TNode* parent, const QString& name, const QString& path) {
    auto node = std::make_unique<TNode>();
    // Ids only grow, so a late result for a removed node cannot land on a newer node.
    node->Id = nextId_++;
    node->Name = name;
    node->Path = path;
    node->Parent = parent;
    nodes_.insert(node->Id, node.get());
    return node;
}

// Only unregisters the subtree's Ids. The nodes are freed when the Children holding them are
// cleared.
void TFolderTreeModel::Forget(TNode* node) {
    for (const auto& child : node->Children)
        Forget(child.get());
    nodes_.remove(node->Id);
}

// Row must match each child's position, because createIndex and parent() rely on it. It is called
// from the first row an insertion moved.
void TFolderTreeModel::Renumber(TNode* parent, int from) {
    for (int row = from; row < int(parent->Children.size()); ++row)
        parent->Children[size_t(row)]->Row = row;
}

void TFolderTreeModel::SetRoots(const QList<TFolderRoot>& roots) {
    // The old roots and their Ids go inside a model reset; the new roots are inserted after it.
    beginResetModel();
    for (const auto& child : root_.Children)
        Forget(child.get());
    root_.Children.clear();
    endResetModel();
    InsertRoots(0, roots);
}

void TFolderTreeModel::AddRoots(int position, const QList<TFolderRoot>& roots, bool checkFolders) {
    std::vector<std::unique_ptr<TNode>> fresh;
    for (const TFolderRoot& r : roots) {
        // Empty paths are skipped, and with checkFolders so are paths that are not folders. A path
        // already present, or already taken earlier in this call, is skipped as a duplicate. An
        // empty caption shows the path itself.
        if (r.Path.isEmpty() || (checkFolders && !QFileInfo(r.Path).isDir())) continue;
        const QString path = Clean(r.Path);
        const auto same = [&path](const std::unique_ptr<TNode>& n) { return n->Path == path; };
        if (std::any_of(root_.Children.begin(), root_.Children.end(), same) ||
            std::any_of(fresh.begin(), fresh.end(), same))
            continue;
        auto node = NewNode(&root_, r.Caption.isEmpty() ? path : r.Caption, path);
        node->Icon = r.Icon;
        fresh.push_back(std::move(node));
    }
    if (fresh.empty()) return;
    // A position of 7 with 3 roots becomes 3, which appends; a negative position becomes 0.
    position = std::clamp(position, 0, int(root_.Children.size()));
    beginInsertRows({}, position, position + int(fresh.size()) - 1);
    root_.Children.insert(root_.Children.begin() + position, std::make_move_iterator(fresh.begin()),
                          std::make_move_iterator(fresh.end()));
    Renumber(&root_, position);
    endInsertRows();
}

// Folders are checked on the thread, so delivery passes checkFolders false. rowsAfter counts from
// the end at delivery time: with 5 roots and rowsAfter 2, the new roots go in at row 3.
void TFolderTreeModel::InsertRootsLater(int rowsAfter, std::function<QList<TFolderRoot>()> producer,
                                        const QIcon& icon) {
    Beside<QList<TFolderRoot>>(
        [producer = std::move(producer)] {
            QList<TFolderRoot> roots = producer();
            roots.removeIf([](const TFolderRoot& r) { return !QFileInfo(r.Path).isDir(); });
            return roots;
        },
        [rowsAfter, icon](TFolderTreeModel* model, const QList<TFolderRoot>& found) {
            QList<TFolderRoot> roots = found;
            for (TFolderRoot& r : roots)
                r.Icon = icon;
            model->AddRoots(model->rowCount() - rowsAfter, roots, false);
            emit model->rootsLoaded();
        });
}

// An invalid index stands for the invisible root. The const_cast lets mutating callers such as
// fetchMore share this lookup.
TFolderTreeModel::TNode* TFolderTreeModel::NodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TNode*>(index.internalPointer())
                           : const_cast<TNode*>(&root_);
}

QModelIndex TFolderTreeModel::IndexOfNode(const TNode* node) const {
    return node == &root_ ? QModelIndex() : createIndex(node->Row, 0, node);
}

QString TFolderTreeModel::FilePath(const QModelIndex& index) const {
    return index.isValid() ? NodeOf(index)->Path : QString();
}

bool TFolderTreeModel::IsListed(const QModelIndex& index) const {
    return NodeOf(index)->State == TNode::Listed;
}

bool TFolderTreeModel::Excluded(const QString& path) const {
    return excluded_.contains(path);
}

TFolderTreeModel::TNode* TFolderTreeModel::AddChild(TNode* parent, const QString& name) {
    auto& children = parent->Children;
    const auto at = std::lower_bound(
        children.begin(), children.end(), name,
        [](const std::unique_ptr<TNode>& n, const QString& key) { return Before(n->Name, key); });
    const int row = int(at - children.begin());
    beginInsertRows(IndexOfNode(parent), row, row);
    TNode* child = children.insert(at, NewNode(parent, name, Child(parent->Path, name)))->get();
    Renumber(parent, row);
    endInsertRows();
    return child;
}

// When roots nest, the longest one holding the folder wins: with "C:/" and "C:/Data", a folder
// under "C:/Data" is walked from "C:/Data". Missing levels are created on the way, so a folder can
// be reached before its parent is listed.
QModelIndex TFolderTreeModel::IndexOf(const QString& folder) {
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) return {};
    const QString path = Clean(folder);
    TNode* node = nullptr;
    for (const auto& r : root_.Children)
        if (Holds(r->Path, path) && (!node || r->Path.size() > node->Path.size())) node = r.get();
    if (!node) return {};
    // Root "C:/" and path "C:/a/b" leave "a/b"; root "C:/Data" leaves "/x". Empty parts are
    // skipped.
    for (const QString& part : path.mid(node->Path.size()).split(u'/', Qt::SkipEmptyParts)) {
        const auto found = std::find_if(node->Children.begin(), node->Children.end(),
                                        [&part](const auto& n) { return n->Name == part; });
        if (found != node->Children.end()) {
            node = found->get();
        } else {
            node = AddChild(node, part);
            // A node created here is still NotListed, so its parent is asked to probe it for
            // subfolders like any listed child.
            CheckEmpty(node->Parent, {node->Path});
        }
    }
    return IndexOfNode(node);
}

void TFolderTreeModel::Listed(quint64 id, const QStringList& names) {
    // A node removed while its listing ran is no longer registered, and the result is dropped.
    TNode* node = nodes_.value(id);
    if (!node) return;
    node->State = TNode::Listed;
    QStringList wanted;
    for (const QString& name : names)
        if (!Excluded(Child(node->Path, name))) wanted.append(name);
    // With no children yet, all names go in sorted as one insertion. Otherwise each missing name
    // is inserted at its sorted place.
    if (node->Children.empty() && !wanted.isEmpty()) {
        std::sort(wanted.begin(), wanted.end(), Before);
        beginInsertRows(IndexOfNode(node), 0, int(wanted.size()) - 1);
        for (const QString& name : wanted)
            node->Children.push_back(NewNode(node, name, Child(node->Path, name)));
        Renumber(node, 0);
        endInsertRows();
    } else {
        // Folders reached before the listing are already there.
        for (const QString& name : wanted)
            if (std::none_of(node->Children.begin(), node->Children.end(),
                             [&name](const auto& n) { return n->Name == name; }))
                AddChild(node, name);
    }
    // The branch sign goes when the folder has no subfolder.
    const QModelIndex index = IndexOfNode(node);
    // Lets the view ask hasChildren again now that the state is Listed; the invisible root has no
    // index to report.
    if (index.isValid()) emit dataChanged(index, index);
    QStringList paths;
    for (const QString& name : wanted)
        paths.append(Child(node->Path, name));
    // Every wanted child is probed, including those IndexOf created earlier.
    CheckEmpty(node, paths);
    emit directoryLoaded(node->Path);
}

void TFolderTreeModel::CheckEmpty(const TNode* parent, const QStringList& paths) {
    if (paths.isEmpty()) return;
    Beside<QStringList>(
        [paths] {
            QStringList empty;
            for (const QString& path : paths)
                if (!HasSubfolder(path)) empty.append(path);
            return empty;
        },
        [id = parent->Id](TFolderTreeModel* model, const QStringList& empty) {
            model->MarkEmpty(id, empty);
        });
}

void TFolderTreeModel::MarkEmpty(quint64 parentId, const QStringList& paths) {
    const TNode* parent = nodes_.value(parentId);
    if (!parent) return;
    const QSet<QString> empty(paths.begin(), paths.end());
    for (const auto& child : parent->Children) {
        // Only children still NotListed are marked. A listing already under way or finished is
        // left to Listed.
        if (child->State != TNode::NotListed || !empty.contains(child->Path)) continue;
        child->State = TNode::Listed;
        const QModelIndex index = IndexOfNode(child.get());
        emit dataChanged(index, index);
    }
}

QModelIndex TFolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const TNode* node = NodeOf(parent);
    if (column != 0 || row < 0 || row >= int(node->Children.size())) return {};
    return createIndex(row, 0, node->Children[size_t(row)].get());
}

QModelIndex TFolderTreeModel::parent(const QModelIndex& child) const {
    return child.isValid() ? IndexOfNode(NodeOf(child)->Parent) : QModelIndex();
}

int TFolderTreeModel::rowCount(const QModelIndex& parent) const {
    return int(NodeOf(parent)->Children.size());
}

int TFolderTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TFolderTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TNode* node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->Name;
    case Qt::DecorationRole:
        return node->Icon.isNull() ? folderIcon_ : node->Icon;
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(node->Path);
    default:
        return {};
    }
}

bool TFolderTreeModel::hasChildren(const QModelIndex& parent) const {
    const TNode* node = NodeOf(parent);
    // An unlisted or listing node shows a branch sign until a listing or probe proves it has no
    // subfolders.
    return node->State != TNode::Listed || !node->Children.empty();
}

bool TFolderTreeModel::canFetchMore(const QModelIndex& parent) const {
    return NodeOf(parent)->State == TNode::NotListed;
}

void TFolderTreeModel::fetchMore(const QModelIndex& parent) {
    TNode* node = NodeOf(parent);
    if (node->State != TNode::NotListed) return;
    // Listing blocks a second fetch while the thread runs. NoSort is enough because Listed sorts
    // the names itself.
    node->State = TNode::Listing;
    const QString path = node->Path;
    const quint64 id = node->Id;
    Beside<QStringList>(
        [path] { return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort); },
        [id](TFolderTreeModel* model, const QStringList& names) { model->Listed(id, names); });
}
