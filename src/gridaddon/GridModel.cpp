/*
 * Builds the grid's tree over an in-memory table and serves it to Qt views. Each table change
 * marks the rows dirty and rebuilds them at once, or after the last nested EndUpdate. The rebuild
 * groups rows by the raw text of the group field, or keeps one group holding every row, then sorts
 * the groups and the items. It then records each group row's tree position in groupStart_ and each
 * table row's node in nodeOfRow_. TLuNode, tree positions and QModelIndex are converted into one
 * another here; in a Qt index, internal id 0 marks a top-level row and g + 1 marks a child of
 * group g.
 */
#include "GridModel.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace {
// Case-insensitive French collation, used both for ordering groups and for sorting text columns.
QCollator nameCollator() {
    QCollator c{QLocale(QLocale::French, QLocale::France)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

bool sameField(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}
} // namespace

// Starts with one empty group, so an ungrouped model with no table has rowCount 0 before its first
// rebuild.
TLuGridModel::TLuGridModel(QObject* parent) : QAbstractItemModel(parent) {
    groups_.append(Group{});
}

TLuGridModel::~TLuGridModel() {
    if (table_) table_->RemoveObserver(this);
}

// Setting the same table is ignored; a new one marks the next rebuild as a reload.
void TLuGridModel::SetTable(TLuMemTable* table) {
    if (table == table_) return;
    if (table_) table_->RemoveObserver(this);
    table_ = table;
    if (table_) table_->AddObserver(this);
    emptied_ = true;
    changed();
}

void TLuGridModel::MemTableChanged() {
    // Only a table gone, empty or inactive counts as a reload; other changes keep emptied_ false.
    if (!table_ || table_->IsEmpty() || !table_->Active()) emptied_ = true;
    changed();
}

// Rebuilds at once even inside BeginUpdate, and clears emptied_ with it.
void TLuGridModel::MemTableDestroyed() {
    table_ = nullptr;
    emptied_ = true;
    // No update can be waited for: the rows must not point into a table that is gone.
    rebuild();
}

void TLuGridModel::changed() {
    dirty_ = true;
    // Inside an update dirty_ stays set, so EndUpdate or the next EnsureBuilt does the deferred
    // rebuild.
    if (updates_ == 0) rebuild();
}

void TLuGridModel::BeginUpdate() {
    ++updates_;
}

void TLuGridModel::EndUpdate() {
    // Nested pairs count down, and only the outermost end rebuilds, and only if dirty; an
    // EndUpdate with no open update does nothing.
    if (updates_ > 0 && --updates_ == 0) EnsureBuilt();
}

void TLuGridModel::Refresh() {
    rebuild();
}

void TLuGridModel::EnsureBuilt() {
    if (dirty_) rebuild();
}

int TLuGridModel::AddColumn(const TLuGridColumn& column) {
    // A full reset, since every index's column range changes; returns the new column's position.
    beginResetModel();
    columns_.append(column);
    endResetModel();
    return int(columns_.size()) - 1;
}

int TLuGridModel::ColumnOfField(const QString& fieldName) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (sameField(columns_[i].FieldName, fieldName)) return i;
    return -1;
}

void TLuGridModel::SetGroupField(const QString& fieldName) {
    // Compared exactly, so changing only the case of the name still rebuilds.
    if (fieldName == groupField_) return;
    groupField_ = fieldName;
    emptied_ = true; // new rows: the groups open and close afresh
    changed();
}

void TLuGridModel::SetGroupsDescending(bool descending) {
    if (descending == groupsDescending_) return;
    groupsDescending_ = descending;
    changed();
}

void TLuGridModel::SetSortColumn(int column, Qt::SortOrder order) {
    if (column == sortColumn_ && order == sortOrder_) return;
    sortColumn_ = column;
    sortOrder_ = order;
    changed();
}

void TLuGridModel::SetShowRowFooter(bool show) {
    // Rebuilds even when the value is unchanged.
    showRowFooter_ = show;
    changed();
}

// A real table field wins; "RecId", in any case, maps to RecidField only when the table has no
// field of that name.
int TLuGridModel::fieldIndex(const QString& fieldName) const {
    if (!table_) return -1;
    const int f = table_->FieldIndex(fieldName);
    if (f >= 0) return f;
    if (sameField(fieldName, QStringLiteral("RecId"))) return RecidField;
    return -1;
}

