/*
 * Declares the two painters that a TdxDBGridLu creates for itself: an item delegate for its rows
 * and cells, and a widget for the list footer. Both keep the grid pointer to read its options and
 * model while painting.
 */
#pragma once
// The painters of the list grid: its cells and its list footer.
#include <QStyledItemDelegate>
#include <QWidget>

class TdxDBGridLu;

class TLuGridDelegate : public QStyledItemDelegate {
public:
    explicit TLuGridDelegate(TdxDBGridLu* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TdxDBGridLu* grid_;
    void paintFooterCell(QPainter* painter, const QRect& rect, const QString& text,
                         bool hasSummary) const;
};

class TLuGridFooterBar : public QWidget {
public:
    explicit TLuGridFooterBar(TdxDBGridLu* grid);
    // The grid reserves this height as its bottom viewport margin while the footer is shown.
    int preferredHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TdxDBGridLu* grid_;
};
