#pragma once
// TdxDBGridLu, the list grid of every list of the program: a tree over an in-memory table
// whose records may be grouped under group rows by one field (the chapters of the
// chapter/note tree), with group and list footers, whole-row selection, incremental
// search as the user types, its own colouring rules (LuAddOn) and the row operations the
// windows use to read a row, find a record again at the same height and delete the
// focused record.
#include "GridModel.h"
#include "GridOptions.h"

#include <QFont>
#include <QSet>
#include <QTreeView>
#include <functional>

class TLuGridFooterBar;

// What a cell is drawn with; the window's OnCustomDrawCell may change any of it.
struct TLuCellStyle {
    QColor Background;
    QColor TextColor;
    QFont Font;
    QString Text;
    bool Focused = false; // the cell is in the focused row
};

class TdxDBGridLu : public QTreeView {
    Q_OBJECT
public:
    explicit TdxDBGridLu(QWidget* parent = nullptr);
    ~TdxDBGridLu() override;

    TLuAddon LuAddOn;

    // Colours of the grid itself (the skin changes some at run time; repaint afterwards).
    QColor Color = LuColors::Window;             // cells
    QColor TextColor = LuColors::Navy;           // cell text
    QColor GroupNodeColor = LuColors::BtnFace;   // group rows
    QColor RowFooterColor = LuColors::BtnFace;   // group footers and the list footer
    QColor HighlightColor = LuColors::Highlight; // focused row while the grid has the focus
    QColor HighlightTextColor = LuColors::Navy;
    QColor HideSelectionColor = LuColors::Highlight; // focused row otherwise
    QColor HideSelectionTextColor = LuColors::Navy;

    // Called for every cell (and group row) once the grid has chosen its colours and text.
    std::function<void(TdxDBGridLu* grid, TLuNode node, int column, TLuCellStyle& style)>
        OnCustomDrawCell;

    // The table shown (not owned); the grid follows its changes.
    void SetDataSet(TLuMemTable* table);
    TLuMemTable* DataSet() const { return model_->Table(); }
    TLuGridModel* GridModel() const { return model_; }
    // The field that identifies a record.
    QString KeyField = QStringLiteral("RecId");

    int AddColumn(const TLuGridColumn& column);
    int ColumnCount() const { return model_->ColumnCount(); }
    const TLuGridColumn& Column(int column) const { return model_->Column(column); }
    void SetGroupField(const QString& fieldName);
    void SetGroupsDescending(bool descending);
    // The data rows sorted by a column (-1: record order), as a header click does.
    void SetSortColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // A click on a column header sorts the rows by that column unless its field is listed
    // in LuAddOn.Columns.SortingDisabled.
    bool HeaderSorting = true;
    void SetShowHeader(bool show);
    // The list footer below the rows (summaries of the columns: FooterKind).
    void SetShowFooter(bool show);
    bool ShowFooter() const { return showFooter_; }
    // The footers closing each group (RowFooterKind); setting it always rebuilds them.
    void SetShowRowFooter(bool show);
    bool ShowRowFooter() const { return model_->ShowRowFooter(); }
    // Stores the colour and repaints.
    void SetFooterRowCellColor(const QColor& color);
    void SetShowExpandButton(bool show);
    bool ShowExpandButton() const { return showExpandButton_; }
    // The field searched as the user types; empty: the first visible column.
    QString IncSearchField;
    QString IncSearchText() const { return incSearch_; }

    // End of the window's set-up: creates the Pdf folder in the program folder (its path in
    // LuAddOn.Advanced.PdfPath) and shows the group footers when a column has one, unless
    // the window already chose. Run on the first show when the window did not call it.
    void Loaded();

    // Changes between BeginUpdate and EndUpdate are drawn once, at the end.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return updates_ > 0; }

    // The focused row and the record it stands for (a group row: its first record).
    TLuNode FocusedNode() const;
    int CurrentRecid() const;
    int CurrentTableRow() const;
    // Focuses a row; a data row inside a closed group focuses that group's row unless
    // OpenGroup, which opens the group.
    void FocusNode(TLuNode node, bool openGroup = true);
    // Finds the first record (table order) whose fields hold the values, without regard to
    // case unless told, and focuses it as FocusNode does. False when nothing matches: the
    // focus stays.
    bool Locate(const QString& fieldNames, const QVariant& values, bool openGroup = false,
                bool caseInsensitive = true);
    TLuNode TopVisibleNode() const;
    TLuNode NodeAt(const QPoint& viewportPos) const;
    bool IsNodeExpanded(TLuNode node) const;
    void SetNodeExpanded(TLuNode node, bool expanded);
    void FullExpand();
    void FullCollapse();
    // The rows that fit in the grid's height.
    int VisibleRowCount() const;

    // Row operations.
    QVariant GetNodeValue(TLuNode node, const QString& fieldName) const;
    bool LocateAtOffset(const QString& fieldNames, const QVariant& value, int rowOffset);
    int FocusedRowOffset() const;
    void ScrollFocusedRowTo(int count);
    void GoToFirstDataRow();
    void DeleteFocusedRecord();
    bool IsColumnOfField(int column, const QString& fieldName) const;
    bool IsGridEmpty() const;
    bool FocusedIsDataRow() const;
    // The viewport width that shows the text of every group row whole (0 without groups).
    int GroupRowsWidth() const;

signals:
    // The focused row changed (never while IsGridEmpty).
    void ChangeNodeEx();
    // F4 without modifier keys on a grid with rows; the field name is in upper case.
    void PressKeyF4(int focusedColumn, const QString& fieldName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    friend class TLuGridDelegate;
    friend class TLuGridFooterBar;

    // What identifies the focused row across a rebuild of the rows.
    struct FocusMark {
        int recid = 0;    // data row
        QString groupKey; // group row
        bool isGroup = false;
        int treePos = -1;
        bool valid = false;
    };

    TLuGridModel* model_;
    TLuGridFooterBar* footer_;
    int updates_ = 0;
    bool loaded_ = false;
    bool showFooter_ = false;
    bool showExpandButton_ = true;
    bool rowFooterChosen_ = false; // set by the window before the grid was loaded
    bool rebuilding_ = false;
    bool searching_ = false;
    QString incSearch_;
    FocusMark lastFocus_;
    FocusMark savedFocus_;
    QSet<QString> savedExpanded_;
    int savedScroll_ = 0;

    FocusMark markOf(TLuNode node) const;
    bool sameMark(const FocusMark& a, const FocusMark& b) const;
    void modelAboutToReset();
    void modelWasReset();
    void focusIndex(const QModelIndex& index);
    void scrollNodeToTop(TLuNode node);
    TLuNode prevVisible(TLuNode node) const;
    TLuNode nextDataRowFrom(TLuNode node) const;
    int firstVisibleColumn() const;
    int searchColumn() const;
    void headerClicked(int section);
    void applyColumn(int column);

    // Drawing helpers (DBGridLu_Paint.cpp).
    QFont groupFont() const;
    QString groupRowText(TLuNode node) const;
    TLuCellStyle groupStyle(TLuNode node, bool focused) const;
    QRect expandButtonRect(const QRect& rowRect) const;
    bool onExpandButton(const QPoint& viewportPos, QModelIndex* group) const;
    int rowHeightHint() const;
    bool isFocusedRow(const QModelIndex& index) const;
    TLuCellStyle cellStyle(const QModelIndex& index) const;
};