QString TLuGridModel::rawValue(int row, int field) const {
    if (!table_) return {};
    if (field == RecidField) {
        const int recid = table_->Recid(row);
        // A record number of 0 or below shows as an empty string.
        return recid > 0 ? QString::number(recid) : QString();
    }
    return table_->Value(row, field);
}

void TLuGridModel::rebuild() {
    beginResetModel();
    // Readable by slots only between beginResetModel and endResetModel; it is cleared once the
    // reset ends.
    rebuildIsReload_ = emptied_;
    groups_.clear();
    nodeOfRow_.clear();
    const int n = (table_ && table_->Active()) ? table_->RecordCount() : 0;
    // Without groups there is always exactly one group, even with no rows; grouped with no rows
    // there are none, so rowCount is 0.
    if (!IsGrouped()) {
        Group all;
        all.items.reserve(n);
        for (int row = 0; row < n; ++row)
            all.items.append(Item{row, table_->Recid(row)});
        groups_.append(std::move(all));
    } else if (n > 0) {
        const int gf = fieldIndex(groupField_);
        // Maps each key to its group in order of first appearance; an empty value forms a group of
        // its own.
        QHash<QString, int> byKey;
        for (int row = 0; row < n; ++row) {
            const QString key = rawValue(row, gf);
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                it = byKey.insert(key, int(groups_.size()));
                groups_.append(Group{key, {}});
            }
            groups_[*it].items.append(Item{row, table_->Recid(row)});
        }
        sortGroups();
    }
    // A sort column out of range leaves table order within each group.
    if (sortColumn_ >= 0 && sortColumn_ < columns_.size())
        for (Group& g : groups_)
            sortItems(g);

    // Grouped, each group row takes one position before its items; groups of 2 and 3 items give
    // groupStart_ {0, 3} and treeCount_ 7. Collapsed items count, footers do not.
    nodeOfRow_.resize(n);
    groupStart_.resize(groups_.size());
    int pos = 0;
    for (int g = 0; g < groups_.size(); ++g) {
        groupStart_[g] = pos;
        if (IsGrouped()) ++pos;
        const QList<Item>& items = groups_[g].items;
        for (int i = 0; i < items.size(); ++i)
            nodeOfRow_[items[i].row] = TLuNode{g, i};
        pos += int(items.size());
    }
    treeCount_ = pos;
    // Cleared before endResetModel, so a slot that calls EnsureBuilt during the reset does not
    // rebuild again.
    dirty_ = false;
    emptied_ = false;
    endResetModel();
    rebuildIsReload_ = false;
}

void TLuGridModel::sortGroups() {
    const QCollator collator = nameCollator();
    std::stable_sort(groups_.begin(), groups_.end(), [&](const Group& a, const Group& b) {
        int c = collator.compare(a.key, b.key);
        // Keys equal to the collator, such as ones differing only in case, are ordered by exact
        // text so the order stays fixed.
        if (c == 0) c = a.key.compare(b.key);
        return groupsDescending_ ? c > 0 : c < 0;
    });
}

// Computes each key once per item instead of once per comparison; stable sorting keeps table order
// among equal keys.
void TLuGridModel::sortItems(Group& group) const {
    const TLuGridColumn& col = columns_[sortColumn_];
    const int field = fieldIndex(col.FieldName);
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    if (IsNumericKind(col.Kind)) {
        QList<std::pair<double, Item>> keyed;
        keyed.reserve(group.items.size());
        for (const Item& it : group.items)
            keyed.append({rawValue(it.row, field).toDouble(), it});
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return descending ? a.first > b.first : a.first < b.first;
        });
        for (int i = 0; i < keyed.size(); ++i)
            group.items[i] = keyed[i].second;
        return;
    }
    // Dates are stored in an order that sorts as text; names sort as a French reader expects.
    const QCollator collator = nameCollator();
    QList<std::pair<QCollatorSortKey, Item>> keyed;
    keyed.reserve(group.items.size());
    for (const Item& it : group.items)
        keyed.append({collator.sortKey(rawValue(it.row, field)), it});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return descending ? c > 0 : c < 0;
    });
    for (int i = 0; i < keyed.size(); ++i)
        group.items[i] = keyed[i].second;
}

