/*
 * Implements a grouped list grid as a QTreeView over a TLuGridModel, with a footer bar placed
 * under the viewport and a delegate that paints the cells. Most public calls make sure the model
 * is built, then forward to it and act on the view's indexes. Around a model reset,
 * modelAboutToReset saves the focused row's identity, the expanded groups by key and the scroll
 * position. modelWasReset restores them unless the rebuild is a reload. ChangeNodeEx fires only
 * when the focused row's identity changes and the grid is not empty. BeginUpdate and EndUpdate
 * nest and must be paired.
 */
#include "dxDBGridLu.h"

#include "GridPainters.h"
#include "GridSkin.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

TdxDBGridLu::TdxDBGridLu(QWidget* parent)
    : QTreeView(parent), model_(new TLuGridModel(this)), footer_(new TLuGridFooterBar(this)) {
    setModel(model_);
    setItemDelegate(new TLuGridDelegate(this));
    setUniformRowHeights(true);
    setRootIsDecorated(false); // group rows draw their own expand button
    setIndentation(16);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(true);
    setItemsExpandable(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    setFont(f);
    header()->setStretchLastSection(true);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setHighlightSections(false);
    // The footer stays hidden until SetShowFooter(true).
    footer_->hide();

    // These two slots keep the focus, the expanded groups and the scroll position across rebuilds.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
            &TdxDBGridLu::modelAboutToReset);
    connect(model_, &QAbstractItemModel::modelReset, this, &TdxDBGridLu::modelWasReset);
    connect(header(), &QHeaderView::sectionClicked, this, &TdxDBGridLu::headerClicked);
}

TdxDBGridLu::~TdxDBGridLu() = default;

void TdxDBGridLu::SetDataSet(TLuMemTable* table) {
    model_->SetTable(table);
}

int TdxDBGridLu::AddColumn(const TLuGridColumn& column) {
    const int c = model_->AddColumn(column);
    // Every column is applied again, not only the new one, because a new column can change which
    // column is shown first and so the tree position.
    for (int i = 0; i < model_->ColumnCount(); ++i)
        applyColumn(i);
    return c;
}

void TdxDBGridLu::applyColumn(int column) {
    const TLuGridColumn& col = model_->Column(column);
    setColumnHidden(column, !col.Visible);
    header()->resizeSection(column, col.Width);
    // The indentation of the rows goes in the first column shown.
    setTreePosition(header()->visualIndex(firstVisibleColumn()));
}

void TdxDBGridLu::SetGroupField(const QString& fieldName) {
    model_->SetGroupField(fieldName);
}

void TdxDBGridLu::SetGroupsDescending(bool descending) {
    model_->SetGroupsDescending(descending);
}

void TdxDBGridLu::SetSortColumn(int column, Qt::SortOrder order) {
    model_->SetSortColumn(column, order);
    // A negative column clears sorting and hides the header indicator.
    header()->setSortIndicatorShown(column >= 0);
    if (column >= 0) header()->setSortIndicator(column, order);
}

void TdxDBGridLu::headerClicked(int section) {
    if (!HeaderSorting || section < 0 || section >= model_->ColumnCount()) return;
    if (ListHasField(LuAddOn.Columns.SortingDisabled, model_->Column(section).FieldName)) return;
    Qt::SortOrder order = Qt::AscendingOrder;
    // A click on the column already sorted ascending sorts it descending. Any other click,
    // including one on a descending column, sorts ascending.
    if (model_->SortColumn() == section && model_->SortOrder() == Qt::AscendingOrder)
        order = Qt::DescendingOrder;
    SetSortColumn(section, order);
}

void TdxDBGridLu::SetShowHeader(bool show) {
    setHeaderHidden(!show);
}

void TdxDBGridLu::SetShowFooter(bool show) {
    showFooter_ = show;
    footer_->setVisible(show);
    // Recomputes the viewport margins, so the footer height is reserved or freed at once.
    updateGeometries();
}

void TdxDBGridLu::SetShowRowFooter(bool show) {
    // An explicit choice made before Loaded stops Loaded from switching row footers on by itself.
    // Loaded's own call comes after loaded_ is set and so is not recorded as a choice.
    if (!loaded_) rowFooterChosen_ = true;
    model_->SetShowRowFooter(show);
}

void TdxDBGridLu::SetFooterRowCellColor(const QColor& color) {
    LuAddOn.Groupes.FooterRowCellColor = color;
    viewport()->update();
    footer_->update();
}

void TdxDBGridLu::SetShowExpandButton(bool show) {
    showExpandButton_ = show;
    viewport()->update();
}

