#pragma once
// The rows of a list grid, built over an in-memory table: optionally grouped by one
// field into group rows (sorted ascending or descending), data rows in record order or
// sorted by one column, and a footer row closing each group when row footers are shown.
// The model follows the table: every change of its records rebuilds the rows, at once or,
// between BeginUpdate and EndUpdate, once at the end (or when the rows are next asked for).
#include "GridColumn.h"
#include "MemTable.h"

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// A row of the tree: Item -1 is the group row of Group; in a list without groups every row
// is an item of group 0, which has no row of its own.
struct TLuNode {
    int Group = -1;
    int Item = -1;
    bool IsNull() const { return Group < 0; }
    bool operator==(const TLuNode&) const = default;
};

enum class TLuRowKind { None, Group, Data, Footer };

class TLuGridModel : public QAbstractItemModel, private TLuMemTableObserver {
    Q_OBJECT
public:
    explicit TLuGridModel(QObject* parent = nullptr);
    ~TLuGridModel() override;

    void SetTable(TLuMemTable* table);
    TLuMemTable* Table() const { return table_; }

    // Columns in column order, visible or not.
    int AddColumn(const TLuGridColumn& column);
    const TLuGridColumn& Column(int column) const { return columns_.at(column); }
    TLuGridColumn& Column(int column) { return columns_[column]; }
    int ColumnCount() const { return int(columns_.size()); }
    // The first column showing the field, names compared in upper case; -1 when none.
    int ColumnOfField(const QString& fieldName) const;

    // Grouping by one field (empty: no groups) and the order of the groups.
    void SetGroupField(const QString& fieldName);
    QString GroupField() const { return groupField_; }
    bool IsGrouped() const { return !groupField_.isEmpty(); }
    void SetGroupsDescending(bool descending);
    bool GroupsDescending() const { return groupsDescending_; }
    // Data rows sorted by a column (-1: record order).
    void SetSortColumn(int column, Qt::SortOrder order);
    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }
    void SetShowRowFooter(bool show);
    bool ShowRowFooter() const { return showRowFooter_; }

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return updates_ > 0; }
    // Rebuilds the rows now; EnsureBuilt only when the table changed since the last build.
    void Refresh();
    void EnsureBuilt();
    // During a rebuild: whether the table was emptied (closed, cleared, reloaded) since the
    // previous one, so the rows are new rather than changed.
    bool RebuildIsReload() const { return rebuildIsReload_; }

    // The tree: a row, then its children, then its next sibling (collapsed groups included).
    int GroupLevels() const { return IsGrouped() ? 1 : 0; }
    int GroupCount() const { return IsGrouped() ? int(groups_.size()) : 0; }
    int ItemCount(int group) const;
    int RecordCount() const { return int(nodeOfRow_.size()); }
    int TreeCount() const { return treeCount_; }
    TLuNode FirstNode() const;
    TLuNode NextInTree(TLuNode node) const;
    TLuNode PrevInTree(TLuNode node) const;
    int TreePos(TLuNode node) const;
    TLuNode NodeAtTreePos(int pos) const;
    bool IsValid(TLuNode node) const;
    bool IsDataRow(TLuNode node) const { return IsValid(node) && node.Item >= 0; }
    bool IsGroupRow(TLuNode node) const { return IsValid(node) && node.Item < 0; }
    int Level(TLuNode node) const;
    QString GroupKey(int group) const;
    // The table row of a data row; of its first data row for a group row; -1 for none.
    int TableRow(TLuNode node) const;
    int Recid(TLuNode node) const;
    TLuNode NodeOfTableRow(int row) const;
    TLuNode NodeOfRecid(int recid) const;

    QModelIndex IndexOf(TLuNode node, int column = 0) const;
    TLuNode NodeOf(const QModelIndex& index) const;
    TLuRowKind KindOf(const QModelIndex& index) const;
    // The group closed by a footer row; -1 for any other row.
    int FooterGroup(const QModelIndex& index) const;

    // The text a cell shows (a group row shows its group's first data row).
    QString CellText(TLuNode node, int column) const;
    // The value of a field in a row: 0 or empty to start with (numeric fields give 0); a
    // group row reads its first data row; the first column of the field decides; an empty
    // value leaves the start value; a numeric field gives the number, others the text shown.
    QVariant NodeValue(TLuNode node, const QString& fieldName) const;
    bool IsNumericField(const QString& fieldName) const;
    // Footer texts of a column: for the whole list and for one group.
    QString FooterText(int column) const;
    QString RowFooterText(int group, int column) const;

    // The first table row (table order) whose fields, separated by ";", hold the values (a
    // list of values, or one value for one field); -1 when none or a field is unknown.
    int LocateRow(const QString& fieldNames, const QVariant& values, bool caseInsensitive) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Item {
        int row;
        int recid;
    };
    struct Group {
        QString key;
        QList<Item> items;
    };
    static constexpr int RecidField = -2;

    TLuMemTable* table_ = nullptr;
    QList<TLuGridColumn> columns_;
    QString groupField_;
    bool groupsDescending_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool showRowFooter_ = false;
    int updates_ = 0;
    bool dirty_ = false;
    bool emptied_ = false;
    bool rebuildIsReload_ = false;

    QList<Group> groups_;      // a list without groups has one, without a row
    QList<int> groupStart_;    // tree position of each group row
    QList<TLuNode> nodeOfRow_; // by table row
    int treeCount_ = 0;

    void MemTableChanged() override;
    void MemTableDestroyed() override;
    void changed();
    void rebuild();
    void sortGroups();
    void sortItems(Group& group) const;
    int fieldIndex(const QString& fieldName) const;
    QString rawValue(int row, int field) const;
    double columnSum(int column, const QList<Item>& items) const;
    QString summaryText(TLuSummaryKind kind, const QString& format, int column,
                        const QList<Item>* items) const;
};