int TLuGridModel::ItemCount(int group) const {
    if (group < 0 || group >= groups_.size()) return 0;
    return int(groups_[group].items.size());
}

bool TLuGridModel::IsValid(TLuNode node) const {
    if (node.Group < 0 || node.Group >= groups_.size()) return false;
    // Item -1 is valid only when grouped; a footer position, where Item equals the item count, is
    // invalid.
    if (node.Item < 0) return IsGrouped() && node.Item == -1;
    return node.Item < groups_[node.Group].items.size();
}

TLuNode TLuGridModel::FirstNode() const {
    if (treeCount_ == 0) return {};
    return NodeAtTreePos(0);
}

TLuNode TLuGridModel::NextInTree(TLuNode node) const {
    if (!IsValid(node)) return {};
    // Past either end, NodeAtTreePos gives a null node.
    return NodeAtTreePos(TreePos(node) + 1);
}

TLuNode TLuGridModel::PrevInTree(TLuNode node) const {
    if (!IsValid(node)) return {};
    return NodeAtTreePos(TreePos(node) - 1);
}

int TLuGridModel::TreePos(TLuNode node) const {
    if (!IsValid(node)) return -1;
    if (!IsGrouped()) return node.Item;
    // Example: with groupStart_ {0, 3}, node {1, 1} is at 3 + 1 + 1 = 5, and group row {1, -1} is
    // at 3.
    return groupStart_[node.Group] + 1 + node.Item;
}

TLuNode TLuGridModel::NodeAtTreePos(int pos) const {
    if (pos < 0 || pos >= treeCount_) return {};
    if (!IsGrouped()) return TLuNode{0, pos};
    // Finds the last group starting at or before pos. With groupStart_ {0, 3}: pos 3 gives group
    // 1, item -1 (its group row); pos 5 gives group 1, item 1.
    const auto it = std::upper_bound(groupStart_.begin(), groupStart_.end(), pos);
    const int g = int(it - groupStart_.begin()) - 1;
    return TLuNode{g, pos - groupStart_[g] - 1};
}

int TLuGridModel::Level(TLuNode node) const {
    if (!IsValid(node)) return -1;
    return node.Item < 0 ? 0 : GroupLevels();
}

QString TLuGridModel::GroupKey(int group) const {
    if (!IsGrouped() || group < 0 || group >= groups_.size()) return {};
    return groups_[group].key;
}

int TLuGridModel::TableRow(TLuNode node) const {
    if (!IsValid(node)) return -1;
    const QList<Item>& items = groups_[node.Group].items;
    if (node.Item >= 0) return items[node.Item].row;
    // A group row answers with its first item after sorting, the row shown first under it.
    return items.isEmpty() ? -1 : items.first().row;
}

int TLuGridModel::Recid(TLuNode node) const {
    if (!IsValid(node)) return 0;
    const QList<Item>& items = groups_[node.Group].items;
    if (node.Item >= 0) return items[node.Item].recid;
    return items.isEmpty() ? 0 : items.first().recid;
}

TLuNode TLuGridModel::NodeOfTableRow(int row) const {
    if (row < 0 || row >= nodeOfRow_.size()) return {};
    return nodeOfRow_[row];
}

TLuNode TLuGridModel::NodeOfRecid(int recid) const {
    // While dirty, nodeOfRow_ is stale, so null is returned until the next rebuild.
    if (!table_ || dirty_) return {};
    return NodeOfTableRow(table_->RowOfRecid(recid));
}

QModelIndex TLuGridModel::IndexOf(TLuNode node, int column) const {
    if (!IsValid(node) || column < 0 || column >= columns_.size()) return {};
    // Ungrouped data rows and group rows are top level (id 0); group items carry group + 1, so
    // parent() can find their group row.
    if (!IsGrouped()) return createIndex(node.Item, column, quintptr(0));
    if (node.Item < 0) return createIndex(node.Group, column, quintptr(0));
    return createIndex(node.Item, column, quintptr(node.Group + 1));
}