void TdxDBGridLu::Loaded() {
    if (loaded_) return;
    loaded_ = true;
    // Row footers are switched on automatically only once, when some column has a row summary and
    // no caller chose otherwise.
    for (int c = 0; c < model_->ColumnCount() && !rowFooterChosen_; ++c)
        if (model_->Column(c).RowFooterKind != TLuSummaryKind::None) {
            SetShowRowFooter(true);
            break;
        }
    // A folder that cannot be made is not worth an error here.
    const QString pdf = ProgramDir() + QStringLiteral("Pdf");
    // mkpath's result is ignored, and PdfPath is set even when the folder is missing.
    QDir().mkpath(pdf);
    LuAddOn.Advanced.PdfPath = pdf;
}

void TdxDBGridLu::showEvent(QShowEvent* event) {
    Loaded();
    // Every list, the dialogs' too, is drawn in the colours of the skin in use.
    ApplyGridSkin(this, SkinThemeColor(window()));
    QTreeView::showEvent(event);
}

void TdxDBGridLu::BeginUpdate() {
    // Only the outermost BeginUpdate freezes painting and the model.
    if (updates_++ == 0) {
        setUpdatesEnabled(false);
        model_->BeginUpdate();
    }
}

void TdxDBGridLu::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored. Inner ends only count down.
    if (updates_ == 0 || --updates_ > 0) return;
    model_->EndUpdate();
    setUpdatesEnabled(true);
    viewport()->update();
    footer_->update();
}

// ---- rebuilding the rows --------------------------------------------------------------

TdxDBGridLu::FocusMark TdxDBGridLu::markOf(TLuNode node) const {
    // A mark identifies a row by its record id or its group key, not by position. treePos serves
    // only as a fallback place.
    FocusMark m;
    if (!model_->IsValid(node)) return m;
    m.valid = true;
    m.isGroup = model_->IsGroupRow(node);
    m.treePos = model_->TreePos(node);
    if (m.isGroup)
        m.groupKey = model_->GroupKey(node.Group);
    else
        m.recid = model_->Recid(node);
    return m;
}

bool TdxDBGridLu::sameMark(const FocusMark& a, const FocusMark& b) const {
    if (a.valid != b.valid) return false;
    // Two invalid marks are equal. treePos is never compared.
    if (!a.valid) return true;
    return a.isGroup == b.isGroup && a.recid == b.recid && a.groupKey == b.groupKey;
}

void TdxDBGridLu::modelAboutToReset() {
    rebuilding_ = true;
    // lastFocus_ is used instead of the current index, because the index is about to become
    // meaningless.
    savedFocus_ = lastFocus_;
    savedExpanded_.clear();
    // Expanded groups are stored by key, since group numbers can change across the rebuild.
    for (int g = 0; g < model_->GroupCount(); ++g)
        if (isExpanded(model_->IndexOf(TLuNode{g, -1}))) savedExpanded_.insert(model_->GroupKey(g));
    savedScroll_ = verticalScrollBar()->value();
}

void TdxDBGridLu::modelWasReset() {
    const bool reload = model_->RebuildIsReload();
    TLuNode focus;
    if (reload) {
        // A reload discards the saved state and focuses the first node.
        focus = model_->FirstNode();
    } else {
        QHash<QString, int> groupOfKey;
        for (int g = 0; g < model_->GroupCount(); ++g)
            groupOfKey.insert(model_->GroupKey(g), g);
        for (const QString& key : std::as_const(savedExpanded_)) {
            const auto it = groupOfKey.constFind(key);
            if (it != groupOfKey.constEnd()) expand(model_->IndexOf(TLuNode{*it, -1}));
        }
        if (savedFocus_.valid) {
            if (savedFocus_.isGroup) {
                const auto it = groupOfKey.constFind(savedFocus_.groupKey);
                if (it != groupOfKey.constEnd()) focus = TLuNode{*it, -1};
            } else {
                focus = model_->NodeOfRecid(savedFocus_.recid);
            }
            // The focused record is gone: the row now at its place takes the focus.
            if (focus.IsNull() && model_->TreeCount() > 0)
                focus = model_->NodeAtTreePos(
                    std::clamp(savedFocus_.treePos, 0, model_->TreeCount() - 1));
        }
        if (focus.IsNull()) focus = model_->FirstNode();
    }
    // A data row inside a collapsed group cannot be shown, so its group row takes the focus.
    if (model_->IsDataRow(focus) && model_->IsGrouped() && !IsNodeExpanded(focus))
        focus = TLuNode{focus.Group, -1};
    if (!focus.IsNull()) focusIndex(model_->IndexOf(focus, firstVisibleColumn()));
    if (!reload) verticalScrollBar()->setValue(savedScroll_);
    // rebuilding_ held currentChanged silent during the refocus, so the change is reported once,
    // here.
    rebuilding_ = false;
    const FocusMark now = markOf(FocusedNode());
    const bool changed = !sameMark(now, savedFocus_);
    lastFocus_ = now;
    if (changed && !IsGridEmpty()) emit ChangeNodeEx();
}

