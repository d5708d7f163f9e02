// Drawing of the list grid: cells, group rows, the indentation bands, group footers and the
// list footer, with the colours chosen by LuAddOn.
#include "GridPainters.h"
#include "dxDBGridLu.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr int TextPadding = 3;

void drawCellText(QPainter* p, const QRect& rect, const QString& text, const QFont& font,
                  const QColor& color, Qt::Alignment align) {
    p->setFont(font);
    p->setPen(color);
    const QRect r = rect.adjusted(TextPadding, 0, -TextPadding, 0);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width());
    p->drawText(r, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}
} // namespace

// ---- grid side ------------------------------------------------------------------------

QFont TdxDBGridLu::groupFont() const {
    QFont f = font();
    const bool bold = LuAddOn.Groupes.GroupTextBoldActive &&
                      !ListHasField(LuAddOn.Groupes.GroupNotBold, model_->GroupField());
    f.setBold(bold);
    return f;
}

QString TdxDBGridLu::groupRowText(TLuNode node) const {
    const TLuGroups& g = LuAddOn.Groupes;
    if (!g.AffGroupCaption) return QStringLiteral(" ");
    const int column = model_->ColumnOfField(model_->GroupField());
    QString value = model_->NodeValue(node, model_->GroupField()).toString();
    if (column >= 0 && model_->Column(column).Kind == TLuFieldKind::DateTime)
        value = BlankEmptyDate(value);
    if (g.AffGroupFieldName && column >= 0)
        return u' ' + model_->Column(column).Caption + QStringLiteral(" : ") + value;
    return u' ' + value;
}

TLuCellStyle TdxDBGridLu::groupStyle(TLuNode node, bool focused) const {
    TLuCellStyle s;
    s.Font = groupFont();
    s.TextColor = TextColor;
    s.Background = GroupNodeColor;
    s.Focused = focused;
    if (s.Focused) {
        s.Background = hasFocus() ? HighlightColor : HideSelectionColor;
        s.TextColor = hasFocus() ? HighlightTextColor : HideSelectionTextColor;
    } else if (LuAddOn.Groupes.GroupNodeDegrade) {
        s.Background = ShadeBlend(GroupNodeColor, LuAddOn.Groupes.GroupNodeFinalColor,
                                  model_->Level(node), model_->GroupLevels());
    }
    s.Text = groupRowText(node);
    if (OnCustomDrawCell)
        OnCustomDrawCell(const_cast<TdxDBGridLu*>(this), node,
                         model_->ColumnOfField(model_->GroupField()), s);
    return s;
}

int TdxDBGridLu::GroupRowsWidth() const {
    int widest = 0;
    for (int group = 0; group < model_->GroupCount(); ++group) {
        const TLuCellStyle s = groupStyle(TLuNode{group, -1}, false);
        // Whole pixels up: the text is cut as soon as its exact width exceeds the room.
        const qreal width = QFontMetricsF(s.Font).horizontalAdvance(s.Text);
        widest = std::max(widest, int(std::ceil(width)));
    }
    return widest == 0 ? 0 : indentation() + widest + 2 * TextPadding;
}

int TdxDBGridLu::rowHeightHint() const {
    const QFontMetrics regular(font());
    const QFontMetrics bold(groupFont());
    return std::max(regular.height(), bold.height()) + 5;
}

QRect TdxDBGridLu::expandButtonRect(const QRect& rowRect) const {
    const int x = header()->sectionViewportPosition(firstVisibleColumn());
    const int size = 9;
    return QRect(x + (indentation() - size) / 2, rowRect.top() + (rowRect.height() - size) / 2,
                 size, size);
}

bool TdxDBGridLu::isFocusedRow(const QModelIndex& index) const {
    const QModelIndex cur = currentIndex();
    return cur.isValid() && cur.row() == index.row() && cur.parent() == index.parent();
}

