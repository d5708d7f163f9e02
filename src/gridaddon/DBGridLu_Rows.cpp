// The row operations the windows rely on: read a row's values, find a record again and
// show it at the same height, delete the focused record, test the grid's state.
#include "dxDBGridLu.h"

#include <QHeaderView>

QVariant TdxDBGridLu::GetNodeValue(TLuNode node, const QString& fieldName) const {
    model_->EnsureBuilt();
    return model_->NodeValue(node, fieldName);
}

bool TdxDBGridLu::IsColumnOfField(int column, const QString& fieldName) const {
    if (column < 0 || column >= model_->ColumnCount()) return false;
    return model_->Column(column).FieldName.toUpper() == fieldName.toUpper();
}

bool TdxDBGridLu::IsGridEmpty() const {
    const TLuMemTable* table = model_->Table();
    if (!table || !table->Active() || table->IsEmpty()) return true;
    model_->EnsureBuilt();
    if (model_->rowCount() == 0) return true;
    return !model_->IsValid(model_->NodeOf(currentIndex()));
}

bool TdxDBGridLu::FocusedIsDataRow() const {
    model_->EnsureBuilt();
    if (model_->rowCount() == 0) return false;
    return model_->IsDataRow(model_->NodeOf(currentIndex()));
}

TLuNode TdxDBGridLu::prevVisible(TLuNode node) const {
    if (!model_->IsGrouped()) return node.Item > 0 ? TLuNode{0, node.Item - 1} : TLuNode{};
    if (node.Item > 0) return TLuNode{node.Group, node.Item - 1};
    if (node.Item == 0) return TLuNode{node.Group, -1};
    if (node.Group == 0) return {};
    const TLuNode above{node.Group - 1, -1};
    const int items = model_->ItemCount(above.Group);
    if (items > 0 && isExpanded(model_->IndexOf(above))) return TLuNode{above.Group, items - 1};
    return above;
}

void TdxDBGridLu::scrollNodeToTop(TLuNode node) {
    const QModelIndex index = model_->IndexOf(node, firstVisibleColumn());
    if (!index.isValid()) return;
    executeDelayedItemsLayout();
    scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TdxDBGridLu::ScrollFocusedRowTo(int count) {
    if (IsGridEmpty()) return;
    TLuNode node = FocusedNode();
    for (int i = 0; i < std::max(count, 0); ++i) {
        const TLuNode above = prevVisible(node);
        if (above.IsNull()) break;
        node = above;
    }
    scrollNodeToTop(node);
    // A count beyond the view's height, or group footers the walk does not step over, would
    // leave the focused row below the view.
    scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
}

int TdxDBGridLu::FocusedRowOffset() const {
    if (IsGridEmpty()) return 0;
    // Counted through the visible rows, as ScrollFocusedRowTo walks them back, so that a
    // rebuilt tree shows the focused row where it stood; a focused row out of view counts
    // as standing at the nearest edge, so that it comes back into view.
    const TLuNode focused = FocusedNode();
    const TLuNode top = TopVisibleNode();
    if (top.IsNull() || model_->TreePos(focused) < model_->TreePos(top)) return 0;
    const int rows = std::max(VisibleRowCount(), 1);
    int steps = 0;
    for (TLuNode n = focused; !n.IsNull() && steps < rows; n = prevVisible(n), ++steps)
        if (n == top) return steps;
    return rows - 1;
}

bool TdxDBGridLu::LocateAtOffset(const QString& fieldNames, const QVariant& value, int rowOffset) {
    const TLuMemTable* table = model_->Table();
    if (!table || !table->Active() || IsGridEmpty()) return false;
    BeginUpdate();
    const int row = model_->LocateRow(fieldNames, value, true);
    if (row >= 0) {
        FocusNode(model_->NodeOfTableRow(row), true);
        const int levels = model_->GroupLevels();
        ScrollFocusedRowTo(rowOffset < 0 ? levels : rowOffset + levels);
    }
    EndUpdate();
    return row >= 0;
}

void TdxDBGridLu::GoToFirstDataRow() {
    if (IsGridEmpty()) return;
    BeginUpdate();
    TLuNode node = model_->FirstNode();
    while (model_->IsGroupRow(node)) {
        SetNodeExpanded(node, true);
        node = model_->NextInTree(node);
    }
    if (model_->IsDataRow(node)) {
        FocusNode(node, true);
        ScrollFocusedRowTo(model_->GroupLevels());
    }
    EndUpdate();
}

TLuNode TdxDBGridLu::nextDataRowFrom(TLuNode node) const {
    while (model_->IsValid(node) && !model_->IsDataRow(node))
        node = model_->NextInTree(node);
    return model_->IsValid(node) ? node : TLuNode{};
}

void TdxDBGridLu::DeleteFocusedRecord() {
    QVariant key;
    bool remembered = false;
    BeginUpdate();
    const TLuNode focused = FocusedNode();
    if (FocusedIsDataRow()) {
        const TLuNode next = model_->NextInTree(focused);
        if (!next.IsNull()) {
            const TLuNode data = nextDataRowFrom(next);
            if (!data.IsNull()) {
                key = GetNodeValue(data, KeyField);
                remembered = true;
            }
        } else {
            const TLuNode before = model_->PrevInTree(focused);
            const bool firstAndGroup = model_->TreePos(before) == 0 && model_->IsGroupRow(before);
            if (!before.IsNull() && !firstAndGroup) {
                TLuNode data = before;
                while (model_->IsValid(data) && !model_->IsDataRow(data))
                    data = model_->PrevInTree(data);
                if (!data.IsNull()) {
                    key = GetNodeValue(data, KeyField);
                    remembered = true;
                }
            }
        }
        if (TLuMemTable* table = model_->Table()) table->Remove(model_->TableRow(focused));
    }
    EndUpdate();
    if (!remembered) return;
    model_->EnsureBuilt();
    const int row = model_->LocateRow(KeyField, key, false);
    if (row < 0) return;
    TLuNode node = nextDataRowFrom(model_->NodeOfTableRow(row));
    if (!node.IsNull()) FocusNode(node, true);
}