TLuNode TLuGridModel::NodeOf(const QModelIndex& index) const {
    // Indexes of other models give null, and so does a footer index, because its row equals the
    // item count.
    if (!index.isValid() || index.model() != this) return {};
    if (!IsGrouped()) return TLuNode{0, index.row()};
    if (index.internalId() == 0) return TLuNode{index.row(), -1};
    const TLuNode node{int(index.internalId()) - 1, index.row()};
    return IsValid(node) ? node : TLuNode{};
}

TLuRowKind TLuGridModel::KindOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return TLuRowKind::None;
    // The footer is tested first because NodeOf cannot tell it from an invalid index.
    if (FooterGroup(index) >= 0) return TLuRowKind::Footer;
    const TLuNode node = NodeOf(index);
    if (!IsValid(node)) return TLuRowKind::None;
    return node.Item < 0 ? TLuRowKind::Group : TLuRowKind::Data;
}

int TLuGridModel::FooterGroup(const QModelIndex& index) const {
    if (!IsGrouped() || !showRowFooter_ || !index.isValid() || index.internalId() == 0) return -1;
    const int g = int(index.internalId()) - 1;
    // The footer is the child row just past the last item: row 3 in a group of 3 items.
    return (g < groups_.size() && index.row() == groups_[g].items.size()) ? g : -1;
}

QString TLuGridModel::CellText(TLuNode node, int column) const {
    if (column < 0 || column >= columns_.size()) return {};
    const int row = TableRow(node);
    if (row < 0) return {};
    const TLuGridColumn& col = columns_[column];
    const QString raw = rawValue(row, fieldIndex(col.FieldName));
    return col.DisplayText ? col.DisplayText(raw) : raw;
}

// The first column showing the field decides; a field with no column is numeric only if it is
// RecId.
bool TLuGridModel::IsNumericField(const QString& fieldName) const {
    const int column = ColumnOfField(fieldName);
    if (column >= 0) return IsNumericKind(columns_[column].Kind);
    return sameField(fieldName, QStringLiteral("RecId"));
}

// Example: an Integer column holding "12" gives the qlonglong 12, "abc" gives 0, and an empty
// value gives 0; text columns give the display text.
QVariant TLuGridModel::NodeValue(TLuNode node, const QString& fieldName) const {
    const bool numeric = IsNumericField(fieldName);
    const QVariant initial = numeric ? QVariant(0) : QVariant(QString());
    const int column = ColumnOfField(fieldName);
    const int row = TableRow(node);
    if (column < 0 || row < 0) return initial;
    const TLuGridColumn& col = columns_[column];
    const QString raw = rawValue(row, fieldIndex(col.FieldName));
    if (raw.isEmpty()) return initial;
    if (!numeric) return col.DisplayText ? col.DisplayText(raw) : raw;
    if (col.Kind == TLuFieldKind::Integer || col.Kind == TLuFieldKind::AutoInc) {
        bool ok = false;
        const qlonglong v = raw.toLongLong(&ok);
        return ok ? QVariant(v) : initial;
    }
    bool ok = false;
    const double v = raw.toDouble(&ok);
    return ok ? QVariant(v) : initial;
}

double TLuGridModel::columnSum(int column, const QList<Item>& items) const {
    const int field = fieldIndex(columns_[column].FieldName);
    double sum = 0;
    for (const Item& it : items)
        sum += rawValue(it.row, field).toDouble();
    return sum;
}

// A null items pointer means the whole list: Count gives RecordCount, and Sum adds up every group.
// GroupCount is 0 without groups. An empty mask falls back to "#0".
QString TLuGridModel::summaryText(TLuSummaryKind kind, const QString& format, int column,
                                  const QList<Item>* items) const {
    double value = 0;
    switch (kind) {
    case TLuSummaryKind::None:
        return {};
    case TLuSummaryKind::Count:
        value = items ? double(items->size()) : double(RecordCount());
        break;
    case TLuSummaryKind::GroupCount:
        value = GroupCount();
        break;
    case TLuSummaryKind::Sum:
        if (items) {
            value = columnSum(column, *items);
        } else {
            for (const Group& g : groups_)
                value += columnSum(column, g.items);
        }
        break;
    }
    return FormatSummary(format.isEmpty() ? QStringLiteral("#0") : format, value);
}