TLuCellStyle TdxDBGridLu::cellStyle(const QModelIndex& index) const {
    const TLuNode node = model_->NodeOf(index);
    const int column = index.column();
    const TLuGridColumn& col = model_->Column(column);
    const TLuAdvanced& adv = LuAddOn.Advanced;
    const TLuColumns& cols = LuAddOn.Columns;
    TLuCellStyle s;
    s.Font = font();
    s.TextColor = TextColor;
    const QColor own = col.Color.isValid() ? col.Color : Color;
    s.Background = own;
    s.Focused = isFocusedRow(index);
    if (s.Focused) {
        const bool active = hasFocus();
        s.Background = active ? HighlightColor : HideSelectionColor;
        s.TextColor = active ? HighlightTextColor : HideSelectionTextColor;
        if (adv.FocusedLineTextColorActive && adv.FocusedLineTextColor.isValid())
            s.TextColor = adv.FocusedLineTextColor;
        if (adv.FocusedLineBold) s.Font.setBold(true);
    } else {
        if (cols.BiColorActive && cols.BiColor != Color &&
            !ListHasField(cols.BiColumnColorDisabled, col.FieldName) && column % 2 == 0 &&
            own == Color)
            s.Background = cols.BiColor;
        if (adv.BilineColorActive && adv.BilineColor != Color &&
            !ListHasField(cols.BilineColorDisabled, col.FieldName) &&
            TakesBilineColor(node.Item, !model_->IsGrouped(), model_->ItemCount(node.Group)))
            s.Background = own == Color ? adv.BilineColor : BilineOnColoredColumn(adv.BilineColor);
    }
    s.Text = model_->CellText(node, column);
    if (col.Kind == TLuFieldKind::DateTime) s.Text = BlankEmptyDate(s.Text);
    if (OnCustomDrawCell) OnCustomDrawCell(const_cast<TdxDBGridLu*>(this), node, column, s);
    if (adv.ClearZeroCells && IsNumericKind(col.Kind) && IsBelowCent(s.Text)) s.Text.clear();
    return s;
}

void TdxDBGridLu::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    if (model_->KindOf(index) != TLuRowKind::Group) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // A group row is one band over the whole width.
    const TLuNode node = model_->NodeOf(index);
    const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
    const TLuCellStyle s = groupStyle(node, isFocusedRow(index));
    painter->save();
    painter->fillRect(row, s.Background);
    painter->setPen(s.Background.darker(115));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    const int x = header()->sectionViewportPosition(firstVisibleColumn());
    if (showExpandButton_) {
        const QRect b = expandButtonRect(row);
        painter->setPen(QColor(128, 128, 128));
        painter->setBrush(Color);
        painter->drawRect(b.adjusted(0, 0, -1, -1));
        painter->setPen(TextColor);
        const int cy = b.top() + b.height() / 2;
        const int cx = b.left() + b.width() / 2;
        painter->drawLine(b.left() + 2, cy, b.right() - 2, cy);
        if (!isExpanded(index)) painter->drawLine(cx, b.top() + 2, cx, b.bottom() - 2);
    }
    const QRect text(x + indentation(), row.top(), row.width() - x - indentation(), row.height());
    drawCellText(painter, text, s.Text, s.Font, s.TextColor, Qt::AlignLeft);
    painter->restore();
}

void TdxDBGridLu::drawBranches(QPainter* painter, const QRect& rect,
                               const QModelIndex& index) const {
    // The indentation of each group level takes that level's shade.
    const int levels = model_->GroupLevels();
    const int step = indentation();
    for (int level = 0; level * step < rect.width(); ++level) {
        const QColor c =
            LuAddOn.Groupes.GroupNodeDegrade
                ? ShadeBlend(GroupNodeColor, LuAddOn.Groupes.GroupNodeFinalColor, level, levels)
                : GroupNodeColor;
        painter->fillRect(QRect(rect.left() + level * step, rect.top(),
                                std::min(step, rect.width()), rect.height()),
                          c);
    }
    Q_UNUSED(index);
}