// ---- focus ----------------------------------------------------------------------------

void TdxDBGridLu::focusIndex(const QModelIndex& index) {
    // Before a model is set there is no selection model, and nothing is focused.
    if (!selectionModel()) return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void TdxDBGridLu::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (rebuilding_) return;
    // Any focus move not made by keyboardSearch ends the incremental search.
    if (!searching_) incSearch_.clear();
    const FocusMark now = markOf(model_->NodeOf(current));
    const bool changed = !sameMark(now, lastFocus_);
    lastFocus_ = now;
    if (changed && !IsGridEmpty()) emit ChangeNodeEx();
}

TLuNode TdxDBGridLu::FocusedNode() const {
    model_->EnsureBuilt();
    return model_->NodeOf(currentIndex());
}

int TdxDBGridLu::CurrentRecid() const {
    return model_->Recid(FocusedNode());
}

int TdxDBGridLu::CurrentTableRow() const {
    return model_->TableRow(FocusedNode());
}

int TdxDBGridLu::firstVisibleColumn() const {
    for (int c = 0; c < model_->ColumnCount(); ++c)
        if (!isColumnHidden(c)) return c;
    return 0;
}

void TdxDBGridLu::FocusNode(TLuNode node, bool openGroup) {
    model_->EnsureBuilt();
    // An invalid node leaves the focus as it is.
    if (!model_->IsValid(node)) return;
    if (model_->IsDataRow(node) && model_->IsGrouped()) {
        const QModelIndex group = model_->IndexOf(TLuNode{node.Group, -1});
        // openGroup expands the row's group. Otherwise a row in a collapsed group is replaced by
        // its group row.
        if (openGroup)
            expand(group);
        else if (!isExpanded(group))
            node = TLuNode{node.Group, -1};
    }
    int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    // Keeps the current column when it is still shown, so moving between rows does not jump
    // columns.
    if (isColumnHidden(column)) column = firstVisibleColumn();
    focusIndex(model_->IndexOf(node, column));
}

bool TdxDBGridLu::Locate(const QString& fieldNames, const QVariant& values, bool openGroup,
                         bool caseInsensitive) {
    model_->EnsureBuilt();
    const int row = model_->LocateRow(fieldNames, values, caseInsensitive);
    // When no table row matches, the focus is unchanged and false is returned.
    if (row < 0) return false;
    FocusNode(model_->NodeOfTableRow(row), openGroup);
    return true;
}

bool TdxDBGridLu::IsNodeExpanded(TLuNode node) const {
    // In an ungrouped grid every row counts as expanded.
    if (!model_->IsGrouped()) return true;
    if (!model_->IsValid(node)) return false;
    return isExpanded(model_->IndexOf(TLuNode{node.Group, -1}));
}

void TdxDBGridLu::SetNodeExpanded(TLuNode node, bool expanded) {
    model_->EnsureBuilt();
    if (!model_->IsGrouped() || !model_->IsValid(node)) return;
    setExpanded(model_->IndexOf(TLuNode{node.Group, -1}), expanded);
}

void TdxDBGridLu::FullExpand() {
    model_->EnsureBuilt();
    expandAll();
}

void TdxDBGridLu::FullCollapse() {
    model_->EnsureBuilt();
    // A focused data row gives the focus to its group row, which stays visible.
    const TLuNode focused = FocusedNode();
    collapseAll();
    if (model_->IsDataRow(focused) && model_->IsGrouped())
        focusIndex(model_->IndexOf(TLuNode{focused.Group, -1}, firstVisibleColumn()));
}

TLuNode TdxDBGridLu::NodeAt(const QPoint& viewportPos) const {
    model_->EnsureBuilt();
    const QModelIndex index = indexAt(viewportPos);
    const int footer = model_->FooterGroup(index);
    // Group footer rows are not nodes and give a null node.
    if (footer >= 0) return {};
    return model_->NodeOf(index);
}

TLuNode TdxDBGridLu::TopVisibleNode() const {
    model_->EnsureBuilt();
    // (1,1) falls inside the top row drawn in the viewport.
    const QModelIndex index = indexAt(QPoint(1, 1));
    const int footer = model_->FooterGroup(index);
    // A group footer belongs to the last row of its group.
    if (footer >= 0) return TLuNode{footer, model_->ItemCount(footer) - 1};
    return model_->NodeOf(index);
}

int TdxDBGridLu::VisibleRowCount() const {
    const int h = rowHeightHint();
    // Counts only whole rows. For example, a 200 px viewport with 18 px rows gives 11, and a zero
    // row height gives 0.
    return h > 0 ? viewport()->height() / h : 0;
}