QString TLuGridModel::FooterText(int column) const {
    if (column < 0 || column >= columns_.size()) return {};
    const TLuGridColumn& col = columns_[column];
    return summaryText(col.FooterKind, col.FooterFormat, column, nullptr);
}

QString TLuGridModel::RowFooterText(int group, int column) const {
    if (column < 0 || column >= columns_.size() || group < 0 || group >= groups_.size()) return {};
    const TLuGridColumn& col = columns_[column];
    return summaryText(col.RowFooterKind, col.RowFooterFormat, column, &groups_[group].items);
}

int TLuGridModel::LocateRow(const QString& fieldNames, const QVariant& values,
                            bool caseInsensitive) const {
    if (!table_ || !table_->Active()) return -1;
    // Empty parts are skipped and names are trimmed. Example: "Name;City" with a QStringList {"A",
    // "B"}. A different count of values fails with -1.
    const QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    if (names.isEmpty()) return -1;
    QVariantList wanted;
    if (values.typeId() == QMetaType::QVariantList)
        wanted = values.toList();
    else if (values.typeId() == QMetaType::QStringList)
        for (const QString& s : values.toStringList())
            wanted.append(s);
    else
        wanted.append(values);
    if (wanted.size() != names.size()) return -1;

    QList<int> fields;
    for (const QString& name : names) {
        const int f = fieldIndex(name.trimmed());
        if (f == -1) return -1;
        fields.append(f);
    }
    // A record number is found without walking the table.
    if (fields.size() == 1 && fields.first() == RecidField) {
        bool ok = false;
        const int recid = wanted.first().toString().trimmed().toInt(&ok);
        return ok ? table_->RowOfRecid(recid) : -1;
    }
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList texts;
    for (const QVariant& v : wanted)
        texts.append(v.toString());
    const int n = table_->RecordCount();
    // Scans in table order, not in the shown order, comparing the stored text with each value's
    // toString; display text is not used.
    for (int row = 0; row < n; ++row) {
        bool all = true;
        for (int i = 0; i < fields.size() && all; ++i)
            all = rawValue(row, fields[i]).compare(texts[i], cs) == 0;
        if (all) return row;
    }
    return -1;
}

QModelIndex TLuGridModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columns_.size()) return {};
    if (!parent.isValid()) {
        const int count = IsGrouped() ? int(groups_.size()) : ItemCount(0);
        return row < count ? createIndex(row, column, quintptr(0)) : QModelIndex();
    }
    if (!IsGrouped() || parent.internalId() != 0) return {};
    const int g = parent.row();
    // rowCount includes the footer row, so its index can be made here.
    if (row >= rowCount(parent)) return {};
    return createIndex(row, column, quintptr(g + 1));
}

QModelIndex TLuGridModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    // Every child's parent is its group row, in column 0.
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int TLuGridModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return IsGrouped() ? int(groups_.size()) : ItemCount(0);
    // Only column 0 of a group row has children, as Qt tree views expect; a group adds a footer
    // only when it has items.
    if (parent.column() > 0 || !IsGrouped() || parent.internalId() != 0) return 0;
    const int n = ItemCount(parent.row());
    return n + (showRowFooter_ && n > 0 ? 1 : 0);
}

int TLuGridModel::columnCount(const QModelIndex&) const {
    return int(columns_.size());
}

bool TLuGridModel::hasChildren(const QModelIndex& parent) const {
    // Derived from rowCount, so ungrouped data rows and footers report no children.
    return rowCount(parent) > 0;
}

QVariant TLuGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole) return {};
    const int footer = FooterGroup(index);
    if (footer >= 0) return RowFooterText(footer, index.column());
    return CellText(NodeOf(index), index.column());
}

QVariant TLuGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns_.size())
        return {};
    return columns_[section].Caption;
}

Qt::ItemFlags TLuGridModel::flags(const QModelIndex& index) const {
    switch (KindOf(index)) {
    case TLuRowKind::Group:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    case TLuRowKind::Data:
        // Saying so keeps the view from remembering every row when it opens all groups.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    case TLuRowKind::Footer:
        return Qt::ItemNeverHasChildren; // not a row one can focus
    case TLuRowKind::None:
        break;
    }
    return Qt::NoItemFlags;
}