// ---- cells ----------------------------------------------------------------------------

TLuGridDelegate::TLuGridDelegate(TdxDBGridLu* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QSize TLuGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    Q_UNUSED(option);
    const QString text = index.data().toString();
    return QSize(QFontMetrics(grid_->font()).horizontalAdvance(text) + 2 * TextPadding,
                 grid_->rowHeightHint());
}

void TLuGridDelegate::paintFooterCell(QPainter* p, const QRect& rect, const QString& text,
                                      bool hasSummary) const {
    p->fillRect(rect, grid_->RowFooterColor);
    if (!hasSummary) return;
    const TLuGroups& g = grid_->LuAddOn.Groupes;
    const QRect cell = rect.adjusted(1, 1, -2, -2);
    p->fillRect(cell, g.FooterRowCellColorActive ? g.FooterRowCellColor : grid_->Color);
    p->setPen(grid_->RowFooterColor.darker(130));
    p->drawRect(cell);
    drawCellText(p, cell, text, grid_->font(), grid_->TextColor, Qt::AlignLeft);
}

void TLuGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    TLuGridModel* model = grid_->GridModel();
    painter->save();
    switch (model->KindOf(index)) {
    case TLuRowKind::Footer: {
        const TLuGridColumn& col = model->Column(index.column());
        paintFooterCell(painter, option.rect, index.data().toString(),
                        col.RowFooterKind != TLuSummaryKind::None);
        break;
    }
    case TLuRowKind::Data: {
        const TLuCellStyle s = grid_->cellStyle(index);
        painter->fillRect(option.rect, s.Background);
        const TLuGridColumn& col = model->Column(index.column());
        drawCellText(painter, option.rect, s.Text, s.Font, s.TextColor, col.Alignment);
        // The text typed so far for the incremental search, marked in the focused cell.
        const QString typed = grid_->IncSearchText();
        if (s.Focused && !typed.isEmpty() && index.column() == grid_->searchColumn() &&
            s.Text.startsWith(typed, Qt::CaseInsensitive)) {
            const QFontMetrics fm(s.Font);
            const QString head = s.Text.left(typed.size());
            const QRect mark(option.rect.left() + TextPadding,
                             option.rect.top() + (option.rect.height() - fm.height()) / 2,
                             fm.horizontalAdvance(head), fm.height());
            painter->fillRect(mark, s.TextColor);
            painter->setPen(s.Background);
            painter->setFont(s.Font);
            painter->drawText(mark, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, head);
        }
        break;
    }
    default:
        break;
    }
    painter->restore();
}

// ---- the list footer ------------------------------------------------------------------

TLuGridFooterBar::TLuGridFooterBar(TdxDBGridLu* grid) : QWidget(grid), grid_(grid) {}

int TLuGridFooterBar::preferredHeight() const {
    return grid_->rowHeightHint() + 4;
}

void TLuGridFooterBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), grid_->RowFooterColor);
    p.setPen(grid_->RowFooterColor.darker(130));
    p.drawLine(rect().topLeft(), rect().topRight());
    TLuGridModel* model = grid_->GridModel();
    const TLuGroups& g = grid_->LuAddOn.Groupes;
    for (int c = 0; c < model->ColumnCount(); ++c) {
        if (grid_->isColumnHidden(c) || model->Column(c).FooterKind == TLuSummaryKind::None)
            continue;
        const int x = grid_->header()->sectionViewportPosition(c);
        const int w = grid_->header()->sectionSize(c);
        const QRect cell(x + 2, 2, w - 4, height() - 4);
        p.fillRect(cell, g.FooterRowCellColorActive ? g.FooterRowCellColor : grid_->Color);
        p.setPen(grid_->RowFooterColor.darker(130));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        drawCellText(&p, cell, model->FooterText(c), grid_->font(), grid_->TextColor,
                     Qt::AlignLeft);
    }
}