// ---- keyboard -------------------------------------------------------------------------

void TdxDBGridLu::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored, so keys from the number pad count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_F4 && plain && !IsGridEmpty()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : -1;
        const QString field = column >= 0 ? model_->Column(column).FieldName.toUpper() : QString();
        // The event is not consumed and still reaches QTreeView. The column is -1 and the field is
        // empty when nothing is current.
        emit PressKeyF4(column, field);
    }
    // Escape and Backspace act on the search only while one is running, and otherwise keep their
    // default behaviour.
    if (!incSearch_.isEmpty() && plain) {
        if (event->key() == Qt::Key_Escape) {
            incSearch_.clear();
            viewport()->update();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            incSearch_.chop(1);
            viewport()->update();
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

int TdxDBGridLu::searchColumn() const {
    if (!IncSearchField.isEmpty()) {
        const int c = model_->ColumnOfField(IncSearchField);
        if (c >= 0) return c;
    }
    // An unknown IncSearchField falls back to the first shown column.
    return firstVisibleColumn();
}

void TdxDBGridLu::keyboardSearch(const QString& search) {
    model_->EnsureBuilt();
    if (search.isEmpty() || model_->RecordCount() == 0) return;
    // Each typed text extends the current search, and Backspace and Escape shorten or clear it.
    const QString wanted = incSearch_ + search;
    const int column = searchColumn();
    // From the focused row on, round to it again: the first data row whose text starts so.
    TLuNode start = FocusedNode();
    if (start.IsNull()) start = model_->FirstNode();
    const int total = model_->TreeCount();
    int pos = model_->TreePos(start);
    // Each tree position is visited once, starting at the focused row. For example, 10 rows
    // starting at 7 visit 7, 8, 9, then 0 to 6. With no match, the search text and focus are
    // unchanged.
    for (int step = 0; step < total; ++step, pos = (pos + 1) % total) {
        const TLuNode node = model_->NodeAtTreePos(pos);
        if (!model_->IsDataRow(node)) continue;
        if (!model_->CellText(node, column).startsWith(wanted, Qt::CaseInsensitive)) continue;
        // searching_ stops currentChanged from clearing the search text that was just set.
        searching_ = true;
        incSearch_ = wanted;
        FocusNode(node, true);
        scrollTo(currentIndex());
        searching_ = false;
        viewport()->update();
        return;
    }
}

bool TdxDBGridLu::onExpandButton(const QPoint& viewportPos, QModelIndex* group) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!showExpandButton_ || model_->KindOf(index) != TLuRowKind::Group) return false;
    const QRect row = visualRect(index);
    const QRect button = expandButtonRect(QRect(0, row.top(), viewport()->width(), row.height()));
    // The hit area is 3 px larger than the button on every side. group must point to a valid
    // QModelIndex.
    if (!button.adjusted(-3, -3, 3, 3).contains(viewportPos)) return false;
    *group = index.siblingAtColumn(0);
    return true;
}

void TdxDBGridLu::mousePressEvent(QMouseEvent* event) {
    QModelIndex group;
    if (event->button() == Qt::LeftButton && onExpandButton(event->position().toPoint(), &group)) {
        setExpanded(group, !isExpanded(group));
        // The press does not reach QTreeView, so a click on the button never moves the focus.
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TdxDBGridLu::mouseDoubleClickEvent(QMouseEvent* event) {
    // Each click on the expand button toggles once, however fast they come.
    QModelIndex group;
    // QTreeView would otherwise expand or collapse again on double click, because
    // expandsOnDoubleClick is on.
    if (onExpandButton(event->position().toPoint(), &group)) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void TdxDBGridLu::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Repaints the rows so the focus change is drawn at once.
    viewport()->update();
}

void TdxDBGridLu::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

// ---- the list footer ------------------------------------------------------------------

void TdxDBGridLu::updateGeometries() {
    QTreeView::updateGeometries();
    const int top = isHeaderHidden() ? 0 : header()->sizeHint().height();
    const int bottom = showFooter_ ? footer_->preferredHeight() : 0;
    // Set only when the margins differ, so repeated layouts do not set them again. The top margin
    // leaves room for the header and the bottom margin for the footer.
    if (viewportMargins() != QMargins(0, top, 0, bottom)) setViewportMargins(0, top, 0, bottom);
    if (showFooter_) {
        const QRect vg = viewport()->geometry();
        // The footer sits right under the viewport and has the same left edge and width.
        footer_->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), bottom);
        footer_->update();
    }
}

void TdxDBGridLu::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    // Only a horizontal scroll shifts the columns, so only then does the footer repaint to follow
    // them.
    if (dx != 0 && showFooter_) footer_->update();
}
