#pragma once
// A column of a list grid: the field it shows and how.
#include "GridPaintRules.h"

#include <QColor>
#include <QString>
#include <functional>
#include <utility>

enum class TLuSummaryKind {
    None,
    Count,      // the records
    GroupCount, // the group rows (grid footer only)
    Sum,        // the values of a numeric field
};

struct TLuGridColumn {
    TLuGridColumn() = default;
    explicit TLuGridColumn(QString fieldName, QString caption = {}, bool visible = true,
                           TLuFieldKind kind = TLuFieldKind::Text)
        : FieldName(std::move(fieldName)), Caption(std::move(caption)), Visible(visible),
          Kind(kind) {}

    QString FieldName; // a field of the table, or "RecId" for the record number
    QString Caption;
    bool Visible = true;
    int Width = 120;
    TLuFieldKind Kind = TLuFieldKind::Text;
    QColor Color; // invalid: the grid's colour
    Qt::Alignment Alignment = Qt::AlignLeft;
    // Turns the stored value into the text shown (dates, statuses); none shows it as stored.
    std::function<QString(const QString&)> DisplayText;
    // Text of the column in the grid footer and in each group's footer, made by
    // FormatSummary from the mask.
    TLuSummaryKind FooterKind = TLuSummaryKind::None;
    QString FooterFormat;
    TLuSummaryKind RowFooterKind = TLuSummaryKind::None;
    QString RowFooterFormat;
};
